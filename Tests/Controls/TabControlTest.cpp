// The tab control: placement of its buttons, clicks with their sounds, top order, splitting a
// movable tab by dragging it and merging it back over its place, disabled tabs, group ids and
// the definition's pending tabs resolved at the load message.
#include "ButtonsWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KModuleState.h"
#include "KtTabButton.h"
#include "KtTabControl.h"
#include "TestScript.h"

namespace {
class TabControlTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        FGameDataBuilder(*GQxGameData).SystemString(1, u"One").SystemString(2, u"Two").SystemString(3, u"Three");
    }
    // A tab control "Tabs" at (10, 10) of the parent with three tabs of widths 60, 70 and 80
    // and gap 2, each showing one of the pages "PageA" to "PageC".
    KtTabControl* ThreeTabs(INT movable = 0) {
        KtTabControl* tabs = Place(ConstructObject<KtTabControl>(), "Tabs", 10, 10, 280, 20);
        // As its definition does: messages reach the tab buttons that were dragged away.
        if (movable) tabs->AddWindowStyle(0x10);
        const INT widths[3] = {60, 70, 80};
        const char* names[3] = {"PageA", "PageB", "PageC"};
        for (INT i = 0; i < 3; ++i) {
            Pages[i] = KtProbeWnd::Make(names[i], 10, 120, 200, 60, KWS_VISIBLE, Parent);
            EXPECT_EQ(tabs->AddTabControl(i + 1, Pages[i], widths[i], 20, u"Test.Btn.Plain", u"Test.Btn.Plain_down", 2,
                                          -1, movable, 0),
                      i);
        }
        return tabs;
    }
    static std::string Shown(KtWnd* const* pages) {
        std::string s;
        for (INT i = 0; i < 3; ++i) s += pages[i]->IsShowWindow(0) ? "1" : "0";
        return s;
    }
    // The tab in front shows its pushed look.
    static INT Front(KtTabControl* tabs, INT i) { return tabs->GetTabButton(i)->IsBackground(); }
    KtWnd* Pages[3] = {};
};
}  // namespace

TEST_F(TabControlTest, ThreeTabsOf60And70And80WithGap2SitAt0And62And134) {
    KtTabControl* tabs = ThreeTabs();
    const INT expectedX[3] = {0, 62, 134};
    for (INT i = 0; i < 3; ++i) {
        KtTabButton* button = tabs->GetTabButton(i);
        EXPECT_EQ(button->GetRect().X() - tabs->GetRect().X(), expectedX[i]) << i;
        EXPECT_EQ(button->GetRect().Y(), tabs->GetRect().Y()) << i;
        EXPECT_EQ(button->GetArrayNum(), i);
        EXPECT_EQ(button->GetControlID(), tabs->GetGroupID());
        EXPECT_FALSE(button->IsAnchored());
        EXPECT_TRUE(tabs->GetTarget(i)->GetKWindowStyle() & KtTabControl::TabTargetStyle);
    }
    EXPECT_EQ(tabs->GetNextTabX(), 216);
    EXPECT_EQ(tabs->GetTopWindow(), Pages[0]);
    // The first tab is in front, the others behind.
    EXPECT_EQ(Front(tabs, 0), 1);
    EXPECT_EQ(Front(tabs, 1), 0);
    EXPECT_EQ(Front(tabs, 2), 0);
    EXPECT_EQ(tabs->GetTabButton(0)->GetDrawnName().ToUtf8(), "One");
    // Its original place is its place on the tab control.
    KtRect place;
    ASSERT_EQ(tabs->GetTabButton(2)->GetOriginalRect(&place), 1);
    EXPECT_EQ(place.position, KtPoint(tabs->GetRect().X() + 134, tabs->GetRect().Y()));
    EXPECT_EQ(place.width, 80.f);
    // A button name without system string adds no tab; a text tab is sized from its text.
    EXPECT_EQ(tabs->AddTabControl(99, Pages[0], 10, 10, u"", u"", 0, -1, 0, 0), -1);
    EXPECT_EQ(tabs->AddTabControl(static_cast<const TCHAR*>(nullptr), Pages[0], 0, 0, u"", u"", 0, -1), -1);
    EXPECT_EQ(tabs->GetTabCount(), 3);
}

TEST_F(TabControlTest, GroupIdsCountFromFA0000PerTabControl) {
    KtTabControl* first = Place(ConstructObject<KtTabControl>(), "T1", 0, 0, 10, 10);
    KtTabControl* second = Place(ConstructObject<KtTabControl>(), "T2", 0, 0, 10, 10);
    EXPECT_EQ(first->GetGroupID(), 0xFA0000);
    EXPECT_EQ(second->GetGroupID(), 0xFA0001);
    KModule().Reset();
    EXPECT_EQ(KModule().NextTabGroupID, 0xFA0000);
}

