// The conversation task bars: one button per window whose title follows the session, flashing
// by the second while its window is hidden, a release that opens the pressed button's window,
// and removing a task that takes its button window and timer with it; the game-friend bar by
// name; the game-friend conversation window's lines, notices and sending.
#include "KtEditBox.h"
#include "MsnChatWindowTest.h"
#include "QxChatBox.h"
#include "QxChatOwner.h"
#include "QxChatWnd.h"
#include "QxFriend.h"
#include "QxTask.h"
#include "QxTaskWnd.h"
#include "Task.h"
#include "TaskBox.h"
#include "TaskWnd.h"
#include "User.h"

namespace {

class TaskWndTest : public MsnChatWindowTest {
protected:
    void TearDown() override {
        // The fixture destroys its sessions before the base teardown, because they were created
        // with the base fixture's Client.
        for (SwitchboardSession* s : Sessions) Process::Destroy(s);
        MsnChatWindowTest::TearDown();
    }
    // A session that is not connected, with the participants of the nicknames.
    SwitchboardSession* Session(std::initializer_list<const TCHAR*> nicknames) {
        SwitchboardSession* s = new SwitchboardSession(Client, MsnServerAddress(u"127.0.0.1", 1), u"5");
        for (const TCHAR* n : nicknames) s->AddFriend(MsnFriend(FString(n) + u"@mail.example", n));
        Sessions.push_back(s);
        return s;
    }
    TaskWnd* Bar() { return Place(ConstructObject<TaskWnd>(), 852, 636, TaskWnd::Width, TaskWnd::Height); }
    // The button textures the bar draws, in row order.
    std::vector<std::string> Buttons() {
        std::vector<std::string> out;
        // A space is added to each text so that "msnbutton " matches the plain texture even at the
        // end of the text. The down and light names have an underscore there, so one drawn texture
        // counts under one name only.
        for (const std::string& t : Paint(CANVAS_Tile))
            for (const char* name : {"msnbutton_down", "msnbutton_light", "msnbutton "})
                if ((t + " ").find(std::string("Msn.") + name) != std::string::npos) out.push_back(name);
        return out;
    }
    // Compares the owner's address without following it, so it may be asked about a task that has
    // already been destroyed. A killed timer that is still listed counts as not live.
    bool TimerLive(KtObject* owner, INT id) const {
        for (const KConsoleWnd::FUITimer& t : Console->GetUITimers())
            if (t.Owner == owner && t.ID == id && !t.Killed) return true;
        return false;
    }

    std::vector<SwitchboardSession*> Sessions;
};

TEST_F(TaskWndTest, OneButtonPerSessionFlashingWhileItsWindowIsHiddenUntilItIsClicked) {
    TaskWnd* bar = Bar();
    ChatWnd* first = OpenOn(u"kim@mail.example");
    ChatWnd* second = OpenOn(u"lee@mail.example");
    SwitchboardSession* one = Session({u"Kim"});
    SwitchboardSession* two = Session({u"Lee", u"Bo"});
    bar->AddTask(one, first, 0);
    // A session's first add takes the flash value as given, although its window is open.
    // SetFlash(0) below then stops this button, so that only the first one blinks later.
    bar->AddTask(two, second, 1);
    EXPECT_EQ(bar->GetTaskCount(), 2);
    EXPECT_TRUE(bar->FindTaskBySession(two)->IsFlashing());
    bar->FindTaskBySession(two)->SetFlash(0);
    EXPECT_EQ(Rows(bar->GetList()), (std::vector<std::string>{"Kim|FFDCDCDC|-1|QxUI_Tz3.Msn.msnicon6",
                                                               "Lee,Bo|FFDCDCDC|-1|QxUI_Tz3.Msn.msnicon6"}));
    // A second add for a session brings the title up to date and, only while hidden, the flash.
    one->AddFriend(MsnFriend(u"park@mail.example", u"Park"));
    // The window is showing, so the flash value 1 is ignored and only the title changes. The same
    // call after OnMinimizeBtn starts the flashing.
    bar->AddTask(one, first, 1);
    EXPECT_EQ(bar->GetTaskCount(), 2);
    EXPECT_EQ(FString(bar->GetList()->GetRow(0)->text.GetText()).ToUtf8(), "Kim,Park");
    EXPECT_FALSE(bar->FindTaskBySession(one)->IsFlashing());
    first->OnMinimizeBtn();
    bar->AddTask(one, first, 1);
    EXPECT_TRUE(bar->FindTaskBySession(one)->IsFlashing());
    EXPECT_EQ(bar->FindTaskBySession(two)->GetWindow(), second);
    EXPECT_EQ(bar->FindTaskBySession(nullptr), nullptr);

    // The flashing button alternates every second between the light and the normal texture.
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"msnbutton ", "msnbutton "}));
    // The extra 0.05 seconds carries the clock past the one-second mark. The later steps of 1.0
    // keep that distance, so each crosses exactly one more change: light, normal, light.
    Advance(1.05f);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"msnbutton_light", "msnbutton "}));
    Advance(1.0f);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"msnbutton ", "msnbutton "}));
    Advance(1.0f);

    // Pressed, then released below the buttons: the pressed button's window opens, the flashing stops.
    TaskBox* list = bar->GetList();
    const INT x = list->GetRect().X() + 30, top = list->GetRect().Y();
    // Five pixels below the top lies in the first row. The button is in its light phase here, so
    // the expected down texture also shows that a press takes precedence over the flashing.
    list->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, top + 5));
    EXPECT_EQ(list->GetSelectedRow(), 0);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"msnbutton_down", "msnbutton "}));
    // Rows are 21 pixels high, so two buttons end at top + 42 and top + 100 hits neither. The
    // window that opens is therefore chosen by the pressed row, not by the release point.
    list->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(x, top + 100));
    EXPECT_EQ(list->GetSelectedRow(), -1);
    EXPECT_TRUE(first->IsShowWindow(0));
    EXPECT_FALSE(first->IsHidden());
    EXPECT_FALSE(bar->FindTaskBySession(one)->IsFlashing());
    // Released outside the bar: nothing opens.
    second->OnMinimizeBtn();
    // 21 + 5 is five pixels into the second row. The release above the bar must cancel the press,
    // which means clearing the selection without showing the window.
    list->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, top + 21 + 5));
    list->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(x, top - 50));
    EXPECT_FALSE(second->IsShowWindow(0));
    EXPECT_EQ(list->GetSelectedRow(), -1);
}

