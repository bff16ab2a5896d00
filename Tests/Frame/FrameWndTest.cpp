#include "FrameWorld.h"

#include "EngineGlobals.h"
#include "KtButton.h"
#include "KtDrawerWindowInfo.h"
#include "KtGDevice.h"
#include "UCanvas.h"
#include "UIGameStateManager.h"
#include "UMaterial.h"
#include "XMLUIManager.h"

#include <optional>

namespace {
class FrameWndTest : public FrameTest {
protected:
    static std::string CallsText(KtWnd* w) { return Join(CallsOf(w->GetUIScript())); }
    // Ticks frames of dt until pred holds (at most max); the number of frames, or -1.
    template <class P> INT FramesUntil(KtWnd* w, FLOAT dt, INT max, P pred) {
        for (INT f = 1; f <= max; ++f) {
            Tick(w, dt);
            if (pred()) return f;
        }
        return -1;
    }
};

TEST_F(FrameWndTest, ScriptClassByLanguageSuffixOrPlain) {
    ScriptClass("LangWnd");
    ScriptClass("LangWnd_e");
    const struct {
        INT language;
        const TCHAR* className;
    } cases[] = {{1, u"ULangWnd_e"}, {0, u"ULangWnd"}, {4, u"ULangWnd"}};
    for (const auto& c : cases) {
        GLanguageType = c.language;
        KtFrameWnd* w = KtFrameWnd::CreateFrameWnd(FString(), u"LangWnd");
        ASSERT_NE(w->GetUIScript(), nullptr) << c.language;
        EXPECT_TRUE(FString(w->GetUIScript()->GetClass()->GetName()) == FString(c.className).Mid(1)) << c.language;
        EXPECT_TRUE(w->GetUIScript()->IsRooted());
        delete w;
    }
    const TCHAR* suffixes[] = {u"_k", u"_e", u"_j", u"_tw", u"_cn", u"_th", u"_ph"};
    for (INT i = 0; i < 7; ++i)
        EXPECT_TRUE(KtFrameWnd::MakeScriptClassName(u"X", i).Equals(FString(u"Interface.X") + suffixes[i]));
    // A language outside the known ones is refused with a line, and the plain class serves.
    GLanguageType = 9;
    Log->ExpectLine(u"unknown language type 9 for script LangWnd");
    KtFrameWnd* w = KtFrameWnd::CreateFrameWnd(FString(), u"LangWnd");
    ASSERT_NE(w->GetUIScript(), nullptr);
    EXPECT_TRUE(FString(w->GetUIScript()->GetClass()->GetName()) == u"LangWnd");
    delete w;
    GLanguageType = 0;
    // No class of that name: no script object.
    KtFrameWnd* none = KtFrameWnd::CreateFrameWnd(FString(), u"NoSuchScript");
    EXPECT_EQ(none->GetUIScript(), nullptr);
    delete none;
}

TEST_F(FrameWndTest, LoadRaisesOnLoadAndOnShowOnceAndShowHideRaiseTheirCallbacks) {
    KtFrameTestFrameWnd* w = MakeFrame("Main", 0, 0, 100, 100, "MainWnd");
    KtFrameTestFrameWnd* child = MakeFrame("Sub", 0, 0, 10, 10, "SubWnd", KWS_SHOWINSTATE, w);
    w->ShowWindow();  // shown before the load: no OnShow yet
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
    EXPECT_EQ(w->DispatchWndMsg(KWM_XMLLOADED, 0, 0), 1);
    EXPECT_EQ(CallsText(w), "OnLoad(); OnShow()");
    EXPECT_EQ(CallsText(child), "OnLoad()");  // hidden child: OnLoad only
    EXPECT_EQ(w->DispatchWndMsg(KWM_XMLLOADED, 0, 0), 1);
    EXPECT_EQ(UTestScript::Calls().Num(), 3);
    UTestScript::Reset();
    w->ShowWindow();
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
    w->HideWindow();
    w->HideWindow();
    w->ShowWindow();
    EXPECT_EQ(CallsText(w), "OnHide(); OnShow()");
    // The callbacks of minimising, default position and closing.
    UTestScript::Reset();
    w->SendPacketWhenHiding();
    w->SetDefaultPosition();
    w->MinimizeWindow();
    w->SendPacketWhenHiding();  // hidden now: nothing
    EXPECT_EQ(CallsText(w), "OnSendPacketWhenHiding(); OnDefaultPosition(); OnMinimize(); OnHide()");
    // A control's script is that of the nearest frame window.
    KtProbeWnd* control = MakeWnd("Button", 0, 0, 5, 5, KWS_VISIBLE, child);
    EXPECT_EQ(control->GetUIScript(), child->GetUIScript());
    EXPECT_TRUE(control->GetParentWndName() == u"Main");
    EXPECT_TRUE(w->GetParentWndName() == u"Main");
}

TEST_F(FrameWndTest, FadeInAtSixtyFramesReachesFullAlphaAtItsTime) {
    KtFrameTestFrameWnd* w = MakeFrame("Fade", 0, 0, 100, 100, "FadeWnd", KWS_SHOWINSTATE);
    // No UI state is current: the script's tick is not raised, and each tick says why.
    Log->ExpectLine(u"IsWindowInCurrentState failed because current state is not defined!!");
    w->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
    KtFrameAnimInfo info;
    info.seconds = 0.5f;
    w->SetShowAnimType(FRAMEANIM_ALPHA, info);
    info.seconds = 0.25f;
    w->SetHideAnimType(FRAMEANIM_ALPHA, info);
    UTestScript::Reset();
    w->ShowWindow();
    EXPECT_TRUE(w->IsShowWindow(0));
    EXPECT_EQ(w->GetAlpha(), 0);
    EXPECT_EQ(w->GetShowHideTransitionState(), 1);
    EXPECT_EQ(FramesUntil(w, 1.f / 60.f, 100, [&] { return w->GetAlpha() == 255; }), 30);
    EXPECT_EQ(w->GetShowHideTransitionState(), 0);
    // Fading out: already counted as hidden, hidden at the end, never OnHide.
    w->HideWindow();
    EXPECT_FALSE(w->IsShowWindow(0));
    EXPECT_EQ(w->GetAlpha(), 255);
    EXPECT_EQ(FramesUntil(w, 1.f / 64.f, 100, [&] { return !w->KtWnd::IsShowWindow(0); }), 16);
    EXPECT_EQ(w->GetAlpha(), 0);
    EXPECT_EQ(CallsText(w), "OnShow()");
    // A ShowWindow during a fade-out starts the fade-in again.
    w->ShowWindow();
    w->HideWindow();
    Tick(w, 0.1f);
    w->ShowWindow();
    EXPECT_EQ(w->GetShowHideTransitionState(), 1);
    EXPECT_EQ(w->GetAlpha(), 0);
}

TEST_F(FrameWndTest, SlidesToAndPastTheParentsEdges) {
    KtFrameTestFrameWnd* w = MakeFrame("Slide", 100, 50, 200, 100, nullptr, KWS_SHOWINSTATE);
    KtFrameAnimInfo in;
    in.direction = 2;
    in.seconds = 1.f;  // a second per width: 100 pixels take half a second
    w->SetShowAnimType(FRAMEANIM_POSITION, in);
    w->ShowWindow();
    EXPECT_TRUE(w->IsMoving());
    EXPECT_EQ(FramesUntil(w, 0.125f, 20, [&] { return w->GetShowHideTransitionState() == 0; }), 4);
    EXPECT_EQ(w->GetRect().position, KtPoint(0, 50));
    KtFrameAnimInfo out;
    out.direction = 3;
    out.seconds = 0.f;  // at once
    w->SetHideAnimType(FRAMEANIM_POSITION, out);
    w->HideWindow();
    EXPECT_EQ(w->GetRect().position, KtPoint(0, -100));
    EXPECT_FALSE(w->KtWnd::IsShowWindow(0));
}

TEST_F(FrameWndTest, UnknownShowAndHideKindsAreRefused) {
    KtFrameTestFrameWnd* w = MakeFrame("W", 0, 0, 10, 10, nullptr, KWS_SHOWINSTATE);
    Log->ExpectLine(u"XMLUI ERROR - KtFrameWnd(W): show kind 7 is unknown; the window shows plainly");
    Log->ExpectLine(u"XMLUI ERROR - KtFrameWnd(W): hide kind -1 is unknown; the window hides plainly");
    w->SetShowAnimType(7);
    w->SetHideAnimType(-1, KtFrameAnimInfo());
    EXPECT_EQ(w->GetShowAnimType(), FRAMEANIM_NONE);
    EXPECT_EQ(w->GetHideAnimType(), FRAMEANIM_NONE);
    w->ShowWindow();
    EXPECT_TRUE(w->IsShowWindow(0));
    w->HideWindow();
    EXPECT_FALSE(w->IsShowWindow(0));
}

TEST_F(FrameWndTest, DrawerComesOutOnTheFreeSideAtFiveHundredPixelsASecond) {
    KtFrameTestFrameWnd* owner = MakeFrame("Owner", 724, 100, 200, 300, nullptr);
    KtFrameTestFrameWnd* drawer = MakeFrame("Drawer", 0, 0, 150, 100, nullptr, KWS_SHOWINSTATE);
    drawer->SetDrawerWnd(FString(u"Owner"), 2, 10, 0);
    EXPECT_EQ(drawer->GetShowAnimType(), FRAMEANIM_DRAWER);
    EXPECT_TRUE(drawer->GetKWindowStyle() & KWS_DRAWER);
    drawer->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
    ASSERT_EQ(drawer->GetDrawerInfo()->GetOwnerWnd(), owner);
    EXPECT_EQ(drawer->GetParentWnd(), owner);
    EXPECT_EQ(owner->GetDrawers().Num(), 1);
    drawer->ShowWindow();
    // 100 pixels to the screen's right edge leave no room for 150: it comes out on the left.
    EXPECT_EQ(drawer->GetDrawerInfo()->GetDirection(), 1);
    EXPECT_EQ(drawer->GetRect().position, KtPoint(724, 110));
    Tick(drawer, 0.003f);
    EXPECT_EQ(drawer->GetRect().position.x, 723);
    Tick(drawer, 0.003f);
    EXPECT_EQ(drawer->GetRect().position.x, 721);
    EXPECT_TRUE(drawer->IsDrawerClipped());
    EXPECT_EQ(drawer->GetDrawerClipRect(), KtRect(721, 110, 3, 100));
    // 50 pixels a frame: -53, -103, then past the width it stands fully beside the owner.
    EXPECT_EQ(FramesUntil(drawer, 0.1f, 10, [&] { return !drawer->IsSlidingOut(); }), 3);
    EXPECT_EQ(drawer->GetRect().position, KtPoint(574, 110));
    EXPECT_FALSE(drawer->IsDrawerClipped());
    EXPECT_TRUE(drawer->IsFocused());
    // It follows the owner.
    owner->MoveWindow(-100, 0, 0.f);
    EXPECT_EQ(drawer->GetRect().position, KtPoint(474, 110));
    // Sliding back: hidden for the callers at once, gone when behind the owner.
    drawer->HideWindow();
    EXPECT_FALSE(drawer->IsShowWindow(0));
    EXPECT_TRUE(drawer->KtWnd::IsShowWindow(0));
    EXPECT_EQ(FramesUntil(drawer, 0.1f, 10, [&] { return !drawer->KtWnd::IsShowWindow(0); }), 3);
    EXPECT_FALSE(drawer->IsSlidingIn());
}

TEST_F(FrameWndTest, DrawerOwnerAboveTheParentIsRefused) {
    KtFrameTestFrameWnd* top = MakeFrame("Top", 0, 0, 300, 300, nullptr);
    KtFrameTestFrameWnd* middle = MakeFrame("Middle", 0, 0, 200, 200, nullptr, KWS_VISIBLE, top);
    KtFrameTestFrameWnd* drawer = MakeFrame("Drawer", 0, 0, 50, 50, nullptr, KWS_VISIBLE, middle);
    drawer->SetDrawerWnd(FString(u"Top"), 2, 0, 1);
    Log->ExpectLine(u"XMLUI ERROR - Top cannot be drawer owner of Drawer");
    drawer->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
    EXPECT_EQ(drawer->GetDrawerInfo()->GetOwnerWnd(), nullptr);
    EXPECT_EQ(drawer->GetParentWnd(), middle);
    // Without an owner it shows and hides in place.
    drawer->HideWindow();
    EXPECT_FALSE(drawer->KtWnd::IsShowWindow(0));
    drawer->ShowWindow();
    EXPECT_TRUE(drawer->IsShowWindow(0));
}

TEST_F(FrameWndTest, TickRaisesOnTickOnlyInTheCurrentStateOnceLoaded) {
    KtFrameTestFrameWnd* w = MakeFrame("T", 0, 0, 10, 10, "TickWnd");
    Console->GetUIGameStateManager().RegisterUIState(w, u"GamingState");
    Console->GetUIGameStateManager().SetState(u"GamingState");
    Log->ExpectLine(u"script not found ,event id : 150");
    Log->ExpectLine(u"script not found ,event id : 160");
    Log->ExpectLine(u"script not found ,event id : 1500");
    UTestScript::Reset();
    Tick(w, 0.01f);  // not loaded yet
    w->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
    UTestScript::Reset();
    Tick(w, 0.01f);
    EXPECT_EQ(CallsText(w), "OnTick()");
    Console->GetUIGameStateManager().SetState(u"LoginState");
    UTestScript::Reset();
    Tick(w, 0.01f);
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
    // Before the console is there the tick only reports.
    KModule().Console = nullptr;
    Log->ExpectLine(u"XMLUI ERROR - Unable to process OnTick because Console is not initialized!!");
    EXPECT_EQ(w->DispatchWndMsg(KWM_TICK, 0, 0), 0);
    KModule().Console = Console;
}

TEST_F(FrameWndTest, PaintsTheBackgroundBelowTheTitleBar) {
    KtFrameTestFrameWnd* w = MakeFrame("P", 10, 20, 100, 80, nullptr);
    UTexture* texture = ConstructObject<UTexture>();
    texture->USize = texture->VSize = 64;
    w->SetBackTexture(texture);
    w->SetFrameDirection(3);
    w->AddWindowStyle(KWS_FRAME);
    KtGDevice* device = Root->GetGDevice();
    device->SetCanvas(World->Canvas);
    World->Canvas->ClearCalls();
    EXPECT_EQ(w->OnPaint(device), 1);
    device->ReleaseCanvas();
    std::optional<FCanvasCall> draw;
    for (const FCanvasCall& c : World->Canvas->Calls)
        if (c.Texture == texture) draw = c;
    ASSERT_TRUE(draw.has_value());
    EXPECT_EQ(draw->X, 10);
    EXPECT_EQ(draw->Y, 40);
    EXPECT_EQ(draw->W, 100);
    EXPECT_EQ(draw->H, 60);
    EXPECT_EQ(draw->UL, 100.f);
    EXPECT_EQ(draw->VL, 60.f);
}

TEST_F(FrameWndTest, RearrangeKeepsTheShareOfTheFreeSpace) {
    KtFrameTestFrameWnd* w = MakeFrame("R", 412, 0, 200, 100, nullptr, KWS_VISIBLE | KWS_FRAME);
    KtFrameTestFrameWnd* wide = MakeFrame("Wide", 50, 0, 900, 100, nullptr, KWS_VISIBLE | KWS_FRAME);
    KtFrameTestFrameWnd* plain = MakeFrame("Plain", 50, 0, 100, 100, nullptr, KWS_VISIBLE);
    RootWnd->SetWindowSize(1224.f, 768.f);
    EXPECT_FLOAT_EQ(w->GetHorizontalRatio(), 0.5f);
    EXPECT_EQ(w->GetRect().position.x, 512);
    // 900 + 200 is not below 1024: the old ratio (none yet) is kept and the window goes left.
    EXPECT_EQ(wide->GetRect().position.x, 0);
    EXPECT_EQ(plain->GetRect().position.x, 50);
}

TEST_F(FrameWndTest, DestroyForgetsTheNameAndTheScriptsEvents) {
    KtFrameTestFrameWnd* w = MakeFrame("Gone", 0, 0, 10, 10, "GoneWnd");
    XMLUIManager* xml = XMLUIManager::GetInstance();
    xml->GetWindowMap().Set(u"Gone", w);
    xml->RegisterUIEvent(999, w->GetUIScript());
    UUIScript* script = w->GetUIScript();
    RootWnd->UnRegisterChildWindow(w->GetHandle());
    EXPECT_FALSE(UObject::IsValidObject(script));
    delete w;
    EXPECT_EQ(xml->GetWindow(u"Gone"), nullptr);
    Log->ExpectLine(u"script not found ,event id : 999");
    xml->ExecuteUIEvent(999, FString());
}
}  // namespace

