#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "KtOptionManager.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"
#include "KtShortcutItemWnd.h"
#include "MessengerWnd.h"
#include "QxParamStack.h"
#include "RecordingNetwork.h"
#include "KtWarningDialogBox.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

#include <string>
#include <vector>

namespace {
class KtConsoleTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        StartWithoutInterface();
        Root = Console->GetConsoleWnd();
        ASSERT_NE(Root, nullptr);
    }
    KtConsole* Root = nullptr;
};

TEST_F(KtConsoleTest, FindsChildrenByNameAndThenByClassName) {
    KtProbeWnd* probe = MakeWnd("Named", 0, 0, 10, 10, KWS_VISIBLE);
    EXPECT_EQ(Root->FindChildWnd(u"Named", 1), probe);
    EXPECT_EQ(Root->FindChildWnd(u"ProbeWnd", 1), probe);
    EXPECT_EQ(Root->FindChildWnd(u"Nothing", 1), nullptr);
}

TEST_F(KtConsoleTest, FrameClickPointIsTranslatedIntoTheAskingWindow) {
    KtProbeWnd* frame = MakeWnd("Frame", 100, 50, 40, 40, KWS_VISIBLE);
    KtProbeWnd* other = MakeWnd("Other", 30, 20, 40, 40, KWS_VISIBLE);
    EXPECT_EQ(Root->GetClickedFrame(), nullptr);
    EXPECT_EQ(Root->GetFrameClickPoint(other), KtPoint(0, 0));
    Root->SetFrameClickPoint(frame, 7, 9);
    EXPECT_EQ(Root->GetFrameClickPoint(frame), KtPoint(7, 9));
    EXPECT_EQ(Root->GetFrameClickPoint(other), KtPoint(7 + 100 - 30, 9 + 50 - 20));
}

TEST_F(KtConsoleTest, NativeWindowsWhoseClassesAreNotPartOfTheModuleStayNull) {
    // Start-up makes a native window only once its class is part of the module (the test viewer
    // only with the engine's test flag); the messenger's main window is made.
    EXPECT_EQ(Root->GetTestHtmlViewer(), nullptr);
    EXPECT_NE(Cast<MessengerWnd>(Root->GetMessengerWnd()), nullptr);
}

TEST_F(KtConsoleTest, JoypadRadarKeepsOriginAndSize) {
    Root->SetJoypadRadar(10, 20, 110, 70);
    EXPECT_EQ(Root->GetJoypadRadarX(), 10);
    EXPECT_EQ(Root->GetJoypadRadarY(), 20);
    EXPECT_FLOAT_EQ(Root->GetJoypadRadarWidth(), 100.f);
    EXPECT_FLOAT_EQ(Root->GetJoypadRadarHeight(), 50.f);
}

TEST_F(KtConsoleTest, ShowCommandsToggleScriptWindowsAndRaiseTheirEvents) {
    // Script windows by name: shown ones hide, hidden ones show and take the focus.
    KtProbeWnd* menu = MakeWnd("SystemMenuWnd", 0, 0, 10, 10, 0);
    Root->ShowSystemMenuWnd();
    EXPECT_TRUE(menu->IsShowWindow(0));
    EXPECT_TRUE(menu->IsFocused());
    Root->ShowSystemMenuWnd();
    EXPECT_FALSE(menu->IsShowWindow(0));
    KtProbeWnd* main = MakeWnd("MainWnd", 0, 0, 10, 10, KWS_VISIBLE);
    Root->ShowMainWnd(-1, false);
    EXPECT_FALSE(main->IsShowWindow(0));
    Root->ShowMainWnd(-1, false);
    EXPECT_TRUE(main->IsShowWindow(0));
    // A window that is not there makes the command do nothing but say so.
    Log->ExpectLine(u"mismatched window name : OptionWnd");
    Root->ShowOptionWnd();

    // The event commands, with their parameter texts.
    struct Case {
        void (*Run)(KtConsole*);
        INT Event;
        const TCHAR* Param;
    };
    const Case cases[] = {
        {[](KtConsole* c) { c->ShowInventoryWnd(); }, 2631, u""},
        {[](KtConsole* c) { c->ShowMinimapWnd(3); }, 1780, u"SSQStatus=3"},
        {[](KtConsole* c) { c->ShowBoardWnd(); }, 1190, u"Init=1"},
        {[](KtConsole* c) { c->ShowMacroListWnd(); }, 1230, u""},
        {[](KtConsole* c) { c->ShowGMWnd(); }, 2280, u""},
    };
    UClass* cls = UTestScript::RegisterScriptClass(u"ConsoleTestScript", UUIScript::StaticClass());
    UUIScript* script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    ASSERT_NE(script, nullptr);
    script->AddToRoot();
    for (const Case& c : cases) XMLUIManager::GetInstance()->RegisterUIEvent(c.Event, script);
    for (const Case& c : cases) {
        UTestScript::Reset();
        c.Run(Root);
        const TArray<FString> calls = UTestScript::CallTexts();
        ASSERT_EQ(calls.Num(), 1) << c.Event;
        EXPECT_EQ(calls(0), FString::Printf(u"OnEvent(%d, \"%s\")", c.Event, c.Param));
    }
    XMLUIManager::GetInstance()->UnregisterUIEvent(script);
    script->RemoveFromRoot();
}

TEST_F(KtConsoleTest, DestroyStopsTheOneSecondTimer) {
    ASSERT_EQ(Root->GetBalloonTimer(), KtConsole::BalloonTimerID);
    Console->Finalize();
    EXPECT_EQ(Console->GetUITimers().Num(), 0);
    EXPECT_EQ(Console->GetConsoleWnd(), nullptr);
}
}  // namespace

