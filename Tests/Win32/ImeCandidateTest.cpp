/*
 * Simulates an input method offering candidate lists and checks both what the game window is told
 * and what the Imm calls then answer. In each test a recorder collects the window's messages in
 * Seen while a driver plays the input method. Messages from opening or closing a list through the
 * driver are already there when the call returns. Requests made with ImmNotifyIME are checked
 * after Win32PumpMessages has delivered them. Seen is cleared before such a request, so that the
 * indices that follow count its own messages.
 */
#include "Win32TestFixture.h"

#include <cstring>

namespace {

// Selection and page start are zero-based indices into the whole list, not into the visible page,
// and are passed on as given.
FImeCandidateList MakeList(std::initializer_list<const TCHAR*> texts, DWORD selection, DWORD pageStart, DWORD pageSize)
{
    FImeCandidateList list;
    for (const TCHAR* t : texts) list.Candidates.AddItem(t);
    list.Selection = selection;
    list.PageStart = pageStart;
    list.PageSize = pageSize;
    return list;
}

TEST_F(Win32Test, CandidateListHasTheSystemsLayout) {
    FGameWindowRecorder game;
    FImeDriver ime;
    ASSERT_TRUE(ime.OpenCandidates(MakeList({u"漢", u"感じ", u"幹事"}, 1, 0, 9)));
    ASSERT_EQ(game.Seen.size(), 1u);
    EXPECT_EQ(game.Seen[0].Msg, (UINT)WM_IME_NOTIFY);
    EXPECT_EQ(game.Seen[0].WParam, (WPARAM)IMN_OPENCANDIDATE);
    // The LPARAM is a bit mask of lists, not an index: bit 0 set, value 1, means list 0.
    EXPECT_EQ(game.Seen[0].LParam, 1);

    HIMC himc = ImmGetContext(game.Window);
    // Header 6 x 4 bytes, 3 offsets, then "漢\0" (4 bytes), "感じ\0" (6), "幹事\0" (6).
    const DWORD size = ImmGetCandidateListW(himc, 0, nullptr, 0);
    // The sum is 52 bytes. sizeof(CANDIDATELIST) would not do as a buffer size, since the
    // structure declares only one offset and the others and the texts follow it.
    ASSERT_EQ(size, 24u + 12u + 16u);
    // The eight extra bytes keep the 0xCC fill unless a call writes beyond the size it was given.
    std::vector<BYTE> bytes(size + 8, 0xCC);
    EXPECT_EQ(ImmGetCandidateListW(himc, 0, (LPCANDIDATELIST)bytes.data(), size - 1), 0u);
    EXPECT_EQ(bytes[0], 0xCC);  // a buffer that is too small is left alone
    ASSERT_EQ(ImmGetCandidateListW(himc, 0, (LPCANDIDATELIST)bytes.data(), size), size);
    // Nine DWORDs cover the six header fields and the three text offsets.
    DWORD header[9];
    std::memcpy(header, bytes.data(), sizeof(header));
    EXPECT_EQ(header[0], size);                      // dwSize
    EXPECT_EQ(header[1], (DWORD)IME_CAND_READ);      // dwStyle
    EXPECT_EQ(header[2], 3u);                        // dwCount
    EXPECT_EQ(header[3], 1u);                        // dwSelection
    EXPECT_EQ(header[4], 0u);                        // dwPageStart
    EXPECT_EQ(header[5], 9u);                        // dwPageSize
    // Offsets count bytes from the start of the record: 24 + 12 = 36, then 36 + 4 = 40 and 40 + 6
    // = 46. The last text ends at 46 + 6 = 52, which is the record's size.
    EXPECT_EQ(header[6], 36u);                       // dwOffset[0]
    EXPECT_EQ(header[7], 40u);
    EXPECT_EQ(header[8], 46u);
    EXPECT_EQ(std::u16string((const TCHAR*)(bytes.data() + header[7])), u"感じ");
    EXPECT_EQ(std::u16string((const TCHAR*)(bytes.data() + header[8])), u"幹事");
    EXPECT_EQ(bytes[size], 0xCC);  // nothing written past the record
    EXPECT_EQ(ImmGetCandidateListW(himc, 1, nullptr, 0), 0u);  // no second list
    ImmReleaseContext(game.Window, himc);

    ASSERT_TRUE(ime.CloseCandidates());
    EXPECT_EQ(game.Seen.back().WParam, (WPARAM)IMN_CLOSECANDIDATE);
    // Once the list is closed, list 0 answers 0 just as the missing list 1 did above.
    EXPECT_EQ(ImmGetCandidateListW(ImmGetContext(game.Window), 0, nullptr, 0), 0u);
    ImmReleaseContext(game.Window, ImmGetContext(game.Window));
    EXPECT_FALSE(ime.CloseCandidates());
}

TEST_F(Win32Test, PageStartRequestIsReportedLaterThroughTheQueue) {
    FGameWindowRecorder game;
    FImeDriver ime;
    FImeCandidateList list;
    // Valid page starts are 0 to 24 here, so 18 is accepted below and 25 is the first value to be
    // refused.
    for (INT i = 0; i < 25; ++i) list.Candidates.AddItem(FString::Printf(u"c%d", i));
    list.Selection = 20;
    list.PageStart = 9;
    ime.OpenCandidates(list);
    game.Seen.clear();

    HIMC himc = ImmGetContext(game.Window);
    ASSERT_TRUE(ImmNotifyIME(himc, NI_SETCANDIDATE_PAGESTART, 0, 18));
    // Nothing arrives inside the call: a handler that reads the list again meanwhile is safe.
    EXPECT_TRUE(game.Seen.empty());
    // The list itself changes within the request; only the notification waits for the pump.
    EXPECT_EQ(ime.CandidateList()->PageStart, 18u);
    EXPECT_EQ(Win32PumpMessages(), 1);
    ASSERT_EQ(game.Seen.size(), 1u);
    EXPECT_EQ(game.Seen[0].WParam, (WPARAM)IMN_CHANGECANDIDATE);
    EXPECT_FALSE(ImmNotifyIME(himc, NI_SETCANDIDATE_PAGESTART, 0, 25));  // beyond the list

    ASSERT_TRUE(ImmNotifyIME(himc, NI_CLOSECANDIDATE, 0, 0));
    Win32PumpMessages();
    EXPECT_EQ(game.Seen.back().WParam, (WPARAM)IMN_CLOSECANDIDATE);
    EXPECT_EQ(ime.CandidateList(), nullptr);
    ImmReleaseContext(game.Window, himc);

    // The driver records refused requests too, such as the page start 25, and keeps them in call
    // order. The context handle serves only as a value to compare, so its release above does not
    // matter.
    const std::vector<FImeNotifyCall> calls = {{himc, NI_SETCANDIDATE_PAGESTART, 0, 18},
                                               {himc, NI_SETCANDIDATE_PAGESTART, 0, 25},
                                               {himc, NI_CLOSECANDIDATE, 0, 0}};
    EXPECT_EQ(ime.NotifyCalls(), calls);
}

TEST_F(Win32Test, CancelRequestEmptiesTheCompositionAndEndsIt) {
    FGameWindowRecorder game;
    FImeDriver ime;
    ime.Compose(u"하");
    game.Seen.clear();
    HIMC himc = ImmGetContext(game.Window);
    EXPECT_TRUE(ImmNotifyIME(himc, NI_COMPOSITIONSTR, CPS_CANCEL, 0));
    Win32PumpMessages();
    // A cancel shows itself as a composition message without any flags, followed by the end
    // message.
    ASSERT_EQ(game.Messages(), (std::vector<UINT>{WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}));
    EXPECT_EQ(game.Seen[0].LParam, 0);
    EXPECT_EQ(game.Seen[0].Comp, u"");
    EXPECT_FALSE(ImmNotifyIME(himc, NI_COMPOSITIONSTR, CPS_CANCEL, 0));  // nothing left to cancel
    ImmReleaseContext(game.Window, himc);
}

TEST_F(Win32Test, CompleteRequestTurnsTheCompositionIntoTheResult) {
    FGameWindowRecorder game;
    FImeDriver ime;
    ime.Compose(u"하");
    game.Seen.clear();
    HIMC himc = ImmGetContext(game.Window);
    EXPECT_TRUE(ImmNotifyIME(himc, NI_COMPOSITIONSTR, CPS_COMPLETE, 0));
    // The context is released before the messages are pumped; the queued completion does not
    // depend on the caller still holding it.
    ImmReleaseContext(game.Window, himc);
    Win32PumpMessages();
    // The end message precedes the characters, so a window that handles both the result string and
    // WM_CHAR would see the syllable twice.
    ASSERT_EQ(game.Messages(), (std::vector<UINT>{WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION, WM_IME_CHAR, WM_CHAR}));
    EXPECT_EQ(game.Seen[0].LParam, (LPARAM)GCS_RESULTSTR);
    EXPECT_EQ(game.Seen[0].Result, u"하");
}

} // namespace