namespace {
class FrameGroupTest : public FrameWndTest {};

TEST_F(FrameGroupTest, StuckGroupIsRearrangedAsOne) {
    KtFrameTestFrameWnd* a = MakeFrame("A", 300, 100, 100, 100, nullptr, KWS_VISIBLE | KWS_FRAME);
    KtFrameTestFrameWnd* b = MakeFrame("B", 400, 100, 100, 100, nullptr, KWS_VISIBLE | KWS_FRAME);
    a->StickWnd(2, b->GetHandle());
    TArray<KtWnd*> group;
    b->GetStuckWndList(&group);
    ASSERT_EQ(group.Num(), 2);
    EXPECT_EQ(group(0), b);
    KtRect r = a->GetRect();
    KtWnd* right = nullptr;
    a->GetPositioningRect(&r, nullptr, &right, nullptr, nullptr);
    EXPECT_EQ(r, KtRect(300, 100, 200, 100));
    EXPECT_EQ(right, b);
    // 300 of the 824 free pixels stay on the left: the group starts at 372 of 1024 free ones.
    a->RearrangePosition(1024.f, 768.f, 1224.f, 768.f);
    EXPECT_EQ(a->GetRect().position.x, 372);
    EXPECT_EQ(b->GetRect().position.x, 472);
    EXPECT_TRUE(b->GetKWndFlags() & 0x1);
    b->RearrangePosition(1024.f, 768.f, 1224.f, 768.f);  // already moved with its group
    EXPECT_EQ(b->GetRect().position.x, 472);
    // A resize of the parent sizes every child first, which empties their stuck lists: each
    // window then keeps its own share (A: 372 of 924 free pixels, so 533 of 1324).
    RootWnd->SetWindowSize(1424.f, 768.f);
    EXPECT_EQ(a->GetRect().position.x, 533);
    EXPECT_FALSE(b->IsStuck(-1, KWND_STUCK_ANY));
}

TEST_F(FrameGroupTest, DrawerByWindowAttachesAtOnceAndInstantShowCompletes) {
    KtFrameTestFrameWnd* owner = MakeFrame("Owner", 100, 100, 200, 200, nullptr);
    KtFrameTestFrameWnd* drawer = MakeFrame("Drawer", 0, 0, 50, 80, nullptr, KWS_SHOWINSTATE | KWS_STUCKABLE);
    drawer->SetDrawerWnd(owner, 4, 20, 1);
    EXPECT_EQ(drawer->GetParentWnd(), owner);
    EXPECT_TRUE(owner->GetKWindowStyle() & KWS_DRAWER);
    EXPECT_TRUE(drawer->GetKWindowStyle() & KWS_STUCKABLE);  // kept by this form
    drawer->ShowWindow();
    EXPECT_TRUE(drawer->IsSlidingOut());
    EXPECT_EQ(drawer->GetRect().position, KtPoint(120, 220));  // behind the owner's bottom edge
    // The instant form completes a slide under way: fully out below the owner.
    drawer->ShowWindow_DrawerInstant();
    EXPECT_EQ(drawer->GetRect().position, KtPoint(120, 300));
    EXPECT_FALSE(drawer->IsSlidingOut());
    drawer->UnsetDrawerWnd();
    EXPECT_EQ(drawer->GetDrawerInfo(), nullptr);
    EXPECT_EQ(drawer->GetFrameWndStyle() & KFWS_DRAWER, 0u);
}
}  // namespace

