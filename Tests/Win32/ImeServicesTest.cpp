/*
 * Checks the services around a composition: keyboard layouts and their input method files, library
 * exports, the context record and its locks, open and conversion status, and the default input
 * method window. The driver sets up the simulated system, and the tests then query it through the
 * ordinary Win32 and Imm calls. Changes made through the driver reach the window at once, while
 * changes the program makes through the Imm functions wait in the queue for Win32PumpMessages.
 * Contexts and locks are counted, so gets and releases, or locks and unlocks, have to pair up.
 */
#include "Win32TestFixture.h"

#include <cstring>

namespace {

// These functions are looked up by name with GetProcAddress, which returns an untyped pointer. The
// signatures here must match the exports, as the casts check nothing.
typedef LPINPUTCONTEXT (*FLockIMC)(HIMC);
typedef BOOL (*FUnlockIMC)(HIMC);
typedef LPVOID (*FLockIMCC)(HIMCC);
typedef BOOL (*FUnlockIMCC)(HIMCC);

// The low word, 0x0404, is the language identifier; the whole value identifies the layout.
const HKL TraditionalLayout = (HKL)(UPTRINT)0xE0080404;

TEST_F(Win32Test, InputMethodFileNameFollowsTheActiveLayout) {
    FImeDriver ime;
    ime.SetKeyboardLayout(TraditionalLayout, "TINTLGNT.IME");
    EXPECT_EQ(GetKeyboardLayout(0), TraditionalLayout);
    char name[260];
    std::memset(name, '#', sizeof(name));
    // The returned length leaves out the terminating zero: eight letters plus ".IME" are 12. The
    // buffer is filled with '#' first, so the string comparison also proves that a zero was
    // written.
    EXPECT_EQ(ImmGetIMEFileNameA(GetKeyboardLayout(0), name, sizeof(name)), 12u);
    EXPECT_STREQ(name, "TINTLGNT.IME");
    // A null buffer of size 0 asks for the length alone.
    EXPECT_EQ(ImmGetIMEFileNameA(TraditionalLayout, nullptr, 0), 12u);
    // A short buffer receives what fits, terminated.
    EXPECT_EQ(ImmGetIMEFileNameA(TraditionalLayout, name, 5), 4u);
    // Of the five bytes, four take characters and the last the zero, and the call returns the 4
    // copied, not the 12 needed.
    EXPECT_STREQ(name, "TINT");
    // A plain layout has no input method.
    ime.SetKeyboardLayout((HKL)(UPTRINT)0x04090409, "");
    EXPECT_EQ(ImmGetIMEFileNameA(GetKeyboardLayout(0), name, sizeof(name)), 0u);
    EXPECT_FALSE(ImmIsIME(GetKeyboardLayout(0)));
    // The file name belongs to its layout and stays known when another layout becomes active.
    EXPECT_TRUE(ImmIsIME(TraditionalLayout));
}

TEST_F(Win32Test, LayoutSwitchReachesTheWindow) {
    FGameWindowRecorder game;
    FImeDriver ime;
    ASSERT_TRUE(ime.SwitchKeyboardLayout((HKL)(UPTRINT)0x04110411, "JAPANESE.IME", FALSE, 128));
    ASSERT_EQ(game.Seen.size(), 1u);
    EXPECT_EQ(game.Seen[0].Msg, (UINT)WM_INPUTLANGCHANGE);
    EXPECT_EQ(game.Seen[0].WParam, 128u);
    // LPARAM carries the new layout, while WPARAM passes on the 128 given to the driver.
    EXPECT_EQ(game.Seen[0].LParam, 0x04110411);
    // The low word is 0x0411, and the primary language is its low ten bits, 0x11; the bits above
    // are the sublanguage.
    EXPECT_EQ(PRIMARYLANGID(LOWORD(GetKeyboardLayout(0))), 0x11);
}

TEST_F(Win32Test, ReadingStringExportAnswersTheDriversSettings) {
    FImeDriver ime;
    ime.SetKeyboardLayout(TraditionalLayout, "phonetic.ime", TRUE);
    ime.SetReadingString(u"ㄅㄆㄇ", 2, FALSE, 4);
    char name[260];
    ASSERT_GT(ImmGetIMEFileNameA(GetKeyboardLayout(0), name, sizeof(name)), 0u);
    // The name answered for the active layout is itself the library to load, so the export is
    // found without knowing the input method beforehand.
    HMODULE lib = LoadLibraryA(name);
    ASSERT_NE(lib, nullptr);
    auto fn = (FGetReadingStringFunc)GetProcAddress(lib, "GetReadingString");
    ASSERT_NE(fn, nullptr);
    HIMC himc = ImmGetContext(ime.Window());
    // The outputs start with values other than the expected ones, so the checks below fail if the
    // function leaves any of them unwritten.
    INT err = -1;
    BOOL vertical = TRUE;
    UINT maxLen = 0;
    // Length 0 with no buffer asks for the number of characters in the reading string.
    EXPECT_EQ(fn(himc, 0, nullptr, &err, &vertical, &maxLen), 3u);
    TCHAR buf[8] = {};
    // The length counts characters, not bytes. Two are copied and two are reported; the zero
    // behind them comes from the cleared buffer.
    EXPECT_EQ(fn(himc, 2, buf, &err, &vertical, &maxLen), 2u);  // cut to the buffer
    EXPECT_EQ(std::u16string(buf), u"ㄅㄆ");
    EXPECT_EQ(err, 2);
    EXPECT_FALSE(vertical);
    EXPECT_EQ(maxLen, 4u);
    ImmReleaseContext(ime.Window(), himc);

    // The same file without the export.
    ime.SetKeyboardLayout(TraditionalLayout, "phonetic.ime", FALSE);
    // The library is found here under a name in other letter case.
    EXPECT_EQ(GetProcAddress(LoadLibraryA("PHONETIC.IME"), "GetReadingString"), nullptr);
}

TEST_F(Win32Test, PrivateDataIsLentThroughTheContextRecord) {
    FImeDriver ime;
    ime.SetPrivateData({0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88});
    HMODULE imm = LoadLibraryA("imm32.dll");
    ASSERT_NE(imm, nullptr);
    auto lockIMC = (FLockIMC)GetProcAddress(imm, "ImmLockIMC");
    auto unlockIMC = (FUnlockIMC)GetProcAddress(imm, "ImmUnlockIMC");
    auto lockIMCC = (FLockIMCC)GetProcAddress(imm, "ImmLockIMCC");
    auto unlockIMCC = (FUnlockIMCC)GetProcAddress(imm, "ImmUnlockIMCC");
    ASSERT_TRUE(lockIMC && unlockIMC && lockIMCC && unlockIMCC);

    HIMC himc = ImmGetContext(ime.Window());
    LPINPUTCONTEXT record = lockIMC(himc);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->hWnd, ime.Window());
    // The record holds only a handle to the private data; the bytes become readable once that
    // handle is locked as well.
    const BYTE* p = (const BYTE*)lockIMCC(record->hPrivate);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ImmGetIMCCSize(record->hPrivate), 8u);
    DWORD second;
    std::memcpy(&second, p + 4, 4);
    // The second DWORD consists of the bytes 55 66 77 88, lowest first, which reads as 0x88776655.
    EXPECT_EQ(second, 0x88776655u);
    // The context and its private block have separate lock counts, so each needs its own unlock.
    EXPECT_EQ(ime.LockCount(), 1);
    EXPECT_EQ(ime.PrivateLockCount(), 1);
    // The private handle is read from the record, so the block is unlocked first, while the record
    // is still locked.
    EXPECT_TRUE(unlockIMCC(record->hPrivate));
    EXPECT_TRUE(unlockIMC(himc));
    EXPECT_FALSE(unlockIMC(himc));  // not locked any more
    EXPECT_EQ(ime.LockCount(), 0);
    EXPECT_EQ(ime.PrivateLockCount(), 0);
    EXPECT_EQ(lockIMCC((HIMCC)(UPTRINT)0x99), nullptr);
    ImmReleaseContext(ime.Window(), himc);

    ime.SetPrivateFunctionsAvailable(FALSE);
    // The module handle from before stays in use; only the lookup of the function now fails, so
    // callers must check each pointer.
    EXPECT_EQ(GetProcAddress(imm, "ImmLockIMC"), nullptr);
}

