// Dropping the paint cache's recordings from inside a paint: the recordings under way end as
// they would have, the drop takes effect once they have, and every frame draws what the windows
// hold. And a paint that does more than draw, which is never kept for replay.
#include "ConsoleWorld.h"

#include "KtGDevice.h"
#include "KtVirtualWndMain.h"
#include "KtWndPaintCache.h"
#include "UCanvas.h"

#include <string>
#include <vector>

// A control that fills its rectangle with its colour and, when asked, drops the console's paint
// recordings in the middle of its paint, or also switches the canvas's observer target names
// (an operation carried out on the canvas beyond its list).
class KtForgettingFillWnd : public KtWnd {
    DECLARE_CLASS(KtForgettingFillWnd, KtWnd, 0, KWindowTests)
public:
    DWORD Color = 0xFF000000u;
    KtWndPaintCache* ForgetIn = nullptr;  // the cache to drop when painted (none: nothing dropped)
    bool Toggles = false;

    void SetColor(DWORD color) {
        Color = color;
        NotePaintChange();
    }
    void SetToggles(bool on) {
        Toggles = on;
        NotePaintChange();
    }
    INT OnPaint(KtGDevice* device) override {
        device->FillRect(m_rect.position.x, m_rect.position.y, appTrunc(m_rect.width), appTrunc(m_rect.height), Color);
        if (ForgetIn) ForgetIn->Forget();
        device->FillRect(m_rect.position.x, m_rect.position.y, 1, 1, Color ^ 0x00FFFFFFu);
        if (Toggles) device->GetCanvas()->ToggleEventMatchTargetName();
        return 1;
    }
    UBOOL AddPaintKey(KtWndPaintKey& key) {
        key.Add(Color);
        key.Add(Toggles);
        return 1;
    }
};
IMPLEMENT_CLASS(KtForgettingFillWnd)

