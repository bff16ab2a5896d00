// The window chrome: the title bar that a framed window makes (its buttons, the drag by it with
// the catch-up at the engine tick, the expand button), the icon of a minimised window, the
// resize grip, and the sticking of dragged windows to the screen edges and to each other.
#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtGDevice.h"
#include "KtButton.h"
#include "KtFrameCtrl.h"
#include "KtIcon.h"
#include "KtResizeFrame.h"
#include "KtSize.h"
#include "TestScript.h"
#include "UCanvas.h"
#include "UMaterial.h"
#include "UUIScript.h"

#include <cstdio>
#include <string>

namespace {

class WindowChromeTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        StartWithoutInterface();
        Main = Console->GetWndMain();
        GIsStickyWindow = 0;
        KtProbeWnd::Journal().clear();
    }
    void TearDown() override {
        GIsStickyWindow = 1;
        ConsoleTest::TearDown();
    }

    // A window with the frame style and the extra bits under the native root window, sized
    // again after its creation so that its title bar takes its width.
    KtProbeWnd* Framed(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD extra = 0) {
        KtProbeWnd* wnd = MakeWnd(name, x, y, w, h, KWS_VISIBLE | KWS_FRAME | extra);
        wnd->SetWindowSize(w, h);
        return wnd;
    }
    static KtFrameCtrl* FrameOf(KtWnd* w) { return Cast<KtFrameCtrl>(w->GetFrameCtrl()); }
    static KtIcon* IconOf(KtWnd* w) { return Cast<KtIcon>(w->GetIcon()); }
    // Unregisters the window from its parent (message 2, the handle freed) and deletes it.
    static void Destroy(KtWnd* w) {
        if (KtWnd* parent = w->GetParentWnd()) parent->UnRegisterChildWindow(w->GetHandle());
        delete w;
    }

    // The mouse through the window root, as the console hands it on.
    void Down(INT x, INT y) { Main->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void DragTo(INT x, INT y) { Main->DispatchWndMsg(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Up(INT x, INT y) { Main->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    void Click(INT x, INT y) {
        Down(x, y);
        Up(x, y);
    }
    static KtPoint At(KtWnd* w) { return w->GetRect().position; }

    KtVirtualWndMain* Main = nullptr;
};

// The frame buttons stand at the top right of the title bar: the minimise button 25 pixels in
// (8 without a close button), the close button 8 pixels in, both 3 pixels down, 15 x 15.
TEST_F(WindowChromeTest, FrameButtonsFollowTheStyle) {
    struct Case {
        const char* Name;
        DWORD Style;
        bool Minimize, Close;
        INT MinimizeX;  // the minimise button's x relative to the window
    } cases[] = {
        {"Both", KWS_ICONABLE, true, true, 200 - 25 - 15},
        {"NoExit", KWS_ICONABLE | KWS_NOEXITBUTTON, true, false, 200 - 8 - 15},
        {"CloseOnly", 0, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KtProbeWnd* w = Framed(c.Name, 100, 100, 200.f, 150.f, c.Style);
        KtFrameCtrl* frame = FrameOf(w);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetRect(), KtRect(100, 100, 200, 20));
        EXPECT_EQ(frame->GetControlID() >= 0x10100, true);
        EXPECT_EQ(frame->GetMinimizeButton() != nullptr, c.Minimize);
        EXPECT_EQ(frame->GetCloseButton() != nullptr, c.Close);
        if (KtButton* b = frame->GetMinimizeButton()) {
            EXPECT_EQ(b->GetControlID(), 0xF0F0);
            EXPECT_EQ(b->GetAnchorOffset(), KtPoint(c.Close ? -25 : -8, 3));
            EXPECT_EQ(b->GetRect(), KtRect(100 + c.MinimizeX, 103, 15, 15));
        }
        if (KtButton* b = frame->GetCloseButton()) {
            EXPECT_EQ(b->GetControlID(), 0xF0F1);
            EXPECT_EQ(b->GetAnchorOffset(), KtPoint(-8, 3));
            EXPECT_EQ(b->GetRect(), KtRect(100 + 200 - 8 - 15, 103, 15, 15));
        }
        EXPECT_EQ(w->GetIcon() != nullptr, (c.Style & KWS_ICONABLE) != 0);
        Destroy(w);
    }
}

// The frame's shape follows the window's frame size and direction.
TEST_F(WindowChromeTest, FrameSizeAndDirectionShapeTheBar) {
    struct Case {
        INT Size, Direction;
        KtRect Bar;
    } cases[] = {
        {1, 1, KtRect(50, 60, 12, 90)},   // a 12-pixel strip down the left side
        {1, 3, KtRect(50, 60, 120, 12)},  // a small bar along the top
        {0, 3, KtRect(50, 60, 120, 20)},  // the title bar
    };
    for (const Case& c : cases) {
        KtProbeWnd* w = ConstructObject<KtProbeWnd>();
        w->SetFrameSize(c.Size);
        w->SetFrameDirection(c.Direction);
        KtProbeWnd::PlaceTestWnd(w, "Shaped", 50, 60, 120.f, 90.f, KWS_VISIBLE | KWS_FRAME, Console->GetRootWnd());
        w->SetWindowSize(120.f, 90.f);
        KtFrameCtrl* frame = FrameOf(w);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetRect(), c.Bar) << c.Size << "/" << c.Direction;
        EXPECT_EQ(frame->IsVertical(), c.Direction == 1 ? 1 : 0);
        Destroy(w);
    }
}

// The minimise button shows the icon in the window's place; a click on the icon without moving
// restores the window there; a press, a one-pixel move and a release only move the icon.
TEST_F(WindowChromeTest, MinimiseShowsTheIconAndAClickWithoutMovingRestores) {
    KtProbeWnd* w = Framed("Bag", 100, 100, 200.f, 150.f, KWS_ICONABLE);
    KtIcon* icon = IconOf(w);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetControlID(), 15);
    EXPECT_FALSE(icon->IsShowWindow(0));
    Click(265, 108);  // the minimise button
    EXPECT_FALSE(w->IsShowWindow(0));
    EXPECT_TRUE(w->IsMinimizedWindow());
    EXPECT_EQ(icon->GetRect(), KtRect(100, 100, 32, 32));

    Down(110, 110);
    DragTo(111, 110);
    Up(111, 110);
    EXPECT_TRUE(w->IsMinimizedWindow());
    EXPECT_EQ(At(icon), KtPoint(101, 100));
    EXPECT_EQ(At(w), KtPoint(100, 100));

    Down(112, 112);
    EXPECT_TRUE(KtObject::IsQxCursorLocked());
    Up(112, 112);
    EXPECT_FALSE(KtObject::IsQxCursorLocked());  // the restoring click lets the cursor go
    EXPECT_TRUE(w->IsShowWindow(0));
    EXPECT_FALSE(w->IsMinimizedWindow());
    EXPECT_EQ(At(w), KtPoint(101, 100));  // where the icon stood
    EXPECT_EQ(w->GetRect().width, 200.f);
}

// The title bar draws its three pieces across its width and the title 20 pixels in; a title by
// system string is looked up at every paint, its place measured once.
TEST_F(WindowChromeTest, TitleBarPaintsItsPiecesAndTheTitle) {
    for (const TCHAR* name : {u"QxUI_Tz3.FrameCtrl.FrameBackLeft", u"QxUI_Tz3.FrameCtrl.FrameBackMid",
                              u"QxUI_Tz3.FrameCtrl.FrameBackRight"})
        UTexture::Declare(name, 32, 20);
    FGameDataBuilder(*GQxGameData).SystemString(100, u"Coins");
    KtProbeWnd* w = Framed("Purse", 100, 100, 200.f, 150.f);
    KtFrameCtrl* frame = FrameOf(w);
    w->SetWindowTitle(u"");  // an empty text changes nothing
    EXPECT_EQ(frame->GetTitleID(), -1);
    w->SetWindowTitle(u"Pack");
    KtGDevice* device = Main->GetGDevice();
    device->SetCanvas(World->Canvas);
    auto paint = [&] {
        World->Canvas->ClearCalls();
        frame->OnPaint(device);
        std::string out;
        for (const FCanvasCall& c : World->Canvas->Calls) {
            char line[128];
            if (c.Op == CANVAS_Tile)
                std::snprintf(line, sizeof(line), "tile %d,%d %dx%d of %gx%g", c.X, c.Y, c.W, c.H, c.UL, c.VL);
            else if (c.Op == CANVAS_Text)
                std::snprintf(line, sizeof(line), "text %d \"%s\" %08X", c.X, c.Text.ToUtf8().c_str(), (unsigned)c.Color);
            else
                continue;
            out += (out.empty() ? "" : "; ") + std::string(line);
        }
        return out;
    };
    EXPECT_EQ(paint(), "tile 100,100 16x20 of 16x20; tile 284,100 16x20 of 16x20; tile 116,100 168x20 of 32x20; "
                       "text 120 \"Pack\" FFC8D2DC");
    const KtPoint place = frame->GetTitlePosition();
    EXPECT_EQ(place.x, 20);
    w->SetWindowTitle(100);
    EXPECT_TRUE(frame->GetTitle().IsEmpty());
    EXPECT_NE(paint().find("text 120 \"Coins\""), std::string::npos);
    FGameDataBuilder(*GQxGameData).SystemString(100, u"Crowns");
    EXPECT_NE(paint().find("text 120 \"Crowns\""), std::string::npos);
    EXPECT_EQ(frame->GetTitlePosition(), place);
    device->ReleaseCanvas();
}

// A shown icon blinks on its timer after NotifyAlarm; a hidden one ignores it; the restoring
// click ends the alarm.
TEST_F(WindowChromeTest, AlarmBlinksTheShownIconUntilItRestores) {
    KtProbeWnd* w = Framed("Mail", 100, 100, 200.f, 150.f, KWS_ICONABLE);
    KtIcon* icon = IconOf(w);
    w->NotifyAlarm();
    icon->NotifyAlarm();
    EXPECT_FALSE(icon->IsAlarmed());
    w->MinimizeWindow();
    w->NotifyAlarm();
    EXPECT_TRUE(icon->IsAlarmed());
    Console->Tick(0.501f);
    EXPECT_TRUE(icon->IsBlinkOn());
    Console->Tick(0.501f);
    EXPECT_FALSE(icon->IsBlinkOn());
    Click(110, 110);
    EXPECT_FALSE(icon->IsAlarmed());
    EXPECT_TRUE(w->IsShowWindow(0));
    // Hiding the icon puts its title below it again.
    icon->SetIconEnable(nullptr, u"Mail", 1);
    icon->HideWindow();
    EXPECT_EQ(icon->IsTitleAbove(), 0);
}

// While the mouse rests on the icon its title shows below it (above with the flag); near the
// right edge of the screen the box ends at the edge.
TEST_F(WindowChromeTest, IconTitleStandsBelowOrAboveAndEndsAtTheScreenEdge) {
    UTexture::Declare(u"Default.ChatBack", 16, 16);
    KtProbeWnd* w = Framed("Far", 1000, 100, 200.f, 150.f, KWS_ICONABLE);
    KtIcon* icon = IconOf(w);
    w->MinimizeWindow();
    ASSERT_EQ(At(icon), KtPoint(1000, 100));
    KtSize size;
    KtGDevice::GetTextSize(size, u"Letters");
    ASSERT_GT(size.width, 24);  // wider than the 24 pixels left of the screen
    KtGDevice* device = Main->GetGDevice();
    device->SetCanvas(World->Canvas);
    auto boxClip = [&] {
        World->Canvas->ClearCalls();
        icon->OnPostPaint(device);
        std::string clip = "none";
        for (const FCanvasCall& c : World->Canvas->Calls)
            if (c.Op == CANVAS_Clip) clip = c.Describe().ToUtf8();  // the last one is the box's
        return clip;
    };
    icon->SetIconEnable(nullptr, u"Letters", 0);
    EXPECT_EQ(boxClip(), "Clip 1000,100 32x32");  // not hovered: no box
    Main->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(1010, 110));
    ASSERT_TRUE(icon->IsHover());
    const std::string left = std::to_string(1024 - size.width), wide = std::to_string(size.width) + "x" +
                                                                        std::to_string(size.height);
    EXPECT_EQ(boxClip(), "Clip " + left + ",132 " + wide);
    icon->SetIconEnable(nullptr, (const TCHAR*)nullptr, 1);
    EXPECT_EQ(boxClip(), "Clip " + left + "," + std::to_string(100 - size.height) + " " + wide);
    device->ReleaseCanvas();
}

