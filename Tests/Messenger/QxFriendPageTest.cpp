// The game server's friend packets through the console to the messenger's game-friend page, and
// the page: its tree, its conversation windows with their task bar, and the player's lines to the
// game server.
#include "KtTVItem.h"
#include "KtVirtualWndMain.h"
#include "KtTabControl.h"
#include "KtTextBuffer.h"
#include "MsnPageWorld.h"
#include "QxChatBox.h"
#include "QxChatWnd.h"
#include "QxFriend.h"
#include "QxFriendList.h"
#include "QxFriendTree.h"
#include "QxFriendTreeCtrl.h"
#include "QxFriendWnd.h"
#include "QxTask.h"
#include "QxTaskWnd.h"

namespace {

class QxFriendPageTest : public MsnPageTest {
protected:
    QxFriendWnd* Friends() const { return Main->GetQxFriendWnd(); }
    // The friend list, "name/status/database id/server id" each.
    std::string Records() const {
        std::string out;
        QxFriendList* list = Friends()->GetFriendList();
        for (INT i = 0; i < list->Num(); ++i) {
            const QxFriend* f = list->GetFriend(i);
            out += (out.empty() ? "" : ",") + f->GetName().ToUtf8() + "/" + std::to_string(f->GetStatus()) + "/" +
                   std::to_string(f->GetDBId()) + "/" + std::to_string(f->GetServerId());
        }
        return out;
    }
    // The tree, "group: friend friend | group: ..." by the items' first texts.
    std::string Tree() const {
        KtTVItem* root = Friends()->GetTreeCtrl()->GetFriendTree()->GetRoot();
        if (!root) return "";
        std::string out;
        for (KtTVItem* group : root->m_Children) {
            out += (out.empty() ? "" : " | ") + FString(group->m_szLabel).ToUtf8() + ":";
            for (KtTVItem* item : group->m_Children) out += " " + FString(item->m_szLabel).ToUtf8();
        }
        return out;
    }
    static std::string Lines(QxChatWnd* window) {
        std::string out;
        QxChatBox* box = window->GetChatBox();
        for (INT i = 0; i < box->GetRowNum(); ++i)
            out += (out.empty() ? "" : "|") + FString(box->GetRow(i)->text.GetAt(0)).ToUtf8();
        return out;
    }
    QxTask* TaskOf(const char* name) const {
        return Friends()->GetTaskWnd() ? Friends()->GetTaskWnd()->FindTaskByName(FString::FromUtf8(name)) : nullptr;
    }
    // The tree item with the first text, laid out by a paint of the shown page.
    KtTVItem* Item(const char* label) {
        Main->ShowWindow();
        Main->GetTabControl()->SetTopOrder(1, false);
        PaintAll();
        QxFriendTree* tree = Friends()->GetTreeCtrl()->GetFriendTree();
        if (KtTVItem* root = tree->GetRoot())
            for (KtTVItem* group : root->m_Children) {
                if (FString(group->m_szLabel).ToUtf8() == label) return group;
                for (KtTVItem* item : group->m_Children)
                    if (FString(item->m_szLabel).ToUtf8() == label) return item;
            }
        ADD_FAILURE() << label << " in " << Tree();
        return nullptr;
    }
    // A click on a group item opens (or closes) it.
    void Click(const char* label) {
        KtTVItem* item = Item(label);
        if (!item) return;
        QxFriendTree* tree = Friends()->GetTreeCtrl()->GetFriendTree();
        const KtRect& r = tree->GetRect();
        tree->OnLButtonDown(0, MAKELPARAM(r.position.x + item->m_rcLabel.position.x + 2, r.position.y + item->m_rcLabel.position.y + 2));
    }
    // A double click on an item, as the tree passes it up in its own coordinates.
    void DoubleClick(const char* label) {
        if (KtTVItem* item = Item(label))
            Friends()->OnLButtonDblClick((WPARAM)(item->m_rcLabel.position.x + 2), (LPARAM)(item->m_rcLabel.position.y + 2));
    }
};

TEST_F(QxFriendPageTest, TheFriendPacketsBuildTheRecordsInTheirOrder) {
    Console->AddQxFriend(7, u"Arden", 1, 3);
    Console->UpdateQxFriendList(1, 8, u"birch", 0, 3);
    Console->UpdateQxFriendList(2, 9, u"ARDEN", 1, 4);
    EXPECT_EQ(Records(), "Arden/1/9/4,birch/0/8/3");
    // Work types other than 1 to 3 change nothing.
    Console->UpdateQxFriendList(0, 1, u"Cole", 1, 1);
    Console->UpdateQxFriendList(4, 1, u"Cole", 1, 1);
    EXPECT_EQ(Records(), "Arden/1/9/4,birch/0/8/3");
    // The status update passes status, name and database id; the friend keeps its server id.
    Console->UpdateQxFriendStatus(1, u"birch", 12);
    EXPECT_EQ(Records(), "Arden/1/9/4,birch/1/12/3");
    Console->UpdateQxFriendList(3, 0, u"Arden", 0, 0);
    EXPECT_EQ(Records(), "birch/1/12/3");
    Console->UpdateQxFriendList(3, 0, u"nobody", 0, 0);
    EXPECT_EQ(Records(), "birch/1/12/3");
}

TEST_F(QxFriendPageTest, TheTreeShowsOnlineAndOfflineGroupsAfterARefresh) {
    Console->AddQxFriend(1, u"Moss", 0, 1);
    Console->AddQxFriend(2, u"Fern", 1, 1);
    Console->AddQxFriend(3, u"Ash", 1, 1);
    EXPECT_EQ(Tree(), "");  // no tree before the first refresh
    Console->RefreshFriendPage();
    EXPECT_EQ(Tree(), "S1006: Ash Fern | S1007: Moss");
    Console->UpdateQxFriendStatus(0, u"Fern", 2);
    EXPECT_EQ(Tree(), "S1006: Ash | S1007: Fern Moss");
    Console->ClearFriendPage();
    EXPECT_EQ(Tree(), "");
    EXPECT_EQ(Records(), "");
}

// A line of a friend without a conversation prepares a hidden window with a flashing task; the
// filter masks listed words first; lines without a name or text are dropped.
TEST_F(QxFriendPageTest, AFriendsLineOpensAHiddenWindowWithAFlashingTask) {
    GQxGameData->BadWords.AddItem(u"darn");
    Console->AddQxFriend(2, u"Fern", 1, 1);
    Console->RefreshFriendPage();
    Console->ReceiveQxFriendMessage(0, u"Fern", u"well darn it");
    QxChatWnd* window = Friends()->GetChatWnds().FindRef(u"fern");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window));
    EXPECT_NE(Lines(window).find("well *** it"), std::string::npos) << Lines(window);
    ASSERT_NE(TaskOf("Fern"), nullptr);
    EXPECT_TRUE(TaskOf("Fern")->IsFlashing());
    // Opening it by double click shows it and stops the flashing.
    Click("S1006");
    DoubleClick("Fern");
    EXPECT_TRUE(Shown(window));
    EXPECT_FALSE(TaskOf("Fern")->IsFlashing());
    // A line to a shown window flashes nothing.
    Console->ReceiveQxFriendMessage(0, u"FERN", u"again");
    EXPECT_FALSE(TaskOf("Fern")->IsFlashing());
    EXPECT_NE(Lines(window).find("again"), std::string::npos);
    // Dropped: no name, no text.
    Console->ReceiveQxFriendMessage(0, nullptr, u"lost");
    Console->ReceiveQxFriendMessage(0, u"Ash", nullptr);
    EXPECT_EQ(Friends()->GetChatWnds().Num(), 1);
}

