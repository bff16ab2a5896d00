// The edit box's keys, typed characters, mouse and selection.
#include "ImeWorld.h"

#include "KtChatWnd.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"


class EditBoxKeysTest : public ImeTest {
protected:
    // The edit box's own script events, as text (the window's key events left out).
    static std::vector<std::string> ScriptCalls() {
        std::vector<std::string> out;
        for (const FString& call : UTestScript::CallTexts())
            if (call.InStr(u"EditBox") >= 0) out.push_back(call.ToUtf8());
        return out;
    }
    void ClearRecords() {
        ImeJournal().clear();
        UTestScript::Reset();
    }
};

TEST_F(EditBoxKeysTest, ShiftLeftSelectsAndTypingReplacesTheSelection) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"abcdef");
    Key(VK_SHIFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    EXPECT_EQ(box->GetSelectionLength(), -3);
    EXPECT_EQ(box->GetSelectionWidth(), 18);
    // The caret stays after f while the selection grows.
    EXPECT_EQ(box->GetForeString().ToUtf8(), "abcdef");
    KeyUp(VK_SHIFT);
    Type(u"x");
    EXPECT_EQ(Text(box), "abcx");
    EXPECT_EQ(box->GetSelectionLength(), 0);
}

TEST_F(EditBoxKeysTest, ShiftHomeSelectsTheForeStringAndTypingDeletesIt) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"abc");
    Key(VK_SHIFT);
    Key(VK_HOME);
    EXPECT_EQ(box->GetSelectionLength(), 3);
    EXPECT_EQ(box->GetBackString().ToUtf8(), "abc");
    KeyUp(VK_SHIFT);
    Type(u"z");
    EXPECT_EQ(Text(box), "z");
    // Delete while Shift is held deletes nothing: the selection goes, the text stays.
    Type(u"ab");
    Key(VK_SHIFT);
    Key(VK_HOME);
    ASSERT_EQ(box->GetSelectionLength(), 3);
    Key(VK_DELETE);
    EXPECT_EQ(box->GetSelectionLength(), 0);
    EXPECT_EQ(Text(box), "zab");
}

TEST_F(EditBoxKeysTest, EnterSendsItsCodeByTheStateOfTheBox) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    ClearRecords();
    Key(VK_RETURN);
    EXPECT_EQ(Notifications(), std::vector<std::string>{"notify 77 0"});
    EXPECT_TRUE(ScriptCalls().empty());

    // While composing Enter sends nothing.
    ASSERT_TRUE(ime.Compose(u"하"));
    ClearRecords();
    Key(VK_RETURN);
    EXPECT_TRUE(Notifications().empty());
    ASSERT_TRUE(ime.Result(u"하"));

    ClearRecords();
    Key(VK_RETURN);
    EXPECT_EQ(Notifications(), std::vector<std::string>{"notify 77 1"});
    EXPECT_EQ(ScriptCalls(), std::vector<std::string>{"OnCompleteEditBox(\"Box\")"});
    // The text stays for the parent to take.
    EXPECT_EQ(Text(box), "하");

    ClearRecords();
    Key(VK_ESCAPE);
    EXPECT_EQ(Notifications(), std::vector<std::string>{"notify 77 7"});
}

TEST_F(EditBoxKeysTest, ChatFieldOverTheFloodLimitRefusesEnterAndEmptiesTheBox) {
    KtEditBox* box = MakeBox(EBT_CHAT, 0, 200.f, 0, 1);
    box->SetFocus();
    // The same line eight times passes the sentence limit.
    for (INT i = 0; i < 7; ++i) {
        box->Clear();
        Type(u"0123456789");
        Key(VK_RETURN);
        ASSERT_EQ(box->GetChatMark().GetChatLimit(), 0) << "line " << i;
    }
    box->Clear();
    Type(u"0123456789");
    ClearRecords();
    Log->ExpectLine(u"script not found ,event id : 1600");
    Key(VK_RETURN);
    EXPECT_EQ(box->GetChatMark().GetChatLimit(), 1);
    EXPECT_EQ(ScriptCalls(), std::vector<std::string>{"OnChatMarkedEditBox(\"Box\")"});
    EXPECT_EQ(Text(box), "");
    for (const std::string& n : Notifications()) EXPECT_NE(n, "notify 77 1");
}

TEST_F(EditBoxKeysTest, ChatWindowFillsTheChatLineFromTheWhisperNames) {
    // The edit box reaches the chat window under the native root window: a lone quote asks for
    // the last whisper name, Up and Down browse the names (UI event 560 fills the chat line).
    KtChatWnd* chat = ConstructObject<KtChatWnd>();
    chat->SetHandle(RootWnd->RegisterChildWindow(chat, KWS_VISIBLE));
    chat->AddWhisperName(u"Tarvi");
    UClass* cls = UTestScript::RegisterScriptClass(u"ChatLineScript", UUIScript::StaticClass());
    UUIScript* script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    script->AddToRoot();
    XMLUIManager::GetInstance()->RegisterUIEvent(560, script);
    KtEditBox* box = MakeBox(EBT_CHAT);
    box->SetFocus();
    UTestScript::Reset();
    Type(u"\"");
    Key(VK_UP);
    Key(VK_DOWN);
    std::vector<std::string> fills;
    for (const FString& call : UTestScript::CallTexts())
        if (call.InStr(u"OnEvent(560") == 0) fills.push_back(call.ToUtf8());
    const std::vector<std::string> expected = {"OnEvent(560, \"String=\x7F\"Tarvi \x7F\")",
                                               "OnEvent(560, \"String=\x7F\"Tarvi \x7F\")",
                                               "OnEvent(560, \"String=\x7F\"\x7F\")"};
    EXPECT_EQ(fills, expected);
    XMLUIManager::GetInstance()->UnregisterUIEvent(script);
    script->RemoveFromRoot();
}

