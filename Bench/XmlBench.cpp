// The definition pipeline on a generated interface of 300 windows with 3,000 child windows:
// conversion from the XML documents to Interface.xdat, the import of that file, and, as the
// yardstick, the parser's own load with schema validation of the same documents. The
// conversion and import report their time as a ratio to the yardstick ("x_parse").
#include <benchmark/benchmark.h>

#include "FFileManager.h"
#include "XMLDataManager.h"
#include "XMLDocument.h"
#include "XMLManager.h"
#include "XMLUIManager.h"
#include "XmlCom.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

const int WINDOWS = 300;
const int CHILDREN = 10;

std::string Window(const std::string& name, int x, int y, const std::string& children) {
    std::ostringstream s;
    s << "<Window frame=\"true\" draggable=\"true\"><DefaultProperty name=\"" << name << "\"><Size><AbsoluteSize width=\"200\" "
      << "height=\"100\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"" << x << "\" offsetY=\"" << y << "\"/>"
      << "</DefaultProperty>" << children << "</Window>\n";
    return s.str();
}

// A game folder with the schema and ten documents of 30 windows each.
struct FBenchFolder {
    std::string Dir;
    FBenchFolder() {
        char tmpl[] = "/tmp/kwindow-bench-XXXXXX";
        Dir = mkdtemp(tmpl);
        fs::create_directories(Dir + "/System");
        fs::create_directories(Dir + "/Interface");
        fs::copy_file(fs::path(__FILE__).parent_path().parent_path() / "Data/Sample/Interface/Schema.xsd", Dir + "/Interface/Schema.xsd");
        const std::string ns = XMLManager::GetUINamespaceURI().ToUtf8();
        for (int d = 0; d < 10; ++d) {
            std::ofstream f(Dir + "/Interface/Gen" + std::to_string(d) + ".xml");
            f << "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"" << ns << "\">\n";
            for (int w = 0; w < WINDOWS / 10; ++w) {
                std::string children;
                std::string name = "W" + std::to_string(d * 100 + w);
                for (int c = 0; c < CHILDREN; ++c) children += Window(name + "_" + std::to_string(c), c * 4, c * 4, "");
                f << Window(name, w, w, children);
            }
            f << "</QxUI>\n";
        }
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

// One load with validation of every document through the parser.
double ParseAll() {
    XMLUIManager* m = XMLUIManager::GetInstance();
    auto start = std::chrono::steady_clock::now();
    XMLManager* xml = m->GetXMLManager();
    xml->LoadSchema(u"..\\Interface\\Schema.xsd");
    for (int d = 0; d < 10; ++d) {
        XMLDocument* doc = nullptr;
        xml->LoadDocument(FString::Printf(u"..\\Interface\\Gen%d.xml", d), &doc);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    xml->UnloadSchema();
    xml->UnloadDocuments();
    xml->DestroyNodes();
    return seconds;
}

double ParseReference() {
    static double seconds = [] {
        Folder();
        double best = 1e9;
        for (int i = 0; i < 5; ++i) best = std::min(best, ParseAll());
        return best;
    }();
    return seconds;
}

void BM_ParserLoadWithValidation(benchmark::State& state) {
    Folder();
    for (auto _ : state) benchmark::DoNotOptimize(ParseAll());
    state.counters["windows"] = WINDOWS * (CHILDREN + 1);
}

void BM_ConvertToXdat(benchmark::State& state) {
    double reference = ParseReference();
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!m->LoadXML()) state.SkipWithError("conversion failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        m->GetDataManager()->Destroy();
        state.ResumeTiming();
    }
    state.counters["x_parse"] = total / (double)state.iterations() / reference;
}

void BM_ImportXdat(benchmark::State& state) {
    double reference = ParseReference();
    XMLUIManager* m = XMLUIManager::GetInstance();
    m->SetForceCreateNewData(1);
    m->LoadXML();
    m->GetDataManager()->Destroy();
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!m->GetDataManager()->LoadXdat()) state.SkipWithError("import failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        m->GetDataManager()->Destroy();
        state.ResumeTiming();
    }
    state.counters["x_parse"] = total / (double)state.iterations() / reference;
}
}  // namespace

BENCHMARK(BM_ParserLoadWithValidation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertToXdat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXdat)->Unit(benchmark::kMillisecond);
