// Windows made while the root's window table is full or nearly full: each kind that makes
// children of its own is created with room for itself and a few of its children only, then
// shown, ticked, painted, clicked, typed at, hidden and destroyed. The root refuses the rest
// with its line, and no window uses a child it was refused; with room for everything the same
// windows make all their children, as before.
#include "ConsoleScriptedTest.h"

#include "ChatWnd.h"
#include "InviteWnd.h"
#include "KtComboBox.h"
#include "KtConsole.h"
#include "KtCountSpin.h"
#include "KtCreditWnd.h"
#include "KtDebugConsole.h"
#include "KtEditBox.h"
#include "KtEulaWnd.h"
#include "KtGaraDialogBox.h"
#include "KtGMPetitionWnd.h"
#include "KtHtmlComboBox.h"
#include "KtHtmlMultiEdit.h"
#include "KtHtmlViewer.h"
#include "KtInventoryWnd.h"
#include "KtListBox.h"
#include "KtLobbyWnd.h"
#include "KtLoginServerWnd.h"
#include "KtMinimapWnd.h"
#include "KtMSView_CharacterSelectWnd.h"
#include "KtMSViewerWnd.h"
#include "KtMultiEdit.h"
#include "KtNoticeInfoWnd.h"
#include "KtNPCHtmlViewer.h"
#include "KtNpcView_CharacterSelectWnd.h"
#include "KtNpcViewerWnd.h"
#include "KtPawnCreateWnd.h"
#include "KtPawnSetupWnd.h"
#include "KtPawnView_CharacterSelectWnd.h"
#include "KtPawnView_InvenTextWnd.h"
#include "KtPawnView_ShortCutWnd.h"
#include "KtPawnViewerWnd.h"
#include "KtScrollWnd.h"
#include "KtSelectCtrl.h"
#include "KtServerInfoWnd.h"
#include "KtServerSelectWnd.h"
#include "KtSkillWnd.h"
#include "KtTestHtmlViewer.h"
#include "KtTextListBox.h"
#include "KtTreeCtrl.h"
#include "KtVirtualWndMain.h"
#include "KtWarningDialogBox.h"
#include "KtWarningWnd.h"
#include "KtXMLDebugWnd.h"
#include "LoginWnd.h"
#include "MessengerWnd.h"
#include "OptionWnd.h"
#include "QxChatWnd.h"
#include "QxWordWrapperWnd.h"
#include "TaskWnd.h"
#include "VersionWnd.h"
#include "VirtualKeys.h"
#include "WinMessages.h"

#include <string>
#include <vector>