// The first expand click grows the window to the expanded height and reports 0xFFFF; the
// second shrinks it and reports 0xFFFE; the script hears each new state.
TEST_F(WindowChromeTest, ExpandButtonGrowsAndShrinksTheWindow) {
    KtProbeWnd* w = Framed("Target", 100, 100, 200.f, 100.f);
    UClass* cls = UTestScript::RegisterScriptClass(u"ChromeScript", UUIScript::StaticClass());
    UTestScript::DeclareEvents(cls);
    w->Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    w->Script->AddToRoot();
    w->CreateExpandBtn(100, 250);
    KtFrameCtrl* frame = FrameOf(w);
    ASSERT_NE(frame->GetExpandButton(), nullptr);
    EXPECT_EQ(frame->GetExpandButton()->GetRect(), KtRect(101, 106, 11, 13));
    const std::string id = std::to_string(frame->GetControlID());
    KtProbeWnd::Journal().clear();
    UTestScript::Reset();
    Click(105, 110);
    EXPECT_EQ(w->GetRect().height, 250.f);
    EXPECT_EQ(frame->GetRect().height, 20.f);
    EXPECT_TRUE(frame->IsExpanded());
    Click(105, 110);
    EXPECT_EQ(w->GetRect().height, 100.f);
    EXPECT_FALSE(frame->IsExpanded());
    EXPECT_EQ(JournalText(), "Target msg 1281 " + id + " 65535; Target msg 1281 " + id + " 65534");
    std::string expands;
    for (const FString& call : UTestScript::CallTexts())
        if (call.ToUtf8().rfind("OnFrameExpandClick", 0) == 0) expands += (expands.empty() ? "" : "; ") + call.ToUtf8();
    EXPECT_EQ(expands, "OnFrameExpandClick(true); OnFrameExpandClick(false)");
    w->Script->RemoveFromRoot();
}