namespace {

const TRegisterPaintKey<KtForgettingFillWnd> GForgettingFillKey;

class PaintCacheForgetTest : public ConsoleTest {
protected:
    // A top-level plain window at (x, 0) holding two fills side by side.
    struct FTop {
        KtWnd* Window = nullptr;
        KtForgettingFillWnd* Fills[2] = {};
    };
    FTop MakeTop(const char* name, INT x, DWORD color) {
        FTop top;
        top.Window = KtProbeWnd::PlaceTestWnd(ConstructObject<KtWnd>(), name, x, 0, 40.f, 20.f, KWS_VISIBLE,
                                              Console->GetRootWnd());
        for (INT i = 0; i < 2; ++i) {
            const std::string fill = std::string(name) + "F" + std::to_string(i);
            top.Fills[i] = KtProbeWnd::PlaceTestWnd(ConstructObject<KtForgettingFillWnd>(), fill.c_str(), i * 20, 0,
                                                    20.f, 20.f, KWS_VISIBLE, top.Window);
            top.Fills[i]->SetColor(color + (DWORD)i);
        }
        return top;
    }
    // Starts the console without an interface, with the tops A (at 0) and B (at 50) and the paint
    // cache on, checking its marks.
    KtWndPaintCache& StartWithTwoTops(FTop& a, FTop& b) {
        StartWithoutInterface();
        a = MakeTop("A", 0, 0xFF102030u);
        b = MakeTop("B", 50, 0xFF405060u);
        KtWndPaintCache& cache = Console->GetWndMain()->GetPaintCache();
        cache.SetEnabled(1);
        cache.SetVerifyMarks(1);
        return cache;
    }
    // The fills of one frame, in the order drawn.
    std::vector<std::string> Frame() {
        World->Canvas->ClearCalls();
        Console->Tick(1.f / 60.f);
        Console->ConsolePostRender(World->Canvas);
        std::vector<std::string> fills;
        for (const FString& line : World->Canvas->Describe())
            if (line.ToUtf8().rfind("FillRect", 0) == 0) fills.push_back(line.ToUtf8());
        return fills;
    }
    // What the two tops' fills draw, in the walk's order (bottom of the z-order first: the windows
    // made last).
    static std::vector<std::string> Drawn(const FTop& a, const FTop& b) {
        std::vector<std::string> lines;
        for (const FTop* top : {&b, &a})
            for (const KtForgettingFillWnd* fill : {top->Fills[1], top->Fills[0]}) {
                char line[160];
                const KtRect& r = fill->GetRect();
                std::snprintf(line, sizeof(line), "FillRect %d,%d %dx%d tex=Default.WhiteTexture color=%08X",
                              r.position.x, r.position.y, appTrunc(r.width), appTrunc(r.height), fill->Color);
                lines.push_back(line);
                std::snprintf(line, sizeof(line), "FillRect %d,%d 1x1 tex=Default.WhiteTexture color=%08X",
                              r.position.x, r.position.y, fill->Color ^ 0x00FFFFFFu);
                lines.push_back(line);
            }
        return lines;
    }
};

// A drop asked by a control's paint, while its top-level window is being recorded (whole, and
// again after a change, when the controls are offered one by one and the dropping control's own
// recording is under way too): the frame draws what the windows hold, the drop took effect once
// the recordings ended (the next frame records both windows again), and the frames after replay
// what they recorded. (Before, the drop freed the entries of the recordings under way, which
// their ends then wrote to.)
TEST_F(PaintCacheForgetTest, AForgetDuringAPaintTakesEffectWhenTheRecordingEnds) {
    FTop a, b;
    KtWndPaintCache& cache = StartWithTwoTops(a, b);
    struct Case {
        const char* Name;
        bool Change;  // the dropping control changes first: A is recorded again, its controls offered
    };
    const Case cases[] = {{"while recorded whole", false}, {"while its controls are offered", true}};
    for (const Case& k : cases) {
        // Quiet frames (the first ones after the start settle what the console's windows show):
        // both tops replay.
        for (INT f = 0; f < 4; ++f) EXPECT_EQ(Frame(), Drawn(a, b)) << k.Name;
        EXPECT_EQ(cache.GetRecorded(), 0) << k.Name;
        const INT replayed = cache.GetReplayed();
        EXPECT_GE(replayed, 2) << k.Name;
        // Once more, to have the controls' own entries made at a first change.
        a.Fills[0]->SetColor(a.Fills[0]->Color + 0x100u);
        a.Fills[1]->SetColor(a.Fills[1]->Color + 0x100u);
        EXPECT_EQ(Frame(), Drawn(a, b)) << k.Name;
        EXPECT_EQ(Frame(), Drawn(a, b)) << k.Name;
        if (k.Change) a.Fills[1]->SetColor(a.Fills[1]->Color + 0x10000u);
        else cache.Forget();
        // The drop asked from inside A's paint, by the control painted first in it (the other
        // one's recording is made after the drop).
        a.Fills[1]->ForgetIn = &cache;
        b.Fills[1]->SetColor(b.Fills[1]->Color + 0x100u);
        EXPECT_EQ(Frame(), Drawn(a, b)) << k.Name;
        a.Fills[1]->ForgetIn = nullptr;
        // Everything was dropped: both tops are recorded again (the windows painted after A in
        // that frame were recorded then and replay), then replay.
        EXPECT_EQ(Frame(), Drawn(a, b)) << k.Name;
        EXPECT_GE(cache.GetRecorded(), 2) << k.Name;
        EXPECT_LE(cache.GetReplayed(), replayed - 2) << k.Name;
        EXPECT_EQ(Frame(), Drawn(a, b)) << k.Name;
        EXPECT_EQ(cache.GetReplayed(), replayed) << k.Name;
        EXPECT_EQ(cache.GetRecorded(), 0) << k.Name;
    }
    EXPECT_EQ(cache.GetMarkMisses(), 0);
}

// A control whose paint does more than draw keeps its top-level window from being kept for
// replay: the window is painted in every frame (the switch carried out each time), whether its
// controls were offered one by one (another control changed in the same frame) or it was painted
// whole; once the control only draws again, the window is recorded and then replays.
TEST_F(PaintCacheForgetTest, APaintThatDoesMoreThanDrawIsPaintedEveryFrame) {
    FTop a, b;
    KtWndPaintCache& cache = StartWithTwoTops(a, b);
    for (INT f = 0; f < 4; ++f) EXPECT_EQ(Frame(), Drawn(a, b));
    const INT replayed = cache.GetReplayed();
    EXPECT_GE(replayed, 2);
    // A first change makes the controls' own entries, so that the next one offers them.
    a.Fills[1]->SetColor(a.Fills[1]->Color + 0x100u);
    EXPECT_EQ(Frame(), Drawn(a, b));
    EXPECT_EQ(Frame(), Drawn(a, b));
    EXPECT_EQ(cache.GetReplayed(), replayed);
    a.Fills[0]->SetToggles(true);
    a.Fills[1]->SetColor(a.Fills[1]->Color + 0x100u);
    for (INT f = 0; f < 3; ++f) {
        EXPECT_EQ(Frame(), Drawn(a, b)) << f;
        EXPECT_EQ(World->Canvas->Count(CANVAS_ToggleTargetName), 1) << f;
        EXPECT_EQ(cache.GetReplayed(), replayed - 1) << f;
        EXPECT_EQ(cache.GetRecorded(), 0) << f;
    }
    a.Fills[0]->SetToggles(false);
    EXPECT_EQ(Frame(), Drawn(a, b));
    EXPECT_EQ(cache.GetRecorded(), 1);
    EXPECT_EQ(Frame(), Drawn(a, b));
    EXPECT_EQ(cache.GetReplayed(), replayed);
    EXPECT_EQ(World->Canvas->Count(CANVAS_ToggleTargetName), 0);
    EXPECT_EQ(cache.GetMarkMisses(), 0);
}

}  // namespace