namespace {
class DrawerTitleBarTest : public FrameWndTest {};

// A button on the title bar of a drawer that is sliding out is clipped to the part of the
// drawer already out; once out, to its own rectangle.
TEST_F(DrawerTitleBarTest, AButtonOnTheDrawersTitleBarIsCutByTheDrawerClip) {
    MakeFrame("Owner", 724, 100, 200, 300, nullptr);
    KtFrameTestFrameWnd* drawer = MakeFrame("Drawer", 0, 0, 150, 100, nullptr, KWS_SHOWINSTATE | KWS_FRAME);
    drawer->SetDrawerWnd(FString(u"Owner"), 1, 10, 1);
    drawer->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
    drawer->SetWindowSize(150.f, 100.f);
    KtWnd* bar = drawer->GetFrameCtrl();
    ASSERT_NE(bar, nullptr);
    UTexture::Declare(u"Test.Btn.Plain", 16, 16);
    KtButton* button = KtButton::Make(u"Test.Btn.Plain", u"Test.Btn.Plain", 0);
    KtProbeWnd::PlaceTestWnd(button, "BarButton", 1, 2, 10.f, 10.f, KWS_VISIBLE, bar);
    drawer->ShowWindow();
    Tick(drawer, 0.003f);
    Tick(drawer, 0.003f);
    ASSERT_TRUE(drawer->IsDrawerClipped());
    ASSERT_EQ(drawer->GetDrawerClipRect(), KtRect(721, 110, 3, 100));
    ASSERT_EQ(button->GetRect(), KtRect(722, 112, 10, 10));
    KtGDevice* device = Root->GetGDevice();
    device->SetCanvas(World->Canvas);
    auto clipOfPaint = [&] {
        World->Canvas->ClearCalls();
        button->OnPaint(device);
        for (const FCanvasCall& call : World->Canvas->Calls)
            if (call.Op == CANVAS_Clip) return call.Describe().ToUtf8();
        return std::string("none");
    };
    EXPECT_EQ(clipOfPaint(), "Clip 722,112 2x10");
    FramesUntil(drawer, 0.1f, 10, [&] { return !drawer->IsSlidingOut(); });
    ASSERT_FALSE(drawer->IsDrawerClipped());
    const KtPoint at = button->GetRect().position;
    EXPECT_EQ(clipOfPaint(), "Clip " + std::to_string(at.x) + "," + std::to_string(at.y) + " 10x10");
    device->ReleaseCanvas();
}
}  // namespace
