// The HTML viewer windows on a started console: the NPC dialogs fed by the server's page packet,
// the links and actions of a page reaching the network stand-in, the confirmation question, the
// chat command of a page, the form values that requests read and the bulletin board's viewer.
#include "ConsoleScriptedTest.h"

#include "GameDataBuilder.h"
#include "KtActionLinker.h"
#include "KtBBSHtmlViewer.h"
#include "KtConsole.h"
#include "KtDynamicLinker.h"
#include "KtFileLinker.h"
#include "KtFrameCtrl.h"
#include "KtGaraDialogBox.h"
#include "KtHtmlComboBox.h"
#include "KtHtmlEdit.h"
#include "KtHtmlMultiEdit.h"
#include "KtHtmlViewer.h"
#include "KtNPCHtmlViewer.h"
#include "KtTestHtmlViewer.h"
#include "KtWndDefs.h"
#include "UEngine.h"
#include "UWindowHandle.h"

namespace {

class HtmlViewerTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Console->m_Engine = World->Engine;
        FGameDataBuilder(*GQxGameData)
            .SystemString(444, u"Talk")
            .Item(57, u"Copper Coin")
            .SystemMsg(1234, u"Do you want to face $s1?")
            .SystemMsg(204, u"That cannot be sent.")
            .SystemMsg(329, u"Write something.")
            .Command(200, u"weird");
        Root = Console->GetConsoleWnd();
        ASSERT_NE(Root, nullptr);
        Npc = Cast<KtNPCHtmlViewer>(Root->GetNPCHtmlViewer(0));
        ASSERT_NE(Npc, nullptr);
        Viewer = Npc->GetViewer();
        ASSERT_NE(Viewer, nullptr);
        TakeSent();
    }
    void TearDown() override {
        Console->m_Engine = nullptr;
        ConsoleScriptedTest::TearDown();
    }
    // The server's page packet: the page, then the item class id.
    void ReceivePage(const TCHAR* page, INT itemClassID = 0) {
        QxParamStack stack;
        stack.PushBack(page);
        stack.PushBack(itemClassID);
        Console->ReceiveHtmlMessage(stack);
    }
    // The page's controls of class T, in page order.
    template <class T> std::vector<T*> Controls(KtHtmlViewer* viewer) const {
        std::vector<T*> out;
        for (const auto& pair : viewer->GetControlMap())
            if (T* control = Cast<T>(pair.Value)) out.push_back(control);
        return out;
    }
    // A press on the first zone of the page's n-th linker.
    void ClickLink(KtHtmlViewer* viewer, size_t n) {
        const std::vector<KtDynamicLinker*> linkers = Controls<KtDynamicLinker>(viewer);
        ASSERT_LT(n, linkers.size());
        ASSERT_GT(linkers[n]->GetZoneCount(), 0);
        linkers[n]->GetZone(0)->OnLButtonDown(0, 0);
    }
    static std::string Title(KtWnd* window) {
        KtFrameCtrl* frame = Cast<KtFrameCtrl>(window->GetFrameCtrl());
        return frame ? frame->GetDrawnTitle().ToUtf8() : "no title bar";
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const FString& line : World->Engine->Log.Lines)
            if (line.StartsWith(u"PlaySound")) out.push_back(line.ToUtf8());
        return out;
    }

    KtConsole* Root = nullptr;
    KtNPCHtmlViewer* Npc = nullptr;
    KtHtmlViewer* Viewer = nullptr;
};

const TCHAR* const TalkPage =
    u"<html><body>Miller Orin nods.<br>"
    u"<a action=\"bypass -h npc_7_buy\">Buy flour</a><br>"
    u"<a action=\"bypass npc_7_fight\" msg=\"1234;the miller\">Fight</a><br>"
    u"<a link=\"mill.htm\">About the mill</a><br>"
    u"<a link=\"..\\System\\Option.ini\">Options</a><br>"
    u"<a cmd=\"/weird\">Wave</a></body></html>";

}  // namespace

