// The root's index of top-level windows for the mouse against the plain walk: random trees of
// top-level windows are moved, resized, shown, hidden, restyled, captured, destroyed and made
// anew, and after every change moves to random points must reach the same windows, in the same
// order and as often, with the same pointer-over flag, as a walk over every top-level window
// from the top down would.
#include "FrameworkWorld.h"

#include "KtFrameWnd.h"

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

    INT RunRandom(unsigned seed, INT start, INT keep, INT most, INT lo, INT hi, INT size, INT frameOdds);

    std::string Dispatched(INT x, INT y, INT& over) {
        KtProbeWnd::Journal().clear();
        Dispatch(WM_MOUSEMOVE, 0, At(x, y));
        over = Root->IsPointerOverInterface();
        return JournalText();
    }
};

// Makes `start` top-level windows at places in [lo, hi] with sizes up to `size` (one in
// frameOdds + 1 a frame window), then changes them at random (keeping `keep` to `most` of them),
// comparing moves to random points around the same range with the plain walk after each change;
// answers how many moves found the pointer over the interface (-1 at the first difference).
INT MouseDispatchIndexTest::RunRandom(unsigned seed, INT start, INT keep, INT most, INT lo, INT hi, INT size,
                                      INT frameOdds) {
    std::mt19937 rng(seed);
    const auto pick = [&rng](INT from, INT to) { return std::uniform_int_distribution<INT>(from, to)(rng); };
    const DWORD styles[] = {KWS_VISIBLE,
                            KWS_VISIBLE,
                            KWS_VISIBLE,
                            0,
                            KWS_VISIBLE | KWS_PASSTHROUGH,
                            KWS_VISIBLE | KWS_FORCEDISPATCH,
                            KWS_VISIBLE | KWS_DRAWER,
                            KWS_VISIBLE | KWS_ICONABLE};
    std::vector<KtWnd*> tops;
    std::vector<KtWnd*> all;
    INT made = 0;
    const auto make = [&] {
        const std::string name = "T" + std::to_string(made++);
        // Sizes from nothing to larger than the grid takes, some fractional, some places off screen.
        const FLOAT w = (FLOAT)pick(0, size) + (pick(0, 1) ? 0.5f : 0.f), h = (FLOAT)pick(0, size);
        const INT x = pick(lo, hi), y = pick(lo, hi);
        const FLOAT width = pick(0, 9) ? w : 5000.f;
        const DWORD style = styles[pick(0, 7)];
        KtWnd* top = nullptr;
        if (pick(0, frameOdds) == 0) {
            // A frame window, hidden while a hiding transition runs whatever its style says.
            KtFrameWnd* frame = ConstructObject<KtFrameWnd>();
            frame->SetWindowName(FString::FromUtf8(name.c_str()));
            frame->SetPosition(x, y, 0, 0, 0, 0, 0);
            frame->SetWindowSize(width, h);
            if (KtWndHandle* handle = Root->RegisterKWindow(frame, style, nullptr)) frame->SetHandle(handle);
            top = frame;
        } else {
            top = MakeTopWnd(name.c_str(), x, y, width, h, style);
        }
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
    for (INT i = 0; i < start; ++i) make();
    INT overSeen = 0;

    for (INT round = 0; round < 400; ++round) {
        KtWnd* t = tops[pick(0, (INT)tops.size() - 1)];
        switch (pick(0, 10)) {
        case 0: t->SetPosition(pick(lo, hi), pick(lo, hi), 0, 0, 0, 0, 0); break;
        case 1: t->SetWindowSize((FLOAT)pick(0, size), (FLOAT)pick(0, size)); break;
        case 2: t->MoveWindow(pick(-200, 200), pick(-200, 200), 0.f); break;
        case 3: t->ShowWindow(); break;
        case 4: t->HideWindow(); break;
        case 5: t->SetWindowStyle(styles[pick(0, 7)]); break;
        case 6: {
            KtWnd* w = all[pick(0, (INT)all.size() - 1)];
            if (pick(0, 2))
                Root->ClearCapturedWindow();
            else if (Root->IsRegistered(w->GetHandle()))
                w->SetCapture();
            break;
        }
        case 7:
            if ((INT)tops.size() > keep) {
                // The top-level window goes with its children.
                const size_t at = (size_t)pick(0, (INT)tops.size() - 1);
                KtWnd* gone = tops[at];
                std::vector<KtWnd*> kept;
                for (KtWnd* w : all)
                    if (w != gone && w->GetParentWnd() != gone) kept.push_back(w);
                all.swap(kept);
                tops.erase(tops.begin() + (std::ptrdiff_t)at);
                Root->UnRegisterKWindow(gone->GetHandle());
                delete gone;
            }
            break;
        case 8:
            if (KtFrameWnd* frame = Cast<KtFrameWnd>(t)) frame->SetShowHideTransitionState(pick(0, 1) * 2);
            break;
        default:
            if ((INT)tops.size() < most) make();
            break;
        }
        for (INT probe = 0; probe < 4; ++probe) {
            const INT x = pick(lo - 20, hi + 100), y = pick(lo - 20, hi + 100);
            INT plainOver = 0, over = 0;
            const std::string plain = PlainWalk(x, y, plainOver);
            const std::string got = Dispatched(x, y, over);
            EXPECT_EQ(got, plain) << "round " << round << " at " << x << "," << y;
            EXPECT_EQ(over, plainOver) << "round " << round << " at " << x << "," << y;
            if (got != plain || over != plainOver) return -1;
            overSeen += over;
        }
    }
    return overSeen;
}

TEST_F(MouseDispatchIndexTest, ManySpreadWindowsHearTheSameAsThePlainWalk) {
    // Made and destroyed windows run through more slots than the index starts with.
    EXPECT_GE(RunRandom(20261228, 90, 20, 1000, -100, 1000, 400, 7), 0);
}

TEST_F(MouseDispatchIndexTest, FewOverlappingWindowsGiveTheSamePointerFlagAsThePlainWalk) {
    // A desk under the native root window holds the pointer wherever the top-level windows do.
    MakeWnd("Desk", 0, 0, 1024, 768, KWS_VISIBLE);
    EXPECT_GT(RunRandom(7, 3, 2, 4, 0, 200, 700, 1), 0);
}

}  // namespace
