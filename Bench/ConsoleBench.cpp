// One whole frame of the console (Tick and ConsolePostRender into the recording canvas) over an
// interface of 300 definition windows with ten real child controls each (text boxes, buttons,
// textures, bars), started the way the engine starts it: the definitions are converted, then
// Init imports them and makes the windows. A second case changes one text box's text every
// frame (and reports its ratio to a frame without a change, timed beside it); a third times the tick alone with some windows fading. Counters: the time is per frame; per_window and per_op divide it by the top-level
// windows and by the canvas operations of one frame.
#include "ControlGridInterface.h"
#include "EngineGlobals.h"
#include "FFileManager.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtTextBox.h"
#include "OutputDevice.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "UCanvas.h"
#include "UEngine.h"
#include "UViewport.h"
#include "XMLUIManager.h"

#include "BenchStats.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr INT DefinitionWindows = 300;
constexpr INT ControlsPerWindow = FControlGridInterface::ControlsPerWindow;

std::string SourceRoot() {
    const std::string file = __FILE__;
    return file.substr(0, file.rfind("/Bench/"));
}

// The engine side and the started console. Each case makes its own and takes it down when it
// ends: the other benchmarks of the program reset the object system and the module state, which
// would destroy objects kept for the life of the process under the case's feet.
struct FBenchInterface {
    FBenchInterface() {
        char cwd[4096];
        if (getcwd(cwd, sizeof(cwd))) StartDir = cwd;
        char pattern[] = "/tmp/kwindow-consolebench-XXXXXX";
        const char* dir = mkdtemp(pattern);
        Game = dir ? dir : "/tmp/kwindow-consolebench";
        fs::create_directories(Game / "System");
        fs::create_directories(Game / "Interface");
        fs::copy_file(SourceRoot() + "/Data/Sample/Interface/Schema.xsd", Game / "Interface" / "Schema.xsd",
                      fs::copy_options::overwrite_existing);
        std::ofstream(Game / "Interface" / "BenchWindows.xml") << FControlGridInterface::Document(DefinitionWindows, 20, "W");
        GFileManager->SetRoot(FString::FromUtf8(Game.string().c_str()));
        if (chdir((Game / "System").string().c_str()) != 0) return;

        GLog->AddOutputDevice(&Log);
        GWarn->AddOutputDevice(&Log);
        Engine = ConstructObject<UGameEngine>();
        Client = ConstructObject<UClient>();
        Viewport = ConstructObject<UViewport>();
        for (UObject* o : {(UObject*)Engine, (UObject*)Client, (UObject*)Viewport}) o->AddToRoot();
        Engine->Client = Client;
        Client->Viewports.AddItem(Viewport);
        Viewport->Canvas = &Canvas;

        Console = ConstructObject<KConsoleWnd>();
        Console->AddToRoot();
        GQxConsole = Console;
        Console->InitForXMLConvert();
        const INT converted = Console->XMLConvert();
        Console->DestroyForXMLConvert();
        Ready = converted && Console->Init(Engine) && Console->FindXMLControl(u"W0") != nullptr;
        GLog->RemoveOutputDevice(&Log);
        GWarn->RemoveOutputDevice(&Log);
        Changing = Ready ? dynamic_cast<KtTextBox*>(Console->FindXMLControl(u"W0.W0C0")) : nullptr;
    }
    ~FBenchInterface() {
        if (Console) {
            Console->RemoveFromRoot();
            delete Console;  // finalizes through Destroy
        }
        GQxConsole = nullptr;
        // The XML layer's manager holds the definition windows of this console.
        TSingleton<XMLUIManager>::DestroyInstance();
        for (UObject* o : {(UObject*)Viewport, (UObject*)Client, (UObject*)Engine})
            if (o) {
                o->RemoveFromRoot();
                delete o;
            }
        KModule().Reset();
        if (!StartDir.empty() && chdir(StartDir.c_str()) != 0) StartDir.clear();
        std::error_code ec;
        fs::remove_all(Game, ec);
    }
    FBenchInterface(const FBenchInterface&) = delete;
    FBenchInterface& operator=(const FBenchInterface&) = delete;
    void Frame() {
        Canvas.ClearCalls();
        Console->Tick(1.f / 60.f);
        benchmark::DoNotOptimize(Console->ConsolePostRender(&Canvas));
    }