// The close button hides the window after telling its script that the player closed it.
TEST_F(WindowChromeTest, CloseButtonHidesTheWindow) {
    KtProbeWnd* w = Framed("Shop", 100, 100, 200.f, 100.f);
    Click(282, 108);
    EXPECT_FALSE(w->IsShowWindow(0));
    EXPECT_EQ(w->PacketsSent, 1);
}

// A drag by the title bar moves the window with the mouse; the engine tick after it lets the
// grab point catch up, and the release ends the drag.
TEST_F(WindowChromeTest, DraggingTheTitleBarMovesTheWindow) {
    KtProbeWnd* w = Framed("Pack", 200, 300, 100.f, 80.f);
    KtFrameCtrl* frame = FrameOf(w);
    Down(250, 305);
    EXPECT_EQ(frame->GetGrabOffset(), KtPoint(50, 5));
    DragTo(260, 310);
    EXPECT_EQ(At(w), KtPoint(210, 305));
    EXPECT_EQ(Console->GetDraggingFrame(), frame);
    EXPECT_TRUE(frame->IsDragPending());
    Console->Tick(0.02f);
    EXPECT_FALSE(frame->IsDragPending());
    EXPECT_EQ(At(w), KtPoint(210, 305));
    Up(260, 310);
    DragTo(300, 350);  // the button is up: nothing moves
    EXPECT_EQ(At(w), KtPoint(210, 305));
}