TEST_F(HtmlViewerTest, NpcAndItemPagesOpenTheirDialogs) {
    ReceivePage(TalkPage);
    EXPECT_TRUE(Npc->IsShowWindow(0));
    EXPECT_EQ(Title(Npc), "Talk");
    EXPECT_TRUE(Viewer->IsLoaded());
    EXPECT_EQ(Controls<KtHtmlAction>(Viewer).size(), 2u);
    EXPECT_EQ(Controls<KtHtmlLinker>(Viewer).size(), 3u);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"PlaySound itemsound.window_open"});

    // An empty page keeps the page; the dialog is shown again.
    Npc->HideWindow();
    ReceivePage(u"");
    EXPECT_TRUE(Npc->IsShowWindow(0));
    EXPECT_EQ(Controls<KtHtmlAction>(Viewer).size(), 2u);

    // An item's page goes to the second dialog, titled with the item's name; a negative id only
    // plays the sound.
    auto* second = Cast<KtNPCHtmlViewer>(Root->GetNPCHtmlViewer(1));
    ReceivePage(u"<html>A coin of copper.</html>", 57);
    EXPECT_TRUE(second->IsShowWindow(0));
    EXPECT_EQ(Title(second), "Copper Coin");
    EXPECT_EQ(second->GetViewer()->GetFrameHeight(), 18);
    World->Engine->Log.Clear();
    second->HideWindow();
    ReceivePage(u"<html>x</html>", -1);
    EXPECT_FALSE(second->IsShowWindow(0));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"PlaySound itemsound.window_open"});
}

TEST_F(HtmlViewerTest, ActionsAndLinksReachTheServerOrLoadPages) {
    WriteGameFile("QxText/mill.htm", std::string("<\0h\0t\0m\0l\0>\0M\0i\0l\0l\0", 20));
    ReceivePage(TalkPage);
    World->Engine->Log.Clear();

    // "-h" sends the bypass and hides the dialog; the page stays.
    ClickLink(Viewer, 0);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestBypassToServer((\"npc_7_buy\"))"});
    EXPECT_FALSE(Npc->IsShowWindow(0));
    EXPECT_TRUE(Viewer->IsLoaded());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"PlaySound InterfaceSound.click_01"});

    // A command anchor runs as a typed line, without the viewer and without a sound.
    World->Engine->Log.Clear();
    ClickLink(Viewer, 4);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"SendCommandToServer((200))"});
    EXPECT_TRUE(Sounds().empty());

    // A link outside the text folder is refused; one inside loads that page into the viewer.
    Log->ExpectLine(u"HTML link refused");
    ClickLink(Viewer, 3);
    EXPECT_EQ(Controls<KtDynamicLinker>(Viewer).size(), 5u);
    ClickLink(Viewer, 2);
    EXPECT_TRUE(Controls<KtDynamicLinker>(Viewer).empty());
    ASSERT_EQ(Viewer->GetPage().GetRuns().size(), 1u);
    EXPECT_EQ(Viewer->GetPage().GetRuns()[0].Text.ToUtf8(), "Mill");
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(HtmlViewerTest, AnActionWithAMessageAsksFirst) {
    ReceivePage(TalkPage);
    KtGaraDialogBox* dialog = Root->GetDialogBox(1);
    ASSERT_NE(dialog, nullptr);
    ClickLink(Viewer, 1);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(dialog->GetKind(), KtActionLinker::ConfirmDialogKind);
    EXPECT_EQ(dialog->GetMessage().ToUtf8(), "Do you want to face the miller?");
    dialog->OnCancelBtnClick();
    EXPECT_TRUE(TakeSent().empty());

    ClickLink(Viewer, 1);
    EXPECT_EQ(dialog->GetMessage().ToUtf8(), "Do you want to face the miller?");
    dialog->OnOKBtnClick();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestBypassToServer((\"npc_7_fight\"))"});
    EXPECT_TRUE(Npc->IsShowWindow(0));

    // A new page hides a question that is still open.
    ClickLink(Viewer, 1);
    ReceivePage(u"<html>Bye</html>");
    EXPECT_FALSE(dialog->IsShowWindow(0));
}

