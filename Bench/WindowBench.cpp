// One frame's paint pass, one mouse move's dispatch and one key's dispatch over a tree of
// top-level windows with ten children each (300 to 2,400 top-level windows, so that the growth
// shows; the root's registration limit is raised for the larger trees). Counters: the time is
// per frame (per move, per key); per_window divides it by the registered windows, per_op by the
// canvas operations of one paint pass (by the one move or key).
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "UCanvas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
// A window that paints a filled rectangle in its own coordinates, as most controls do.
class KtBenchWnd : public KtWnd {
    DECLARE_CLASS(KtBenchWnd, KtWnd, 0, KWindowBench)
public:
    INT OnPaint(KtGDevice* device) override {
        device->SetOrigin(m_rect.position.x, m_rect.position.y);
        device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
        device->FillRect(0, 0, appTrunc(m_rect.width), appTrunc(m_rect.height), 0xFF808080u);
        device->SetOrigin(0, 0);
        return 1;
    }
};
IMPLEMENT_CLASS(KtBenchWnd)

constexpr INT ChildrenPerWindow = 10;

struct FBenchTree {
    explicit FBenchTree(INT topLevel) {
        KModule().Reset();
        Root = ConstructObject<KtVirtualWndMain>();
        Root->SetWindowLimit(topLevel * (ChildrenPerWindow + 1));
        for (INT i = 0; i < topLevel; ++i) {
            KtBenchWnd* top = ConstructObject<KtBenchWnd>();
            top->SetPosition((i % 20) * 50, (i / 20) * 20, 0, 0, 0, 0, 0);
            top->SetWindowSize(48.f, 18.f);
            top->SetHandle(Root->RegisterKWindow(top, KWS_VISIBLE, nullptr));
            Windows.push_back(top);
            for (INT c = 0; c < ChildrenPerWindow; ++c) {
                KtBenchWnd* child = ConstructObject<KtBenchWnd>();
                child->SetPosition(c * 4, 2, 0, 0, 0, 0, 0);
                child->SetWindowSize(4.f, 10.f);
                child->SetHandle(top->RegisterChildWindow(child, KWS_VISIBLE));
            }
        }
    }
    ~FBenchTree() {
        DestroyWindows();
        delete Root;
        KModule().Reset();
    }
    // Unregisters and deletes every top-level window (and so their children), first made first.
    void DestroyWindows() {
        for (KtWnd* w : Windows) {
            Root->UnRegisterKWindow(w->GetHandle());
            delete w;
        }
        Windows.clear();
    }
    INT WindowCount() const { return Root->GetWindowCount(); }
    KtVirtualWndMain* Root = nullptr;
    std::vector<KtWnd*> Windows;
};

void Report(benchmark::State& state, const FBenchTree& tree, INT operations) {
    const auto per = [](double n) {
        return benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    };
    state.counters["windows"] = tree.WindowCount();
    state.counters["per_window"] = per((double)tree.WindowCount());
    state.counters["per_op"] = per((double)operations);
}

void BM_PaintPass(benchmark::State& state) {
    FBenchTree tree((INT)state.range(0));
    UCanvas canvas;
    for (auto _ : state) {
        canvas.ClearCalls();
        tree.Root->SetGDevice(&canvas);
        tree.Root->DispatchWndMsg(WM_PAINT, 0, 0);
        tree.Root->ReleaseGDevice();
        benchmark::DoNotOptimize(canvas.Calls.Num());
    }
    Report(state, tree, canvas.Calls.Num());
}
BENCHMARK(BM_PaintPass)->Arg(300)->Arg(600)->Arg(1200)->Arg(2400)->Unit(benchmark::kMicrosecond);

void BM_MouseMoveDispatch(benchmark::State& state) {
    FBenchTree tree((INT)state.range(0));
    INT i = 0;
    for (auto _ : state) {
        // Alternate between two points so that no move repeats the last position.
        const INT x = (i & 1) ? 310 : 311, y = 45;
        ++i;
        benchmark::DoNotOptimize(tree.Root->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)));
    }
    Report(state, tree, 1);
}
BENCHMARK(BM_MouseMoveDispatch)->Arg(300)->Arg(600)->Arg(1200)->Arg(2400)->Unit(benchmark::kMicrosecond);
// A key while no window has the focus: every visible top-level window's tree is searched for a
// focused window and none takes the key (30 top-level windows make 330 windows, about the size
// of the console's tree).
void BM_KeyDispatchWithoutFocus(benchmark::State& state) {
    FBenchTree tree((INT)state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(tree.Root->DispatchWndMsg(WM_KEYDOWN, 'A', 0));
    Report(state, tree, 1);
}
BENCHMARK(BM_KeyDispatchWithoutFocus)->Arg(30)->Arg(60)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);
// Destroying the whole tree: unregistration should cost the same for each window whatever the
// number of windows (per_window stays flat as the tree doubles).
void BM_DestroyWindows(benchmark::State& state) {
    INT windows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = std::make_unique<FBenchTree>((INT)state.range(0));
        windows = tree->WindowCount();
        state.ResumeTiming();
        tree->DestroyWindows();
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    const auto per = [](double n) {
        return benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    };
    state.counters["windows"] = windows;
    state.counters["per_window"] = per((double)windows);
}
BENCHMARK(BM_DestroyWindows)->Arg(300)->Arg(600)->Arg(1200)->Arg(2400)->Unit(benchmark::kMicrosecond);
}  // namespace