namespace {

// Name goes both to PlaceTestWnd and into the failure trace, so it tells the reader which kind
// broke. Make is a plain function pointer, which lets kinds of unrelated classes sit in one table.
struct FWindowKind {
    const char* Name;
    KtWnd* (*Make)();
    // The size the window is placed with; MakeAndUse also takes half of each to find the point it
    // clicks.
    INT Width, Height;
};

// Each instance returns the base pointer, so all of them share the one signature FWindowKind::Make
// needs.
template <class T> KtWnd* Make() { return ConstructObject<T>(); }

// A kind added here must make at least one child window when it is created, or the test's check
// that the full count is above 1 fails. All rows run in turn within one test and on one console,
// so whatever a row leaves behind is there for the rows after it.
const FWindowKind GKinds[] = {
    {"PawnViewer", Make<KtPawnViewerWnd>, 300, 600},
    {"NpcViewer", Make<KtNpcViewerWnd>, 260, 400},
    {"MSViewer", Make<KtMSViewerWnd>, 260, 400},
    {"NpcSelect", Make<KtNpcView_CharacterSelectWnd>, 350, 630},
    {"PawnSelect", Make<KtPawnView_CharacterSelectWnd>, 235, 550},
    {"MSSelect", Make<KtMSView_CharacterSelectWnd>, 208, 161},
    {"PawnItemText", Make<KtPawnView_InvenTextWnd>, 273, 140},
    {"PawnShortcuts", Make<KtPawnView_ShortCutWnd>, 437, 44},
    {"Credits", Make<KtCreditWnd>, 1024, 768},
    {"ServerInfo", Make<KtServerInfoWnd>, 300, 300},
    {"ServerSelect", Make<KtServerSelectWnd>, 316, 330},
    {"LoginServer", Make<KtLoginServerWnd>, 640, 400},
    {"Eula", Make<KtEulaWnd>, 400, 400},
    {"Warning", Make<KtWarningWnd>, 400, 300},
    {"HtmlCombo", Make<KtHtmlComboBox>, 120, 18},
    {"HtmlMultiEdit", Make<KtHtmlMultiEdit>, 200, 80},
    {"HtmlViewer", Make<KtHtmlViewer>, 300, 300},
    {"NpcHtml", Make<KtNPCHtmlViewer>, 300, 400},
    {"TestHtml", Make<KtTestHtmlViewer>, 300, 400},
    {"WordWrapper", Make<QxWordWrapperWnd>, 400, 300},
    {"CountSpin", Make<KtCountSpin>, 120, 20},
    {"GaraDialog", Make<KtGaraDialogBox>, 300, 130},
    {"Select", Make<KtSelectCtrl>, 120, 20},
    {"WarningDialog", Make<KtWarningDialogBox>, 300, 130},
    {"DebugConsole", Make<KtDebugConsole>, 600, 20},
    {"XmlDebug", Make<KtXMLDebugWnd>, 400, 300},
    {"Inventory", Make<KtInventoryWnd>, 260, 420},
    {"Messenger", Make<MessengerWnd>, 256, 380},
    {"Chat", Make<ChatWnd>, ChatWnd::Width, ChatWnd::Height},
    {"FriendChat", Make<QxChatWnd>, 256, 401},
    {"Invite", Make<InviteWnd>, 340, 261},
    {"MsnOptions", Make<OptionWnd>, 256, 318},
    {"MsnLogin", Make<LoginWnd>, 256, 340},
    {"MsnVersion", Make<VersionWnd>, 256, 340},
    {"TaskBar", Make<TaskWnd>, 172, 132},
    {"ListBox", Make<KtListBox>, 200, 100},
    {"TextListBox", Make<KtTextListBox>, 200, 100},
    {"ComboBox", Make<KtComboBox>, 120, 18},
    {"PawnCreate", Make<KtPawnCreateWnd>, 1024, 768},
    {"Lobby", Make<KtLobbyWnd>, 1024, 716},
    {"MultiEdit", Make<KtMultiEdit>, 200, 80},
    {"Tree", Make<KtTreeCtrl>, 200, 200},
    {"ScrollWnd", Make<KtScrollWnd>, 200, 200},
    {"EditBox", Make<KtEditBox>, 120, 18},
    {"GMPetition", Make<KtGMPetitionWnd>, 300, 300},
    {"Skills", Make<KtSkillWnd>, 260, 400},
    {"Minimap", Make<KtMinimapWnd>, 300, 300},
    {"NoticeInfo", Make<KtNoticeInfoWnd>, 300, 300},
    {"PawnSetup", Make<KtPawnSetupWnd>, 256, 205},
};

// Packs a position as mouse messages carry it, x in the low word and y in the high word: (250,
// 380) gives 0x017C00FA. The masks keep a negative x from spilling its sign bits into y.
LPARAM Point(INT x, INT y) { return (LPARAM)(((DWORD)(y & 0xFFFF) << 16) | (DWORD)(x & 0xFFFF)); }

class FullWindowTableTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        // The limit and the count both belong to the root, so the tests work on it directly. If
        // the cast fails, the assertion ends SetUp and the test body does not run.
        Table = Cast<KtVirtualWndMain>(Console->GetConsoleWnd()->GetRoot());
        ASSERT_NE(Table, nullptr);
        // The refusals, and the credit window's look-up of an option window this console has not.
        for (const TCHAR* line : {u"The window table is full", u"mismatched window name : OptionWnd"}) Log->ExpectLine(line);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, hence the null check. The full limit comes back
        // before the base class takes its turn, even if a test stopped while it was lowered.
        if (Table) Table->SetWindowLimit(KWND_MAX_WINDOWS);
        ConsoleScriptedTest::TearDown();
    }

    // The kind made under the console's root window with room in the table for room windows
    // (itself first), then used as a player would and destroyed. Answers how many windows the
    // kind made in all (itself and its children, wherever it put them).
    INT MakeAndUse(const FWindowKind& kind, INT room) {
        KtWnd* parent = Console->GetConsoleWnd();
        // The table already holds other windows, so both the limit and the result are taken
        // relative to this count.
        const INT before = Table->GetWindowCount();
        // A negative room means no restriction. With 40 windows in the table and room 3 the limit
        // is 43; with room 0 it is 40, and even the window itself is refused.
        Table->SetWindowLimit(room < 0 ? KWND_MAX_WINDOWS : before + room);
        KtWnd* window = KtProbeWnd::PlaceTestWnd(kind.Make(), kind.Name, 100, 80, (FLOAT)kind.Width, (FLOAT)kind.Height,
                                                 KWS_VISIBLE, parent);
        // Counted before the window is used, so that windows opened or closed by the clicks and
        // keys below do not change the result.
        const INT made = Table->GetWindowCount() - before;
        // Only creation runs short of room; from here on a refusal would no longer come from the
        // lowered limit.
        Table->SetWindowLimit(KWND_MAX_WINDOWS);
        // Without a handle the window itself was refused, as with room 0. The object still exists
        // and has to be deleted, but there is nothing to show or unregister.
        if (!window->GetHandle()) {
            delete window;
            return made;
        }
        window->ShowWindow();
        // The second pass clicks 9 pixels further right and 7 higher, so the input does not land
        // twice on the same spot.
        for (INT frame = 0; frame < 2; ++frame) {
            Console->Tick(0.05f);
            // The centre of the window, from the 100, 80 it was placed at: a 300 by 600 kind is
            // clicked at 250, 380.
            const INT x = 100 + kind.Width / 2, y = 80 + kind.Height / 2;
            for (UINT message : {(UINT)WM_MOUSEMOVE, (UINT)WM_LBUTTONDOWN, (UINT)WM_LBUTTONUP})
                Console->DispatchWndMsg(message, 0, Point(x + frame * 9, y - frame * 7));
            // The character message carries a letter while the key messages carry Return, so both
            // typing and confirming reach whatever has the focus.
            for (UINT message : {(UINT)WM_KEYDOWN, (UINT)WM_CHAR, (UINT)WM_KEYUP})
                Console->DispatchWndMsg(message, message == WM_CHAR ? 'a' : VK_RETURN, 0);
            // Painting comes after the input, so it draws the state the clicks and keys have left.
            Console->ConsolePostRender(World->Canvas);
        }
        window->HideWindow();
        // Hiding can end the object's life for some kinds, so the pointer is checked before it is
        // touched again. A window that still has its handle is taken out of its parent before it
        // is deleted, since the handle can't be read afterwards.
        if (UObject::IsValidObject(window)) {
            if (window->GetHandle()) parent->UnRegisterChildWindow(window->GetHandle());
            delete window;
        }
        return made;
    }

    // Not owned: it points at the console's root window and stays null if SetUp fails before the
    // cast.
    KtVirtualWndMain* Table = nullptr;
};