TEST_F(HtmlViewerTest, ZonesCoverTheLinesOfAnAnchor) {
    // Line height 12: one line is 18 high with its spacing.
    const struct {
        INT Height;
        std::vector<std::string> Zones;
    } cases[] = {
        {18, {"0,0 70x12"}},
        {19, {"0,0 200x12", "-5,18 30x12"}},
        {36, {"0,0 200x12", "-5,18 30x12"}},
        {37, {"0,0 200x12", "-5,18 190x1", "-5,25 30x12"}},
    };
    for (const auto& c : cases) {
        KtHtmlLinkPlace place;
        place.X = 25, place.Width = 60, place.Height = c.Height, place.WrapWidth = 190, place.EndX = 30;
        place.FrameX = 20, place.LineStartX = 15;
        KtRect zones[KtDynamicLinker::MaxZones];
        const INT n = KtDynamicLinker::LayoutZones(place, 12, zones);
        std::vector<std::string> got;
        for (INT i = 0; i < n; ++i)
            got.push_back(FString::Printf(u"%d,%d %dx%d", zones[i].position.x, zones[i].position.y,
                                          appTrunc(zones[i].width), appTrunc(zones[i].height)).ToUtf8());
        EXPECT_EQ(got, c.Zones) << c.Height;
    }
}