// A frame whose window is anchored moves the window that it is anchored to.
TEST_F(WindowChromeTest, DraggingAnAnchoredWindowMovesItsAnchorTarget) {
    KtProbeWnd* base = MakeWnd("Base", 100, 400, 100.f, 100.f, KWS_VISIBLE);
    KtProbeWnd* w = Framed("Tab", 0, 0, 100.f, 60.f);
    w->SetAnchor(7, 1, base, 0, 0);  // its bottom left on the base's top left
    ASSERT_EQ(At(w), KtPoint(100, 340));
    Down(150, 345);
    DragTo(155, 347);
    EXPECT_EQ(At(base), KtPoint(105, 402));
    EXPECT_EQ(At(w), KtPoint(105, 342));
}

// A grip reports how far its edge should move: up is growth for a grip at the top, shrinking
// for one at the bottom.
TEST_F(WindowChromeTest, ResizeGripReportsTheAmountByItsDirection) {
    struct Case {
        INT Direction;
        KtRect Grip;
        INT PressY, MoveY;
        const char* Report;
    } cases[] = {
        {3, KtRect(0, 0, 200, 8), 304, 294, "10"},
        {4, KtRect(0, 92, 200, 8), 396, 386, "-10"},
        {2, KtRect(190, 0, 10, 100), 350, 340, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Direction);
        KtProbeWnd* w = ConstructObject<KtProbeWnd>();
        w->SetResizeFrameDirection(c.Direction);
        w->SetResizeFrameRect(c.Grip);
        w->SetResizeMaxValue(100);
        // Left of the login screen's windows, which take presses over them.
        KtProbeWnd::PlaceTestWnd(w, "Chat", 100, 300, 200.f, 100.f, KWS_VISIBLE | KWS_RESIZEFRAME, Console->GetRootWnd());
        KtResizeFrame* grip = Cast<KtResizeFrame>(w->GetResizeFrame());
        ASSERT_NE(grip, nullptr);
        EXPECT_EQ(grip->GetControlID(), KWND_RESIZEFRAME_ID);
        EXPECT_EQ(grip->GetRect(), KtRect(100 + c.Grip.position.x, 300 + c.Grip.position.y, c.Grip.width, c.Grip.height));
        const INT x = 100 + c.Grip.position.x + 5;
        KtProbeWnd::Journal().clear();
        Down(x, c.PressY);
        EXPECT_TRUE(grip->IsResizing());
        DragTo(x, c.MoveY);
        Up(x, c.MoveY);
        EXPECT_FALSE(grip->IsResizing());
        EXPECT_EQ(JournalText(), std::string("Chat msg 1281 ") + std::to_string(KWND_RESIZEFRAME_ID) + " " + c.Report);
        Destroy(w);
    }
}