TEST_F(EditBoxKeysTest, FullBoxRefusesCharactersButKeepsBackspace) {
    KtEditBox* box = MakeBox(EBT_DEFAULT, 3);
    box->SetFocus();
    Type(u"abcd");
    EXPECT_EQ(Text(box), "abc");
    EXPECT_EQ(box->IsNotFull(), 0);
    Key(VK_BACK);
    EXPECT_EQ(Text(box), "ab");
    Type(u"yz");
    EXPECT_EQ(Text(box), "aby");
    // With a selection the typed character replaces it.
    Key(VK_SHIFT);
    Key(VK_LEFT);
    KeyUp(VK_SHIFT);
    Type(u"q");
    EXPECT_EQ(Text(box), "abq");
}

TEST_F(EditBoxKeysTest, ArrowsReportCaretMovesExceptLeftAtTheStart) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"ab");
    ClearRecords();
    Key(VK_RIGHT);
    EXPECT_EQ(Notifications(), std::vector<std::string>{"notify 77 8"});
    Key(VK_HOME);
    ClearRecords();
    Key(VK_LEFT);
    EXPECT_TRUE(Notifications().empty());
    Key(VK_END);
    EXPECT_EQ(Notifications(), std::vector<std::string>{"notify 77 8"});
    EXPECT_EQ(box->GetForeString().ToUtf8(), "ab");
}

TEST_F(EditBoxKeysTest, DeleteRemovesTheCharacterAfterTheCaret) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"abc");
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(Text(box), "bc");
    EXPECT_EQ(box->GetForeString().ToUtf8(), "");
}

TEST_F(EditBoxKeysTest, BackspaceWhileComposingOnlyPassesTheKey) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"ab");
    ASSERT_TRUE(ime.Compose(u"하"));
    Key(VK_BACK);
    EXPECT_EQ(Text(box), "ab");
    EXPECT_EQ(box->GetCompString().ToUtf8(), "하");
}

TEST_F(EditBoxKeysTest, FirstClickSelectsAllAndTheNextPlacesTheCaret) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"abcdef");
    Paint();
    ASSERT_EQ(box->GetCaretX(), 36);
    // A click 12 pixels into the box lands after "ab".
    const INT left = box->GetRect().position.x;
    box->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(left + 12, 65));
    EXPECT_EQ(box->GetSelectionLength(), -6);
    box->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(left + 12, 65));
    box->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(left + 12, 65));
    EXPECT_EQ(box->GetForeString().ToUtf8(), "ab");
    EXPECT_EQ(box->GetSelectionLength(), 0);
    EXPECT_EQ(box->IsSelecting(), 1);
    // Dragging right selects from the caret.
    Paint();
    box->DispatchWndMsg(WM_MOUSEMOVE, 0, MAKELPARAM(left + 24, 65));
    EXPECT_EQ(box->GetSelectionLength(), 2);
    box->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(left + 24, 65));
    // After the focus is lost, the first click selects everything again.
    box->ReleaseFocus();
    box->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(left + 12, 65));
    EXPECT_EQ(box->GetSelectionLength(), -6);
}

TEST_F(EditBoxKeysTest, PasswordClickWalksByTheMaskAndNeverShowsTheText) {
    FImeDriver ime;
    KtEditBox* box = MakeBox(EBT_PASSWORD);
    box->SetFocus();
    // Wide characters: their mask is narrower than the text.
    Type(u"한한한");
    Paint();
    EXPECT_EQ(box->GetCaretX(), 18);
    box->DispatchWndMsg(WM_LBUTTONUP, 0, 0);
    // 6 pixels into the box: one '*' from the start, where the real characters are 12 wide.
    box->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(box->GetRect().position.x + 6, 65));
    EXPECT_EQ(box->GetForeString().ToUtf8(), "한");
    // The input method is off in a password box, so nothing is composed in the clear; a
    // composition report that still arrives is not taken.
    EXPECT_FALSE(ime.IsAttached());
    EXPECT_FALSE(ime.Compose(u"가"));
    box->DispatchWndMsg(KIME_COMPSTR, u'가', 0);
    EXPECT_EQ(box->GetCompString().ToUtf8(), "");
    World->Canvas->ClearCalls();
    Paint();
    for (const FString& line : World->Canvas->Describe()) EXPECT_EQ(line.InStr(u"가"), -1) << line.ToUtf8();
    for (const FString& line : World->Canvas->Describe()) EXPECT_EQ(line.InStr(u"한"), -1) << line.ToUtf8();
}

TEST_F(EditBoxKeysTest, DoubleClickSelectsTheWholeText) {
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    Type(u"abc");
    Key(VK_HOME);
    box->DispatchWndMsg(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(box->GetForeString().ToUtf8(), "abc");
    EXPECT_EQ(box->GetSelectionLength(), -3);
}