TEST_F(HtmlViewerTest, FormValuesAreCheckedBeforeARequestReadsThem) {
    ReceivePage(u"<html><edit var=\"name\" action=\"bypass -h npc_7_name $name\"><multiedit var=\"note\">"
                u"<combobox var=\"grain\" list=\"rye;;oat;\" sel=\"oat\"><edit var=\"other\"></html>");
    std::vector<KtHtmlEdit*> edits = Controls<KtHtmlEdit>(Viewer);
    ASSERT_EQ(edits.size(), 2u);
    KtHtmlMultiEdit* note = Controls<KtHtmlMultiEdit>(Viewer).at(0);
    KtHtmlComboBox* grain = Controls<KtHtmlComboBox>(Viewer).at(0);
    EXPECT_EQ(grain->GetNumOfItems(), 2);
    EXPECT_EQ(FString(Viewer->GetData(u"grain")).ToUtf8(), "oat");

    const struct {
        const TCHAR* Text;
        const char* Value;
        INT Message;
    } values[] = {
        {u"Wren", "Wren", 0},
        {u"abcdefghijklmnop", "abcdefghijklmnop", 0},
        {u"abcdefghijklmnopq", nullptr, 204},
        {u"Salt & Pepper", nullptr, 204},
        {u"   ", nullptr, 329},
    };
    Listen({580});
    for (const auto& v : values) {
        edits[0]->Clear();
        edits[0]->AddString(v.Text, 1);
        UTestScript::Reset();
        const TCHAR* got = Viewer->GetData(u"name");
        EXPECT_EQ(got ? FString(got).ToUtf8() : std::string("null"), v.Value ? v.Value : "null") << FString(v.Text).ToUtf8();
        EXPECT_EQ(Events(580).size(), v.Message ? 1u : 0u);
    }
    EXPECT_EQ(Viewer->GetData(u"missing"), nullptr);
    EXPECT_EQ(Viewer->GetData(u"Name"), nullptr);
    note->SetString(*FString(3000, u'n'));
    EXPECT_NE(Viewer->GetData(u"note"), nullptr);
    note->SetString(*FString(3001, u'n'));
    EXPECT_EQ(Viewer->GetData(u"note"), nullptr);

    // Enter runs the edit's own action with the page's values, never the typed text; a typed
    // value with a blank would add an argument and is refused.
    edits[0]->Clear();
    edits[0]->AddString(u"bypass_evil", 1);
    EXPECT_EQ(Viewer->OnEditAction(KtEditBox::EV_COMPLETE, edits[0]), 1);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestBypassToServer((\"npc_7_name bypass_evil\"))"});
    EXPECT_FALSE(Npc->IsShowWindow(0));
    Npc->ShowWindow();
    Log->ExpectLine(u"BYPASS refused");
    edits[0]->Clear();
    edits[0]->AddString(u"two words", 1);
    UTestScript::Reset();
    Viewer->OnEditAction(KtEditBox::EV_COMPLETE, edits[0]);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(Events(580).size(), 1u);
    EXPECT_TRUE(Npc->IsShowWindow(0));
    // An edit without an action runs nothing; a press notice of a multi-line edit is a code only.
    EXPECT_EQ(Viewer->OnEditAction(KtEditBox::EV_COMPLETE, edits[1]), 1);
    EXPECT_EQ(Viewer->OnMultiEditAction((LPARAM)0x1234, note), 0);
    EXPECT_EQ(Viewer->OnMultiEditAction((LPARAM)((5 << 16) + 100), note), 1);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(HtmlViewerTest, TheBoardMergesPiecesChecksPostsAndLocks) {
    KtBBSHtmlViewer* board = ConstructObject<KtBBSHtmlViewer>();
    board->SetPosition(10, 10, 300, 300, 0, 0, 0);
    board->SetWindowSize(300.f, 300.f);
    board->SetHandle(Root->RegisterChildWindow(board, KWS_VISIBLE));
    FGameDataBuilder(*GQxGameData).SystemMsg(328, u"A title, please.").SystemMsg(327, u"Title too long.");
    const FString write = FString(u"1001") + FString::Chr(8) +
                          u"<html><edit var=\"Title\"><multiedit var=\"Content\">"
                          u"<button value=\"Post\" action=\"Write 1 2 3 Title Content Content\"></html>";
    board->SetHtmlBuffData(*write);
    board->SetHtmlBuffData(*(FString(u"1002") + FString::Chr(8) + u"0\b1\b2\b3\b4\b5\b6\b7\b8\b9\b \bOld title\bOld text"));
    ASSERT_TRUE(board->IsLoaded());
    std::vector<KtHtmlEdit*> edits = Controls<KtHtmlEdit>(board);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(FString(edits[0]->GetBuffer()).ToUtf8(), "Old title");

    // An empty title shows its message and sends nothing; a title that fits posts and locks.
    edits[0]->Clear();
    board->OnHtmlButton(u"Write 1 2 3 Title Content Content");
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(board->IsPageLock(), 0);
    edits[0]->AddString(u"Harvest", 1);
    board->OnHtmlButton(u"Write 1 2 3 Title Content Content");
    EXPECT_EQ(TakeSent(), std::vector<std::string>{
                              "RequestBBSWrite((\"1\", \"2\", \"3\", \"Harvest\", \"Old text\", \"Old text\"))"});
    EXPECT_EQ(board->IsPageLock(), 1);
    // While locked nothing is sent; a page shown clears the lock.
    board->OnAction(u"bypass _bbslist");
    EXPECT_TRUE(TakeSent().empty());
    board->SetHtmlBuffData(u"<html>list</html>");
    EXPECT_EQ(board->IsPageLock(), 0);
    // A title of 161 bytes is too long.
    board->SetHtmlBuffData(*write);
    board->SetHtmlBuffData(*(FString(u"1002") + FString::Chr(8) + u"0"));
    Controls<KtHtmlEdit>(board).at(0)->AddString(*FString(161, u't'), 1);
    EXPECT_EQ(board->GetData(u"Title"), nullptr);
}

// A page's links and form controls are windows with script handles: loading page after page all
// evening leaves the object system's objects, the script handles and the name table as large as
// after the first load, since each page's windows, handles and made names go with the page.
TEST_F(HtmlViewerTest, PageAfterPageKeepsTheObjectAndNameTablesFlat) {
    const TCHAR* const FormPage =
        u"<html><body>Order: <edit var=\"name\" width=80 length=8><br>"
        u"<combobox var=\"grain\" list=\"wheat;rye\" sel=\"rye\"><br>"
        u"<multiedit var=\"note\" width=100 height=40><br>"
        u"<button value=\"Order\" action=\"bypass -h npc_order $name\" width=60 height=20>"
        u"<a link=\"mill.htm\">About the mill</a></body></html>";
    struct Counts {
        INT Objects = 0, Handles = 0, Names = 0, Detached = 0;
        bool operator==(const Counts&) const = default;
    };
    auto count = [] {
        Counts c;
        for (TObjectIterator<UObject> it; it; ++it) ++c.Objects;
        for (TObjectIterator<UWindowHandle> it; it; ++it) ++c.Handles;
        c.Names = FName::GetMaxNames();
        c.Detached = KModule().DetachedHandles.Num();
        return c;
    };
    for (const TCHAR* page : {TalkPage, FormPage}) {
        SCOPED_TRACE(FString(page).ToUtf8().substr(0, 40));
        ReceivePage(page);
        ReceivePage(page);
        const Counts first = count();
        EXPECT_GT(Controls<KControl>(Viewer).size(), 4u);
        for (INT i = 0; i < 40; ++i) ReceivePage(page);
        const Counts after = count();
        EXPECT_EQ(after.Objects, first.Objects);
        EXPECT_EQ(after.Handles, first.Handles);
        EXPECT_EQ(after.Names, first.Names);
        EXPECT_EQ(after.Detached, 0);
    }
}
