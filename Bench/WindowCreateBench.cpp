// Making and destroying one frame window with real controls (a title bar, two buttons, an edit
// box, a check box, a progress bar and a text list) in a started console: what a window costs to
// create, beside what it costs to draw. The console's own interface is one small grid window.
#include "BenchInterface.h"
#include "ControlGridInterface.h"
#include "KtChild.h"
#include "KtFrameWnd.h"
#include "KtVirtualWndMain.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class KtBenchFrameWnd : public KtFrameWnd {
    DECLARE_CLASS(KtBenchFrameWnd, KtFrameWnd, 0, KWindowBench)
public:
    INT OnCreate() override {
        KtFrameWnd::OnCreate();
        static const KtChildRow children[] = {
            // kind                id    x    y    w    h   textures
            {KtChild::FrameCtrl,   1,    0,   0,   240, 18, {}, KtChildRow::NoCaption, nullptr, {0, 0, 18}},
            {KtChild::Button,      2,    20,  150, 76,  23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"}},
            {KtChild::Button,      3,    120, 150, 76,  23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"}},
            {KtChild::EditBox,     4,    10,  30,  200, 17, {}, KtChildRow::NoCaption, nullptr, {1, 1}},
            {KtChild::CheckBox,    5,    10,  55,  120, 16, {}, KtChildRow::NoCaption, nullptr, {}, KtChildRow::NoEvent,
             KWS_VISIBLE, u"Keep"},
            {KtChild::ProgressBar, 6,    10,  80,  200, 10, {u"QxUI_tz3.gauge.back", u"QxUI_tz3.gauge.bar"}},
            {KtChild::TextListBox, 7,    10,  95,  200, 48, {}, KtChildRow::NoCaption, nullptr, {20, 4, 1, 0}},
        };
        KtMakeChildren(*this, children);
        return 1;
    }
};
IMPLEMENT_CLASS(KtBenchFrameWnd)

// One window made and registered; null (the window deleted) when the root refuses it.
inline KtBenchFrameWnd* MakeWindow(KtVirtualWndMain* root) {
    KtBenchFrameWnd* w = ConstructObject<KtBenchFrameWnd>();
    w->SetPosition(100, 100, 0, 0, 0, 0, 0);
    w->SetWindowSize(240.f, 180.f);
    KtWndHandle* handle = root->RegisterKWindow(w, KWS_VISIBLE, nullptr);
    if (!handle) {
        delete w;
        return nullptr;
    }
    w->SetHandle(handle);
    return w;
}

// One window made, registered, unregistered and deleted, out of line so that an instruction
// count can be taken of it alone (valgrind --tool=callgrind --toggle-collect='*TimedWindowCreate*').
[[gnu::noinline]] INT TimedWindowCreate(KtVirtualWndMain* root) {
    KtBenchFrameWnd* w = MakeWindow(root);
    if (!w) return 0;
    TArray<KtWnd*> made;
    w->GetChildren(made);
    const INT children = made.Num();
    root->UnRegisterKWindow(w->GetHandle());
    delete w;
    return children;
}

void BM_WindowCreate(benchmark::State& state) {
    bench::FBenchInterface world(FControlGridInterface::Document(1, 1, "W"), u"W0");
    if (!world.Ready) {
        state.SkipWithError(world.Trouble().c_str());
        return;
    }
    KtVirtualWndMain* root = world.Console->GetWndMain();
    INT children = 0;
    for (auto _ : state) children = TimedWindowCreate(root);
    state.counters["children"] = children;
}
BENCHMARK(BM_WindowCreate)->Unit(benchmark::kMicrosecond);

// The heap that a live window of the same kind holds: a hundred made and kept, the heap in use
// and the engine objects' bytes counted before and after, then destroyed.
void BM_WindowHeap(benchmark::State& state) {
    bench::FBenchInterface world(FControlGridInterface::Document(1, 1, "W"), u"W0");
    if (!world.Ready) {
        state.SkipWithError(world.Trouble().c_str());
        return;
    }
    KtVirtualWndMain* root = world.Console->GetWndMain();
    enum : INT { Windows = 100 };
    double perWindow = 0;
    for (auto _ : state) {
        std::vector<KtBenchFrameWnd*> made;
        made.reserve(Windows);
        const double before = (double)bench::HeapBytes() + (double)bench::ObjectBytes();
        for (INT i = 0; i < Windows; ++i) {
            KtBenchFrameWnd* w = MakeWindow(root);
            if (!w) {
                state.SkipWithError("the root refused a window");
                break;
            }
            made.push_back(w);
        }
        perWindow = ((double)bench::HeapBytes() + (double)bench::ObjectBytes() - before) / (double)Windows;
        for (KtBenchFrameWnd* w : made) {
            root->UnRegisterKWindow(w->GetHandle());
            delete w;
        }
    }
    state.counters["heap_bytes_per_window"] = perWindow;
}
BENCHMARK(BM_WindowHeap)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
