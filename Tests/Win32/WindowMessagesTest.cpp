#include "Win32TestFixture.h"

namespace {

struct FSeen {
    HWND Window;
    UINT Msg;
    WPARAM WParam;
    bool operator==(const FSeen&) const = default;
};

TEST_F(Win32Test, PostedMessagesArriveInOrderWhenPumped) {
    HWND game = Win32GetGameWindow();
    HWND other = Win32CreateWindow(u"Other");
    std::vector<FSeen> seen;
    auto record = [&seen](HWND h, UINT m, WPARAM w, LPARAM) -> LRESULT {
        seen.push_back(FSeen{h, m, w});
        if (m == WM_USER + 1) PostMessageW(h, WM_USER + 3, w, 0);  // posted while delivering
        return 7;
    };
    SetGameWindowProc(game, record);
    SetGameWindowProc(other, record);
    EXPECT_TRUE(PostMessageW(game, WM_USER + 1, 1, 0));
    EXPECT_TRUE(PostMessageW(other, WM_USER + 2, 2, 0));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Win32PendingMessages(), 2);
    EXPECT_EQ(Win32PumpMessages(), 3);
    const std::vector<FSeen> expected = {{game, WM_USER + 1, 1}, {other, WM_USER + 2, 2}, {game, WM_USER + 3, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(SendMessageW(other, WM_USER, 5, 0), 7);
    EXPECT_EQ(Win32PendingMessages(), 0);
}

TEST_F(Win32Test, DestroyedWindowLosesItsMessagesAndAnswersNothing) {
    HWND game = Win32GetGameWindow();
    HWND other = Win32CreateWindow(u"Other");
    std::vector<UINT> seen;
    SetGameWindowProc(other, [&seen](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
        seen.push_back(m);
        return 1;
    });
    PostMessageW(other, WM_TIMER, 1, 0);
    PostMessageW(game, WM_TIMER, 2, 0);
    ASSERT_TRUE(DestroyWindow(other));
    EXPECT_EQ(seen, std::vector<UINT>{WM_DESTROY});
    EXPECT_FALSE(IsWindow(other));
    EXPECT_EQ(Win32PendingMessages(), 1);
    EXPECT_EQ(SendMessageW(other, WM_TIMER, 0, 0), 0);
    EXPECT_FALSE(PostMessageW(other, WM_TIMER, 0, 0));
    EXPECT_FALSE(DestroyWindow(other));
    EXPECT_EQ(Win32PumpMessages(), 1);
}

TEST_F(Win32Test, WindowDestroyedByAMessageBeforeItsTurnIsSkipped) {
    HWND game = Win32GetGameWindow();
    HWND other = Win32CreateWindow(u"Other");
    INT delivered = 0;
    SetGameWindowProc(game, [other](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m == WM_CLOSE) DestroyWindow(other);
        return 0;
    });
    SetGameWindowProc(other, [&delivered](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m == WM_USER) ++delivered;
        return 0;
    });
    PostMessageW(game, WM_CLOSE, 0, 0);
    PostMessageW(other, WM_USER, 0, 0);
    EXPECT_EQ(Win32PumpMessages(), 1);
    EXPECT_EQ(delivered, 0);
}

TEST_F(Win32Test, WindowWithoutHandlerGetsTheSystemsDefaults) {
    HWND other = Win32CreateWindow(u"Other");
    EXPECT_EQ(SendMessageW(other, WM_USER, 0, 0), 0);
    SendMessageW(other, WM_IME_CHAR, u'가', 1);
    EXPECT_EQ(Win32PendingMessages(), 1);  // becomes a WM_CHAR
    SendMessageW(other, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(other));
    EXPECT_EQ(Win32PendingMessages(), 0);
    // A reset forgets the game window; the next use makes a new one.
    HWND game = Win32GetGameWindow();
    EXPECT_EQ(Win32GetGameWindow(), game);
    Win32ResetState();
    EXPECT_FALSE(IsWindow(game));
    EXPECT_TRUE(IsWindow(Win32GetGameWindow()));
}

} // namespace
