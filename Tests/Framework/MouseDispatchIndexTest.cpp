// The root's index of top-level windows for the mouse against the plain walk: random trees of
// top-level windows are moved, resized, shown, hidden, restyled, captured, destroyed and made
// anew, and after every change moves to random points must reach the same windows, in the same
// order and as often, with the same pointer-over flag, as a walk over every top-level window
// from the top down would.
#include "FrameworkWorld.h"

#include <random>
#include <string>
#include <vector>

namespace {

class MouseDispatchIndexTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        KtProbeWnd::MessageHook = [](KtProbeWnd& probe, UINT msg, WPARAM, LPARAM) -> std::optional<INT> {
            if (msg == WM_MOUSEMOVE) probe.Note("move");
            return std::nullopt;
        };
    }

    // The walk of every top-level window, top down, each shown one given the move: what the
    // probes heard and the pointer-over flag.
    std::string PlainWalk(INT x, INT y, INT& over) {
        KtProbeWnd::Journal().clear();
        std::vector<KtWndRef> tops;
        const TArray<KtWndHandle*>& list = Root->GetTopWindows();
        for (INT i = list.Num() - 1; i >= 0; --i) tops.push_back(KtWndRef(list(i)));
        over = 1;
        for (const KtWndRef& ref : tops) {
            KtWnd* w = ref.Live();
            if (!w || !w->IsShowWindow(0)) continue;
            if (!Root->PassToMouseMoveWindow(ref.handle, WM_MOUSEMOVE, 0, At(x, y), 0)) over = 0;
        }
        return JournalText();
    }

    std::string Dispatched(INT x, INT y, INT& over) {
        KtProbeWnd::Journal().clear();
        Dispatch(WM_MOUSEMOVE, 0, At(x, y));
        over = Root->IsPointerOverInterface();
        return JournalText();
    }
};

TEST_F(MouseDispatchIndexTest, RandomTreesHearTheSameAsThePlainWalk) {
    std::mt19937 rng(20261228);
    const auto pick = [&rng](INT lo, INT hi) { return std::uniform_int_distribution<INT>(lo, hi)(rng); };
    const DWORD styles[] = {KWS_VISIBLE,
                            KWS_VISIBLE,
                            KWS_VISIBLE,
                            0,
                            KWS_VISIBLE | KWS_PASSTHROUGH,
                            KWS_VISIBLE | KWS_FORCEDISPATCH,
                            KWS_VISIBLE | KWS_DRAWER,
                            KWS_VISIBLE | KWS_ICONABLE};
    std::vector<KtProbeWnd*> tops;
    std::vector<KtProbeWnd*> all;
    INT made = 0;
    const auto make = [&] {
        const std::string name = "T" + std::to_string(made++);
        // Sizes from nothing to larger than the grid takes, some fractional, some places off screen.
        const FLOAT w = (FLOAT)pick(0, 400) + (pick(0, 1) ? 0.5f : 0.f), h = (FLOAT)pick(0, 300);
        KtProbeWnd* top =
            MakeTopWnd(name.c_str(), pick(-100, 1000), pick(-100, 700), pick(0, 9) ? w : 5000.f, h, styles[pick(0, 7)]);
        tops.push_back(top);
        all.push_back(top);
        for (INT c = pick(0, 2); c > 0; --c) {
            const std::string kid = name + "k" + std::to_string(c);
            // Children may lie outside their parent.
            all.push_back(MakeWnd(kid.c_str(), pick(-50, 300), pick(-50, 300), (FLOAT)pick(1, 80), (FLOAT)pick(1, 80),
                                  pick(0, 4) ? (DWORD)KWS_VISIBLE : 0u, top));
        }
        if ((top->GetKWindowStyle() & KWS_ICONABLE) && all.back() != top) top->SetIcon(all.back());
    };
    for (INT i = 0; i < 90; ++i) make();

    for (INT round = 0; round < 400; ++round) {
        KtProbeWnd* t = tops[pick(0, (INT)tops.size() - 1)];
        switch (pick(0, 9)) {
            case 0: t->SetPosition(pick(-100, 1000), pick(-100, 700), 0, 0, 0, 0, 0); break;
            case 1: t->SetWindowSize((FLOAT)pick(0, 500), (FLOAT)pick(0, 400)); break;
            case 2: t->MoveWindow(pick(-200, 200), pick(-200, 200), 0.f); break;
            case 3: t->ShowWindow(); break;
            case 4: t->HideWindow(); break;
            case 5: t->SetWindowStyle(styles[pick(0, 7)]); break;
            case 6: {
                KtProbeWnd* w = all[pick(0, (INT)all.size() - 1)];
                if (pick(0, 2))
                    Root->ClearCapturedWindow();
                else if (Root->IsRegistered(w->GetHandle()))
                    w->SetCapture();
                break;
            }
            case 7:
                if (tops.size() > 20) {
                    // The top-level window goes with its children.
                    const size_t at = (size_t)pick(0, (INT)tops.size() - 1);
                    KtProbeWnd* gone = tops[at];
                    std::vector<KtProbeWnd*> kept;
                    for (KtProbeWnd* w : all)
                        if (w != gone && w->GetParentWnd() != gone) kept.push_back(w);
                    all.swap(kept);
                    tops.erase(tops.begin() + (std::ptrdiff_t)at);
                    Root->UnRegisterKWindow(gone->GetHandle());
                    delete gone;
                }
                break;
            default: make(); break;
        }
        for (INT probe = 0; probe < 4; ++probe) {
            const INT x = pick(-120, 1100), y = pick(-120, 800);
            INT plainOver = 0, over = 0;
            const std::string plain = PlainWalk(x, y, plainOver);
            const std::string got = Dispatched(x, y, over);
            ASSERT_EQ(got, plain) << "round " << round << " at " << x << "," << y;
            ASSERT_EQ(over, plainOver) << "round " << round << " at " << x << "," << y;
        }
    }
    // The windows made and destroyed ran through more slots than the index started with.
    EXPECT_GT(made, 120);
}

}  // namespace