namespace {
TEST_F(KtConsoleTest, WarningMessageOpensTheWarningDialogModallyAtTheScreenCentre) {
    KtWarningDialogBox* warning = Cast<KtWarningDialogBox>(Root->GetWarningDialogBox());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->GetRect(), KtRect(1024 / 2 - 128, 768 / 2 - 54, 256, 108));
    EXPECT_FALSE(warning->IsShowWindow(0));
    Console->ShowWarningMessage(u"The bridge is out.", 0);
    EXPECT_TRUE(warning->IsShowWindow(0));
    EXPECT_TRUE(warning->GetWindowStyle() & KWS_MODAL);
    EXPECT_EQ(warning->GetWarningMessage().ToUtf8(), "The bridge is out.");
    EXPECT_EQ(warning->GetExitFlag(), 0);
    warning->OnOKBtnClick();
    EXPECT_FALSE(warning->IsShowWindow(0));
    Console->ShowWarningMessage(nullptr, 1);  // no text: the old one stays; the exit flag is set
    EXPECT_EQ(warning->GetWarningMessage().ToUtf8(), "The bridge is out.");
    warning->OnOKBtnClick();
    EXPECT_EQ(appExitRequests().Num(), 1);
}
}  // namespace

namespace {
// A quick-slot item dragged from its quick-slot window and dropped on the empty screen leaves its
// slot (answer 1); a locked bar, an item of another window or another kind of item stays (answer 0).
TEST_F(KtConsoleTest, AQuickSlotItemDroppedOnTheScreenLeavesItsSlot) {
    FRecordingNetwork network(World->Engine);
    // No script listens to the quick slots' event 630.
    Log->ExpectLine(u"script not found ,event id : 630");
    QxParamStack registration;
    for (INT v : {3, 13, 9, 1}) registration.PushBack(v);
    Console->AddShortCutItem(registration);
    KtShortcutItemManager& slots = *Console->GetShortcutItemManager();
    KtShortcutItemWnd* button = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtShortcutItemWnd>(), "Slot", 100, 100,
                                                          34.f, 34.f, KWS_VISIBLE, Console->GetRootWnd());
    button->SetItem(13);
    KtProbeWnd* bag = MakeWnd("Bag", 0, 0, 10, 10, KWS_VISIBLE);
    KtItem* loose = ConstructObjectWith<KtItem>();
    struct Case {
        const char* Step;
        bool Locked;
        KtItem* Item;
        KtWnd* Source;
        INT Answer;
        bool Used;
        std::vector<std::string> Sent;
    };
    KtItem* slot = slots.GetShortcutItem(13);
    const Case cases[] = {
        {"locked bar", true, slot, button, 0, true, {}},
        {"from another window", false, slot, bag, 0, true, {}},
        {"an inventory item", false, loose, button, 0, true, {}},
        {"nothing dragged", false, nullptr, button, 0, true, {}},
        {"the slot's item", false, slot, button, 1, false, {"RequestShortCutDel((13))"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step);
        network.Net.Recorder.ClearCalls();
        Console->GetOptionManager()->SetOptionBool(u"Game", u"IsLockShortcutWnd", c.Locked ? 1 : 0);
        Console->SetDragDropState(c.Item ? KConsoleWnd::DDS_ShortcutItem : KConsoleWnd::DDS_None, c.Item, nullptr,
                                  c.Source);
        EXPECT_EQ(Root->OnDropItem(0, MAKELPARAM(500, 400)), c.Answer);
        EXPECT_EQ(slots.GetShortcutItem(13)->IsUsed() != 0, c.Used);
        std::vector<std::string> sent;
        for (INT i = 0; i < network.Net.Recorder.GetCalls().Num(); ++i)
            sent.push_back(network.Net.Recorder.GetCalls()(i).ToString().ToUtf8());
        EXPECT_EQ(sent, c.Sent);
        Console->SetDragDropState(KConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    }
    delete loose;
}
}  // namespace

namespace {
// Started with the engine's HTML test flag: the test viewer is made too.
class KtConsoleHtmlTestModeTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        GIsTestHtml = 1;
        StartWithoutInterface();
    }
    void TearDown() override {
        GIsTestHtml = 0;
        ConsoleTest::TearDown();
    }
};

// The NPC dialogs stand at the left edge above the middle of the screen and are remembered from
// the left and from the vertical middle; the test viewer has its own place, size and style.
TEST_F(KtConsoleHtmlTestModeTest, TheNpcDialogsAndTheTestViewerTakeTheirOwnPlaces) {
    KtConsole* root = Console->GetConsoleWnd();
    ASSERT_NE(root, nullptr);
    for (INT second : {0, 1}) {
        SCOPED_TRACE(second);
        KtWnd* dialog = root->GetNPCHtmlViewer(second);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetRect(), KtRect(0, 768 / 2 - 252, 310, 401));
        EXPECT_EQ(dialog->IsPositionRemembered(), 1);
        INT xCode, yCode, xValue, yValue;
        dialog->GetRememberedPosition(xCode, yCode, xValue, yValue);
        EXPECT_EQ(xCode, 0);
        EXPECT_EQ(yCode, 5);
        EXPECT_EQ(yValue, 252);  // half the screen height above its top
        EXPECT_EQ(dialog->GetWindowStyle(), 0x1001u);
    }
    KtWnd* viewer = root->GetTestHtmlViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetRect(), KtRect(1024 / 2, 768 / 2, 208, 412));
    EXPECT_EQ(viewer->IsPositionRemembered(), 0);
    EXPECT_EQ(viewer->GetWindowStyle(), 0x22u);
    EXPECT_NE(viewer, root->GetNPCHtmlViewer(0));
}
}  // namespace