TEST_F(TabControlTest, ClicksShowTheirTargetWithSoundsNotificationAndScriptEvent) {
    KtTabControl* tabs = ThreeTabs();
    tabs->SetControlID(40);
    tabs->SetTopOrder(0, false);
    EXPECT_EQ(Shown(Pages), "100");
    ClearNotes();
    World->Engine->Log.Lines.Empty();
    // A press on the second tab's button through the root: the button reports it.
    Click(tabs->GetRect().X() + 62 + 5, tabs->GetRect().Y() + 5);
    EXPECT_EQ(Shown(Pages), "010");
    EXPECT_EQ(tabs->GetTopIndex(), 1);
    EXPECT_EQ(tabs->GetTopWindow(), Pages[1]);
    EXPECT_EQ(Front(tabs, 0), 0);
    EXPECT_EQ(Front(tabs, 1), 1);
    EXPECT_EQ(ScriptCalls("OnClickButton"), "OnClickButton(\"Tabs1\")");
    EXPECT_EQ(Notes(), "Parent msg 501 40 1");
    // The button's click sound, then two tab sounds: another tab was on top.
    EXPECT_EQ(Sounds(), "0,5,5");
    // The top tab again: one tab sound.
    World->Engine->Log.Lines.Empty();
    EXPECT_EQ(tabs->OnTabClick(1, 0), 1);
    EXPECT_EQ(Sounds(), "5");
    // Indexes outside the tabs do nothing.
    for (INT bad : {-1, 3, 100}) {
        EXPECT_EQ(tabs->OnTabClick(bad, 1), 0) << bad;
        EXPECT_EQ(tabs->OnTabMove(bad, 1, 1), 0) << bad;
        EXPECT_EQ(tabs->OnTabRelease(bad), 0) << bad;
        tabs->SetTopOrder(bad, true);
        EXPECT_EQ(tabs->GetTopIndex(), 1);
    }
}

TEST_F(TabControlTest, SetTopOrderNotifiesOnlyWhenAskedAndDisabledTabsIgnoreEverything) {
    KtTabControl* tabs = ThreeTabs(1);
    tabs->SetControlID(40);
    ClearNotes();
    World->Engine->Log.Lines.Empty();
    tabs->SetTopOrder(2, false);
    EXPECT_EQ(Shown(Pages), "001");
    EXPECT_EQ(tabs->GetTopIndex(), 2);
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(Sounds(), "");
    tabs->SetTopOrder(0, true);
    EXPECT_EQ(Notes(), "Parent msg 501 40 0");
    // Disabled: clicks, moves, releases, merges and top order are ignored; the drag style goes.
    tabs->SetDisable(1, 1);
    EXPECT_FALSE(tabs->GetTabButton(1)->IsEnable());
    EXPECT_FALSE(tabs->GetTabButton(1)->GetKWindowStyle() & KWS_DRAGGABLE);
    ClearNotes();
    EXPECT_EQ(tabs->OnTabClick(1, 1), 0);
    EXPECT_EQ(tabs->OnTabMove(1, 5, 5), 0);
    EXPECT_EQ(tabs->OnTabRelease(1), 0);
    tabs->SetTopOrder(1, true);
    EXPECT_EQ(tabs->GetTopIndex(), 0);
    EXPECT_FALSE(tabs->IsSplit(1));
    EXPECT_EQ(Notes(), "");
    tabs->SetDisable(1, 0);
    EXPECT_TRUE(tabs->GetTabButton(1)->IsEnable());
    EXPECT_TRUE(tabs->GetTabButton(1)->GetKWindowStyle() & KWS_DRAGGABLE);
    tabs->SetDisable(7, 1);
}