TEST_F(QxFriendPageTest, ADoubleClickOpensOnlyAnOnlineFriendAndAClosedWindowIsReused) {
    Console->AddQxFriend(1, u"Moss", 0, 1);
    Console->AddQxFriend(2, u"Fern", 1, 1);
    Console->AddQxFriend(3, u"Ash", 1, 1);
    Console->RefreshFriendPage();
    DoubleClick("S1006");  // a group opens no conversation
    Click("S1006");
    Click("S1007");
    DoubleClick("Moss");
    EXPECT_EQ(Friends()->GetChatWnds().Num(), 0);
    DoubleClick("Fern");
    QxChatWnd* window = Friends()->GetChatWnds().FindRef(u"Fern");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window));
    EXPECT_TRUE(window->IsInUse());
    const KtPoint place = window->GetRect().position;
    EXPECT_TRUE(place.x >= 200 && place.x < 400 && place.y >= 150 && place.y < 300) << place.x << "," << place.y;
    // Closing hides it into the pool; the next friend gets it at its old place.
    window->HideWindow();
    Friends()->OnChatWndClosed(window);
    EXPECT_FALSE(window->IsInUse());
    EXPECT_FALSE(Shown(Friends()->GetTaskWnd()));
    DoubleClick("Ash");
    EXPECT_EQ(Friends()->GetChatWnds().FindRef(u"Ash"), window);
    EXPECT_EQ(window->GetRect().position.x, place.x);
    EXPECT_EQ(window->GetFriendName().ToUtf8(), "Ash");
}