TEST_F(TaskWndTest, ARemovedTaskTakesItsButtonWindowAndTimerAndTheLastLeavesAnEmptyList) {
    TaskWnd* bar = Bar();
    ChatWnd* first = OpenOn(u"kim@mail.example");
    ChatWnd* second = OpenOn(u"lee@mail.example");
    SwitchboardSession* one = Session({u"Kim"});
    bar->AddTask(one, first, 0);
    bar->AddTask(Session({u"Lee"}), second, 0);
    // The address is kept from before the removal. After RemoveTask it may only be compared or
    // passed to IsValidObject, not followed.
    Task* task = bar->FindTask(first);
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(TimerLive(task, Task::BlinkTimerID));
    // Clearing the session leaves the task in place: it can no longer be found by session, but the
    // window still identifies it for RemoveTask.
    bar->SetTaskSession(nullptr, first);
    EXPECT_EQ(bar->FindTaskBySession(one), nullptr);
    bar->RemoveTask(first);
    EXPECT_FALSE(TimerLive(task, Task::BlinkTimerID));
    EXPECT_FALSE(UObject::IsValidObject(task));
    EXPECT_EQ(bar->GetTaskCount(), 1);
    EXPECT_EQ(Rows(bar->GetList()), std::vector<std::string>{"Lee|FFDCDCDC|-1|QxUI_Tz3.Msn.msnicon6"});
    // Removing a window that has no task changes nothing.
    bar->RemoveTask(first);
    EXPECT_EQ(bar->GetTaskCount(), 1);
    // Fetched before Clear, since the bar cannot find the task afterwards.
    Task* last = bar->FindTask(second);
    bar->Clear();
    EXPECT_EQ(bar->GetTaskCount(), 0);
    EXPECT_EQ(bar->GetList()->GetRowNum(), 0);
    EXPECT_EQ(bar->GetList()->GetRowCount(), 0);
    EXPECT_FALSE(TimerLive(last, Task::BlinkTimerID));
}

// Stands in for the window's owner: it looks friends up and writes down what the window sends and
// that it closes, in one shared order in Sent.
class FFriendPage : public QxChatOwner {
public:
    QxFriend* FindFriend(const FString& name) override {
        // Returns a pointer into Friends, valid until the vector is changed; an unknown name gives
        // null.
        for (QxFriend& f : Friends)
            if (f.GetName() == name) return &f;
        return nullptr;
    }
    void SendMessage(const FString& name, const FString& text) override {
        Sent.push_back(name.ToUtf8() + ": " + text.ToUtf8());
    }
    void OnChatWndClosed(QxChatWnd*) override { Sent.push_back("closed"); }

    std::vector<QxFriend> Friends;
    std::vector<std::string> Sent;
};