TEST_F(FullWindowTableTest, EachKindWithRoomForOnlySomeOfItsChildrenGoesOnWithoutTheOthers) {
    for (const FWindowKind& kind : GKinds) {
        SCOPED_TRACE(kind.Name);
        // The unrestricted run sets the measure for this kind; the rooms tried below all stay
        // under it, so at least one window must be refused each time.
        const INT all = MakeAndUse(kind, -1);
        EXPECT_GT(all, 1) << "the kind makes children of its own";
        std::vector<INT> rooms;
        // Every small room is tried, then a few larger ones, to keep kinds with many children
        // quick. A kind of 5 windows gets rooms 0 to 4; one of 40 gets 0 to 11, then 13, 20, 38
        // and 39.
        for (INT room = 0; room < all && room < 12; ++room) rooms.push_back(room);
        for (INT room : {all / 3, all / 2, all - 2, all - 1})
            if (room >= 12 && room < all) rooms.push_back(room);
        for (INT room : rooms) {
            SCOPED_TRACE(room);
            // The log keeps the lines of earlier runs, so only a rise in the count shows that this
            // run was refused something.
            const INT refusals = Log->Count(u"The window table is full");
            const INT made = MakeAndUse(kind, room);
            // An upper bound only: a kind may make fewer windows than it had room for.
            EXPECT_LE(made, room);
            EXPECT_GT(Log->Count(u"The window table is full"), refusals) << "the refusal is logged";
        }
        // The normal path afterwards: the kind makes all its windows again.
        EXPECT_EQ(MakeAndUse(kind, -1), all);
    }
}

}  // namespace