TEST_F(Win32Test, UnknownLibraryDoesNotLoad) {
    // The expected log line is announced before the call that causes it.
    Log->ExpectLine(u"LoadLibrary: no library \"nothing.dll\"");
    EXPECT_EQ(LoadLibraryA("nothing.dll"), nullptr);
    EXPECT_EQ(Log->Count(u"LoadLibrary: no library"), 1);
    EXPECT_EQ(GetProcAddress(nullptr, "ImmLockIMC"), nullptr);
    // Here the lookup does not offer ImmGetContext, unlike the lock functions.
    EXPECT_EQ(GetProcAddress(LoadLibraryA("C:\\WINDOWS\\system32\\IMM32.DLL"), "ImmGetContext"), nullptr);
}

TEST_F(Win32Test, StatusChangesOfThePlayerAndOfTheProgram) {
    FGameWindowRecorder game;
    FImeDriver ime;
    HIMC himc = ImmGetContext(game.Window);
    EXPECT_FALSE(ImmGetOpenStatus(himc));
    // The player switches the input method on: the state first, then the notification.
    ASSERT_TRUE(ime.SetOpenStatus(TRUE));
    ASSERT_EQ(game.Seen.size(), 1u);
    EXPECT_EQ(game.Seen[0].WParam, (WPARAM)IMN_SETOPENSTATUS);
    EXPECT_TRUE(ImmGetOpenStatus(himc));
    ASSERT_TRUE(ime.SetConversionStatus(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE));
    EXPECT_EQ(game.Seen.back().WParam, (WPARAM)IMN_SETCONVERSIONMODE);
    // Sentence starts at 7 so that reading IME_SMODE_NONE proves the call wrote it.
    DWORD conversion = 0, sentence = 7;
    EXPECT_TRUE(ImmGetConversionStatus(himc, &conversion, &sentence));
    EXPECT_EQ(conversion, (DWORD)(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE));
    EXPECT_EQ(sentence, (DWORD)IME_SMODE_NONE);

    // The program changes it: the notification comes through the queue, once per change.
    game.Seen.clear();
    EXPECT_TRUE(ImmSetOpenStatus(himc, FALSE));
    EXPECT_TRUE(ImmSetOpenStatus(himc, FALSE));
    EXPECT_TRUE(ImmSetConversionStatus(himc, IME_CMODE_ALPHANUMERIC, IME_SMODE_NONE));
    EXPECT_TRUE(game.Seen.empty());
    // Three calls made two changes: the second ImmSetOpenStatus found the status already FALSE,
    // succeeded and queued nothing.
    EXPECT_EQ(Win32PumpMessages(), 2);
    EXPECT_EQ(game.Seen[0].WParam, (WPARAM)IMN_SETOPENSTATUS);
    EXPECT_EQ(game.Seen[1].WParam, (WPARAM)IMN_SETCONVERSIONMODE);
    ImmReleaseContext(game.Window, himc);
    EXPECT_FALSE(ImmGetConversionStatus(nullptr, &conversion, &sentence));
}

