// Whole frames of the console (Tick and ConsolePostRender into the recording canvas), started the
// way the engine starts it. Two interfaces of 300 top-level definition windows with ten real
// child controls each: the console grid (text boxes, buttons, textures, bars) and the mixed
// controls (text boxes, buttons, a list box of 20 rows, a progress bar and an item grid). Cases:
// a frame without a change; a frame after one text box's text changed (reporting its ratio to a
// frame without a change, timed beside it, as "x_static", and that frame's median as
// "static_us"); a chat line appended to a full chat
// list, then a frame; and the tick alone with some windows fading. Counters: the time is per
// frame; per_window and per_op divide it by the top-level windows and by the canvas operations
// of one frame; replayed and recorded count the top-level windows of the last frame that the
// paint cache replayed and that were painted anew.
#include "BenchInterface.h"
#include "BenchStats.h"
#include "ControlGridInterface.h"
#include "KtChatListBox.h"
#include "KtTextBox.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "MixedControlsInterface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <vector>

namespace {
using bench::FBenchInterface;

constexpr INT DefinitionWindows = 300;

std::unique_ptr<FBenchInterface> ConsoleGrid() {
    return std::make_unique<FBenchInterface>(FControlGridInterface::Document(DefinitionWindows, 20, "W"), u"W0");
}

std::unique_ptr<FBenchInterface> MixedControls(bool chat = false, INT windows = DefinitionWindows) {
    auto world = std::make_unique<FBenchInterface>(FMixedControlsInterface::Document(windows, 16, "M", chat), u"M0");
    if (world->Ready) {
        KConsoleWnd* console = world->Console;
        const int filled = FMixedControlsInterface::Fill(windows, "M", [console](const std::string& name) {
            return console->FindXMLControl(FString::FromUtf8(name.c_str()));
        });
        world->Ready = filled == windows;
    }
    return world;
}

void Report(benchmark::State& state, FBenchInterface& world, INT controlsPerWindow) {
    state.counters["windows"] = DefinitionWindows;
    state.counters["controls"] = DefinitionWindows * controlsPerWindow;
    state.counters["canvas_ops"] = world.Canvas.Calls.Num();
    KtWndPaintCache& cache = world.Console->GetWndMain()->GetPaintCache();
    state.counters["replayed"] = cache.GetReplayed();
    state.counters["recorded"] = cache.GetRecorded();
    state.counters["tops"] = world.Console->GetWndMain()->GetTopWindows().Num();
    state.counters["per_window"] = benchmark::Counter(
        (double)DefinitionWindows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["per_op"] = benchmark::Counter(
        (double)world.Canvas.Calls.Num(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One frame of the timed loop, out of line so that an instruction count can be taken of the
// timed frames alone (valgrind --tool=callgrind --toggle-collect='*TimedFrame*').
[[gnu::noinline]] void TimedFrame(FBenchInterface& world) { world.Frame(); }
// A text box's text set and the frame after it, out of line for the same reason.
[[gnu::noinline]] void TimedTextChange(FBenchInterface& world, KtTextBox& box, const TCHAR* text) {
    box.SetText(text);
    world.Frame();
}

void StaticFrames(benchmark::State& state, FBenchInterface& world, INT controlsPerWindow) {
    if (!world.Ready) {
        state.SkipWithError(world.Trouble().c_str());
        return;
    }
    // The first frame records every window; the timed frames are the ones after it.
    world.Frame();
    for (auto _ : state) TimedFrame(world);
    Report(state, world, controlsPerWindow);
}

// Times the text change and the frame after it. Each iteration also runs one frame without a
// change before it (untimed) and reports the ratio of the two medians as "x_static", so that
// both sides of the ratio are the same statistic over the same stretch of the run.
void TextChangeFrames(benchmark::State& state, FBenchInterface& world, const TCHAR* boxName,
                      INT controlsPerWindow) {
    KtTextBox* changing = world.Ready ? dynamic_cast<KtTextBox*>(world.Console->FindXMLControl(boxName)) : nullptr;
    if (!changing) {
        state.SkipWithError(world.Trouble().c_str());
        return;
    }
    INT n = 0;
    TCHAR text[32];
    std::vector<double> changed, still;
    // The first frame records every window; the frames timed are the ones after it.
    world.Frame();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        TimedFrame(world);
        still.push_back(BenchSeconds(start));
        appSprintf(text, u"Count %d", ++n);
        start = std::chrono::steady_clock::now();
        TimedTextChange(world, *changing, text);
        changed.push_back(BenchSeconds(start));
        state.SetIterationTime(changed.back());
    }
    Report(state, world, controlsPerWindow);
    state.counters["x_static"] = BenchMedian(changed) / BenchMedian(still);
    // The frames without a change that ran beside the changed ones, to set beside a purely static
    // frame (BM_ConsoleFrame, BM_ControlsFrame).
    state.counters["static_us"] = BenchMedian(still) * 1e6;
}

void BM_ConsoleFrame(benchmark::State& state) {
    const auto world = ConsoleGrid();
    StaticFrames(state, *world, FControlGridInterface::ControlsPerWindow);
}
BENCHMARK(BM_ConsoleFrame)->Unit(benchmark::kMicrosecond);

void BM_ConsoleFrameWithTextChange(benchmark::State& state) {
    const auto world = ConsoleGrid();
    TextChangeFrames(state, *world, u"W0.W0C0", FControlGridInterface::ControlsPerWindow);
}
BENCHMARK(BM_ConsoleFrameWithTextChange)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_ControlsFrame(benchmark::State& state) {
    const auto world = MixedControls();
    StaticFrames(state, *world, FMixedControlsInterface::ControlsPerWindow);
}
BENCHMARK(BM_ControlsFrame)->Unit(benchmark::kMicrosecond);

void BM_ControlsFrameWithTextChange(benchmark::State& state) {
    const auto world = MixedControls();
    TextChangeFrames(state, *world, u"M0.M0C0", FMixedControlsInterface::ControlsPerWindow);
}
BENCHMARK(BM_ControlsFrameWithTextChange)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The heap that one definition window of the mixed controls holds: the heap in use with 250 of
// them beside the heap with 50, over the 200 between; once the windows are made and filled, and
// again after two frames have drawn them (what the paint pass keeps per window); the engine
// objects' bytes apart.

void BM_DefinitionWindowHeap(benchmark::State& state) {
    enum : INT { Few = 50, Many = 250 };
    double heap[2][3] = {};
    for (auto _ : state) {
        // A first interface of the larger size, not counted, grows the process's own tables (the
        // object and name tables) to the size the counted ones need, so that neither counts them.
        MixedControls(false, Many).reset();
        for (INT pass = 0; pass < 2; ++pass) {
            const auto world = MixedControls(false, pass ? Many : Few);
            if (!world->Ready) {
                state.SkipWithError(world->Trouble().c_str());
                return;
            }
            heap[pass][0] = (double)bench::HeapBytes();
            heap[pass][1] = (double)bench::ObjectBytes();
            world->Frame();
            world->Frame();
            heap[pass][2] = (double)bench::HeapBytes();
        }
    }
    const auto perWindow = [&](INT at) { return (heap[1][at] - heap[0][at]) / (Many - Few); };
    state.counters["malloc_bytes_per_window"] = perWindow(0);
    state.counters["object_bytes_per_window"] = perWindow(1);
    state.counters["heap_bytes_per_window"] = perWindow(0) + perWindow(1);
    state.counters["paint_bytes_per_window"] = perWindow(2) - perWindow(0);
    state.counters["heap_bytes_per_window_drawn"] = perWindow(2) + perWindow(1);
}
BENCHMARK(BM_DefinitionWindowHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

// A line appended to a chat list that holds its most lines already (the oldest goes), then a
// frame of the mixed controls with the chat window among them.
void BM_ChatAppend(benchmark::State& state) {
    const auto world = MixedControls(true);
    KtChatListBox* chat =
        world->Ready ? dynamic_cast<KtChatListBox*>(world->Console->FindXMLControl(u"MChat.MChatLines")) : nullptr;
    if (!chat) {
        state.SkipWithError(world->Trouble().c_str());
        return;
    }
    TCHAR text[64];
    for (INT i = 0; i < chat->GetMaxRow(); ++i) {
        appSprintf(text, u"Line %d of the chat, long enough to wrap once in the list", i);
        chat->AddString(text, 0xFFFFFFFFu, 0);
    }
    // The first frame records every window; the timed frames are the ones after it.
    world->Frame();
    INT n = 0;
    for (auto _ : state) {
        appSprintf(text, u"Line %d of the chat, long enough to wrap once in the list", ++n);
        chat->AddString(text, 0xFFFFFFFFu, 0);
        TimedFrame(*world);
    }
    Report(state, *world, FMixedControlsInterface::ControlsPerWindow);
    state.counters["chat_rows"] = chat->GetRowNum();
}
BENCHMARK(BM_ChatAppend)->Unit(benchmark::kMicrosecond);

// The frame's tick alone, with the given number of definition windows fading (a fade that
// lasts for the whole run) among the 300: its cost follows what runs, not the window count.
void BM_ConsoleTick(benchmark::State& state) {
    const auto world = ConsoleGrid();
    if (!world->Ready) {
        state.SkipWithError(world->Trouble().c_str());
        return;
    }
    for (INT w = 0; w < (INT)state.range(0); ++w) {
        TCHAR name[16];
        appSprintf(name, u"W%d", w * (DefinitionWindows / (INT)state.range(0)));
        if (KtWnd* wnd = world->Console->FindXMLControl(name)) wnd->SetAlpha(0, 1.0e6f, 0);
    }
    for (auto _ : state) world->Console->Tick(1.f / 60.f);
    state.counters["fading"] = (double)state.range(0);
}
BENCHMARK(BM_ConsoleTick)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
}  // namespace
