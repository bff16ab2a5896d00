/*
 * Sets keys of a simulated keyboard and checks that the asynchronous, per-key and whole-board
 * queries report the same state, each in its own encoding. The state is shared by all three and
 * lasts until Win32ResetState clears it.
 */
#include "Win32TestFixture.h"

namespace {

// Down and Toggled are set on the key; the other fields are the answers expected from the three
// queries.
struct FKeyCase {
    BOOL Down;
    BOOL Toggled;
    SHORT Async;
    SHORT State;
    BYTE Board;
};

TEST_F(Win32Test, KeyStateAnswersInEachQuerysForm) {
    const FKeyCase cases[] = {
        {FALSE, FALSE, 0, 0, 0x00},
        {TRUE, FALSE, (SHORT)0x8000, (SHORT)0xFF80, 0x80},
        {FALSE, TRUE, 0, 0x0001, 0x01},
        {TRUE, TRUE, (SHORT)0x8000, (SHORT)0xFF81, 0x81},
    };
    for (const FKeyCase& c : cases) {
        Win32SetKeyDown(VK_MENU, c.Down);
        Win32SetKeyToggled(VK_MENU, c.Toggled);
        EXPECT_EQ(GetAsyncKeyState(VK_MENU), c.Async) << c.Down << c.Toggled;
        // GetKeyState answers the board byte with its sign extended: 0x81 becomes 0xFF81. A
        // pressed key is therefore negative, while GetAsyncKeyState leaves the toggle bit out.
        EXPECT_EQ(GetKeyState(VK_MENU), c.State) << c.Down << c.Toggled;
        EXPECT_EQ(GetKeyState(VK_MENU) < 0, (bool)c.Down);
        EXPECT_EQ(HIBYTE((WORD)GetKeyState(VK_MENU)) == 0xFF, (bool)c.Down);
        BYTE board[256];
        ASSERT_TRUE(GetKeyboardState(board));
        EXPECT_EQ(board[VK_MENU], c.Board);
        EXPECT_EQ(board[VK_SHIFT], 0);
    }
}

TEST_F(Win32Test, KeyboardStateRoundTripsAndIgnoresBadCodes) {
    // Letter and digit keys have their characters as virtual-key codes.
    const INT KeyA = 'A', Key3 = '3';
    BYTE board[256] = {};
    board[KeyA] = 0x80;
    board[Key3] = 0xFF;  // only the down and toggle bits are kept
    board[VK_BACK] = 0x80;
    ASSERT_TRUE(SetKeyboardState(board));
    BYTE back[256];
    GetKeyboardState(back);
    EXPECT_EQ(back[KeyA], 0x80);
    // 0xFF & 0x81 = 0x81.
    EXPECT_EQ(back[Key3], 0x81);
    EXPECT_EQ(back[VK_BACK], 0x80);
    EXPECT_NE(GetAsyncKeyState(KeyA), 0);
    // Codes outside 0 to 255 are ignored when set and read as not pressed.
    Win32SetKeyDown(300, TRUE);
    Win32SetKeyDown(-1, TRUE);
    EXPECT_EQ(GetAsyncKeyState(300), 0);
    EXPECT_EQ(GetKeyState(-1), 0);
    EXPECT_FALSE(GetKeyboardState(nullptr));
    Win32ResetState();
    EXPECT_EQ(GetAsyncKeyState('A'), 0);
}

} // namespace