TEST_F(TaskWndTest, AGameFriendWindowSendsToOnlineFriendsAndShowsTheServersLinesAndNotices) {
    FFriendPage page;
    QxFriend online, offline;
    online.SetName(u"Oren");
    // Status 1 makes Oren online. Pia keeps the default status, which the window treats as
    // offline.
    online.SetStatus(1);
    offline.SetName(u"Pia");
    page.Friends = {online, offline};
    if (User* player = Console->GetPlayerInfo()) player->Name = u"Hero";
    QxChatWnd* window = Place(ConstructObjectWith<QxChatWnd>(&page, FString(u"Oren")), 300, 100, 256, 401, KWS_VISIBLE | KWS_ICONABLE);
    window->GetSendBox()->AddString(u"hi Oren", 0);
    window->DispatchWndMsg(KWM_NOTIFY, QxChatWnd::SendEditID, 1);
    EXPECT_EQ(page.Sent, std::vector<std::string>{"Oren: hi Oren"});
    // The echo names the player, so without player info no lines are expected, though the message
    // is still sent.
    const std::vector<std::string> echo = Console->GetPlayerInfo()
                                              ? std::vector<std::string>{"Hero says:|FF929292|-1", "   hi Oren|FFDCDCDC|-1"}
                                              : std::vector<std::string>{};
    EXPECT_EQ(Rows(window->GetChatBox()), echo);
    window->GetChatBox()->Clear();

    // The same window is pointed at another friend, so the next send depends on Pia's status.
    window->SetFriendName(u"Pia");
    window->GetSendBox()->AddString(u"are you there", 0);
    window->DispatchWndMsg(KWM_NOTIFY, QxChatWnd::SendEditID, 1);
    // Still the one message to Oren: for an offline friend the owner is not called, and the text
    // returns to the chat box in the error colour.
    EXPECT_EQ(page.Sent.size(), 1u);
    EXPECT_EQ(Rows(window->GetChatBox()), (std::vector<std::string>{"The line could not be delivered.|FFE37171|-1",
                                                                      "   are you there|FFE37171|-1"}));
    window->GetChatBox()->Clear();

    // Each kind maps to its notice; a null Row means that no line appears. The text "ignored" must
    // not show for any of them.
    struct {
        INT Kind;
        const char* Row;
    } const kinds[] = {{145, "The friend is offline."}, {147, "No such friend."}, {620, "Friend lines are blocked."},
                       {1079, "The friend is away."}, {146, nullptr}, {1, nullptr}};
    for (const auto& k : kinds) {
        // Cleared in each round, so a kind without a notice cannot pass or fail on an earlier
        // kind's line.
        window->GetChatBox()->Clear();
        window->ReceiveMessage(k.Kind, u"Pia", u"ignored");
        EXPECT_EQ(Rows(window->GetChatBox()),
                  k.Row ? std::vector<std::string>{std::string(k.Row) + "|FFE37171|-1"} : std::vector<std::string>{})
            << k.Kind;
    }
    window->GetChatBox()->Clear();
    window->ReceiveMessage(0, u"Pia", u"hello back");
    EXPECT_EQ(Rows(window->GetChatBox()), (std::vector<std::string>{"Pia says:|FF929292|-1", "   hello back|FFDCDCDC|-1"}));
    // An indented text wraps 12 pixels narrower (238 - 34 = 204 pixels, 34 characters), a plain one at 216 (36).
    window->GetChatBox()->Clear();
    // At 6 pixels a character, the 40 w's split into 34 + 6 and the 40 v's into 36 + 4. Both
    // pieces of the indented text get the indent.
    window->ReceiveMessage(0, u"Pia", FString(40, u'w'));
    window->GetChatBox()->Add(*FString(40, u'v'), QxChatWnd::TextColor, 0);
    EXPECT_EQ(Rows(window->GetChatBox()),
              (std::vector<std::string>{"Pia says:|FF929292|-1", "   " + std::string(34, 'w') + "|FFDCDCDC|-1",
                                        "   wwwwww|FFDCDCDC|-1", std::string(36, 'v') + "|FFDCDCDC|-1", "vvvv|FFDCDCDC|-1"}));
    // A header text without "$s1" shows the name alone.
    FGameDataBuilder(*GQxGameData).SystemMsg(1326, u"wrote");
    window->GetChatBox()->Clear();
    window->ReceiveMessage(0, u"Pia", u"x");
    EXPECT_EQ(Rows(window->GetChatBox())[0], "Pia|FF929292|-1");
    // Nothing of these reaches the messenger's relay.
    EXPECT_EQ(TakeServerLines(), std::vector<std::string>{});

    // Closing tells the owner and hides the window, but the object stays alive and is used for the
    // bar below.
    window->DispatchWndMsg(KWM_NOTIFY, KtFrameCtrl::CloseBtnID, 0);
    EXPECT_EQ(page.Sent.back(), "closed");
    EXPECT_TRUE(window->IsHidden());

    QxTaskWnd* bar = Place(ConstructObject<QxTaskWnd>(), 852, 504, TaskWnd::Width, TaskWnd::Height);
    // Both adds name the same window, so the second updates the task instead of adding a button.
    bar->AddTask(window, u"Pia", 1);
    bar->AddTask(window, u"Pia", 0);
    EXPECT_EQ(bar->GetTaskCount(), 1);
    ASSERT_NE(bar->FindTaskByName(u"Pia"), nullptr);
    // The lookup by name is case-sensitive.
    EXPECT_EQ(bar->FindTaskByName(u"PIA"), nullptr);
    // The second add for the hidden window took its flash value.
    EXPECT_FALSE(bar->FindTaskByName(u"Pia")->IsFlashing());
    // The timer runs even while the button is not flashing.
    EXPECT_TRUE(TimerLive(bar->FindTaskByName(u"Pia"), QxTask::QxBlinkTimerID));
    EXPECT_EQ(Rows(bar->GetList()), std::vector<std::string>{"Pia|FFDCDCDC|-1"});
    bar->RemoveTask(window);
    EXPECT_EQ(bar->GetTaskCount(), 0);
}

}  // namespace
