// The definition pipeline on the generated interface of 300 windows with 3,000 child windows:
// conversion from the XML documents to Interface.xdat, the import of that file, and, as the
// yardstick, the parser's own load with schema validation of the same documents. Every case
// reports the wall time of one operation; the conversion and the import also time one load of
// the yardstick in each iteration (outside their own time) and report the ratio of the two
// medians as "x_parse", so that both sides of the ratio are the same statistic over the same
// stretch of the run.
//
// The untimed clean-ups between the timed steps free hundreds of thousands of small blocks (the
// parsed documents, the definition records). The allocator sorts such blocks out only at the next
// larger request, which would be the first allocation of whichever step is timed next; each
// clean-up therefore ends with one larger request of its own, so that every timed step pays for
// its own work and not for the frees of the step before it.
#include "BenchStats.h"

#include <benchmark/benchmark.h>

#include "FFileManager.h"
#include "GeneratedInterface.h"
#include "XMLDataManager.h"
#include "XMLDocument.h"
#include "XMLManager.h"
#include "XMLUIManager.h"
#include "XmlCom.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A game folder with the schema and the generated documents.
struct FBenchFolder {
    std::string Dir;
    FBenchFolder() {
        char tmpl[] = "/tmp/kwindow-bench-XXXXXX";
        Dir = mkdtemp(tmpl);
        fs::create_directories(Dir + "/System");
        fs::create_directories(Dir + "/Interface");
        fs::copy_file(fs::path(KWINDOW_SOURCE_DIR) / "Data/Sample/Interface/Schema.xsd", Dir + "/Interface/Schema.xsd");
        const std::string ns = XMLManager::GetUINamespaceURI().ToUtf8();
        for (int d = 0; d < FGeneratedInterface::Documents; ++d)
            std::ofstream(Dir + "/Interface/" + FGeneratedInterface::FileName(d)) << FGeneratedInterface::Document(d, ns);
        GWarn->RemoveAll();
        GLog->RemoveAll();
        GFileManager->SetRoot(FString::FromUtf8(Dir.c_str()));
        XmlComResetState();
    }
    ~FBenchFolder() {
        TSingleton<XMLUIManager>::DestroyInstance();
        std::error_code ec;
        fs::remove_all(Dir, ec);
    }
};

FBenchFolder& Folder() {
    static FBenchFolder folder;
    return folder;
}

// One request above the allocator's small sizes, untimed, after a clean-up (see above).
void SettleFreedBlocks() {
    void* block = std::malloc(64 * 1024);
    benchmark::DoNotOptimize(block);
    std::free(block);
}



// One load with validation of every document through the parser; answers its time (the
// unload after it is not timed).
double ParseAll() {
    XMLUIManager* m = XMLUIManager::GetInstance();
    auto start = std::chrono::steady_clock::now();
    XMLManager* xml = m->GetXMLManager();
    xml->LoadSchema(u"..\\Interface\\Schema.xsd");
    for (int d = 0; d < FGeneratedInterface::Documents; ++d) {
        XMLDocument* doc = nullptr;
        xml->LoadDocument(FString::Printf(u"..\\Interface\\Gen%d.xml", d), &doc);
    }
    double seconds = BenchSeconds(start);
    xml->UnloadSchema();
    xml->UnloadDocuments();
    xml->DestroyNodes();
    SettleFreedBlocks();
    return seconds;
}

void BM_ParserLoadWithValidation(benchmark::State& state) {
    Folder();
    for (auto _ : state) state.SetIterationTime(ParseAll());
    state.counters["windows"] = FGeneratedInterface::Documents * FGeneratedInterface::WindowsPerDocument *
                                (FGeneratedInterface::Children + 1);
}

// Times op in each iteration, and one load of the yardstick beside it; the data manager's
// records are freed after each, untimed.
template <class Op>
void MeasureAgainstParse(benchmark::State& state, Op op) {
    XMLUIManager* m = XMLUIManager::GetInstance();
    std::vector<double> times, parses;
    for (auto _ : state) {
        parses.push_back(ParseAll());
        auto start = std::chrono::steady_clock::now();
        if (!op(m)) state.SkipWithError("the operation failed");
        times.push_back(BenchSeconds(start));
        state.SetIterationTime(times.back());
        m->GetDataManager()->Destroy();
        SettleFreedBlocks();
    }
    state.counters["x_parse"] = BenchMedian(times) / BenchMedian(parses);
}

void BM_ConvertToXdat(benchmark::State& state) {
    Folder();
    XMLUIManager::GetInstance()->SetForceCreateNewData(1);
    MeasureAgainstParse(state, [](XMLUIManager* m) { return m->LoadXML(); });
}

void BM_ImportXdat(benchmark::State& state) {
    Folder();
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    if (!m->LoadXML()) state.SkipWithError("conversion failed");
    m->GetDataManager()->Destroy();
    MeasureAgainstParse(state, [](XMLUIManager* m) { return m->GetDataManager()->LoadXdat(); });
}
}  // namespace

BENCHMARK(BM_ParserLoadWithValidation)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ConvertToXdat)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ImportXdat)->Unit(benchmark::kMillisecond)->UseManualTime();