// ---------------------------------------------------------------------------------------------
// Sticking

class WindowStickingTest : public WindowChromeTest {
protected:
    void SetUp() override {
        WindowChromeTest::SetUp();
        GIsStickyWindow = 1;
    }
    KtProbeWnd* Stuckable(const char* name, INT x, INT y, FLOAT w = 100.f, FLOAT h = 80.f) {
        return Framed(name, x, y, w, h, KWS_STUCKABLE);
    }
    // Presses the window's title bar 50 pixels in and 5 down.
    KtPoint Press(KtWnd* w) {
        const KtPoint p(At(w).x + 50, At(w).y + 5);
        Down(p.x, p.y);
        return p;
    }
};

TEST_F(WindowStickingTest, WithTheOptionOffAMoveIsAsAsked) {
    GIsStickyWindow = 0;
    KtProbeWnd* w = Stuckable("Free", 7, 300);
    Press(w);
    DragTo(60, 305);
    EXPECT_EQ(At(w), KtPoint(10, 300));
    EXPECT_FALSE(w->IsStuck(-1, KWND_STUCK_ANY));
}

// A window 7 pixels from the left edge dragged right by 3 lands on the edge and sticks; while
// the asked x stays below 10 it stays; an asked x of 10 lets it go there.
TEST_F(WindowStickingTest, LeftEdgeCatchesAndLetsGoAtTenPixels) {
    KtProbeWnd* w = Stuckable("Near", 7, 300);
    Press(w);  // at (57, 305): the grab point is (50, 5)
    DragTo(60, 305);
    EXPECT_EQ(At(w), KtPoint(0, 300));
    EXPECT_TRUE(w->IsStuck(1, nullptr));
    DragTo(59, 305);  // asks x 9
    Console->Tick(0.02f);
    EXPECT_EQ(At(w), KtPoint(0, 300));
    DragTo(60, 305);  // asks x 10
    EXPECT_EQ(At(w), KtPoint(10, 300));
    EXPECT_FALSE(w->IsStuck(1, nullptr));
}