    // The first warning or error line of the start, for the message of a failed start.
    std::string Trouble() const {
        for (const FOutputDeviceCapture::Line& line : Log.Lines)
            if (line.Event == NAME_Warning || line.Event == NAME_Error) return line.Text.ToUtf8();
        return "the bench interface did not start";
    }

    FOutputDeviceCapture Log;
    fs::path Game;
    std::string StartDir;
    UCanvas Canvas;
    UGameEngine* Engine = nullptr;
    UClient* Client = nullptr;
    UViewport* Viewport = nullptr;
    KConsoleWnd* Console = nullptr;
    KtTextBox* Changing = nullptr;
    bool Ready = false;
};

void Report(benchmark::State& state, FBenchInterface& world) {
    state.counters["windows"] = DefinitionWindows;
    state.counters["controls"] = DefinitionWindows * ControlsPerWindow;
    state.counters["canvas_ops"] = world.Canvas.Calls.Num();
    // Top-level windows of the last frame replayed from the paint cache, and painted anew.
    KtWndPaintCache& cache = world.Console->GetWndMain()->GetPaintCache();
    state.counters["replayed"] = cache.GetReplayed();
    state.counters["recorded"] = cache.GetRecorded();
    state.counters["tops"] = world.Console->GetWndMain()->GetTopWindows().Num();
    state.counters["per_window"] = benchmark::Counter(
        (double)DefinitionWindows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_op"] = benchmark::Counter(
        (double)world.Canvas.Calls.Num(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ConsoleFrame(benchmark::State& state) {
    FBenchInterface world;
    if (!world.Ready) {
        state.SkipWithError(world.Trouble().c_str());
        return;
    }
    for (auto _ : state) world.Frame();
    Report(state, world);
}
BENCHMARK(BM_ConsoleFrame)->Unit(benchmark::kMicrosecond);



// Times the text change and the frame after it. Each iteration also runs one frame without a
// change before it (untimed) and reports the ratio of the two medians as "x_static", so that
// both sides of the ratio are the same statistic over the same stretch of the run.
void BM_ConsoleFrameWithTextChange(benchmark::State& state) {
    FBenchInterface world;
    if (!world.Ready || !world.Changing) {
        state.SkipWithError(world.Trouble().c_str());
        return;
    }
    INT n = 0;
    TCHAR text[32];
    std::vector<double> changed, still;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Frame();
        still.push_back(BenchSeconds(start));
        appSprintf(text, u"Count %d", ++n);
        start = std::chrono::steady_clock::now();
        world.Changing->SetText(text);
        world.Frame();
        changed.push_back(BenchSeconds(start));
        state.SetIterationTime(changed.back());
    }
    Report(state, world);
    state.counters["x_static"] = BenchMedian(changed) / BenchMedian(still);
}
BENCHMARK(BM_ConsoleFrameWithTextChange)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The frame's tick alone, with the given number of definition windows fading (a fade that
// lasts for the whole run) among the 300: its cost follows what runs, not the window count.
void BM_ConsoleTick(benchmark::State& state) {
    FBenchInterface world;
    if (!world.Ready) {
        state.SkipWithError(world.Trouble().c_str());
        return;
    }
    for (INT w = 0; w < (INT)state.range(0); ++w) {
        TCHAR name[16];
        appSprintf(name, u"W%d", w * (DefinitionWindows / (INT)state.range(0)));
        if (KtWnd* wnd = world.Console->FindXMLControl(name)) wnd->SetAlpha(0, 1.0e6f, 0);
    }
    for (auto _ : state) world.Console->Tick(1.f / 60.f);
    state.counters["fading"] = (double)state.range(0);
}
BENCHMARK(BM_ConsoleTick)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
}  // namespace