TEST_F(Win32Test, DefaultImeWindowCanBeHidden) {
    HWND game = Win32GetGameWindow();
    HWND imeWnd = ImmGetDefaultIMEWnd(game);
    ASSERT_NE(imeWnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(imeWnd));
    // ShowWindow returns whether the window was visible before, not whether the call worked, so
    // hiding a visible window gives TRUE.
    EXPECT_TRUE(ShowWindow(imeWnd, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(imeWnd));
    EXPECT_TRUE(DestroyWindow(imeWnd));
    EXPECT_EQ(ImmGetDefaultIMEWnd(game), nullptr);
}

TEST_F(Win32Test, ContextGetsAndReleasesAreCounted) {
    FImeDriver ime;
    HWND game = ime.Window();
    HIMC a = ImmGetContext(game);
    HIMC b = ImmGetContext(game);
    EXPECT_EQ(a, b);
    // Both gets return the same handle but each one counts, so each needs a release of its own.
    EXPECT_EQ(ime.OutstandingContexts(), 2);
    EXPECT_TRUE(ImmReleaseContext(game, a));
    EXPECT_TRUE(ImmReleaseContext(game, b));
    EXPECT_EQ(ime.OutstandingContexts(), 0);
    EXPECT_FALSE(ImmReleaseContext(game, (HIMC)(UPTRINT)0x77));
    // A context of its own can be associated and destroyed.
    HIMC own = ImmCreateContext();
    // Associating hands back the previous context, here the default one obtained above.
    EXPECT_EQ(ImmAssociateContext(game, own), a);
    EXPECT_EQ(ime.Context(), own);
    EXPECT_TRUE(ImmDestroyContext(own));
    EXPECT_EQ(ime.Context(), nullptr);  // a destroyed context is no association
    // Without an associated context the driver cannot compose, just as after detaching with a null
    // context.
    EXPECT_FALSE(ime.Compose(u"가"));
}

} // namespace

namespace {

TEST_F(Win32Test, InputMethodFileNamesCompareWithoutCase) {
    EXPECT_EQ(lstrcmpiA("tintlgnt.ime", "TINTLGNT.IME"), 0);
    EXPECT_LT(lstrcmpiA("CINTLGNT.IME", "TINTLGNT.IME"), 0);
    // A name that continues past the other sorts after it.
    EXPECT_GT(lstrcmpiA("TINTLGNT.IME2", "tintlgnt.ime"), 0);
    // Null sorts before any text and equals another null.
    EXPECT_LT(lstrcmpiA(nullptr, "a"), 0);
    EXPECT_EQ(lstrcmpiA(nullptr, nullptr), 0);
}

TEST_F(Win32Test, ActivationIsOfferedToTheHandler) {
    HWND game = Win32GetGameWindow();
    std::vector<std::pair<WPARAM, LPARAM>> seen;
    SetGameWindowProc(game, [&seen](HWND, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_IME_SETCONTEXT) seen.push_back({w, l});
        // The handler answers 9 to every message, so that the result of SetContext can be
        // recognised as the handler's own.
        return 9;
    });
    FImeDriver ime;
    EXPECT_EQ(ime.SetContext(TRUE), 9);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 1u);
    // ISC_SHOWUIALL has its top bit set, so widening it to a 64-bit LPARAM may extend the sign.
    // Comparing as DWORD leaves only the 32 bits that matter.
    EXPECT_EQ((DWORD)seen[0].second, (DWORD)ISC_SHOWUIALL);
}

} // namespace