// The engine tick after a snapped move sends the window to where the mouse asks: a snap whose
// asked x is already 10 is let go at that tick.
TEST_F(WindowStickingTest, TheTickCatchUpAsksForTheMousePlace) {
    KtProbeWnd* w = Stuckable("Near", 7, 300);
    Press(w);
    DragTo(60, 305);
    ASSERT_EQ(At(w), KtPoint(0, 300));
    Console->Tick(0.02f);
    EXPECT_EQ(At(w), KtPoint(10, 300));
}

// Each edge lets go at a pull of 10 pixels, the bottom edge only at 11.
TEST_F(WindowStickingTest, EachEdgeLetsGoAtItsDistance) {
    struct Case {
        const char* Edge;
        INT Direction, X, Y;
        INT PullX, PullY;
        bool Stays;
    } cases[] = {
        {"left", 1, 5, 300, 9, 0, true},         {"left", 1, 5, 300, 10, 0, false},
        {"top", 0, 300, 5, 0, 9, true},          {"top", 0, 300, 5, 0, 10, false},
        {"right", 2, 919, 300, -9, 0, true},     {"right", 2, 919, 300, -10, 0, false},
        {"bottom", 3, 300, 683, 0, -10, true},   {"bottom", 3, 300, 683, 0, -11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Edge) + " pull " + std::to_string(c.PullX + c.PullY));
        KtProbeWnd* w = Stuckable("Edge", c.X, c.Y);
        const KtPoint p = Press(w);
        DragTo(p.x + 1, p.y + 1);
        ASSERT_TRUE(w->IsStuck(c.Direction, nullptr));
        const KtPoint snapped = At(w);
        DragTo(snapped.x + 50 + c.PullX, snapped.y + 5 + c.PullY);
        EXPECT_EQ(w->IsStuck(c.Direction, nullptr) != 0, c.Stays);
        EXPECT_EQ(At(w), c.Stays ? snapped : KtPoint(snapped.x + c.PullX, snapped.y + c.PullY));
        Up(0, 0);
        Destroy(w);
    }
}

// Two windows 6 pixels apart: a one-pixel drag of the left one closes the gap and both record the
// stick; the other window's anchored child never becomes a partner.
TEST_F(WindowStickingTest, NeighboursStickOnBothSides) {
    KtProbeWnd* a = Stuckable("A", 100, 300);
    KtProbeWnd* b = Stuckable("B", 206, 300);
    Press(a);
    DragTo(151, 305);
    EXPECT_EQ(At(a), KtPoint(106, 300));
    EXPECT_TRUE(a->IsStuck(2, b->GetHandle()));
    EXPECT_TRUE(b->IsStuck(1, a->GetHandle()));
    TArray<KtWnd*> group;
    b->GetStuckWndList(&group);
    EXPECT_EQ(group.Num(), 2);
    // Sliding down along B keeps the stick while the two still touch, and lets go after.
    DragTo(151, 365);
    EXPECT_TRUE(a->IsStuck(2, b->GetHandle()));
    DragTo(151, 400);  // contact is judged from where the window stood before the move
    EXPECT_TRUE(a->IsStuck(2, b->GetHandle()));
    DragTo(151, 401);
    EXPECT_FALSE(a->IsStuck(2, b->GetHandle()));
    EXPECT_EQ(At(a), KtPoint(101, 396));  // where the mouse asks
    EXPECT_FALSE(b->IsStuck(-1, KWND_STUCK_WINDOW));
}

TEST_F(WindowStickingTest, AWindowAnchoredToTheDraggedOneIsNoPartner) {
    KtProbeWnd* a = Stuckable("A", 100, 300);
    KtProbeWnd* tag = Stuckable("Tag", 0, 0);
    tag->SetAnchor(1, 3, a, 6, 0);  // 6 pixels right of A, moving with it
    ASSERT_EQ(At(tag), KtPoint(206, 300));
    Press(a);
    DragTo(151, 305);
    EXPECT_EQ(At(a), KtPoint(101, 300));
    EXPECT_FALSE(a->IsStuck(-1, KWND_STUCK_WINDOW));
}