TEST_F(TabControlTest, DraggingAMovableTabSplitsItOnceAndReleasingItOverItsPlaceMergesIt) {
    KtTabControl* tabs = ThreeTabs(1);
    tabs->SetControlID(40);
    EXPECT_TRUE(tabs->HasMovableTabs());
    tabs->SetTopOrder(0, false);
    ClearNotes();
    KtTabButton* button = tabs->GetTabButton(1);
    const INT x = button->GetRect().X() + 5, y = button->GetRect().Y() + 5;
    const KtPoint pageAt = Pages[1]->GetRect().position;
    Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(x + 30, y + 15));
    Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(x + 60, y + 30));
    EXPECT_EQ(ScriptCalls("OnTabSplit"), "OnTabSplit(\"Tabs1\")");
    EXPECT_TRUE(tabs->IsSplit(1));
    EXPECT_TRUE(tabs->IsSplit(Pages[1]));
    EXPECT_FALSE(tabs->IsSplit(Parent));
    // The target followed the button; the docked tabs show their first tab.
    EXPECT_EQ(Pages[1]->GetRect().position, KtPoint(pageAt.x + 60, pageAt.y + 30));
    EXPECT_EQ(Shown(Pages), "110");
    EXPECT_EQ(tabs->GetTopWindow(), Pages[0]);
    // Released away from its place: it stays split.
    Dispatch(WM_LBUTTONUP, 0, At(x + 60, y + 30));
    EXPECT_TRUE(tabs->IsSplit(1));
    // Dragged back over its place and released there: merged, with its notification and event.
    ClearNotes();
    NoteScriptEvents({"OnTabMerge"});
    Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(x + 60, y + 30));
    Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(x + 3, y + 2));
    Dispatch(WM_LBUTTONUP, 0, At(x + 3, y + 2));
    EXPECT_FALSE(tabs->IsSplit(1));
    EXPECT_EQ(button->GetRect().position, KtPoint(tabs->GetRect().X() + 62, tabs->GetRect().Y()));
    EXPECT_EQ(Pages[1]->GetRect().position, pageAt);
    EXPECT_EQ(Shown(Pages), "010");
    EXPECT_EQ(ScriptCalls("OnTabSplit"), "");
    const std::string notes = Notes();
    // The press clicks the tab (1); the merge notifies tab count + index (4), clicks (1) and
    // then raises OnTabMerge.
    EXPECT_EQ(notes, "Parent msg 501 40 1; Parent msg 501 40 4; Parent msg 501 40 1; script OnTabMerge");
    EXPECT_EQ(ScriptCalls("OnTabMerge"), "OnTabMerge(\"Tabs1\")");
}

TEST_F(TabControlTest, AClickOnASplitTabShowsItsTargetButHidesNothing) {
    KtTabControl* tabs = ThreeTabs(1);
    tabs->SetTopOrder(0, false);
    EXPECT_EQ(tabs->OnTabMove(2, 10, 10), 1);
    EXPECT_EQ(Shown(Pages), "101");
    tabs->SetTopOrder(1, false);
    EXPECT_EQ(Shown(Pages), "011");
    Pages[2]->HideWindow();
    UTestScript::Reset();
    EXPECT_EQ(tabs->OnTabClick(2, 0), 1);
    EXPECT_EQ(Shown(Pages), "011");
    EXPECT_EQ(tabs->GetTopWindow(), Pages[1]);
    EXPECT_EQ(ScriptCalls("OnClickButton"), "OnClickButton(\"Tabs2\")");
    // Refreshing shows the split tab and the top window only.
    Pages[0]->ShowWindow();
    tabs->RefreshTabWindows();
    EXPECT_EQ(Shown(Pages), "011");
    // A tab control without movable tabs never splits.
    KtTabControl* fixed = Place(ConstructObject<KtTabControl>(), "Fixed", 0, 0, 100, 20);
    fixed->AddTabControl(1, Pages[0], 30, 20, u"", u"", 0, -1, 0, 0);
    EXPECT_EQ(fixed->OnTabMove(0, 5, 5), 1);
    EXPECT_FALSE(fixed->IsSplit(0));
}

TEST_F(TabControlTest, PendingTabsAreResolvedAtTheLoadMessageAndUnknownTargetsDropped) {
    KtTabControl* tabs = Place(ConstructObject<KtTabControl>(), "Tabs", 10, 10, 280, 20);
    KtProbeWnd* a = KtProbeWnd::Make("PageA", 10, 40, 200, 100, KWS_VISIBLE, Parent);
    KtProbeWnd* b = KtProbeWnd::Make("PageB", 10, 40, 200, 100, KWS_VISIBLE, Parent);
    tabs->AddTabControl(1, FString(u"PageA"), 60, 20, FString(u""), FString(u""), 2, -1, 0, 0);
    tabs->AddTabControl(2, FString(u"Nowhere"), 60, 20, FString(u""), FString(u""), 2, -1, 0, 0);
    tabs->AddTabControl(3, FString(u"PageB"), 70, 20, FString(u""), FString(u""), 2, -1, 0, 0);
    EXPECT_EQ(tabs->GetTabCount(), 0);
    EXPECT_EQ(tabs->GetPendingTabs().Num(), 3);
    Log->ExpectLine(u"mismatched window name : Nowhere");
    EXPECT_EQ(tabs->DispatchWndMsg(KWM_LOAD, 0, 0), 1);
    EXPECT_EQ(tabs->GetPendingTabs().Num(), 0);
    ASSERT_EQ(tabs->GetTabCount(), 2);
    EXPECT_EQ(tabs->GetTarget(0), a);
    EXPECT_EQ(tabs->GetTarget(1), b);
    EXPECT_EQ(tabs->GetTabButton(1)->GetRect().X() - tabs->GetRect().X(), 62);
    // The first tab is on top; missing texture names take the default pair.
    EXPECT_TRUE(a->IsShowWindow(0));
    EXPECT_FALSE(b->IsShowWindow(0));
    EXPECT_EQ(tabs->GetTopIndex(), 0);
    EXPECT_EQ(tabs->GetTabButton(0)->GetNormalTexture()->GetPathName().ToUtf8(), "Default.Darkyellow");
}