TEST_F(QxFriendPageTest, ThePlayersLinesGoToTheGameServerAndClearLeavesNothingShown) {
    Console->AddQxFriend(2, u"Fern", 1, 1);
    Console->RefreshFriendPage();
    Friends()->SendMessage(u"Fern", u"see you at the gate");
    EXPECT_EQ(Sent(), std::vector<std::string>{"RequestSendFriendMsg(\"Fern\", \"see you at the gate\")"});
    Friends()->OpenChatWnd(u"Fern");
    QxChatWnd* window = Friends()->GetChatWnds().FindRef(u"Fern");
    ASSERT_NE(window, nullptr);
    Console->ClearFriendPage();
    EXPECT_FALSE(Shown(window));
    EXPECT_FALSE(window->IsInUse());
    EXPECT_FALSE(Shown(Friends()->GetTaskWnd()));
    EXPECT_EQ(Friends()->GetChatWnds().Num(), 0);
    EXPECT_EQ(Tree(), "");
}


// Lines from hundreds of names: the page makes at most its cap of conversation windows and
// refuses the rest with a line, so the window table never fills; a closed conversation's window
// serves the next sender, whose line shows in it. When the tree itself refuses a window (the
// table is full), the line is dropped with the table's line and nothing uses the refused window.
TEST_F(QxFriendPageTest, ConversationWindowsAreCappedAndARefusedWindowIsNeverUsed) {
    KtVirtualWndMain* table = Cast<KtVirtualWndMain>(Root->GetRoot());
    ASSERT_NE(table, nullptr);
    // The task bar first, then a table with no room left: the window is refused.
    Console->ReceiveQxFriendMessage(0, u"Early", u"first");
    Log->ExpectLine(u"The window table is full");
    table->SetWindowLimit(table->GetWindowCount());
    Console->ReceiveQxFriendMessage(0, u"OneTooMany", u"lost");
    table->SetWindowLimit(KWND_MAX_WINDOWS);
    EXPECT_EQ(Friends()->GetChatWnds().FindRef(u"OneTooMany"), nullptr);
    EXPECT_EQ(Friends()->GetChatWndCount(), 1);
    EXPECT_EQ(Log->Count(u"The window table is full (7000 windows)"), 0);
    EXPECT_EQ(Log->Count(u"The window table is full"), 1);
    Console->ReceiveQxFriendMessage(0, u"OneTooMany", u"second try");
    ASSERT_NE(Friends()->GetChatWnds().FindRef(u"OneTooMany"), nullptr);
    EXPECT_NE(Lines(Friends()->GetChatWnds().FindRef(u"OneTooMany")).find("second try"), std::string::npos);

    Log->ExpectLine(u"QxFriendWnd: the conversation with");
    const INT cap = QxFriendWnd::MaxChatWnds;
    for (INT i = 0; i < 500; ++i)
        Console->ReceiveQxFriendMessage(0, *FString::Printf(u"Sender%d", i), *FString::Printf(u"line %d", i));
    EXPECT_EQ(Friends()->GetChatWnds().Num(), cap);
    EXPECT_EQ(Friends()->GetChatWndCount(), cap);
    EXPECT_EQ(Log->Count(u"QxFriendWnd: the conversation with"), 500 - (cap - 2));
    EXPECT_EQ(Log->Count(u"QxFriendWnd: the conversation with Sender499 is refused: 40 conversations are open"), 1);
    EXPECT_LT(table->GetWindowCount(), KWND_MAX_WINDOWS / 4);
    QxChatWnd* first = Friends()->GetChatWnds().FindRef(u"Sender0");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(Lines(first).find("line 0"), std::string::npos) << Lines(first);
    // The player closes one: the next sender gets that window and its line.
    first->HideWindow();
    Friends()->OnChatWndClosed(first);
    Console->ReceiveQxFriendMessage(0, u"Latecomer", u"hello there");
    EXPECT_EQ(Friends()->GetChatWnds().FindRef(u"Latecomer"), first);
    EXPECT_NE(Lines(first).find("hello there"), std::string::npos) << Lines(first);
    EXPECT_EQ(Friends()->GetChatWndCount(), cap);
}
}  // namespace
