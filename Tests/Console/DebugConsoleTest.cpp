// The debug console of the native root window: its place, the prompt it keeps in front of the
// line and the cursor behind it, what Enter and Escape do with the line, and the builder key that
// opens it for a player with builder authority only; the debug list box.
#include "ConsoleScriptedTest.h"

#include "KeyState.h"
#include "KtDebugConsole.h"
#include "KtDebugWnd.h"
#include "KtEditBox.h"

#include <string>
#include <vector>

namespace {

class DebugConsoleTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Win32ResetKeyState();
        Debug = Cast<KtDebugConsole>(Console->GetConsoleWnd()->GetDebugConsole());
        ASSERT_NE(Debug, nullptr);
        Edit = Debug->GetEditBox();
        ASSERT_NE(Edit, nullptr);
    }
    void TearDown() override {
        Win32ResetKeyState();
        ConsoleScriptedTest::TearDown();
    }
    std::string Line() const { return FString(Edit->GetBuffer()).ToUtf8(); }
    // Replaces the line as typing or deleting would: the box reports the change.
    void SetLine(const TCHAR* text) {
        Edit->Clear();
        Edit->AddString(text, 1);
    }
    void Key(INT vk) { Edit->DispatchWndMsg(WM_KEYDOWN, (WPARAM)vk, 0); }
    KtDebugConsole* Debug = nullptr;
    KtEditBox* Edit = nullptr;
};

TEST_F(DebugConsoleTest, AHiddenBarAcrossTheBottomWithTheBarePrompt) {
    EXPECT_EQ(Debug->IsShowWindow(0), 0);
    EXPECT_EQ(Debug->GetWindowStyle() & 0x2800000u, 0x2800000u);
    EXPECT_FLOAT_EQ(Debug->GetRect().width, (FLOAT)GJovScreenX);
    EXPECT_FLOAT_EQ(Debug->GetRect().height, 17.f);
    EXPECT_EQ(Debug->GetRect().position.x, 0);
    EXPECT_EQ(Debug->GetRect().position.y, GJovScreenY - 17);
    EXPECT_EQ(Edit->GetControlID(), (INT)0xAADDCC01);
    EXPECT_EQ(Edit->GetEditType(), 0);
    EXPECT_TRUE(Edit->GetRect() == Debug->GetRect());
    EXPECT_EQ(Line(), "> ");
}

TEST_F(DebugConsoleTest, ThePromptStaysInFrontOfTheLineAndTheCursorBehindIt) {
    const struct {
        const TCHAR* Typed;
        const char* Line;
    } cases[] = {
        {u"> abc", "> abc"},
        {u">abc", "> abc"},  // the prompt's blank deleted
        {u" abc", "> abc"},  // the > deleted
        {u">", "> "},
        {u"", "> "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        SetLine(c.Typed);
        EXPECT_EQ(Line(), c.Line);
    }
    // Home puts the cursor at 0; the console moves it back behind the prompt.
    SetLine(u"> abc");
    Key(VK_HOME);
    EXPECT_EQ(Edit->GetForeString().ToUtf8(), "> ");
    Key(VK_LEFT);
    EXPECT_EQ(Edit->GetForeString().ToUtf8(), "> ");
    Key(VK_RIGHT);
    EXPECT_EQ(Edit->GetForeString().ToUtf8(), "> a");
}

TEST_F(DebugConsoleTest, EnterRunsTheLineWithoutThePromptAndEscapeHides) {
    const struct {
        INT Authority;
        const TCHAR* Line;
        std::vector<std::string> Sent;
    } cases[] = {
        {1, u"> //goto mill", {"RequestBuilderCommand((\"goto mill\"))"}},
        {0, u"> //goto mill", {}},  // the chat command parser asks for builder authority
        {0, u"> hello there", {"SendChatMessage((0, \"hello there\", null))"}},
        {0, u"> ", {}},  // Enter on the bare prompt: an empty line, and the bar hides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FString(c.Line).ToUtf8());
        MakePlayer(c.Authority);
        TakeSent();
        Debug->ShowWindow();
        SetLine(c.Line);
        Key(VK_RETURN);
        EXPECT_EQ(Sent(), c.Sent);
        EXPECT_EQ(Debug->IsShowWindow(0), 0);
        EXPECT_EQ(Line(), "> ");
    }
    Debug->ShowWindow();
    SetLine(u"> half typed");
    Key(VK_ESCAPE);
    EXPECT_EQ(Debug->IsShowWindow(0), 0);
    EXPECT_EQ(Line(), "> ");
}

TEST_F(DebugConsoleTest, TheBuilderKeyOpensTheBarOnlyWithBuilderAuthority) {
    Win32SetKeyDown(VK_SHIFT, 1);
    Win32SetKeyDown(VK_CONTROL, 1);
    MakePlayer(0);
    Console->HandleKeyboardInput(VK_TAB, 0);
    EXPECT_EQ(Debug->IsShowWindow(0), 0);
    MakePlayer(2);
    Win32SetKeyDown(VK_CONTROL, 0);
    Console->HandleKeyboardInput(VK_TAB, 0);  // Shift alone is not the builder key
    EXPECT_EQ(Debug->IsShowWindow(0), 0);
    Win32SetKeyDown(VK_CONTROL, 1);
    Console->HandleKeyboardInput(VK_TAB, 0);
    EXPECT_NE(Debug->IsShowWindow(0), 0);
    KtWnd* focused = KConsoleWnd::GetFocusedWindow();
    EXPECT_TRUE(focused == Debug || focused == Edit);
}

TEST_F(DebugConsoleTest, TheDebugListKeepsFiftyRowsAndShowsTen) {
    KtDebugWnd* list = ConstructObject<KtDebugWnd>();
    EXPECT_EQ(list->GetMaxRow(), 50);
    EXPECT_EQ(list->GetShowRow(), 10);
    for (INT i = 0; i < 60; ++i) list->AddString(*FString::Printf(u"row %d", i), 0xFFDCDCDC, i);
    EXPECT_EQ(list->GetRowNum(), 50);
    EXPECT_EQ(FString(list->GetRow(0)->text.GetText()).ToUtf8(), "row 10");
}

}  // namespace