// A window leaves every partner's stuck lists when it goes, also a partner that still lists it
// after the window itself forgot its sticks by being placed.
TEST_F(WindowStickingTest, AWindowThatGoesLeavesItsPartnersLists) {
    struct Case {
        const char* Name;
        bool PlaceFirst;
    } cases[] = {{"stuck", false}, {"placed, then gone", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KtProbeWnd* a = Stuckable("A", 100, 300);
        KtProbeWnd* b = Stuckable("B", 206, 300);
        a->StickWnd(2, b->GetHandle());
        ASSERT_TRUE(b->IsStuck(1, a->GetHandle()));
        if (c.PlaceFirst) {
            a->SetPosition(100, 300, 0, 0, 0, 0, 0);
            ASSERT_FALSE(a->IsStuck(-1, KWND_STUCK_ANY));
            ASSERT_TRUE(b->IsStuck(1, a->GetHandle()));
        }
        Destroy(a);
        EXPECT_FALSE(b->IsStuck(-1, KWND_STUCK_ANY));
        TArray<KtWnd*> group;
        b->GetStuckWndList(&group);
        EXPECT_EQ(group.Num(), 1);
        // A drag of the survivor walks its lists and the stuckable windows without the gone one.
        Press(b);
        DragTo(At(b).x + 51, At(b).y + 5);
        Up(0, 0);
        Destroy(b);
    }
}

TEST_F(WindowStickingTest, StickRecordsOneSidePerPartnerAndEveryEdge) {
    KtProbeWnd* a = Stuckable("A", 100, 300);
    KtProbeWnd* b = Stuckable("B", 100, 380);
    a->StickWnd(1, b->GetHandle());
    a->StickWnd(3, b->GetHandle());  // replaces the left stick
    EXPECT_FALSE(a->IsStuck(1, b->GetHandle()));
    EXPECT_FALSE(b->IsStuck(2, a->GetHandle()));
    EXPECT_TRUE(a->IsStuck(3, b->GetHandle()));
    EXPECT_TRUE(b->IsStuck(0, a->GetHandle()));
    EXPECT_EQ(a->GetStuckList(3).Num(), 1);
    a->StickWnd(1, nullptr);
    a->StickWnd(0, nullptr);  // a corner
    EXPECT_TRUE(a->IsStuck(1, nullptr));
    EXPECT_TRUE(a->IsStuck(0, nullptr));
    EXPECT_TRUE(a->IsStuck(0, KWND_STUCK_ANY));
    EXPECT_FALSE(a->IsStuck(0, KWND_STUCK_WINDOW));
    EXPECT_TRUE(a->IsStuck(-1, KWND_STUCK_WINDOW));
    a->UnstickWnd(3, b->GetHandle());
    EXPECT_FALSE(a->IsStuck(-1, KWND_STUCK_WINDOW));
    EXPECT_FALSE(b->IsStuck(-1, KWND_STUCK_ANY));
    const INT opposite[4] = {3, 2, 1, 0};
    for (INT d = 0; d < 4; ++d) EXPECT_EQ(KtWnd::GetOppStickDirection(d), opposite[d]);
}

// In a chain A-B-C the group of any of them is all three, each once.
TEST_F(WindowStickingTest, TheGroupIsTheWholeChain) {
    KtProbeWnd* a = Stuckable("A", 100, 300);
    KtProbeWnd* b = Stuckable("B", 200, 300);
    KtProbeWnd* c = Stuckable("C", 300, 300);
    a->StickWnd(2, b->GetHandle());
    b->StickWnd(2, c->GetHandle());
    TArray<KtWnd*> group;
    c->GetStuckWndList(&group);
    ASSERT_EQ(group.Num(), 3);
    EXPECT_EQ(group(0), c);
    EXPECT_TRUE(group.ContainsItem(a));
    EXPECT_TRUE(group.ContainsItem(b));
}

}  // namespace
