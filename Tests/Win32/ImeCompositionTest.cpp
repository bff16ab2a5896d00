/*
 * Plays compositions through a simulated input method and checks the messages, flags and buffers
 * the game window sees for them. The recorder stores with each message the composition text,
 * result, attributes and cursor that could be read while it was handled, so the tests compare the
 * state at that moment and not the final one. The driver's calls deliver their messages before
 * they return, and they report failure when there is nothing to cancel or no context is attached.
 * Two tests also read the buffers directly with ImmGetCompositionStringW.
 */
#include "Win32TestFixture.h"

namespace {

// The flags of a composition update without clause data; a composition that has clauses adds
// GCS_COMPCLAUSE to them.
const DWORD KoreanComposing = GCS_COMPSTR | GCS_COMPATTR | GCS_CURSORPOS;

// Only the first Compose opens the composition, so two updates and one result give one start,
// three composition messages and one end. The two character messages follow the end.
TEST_F(Win32Test, KoreanSyllableArrivesAsTheSystemsMessageSequence) {
    FGameWindowRecorder game;
    FImeDriver ime;
    ASSERT_TRUE(ime.Compose(u"ㅎ"));
    ASSERT_TRUE(ime.Compose(u"하"));
    ASSERT_TRUE(ime.Result(u"한"));

    const std::vector<UINT> expected = {WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_COMPOSITION,
                                        WM_IME_COMPOSITION,      WM_IME_ENDCOMPOSITION, WM_IME_CHAR, WM_CHAR};
    ASSERT_EQ(game.Messages(), expected);
    const auto& s = game.Seen;
    EXPECT_EQ(s[0].Comp, u"");
    // Each composition message finds its buffers already filled.
    EXPECT_EQ(s[1].WParam, (WPARAM)u'ㅎ');
    EXPECT_EQ(s[1].LParam, (LPARAM)KoreanComposing);
    EXPECT_EQ(s[1].Comp, u"ㅎ");
    // Attributes hold one byte per character, and the cursor is a character position: 1 is behind
    // the single character.
    EXPECT_EQ(s[1].Attributes, std::vector<BYTE>{ATTR_INPUT});
    EXPECT_EQ(s[1].Cursor, 1);
    EXPECT_EQ(s[2].WParam, (WPARAM)u'하');
    EXPECT_EQ(s[2].Comp, u"하");
    EXPECT_EQ(s[2].Result, u"");
    // The result replaces the composition.
    EXPECT_EQ(s[3].WParam, (WPARAM)u'한');
    EXPECT_EQ(s[3].LParam, (LPARAM)GCS_RESULTSTR);
    EXPECT_EQ(s[3].Result, u"한");
    EXPECT_EQ(s[3].Comp, u"");
    EXPECT_TRUE(s[3].Attributes.empty());
    // What the window left to the system comes back as characters.
    EXPECT_EQ(s[5].WParam, (WPARAM)u'한');
    EXPECT_EQ(s[6].WParam, (WPARAM)u'한');
    EXPECT_EQ(ime.OutstandingContexts(), 0);
}

TEST_F(Win32Test, NextSyllableStartsInTheMessageThatFinishesThePrevious) {
    FGameWindowRecorder game;
    FImeDriver ime;
    ime.Compose(u"한");
    FImeComposition next;
    next.Text = u"ㄱ";
    ASSERT_TRUE(ime.ResultAndCompose(u"한", next));
    // No end or start message separates the two syllables: the second composition goes on in the
    // message that delivers the first result.
    ASSERT_EQ(game.Seen.size(), 5u);  // start, compose, result+compose, IME char, char
    const FSeenMessage& both = game.Seen[2];
    EXPECT_EQ(both.LParam, (LPARAM)(GCS_RESULTSTR | KoreanComposing));
    // With both kinds of data in one message, WPARAM carries the new composition's character, not
    // the result's.
    EXPECT_EQ(both.WParam, (WPARAM)u'ㄱ');
    EXPECT_EQ(both.Result, u"한");
    EXPECT_EQ(both.Comp, u"ㄱ");
    EXPECT_EQ(game.Seen[3].Msg, (UINT)WM_IME_CHAR);
    EXPECT_EQ(game.Seen[4].Msg, (UINT)WM_CHAR);
}

TEST_F(Win32Test, CancelledCompositionEmptiesEveryBuffer) {
    FGameWindowRecorder game;
    FImeDriver ime;
    ime.Compose(u"하");
    ASSERT_TRUE(ime.Cancel());
    // Compose accounts for the first two messages, Cancel for the update at index 2 and the end at
    // index 3.
    ASSERT_EQ(game.Seen.size(), 4u);
    EXPECT_EQ(game.Seen[2].Msg, (UINT)WM_IME_COMPOSITION);
    EXPECT_EQ(game.Seen[2].WParam, 0u);
    EXPECT_EQ(game.Seen[2].LParam, 0);
    EXPECT_EQ(game.Seen[2].Comp, u"");
    EXPECT_EQ(game.Seen[3].Msg, (UINT)WM_IME_ENDCOMPOSITION);
    EXPECT_FALSE(ime.Cancel());  // nothing open any more
}

TEST_F(Win32Test, ConvertedJapaneseClauseReportsAttributesAndClauses) {
    FGameWindowRecorder game;
    FImeDriver ime;
    FImeComposition c;
    c.Text = u"漢字かな";
    c.Attributes = {ATTR_TARGET_CONVERTED, ATTR_TARGET_CONVERTED, ATTR_CONVERTED, ATTR_CONVERTED};
    // Clause values are character boundaries, with the text length as the last: 0 to 2 is 漢字 and 2
    // to 4 is かな. Two clauses therefore need three values.
    c.Clauses = {0, 2, 4};
    c.Cursor = 2;
    ime.Compose(c);
    ASSERT_EQ(game.Seen.size(), 2u);
    EXPECT_EQ(game.Seen[1].LParam, (LPARAM)(KoreanComposing | GCS_COMPCLAUSE));
    EXPECT_EQ(game.Seen[1].Attributes, (std::vector<BYTE>{1, 1, 2, 2}));
    EXPECT_EQ(game.Seen[1].Cursor, 2);
    HIMC himc = ImmGetContext(game.Window);
    DWORD clauses[8] = {};
    // The answer is in bytes and counts only what exists: three DWORDs make 12, although the
    // buffer has room for eight.
    EXPECT_EQ(ImmGetCompositionStringW(himc, GCS_COMPCLAUSE, clauses, sizeof(clauses)), 12);
    EXPECT_EQ(clauses[1], 2u);
    EXPECT_EQ(clauses[2], 4u);
    ImmReleaseContext(game.Window, himc);
}

TEST_F(Win32Test, CompositionReadsAreCutToTheCallersBuffer) {
    FImeDriver ime;
    ime.Compose(u"가나다라");
    HIMC himc = ImmGetContext(ime.Window());
    // Without a buffer the call answers the size needed in bytes, without a terminating zero: four
    // characters of two bytes are 8.
    EXPECT_EQ(ImmGetCompositionStringW(himc, GCS_COMPSTR, nullptr, 0), 8);
    TCHAR buf[4] = {u'#', u'#', u'#', u'#'};
    // The buffer length is in bytes as well, so 4 admits two characters. No zero is added behind
    // them, which is why buf[2] keeps its filler; a caller must terminate the text itself.
    EXPECT_EQ(ImmGetCompositionStringW(himc, GCS_COMPSTR, buf, 4), 4);
    EXPECT_EQ(buf[0], u'가');
    EXPECT_EQ(buf[1], u'나');
    EXPECT_EQ(buf[2], u'#');
    // An index that names no composition data and a handle that is no context both give the
    // negative error code, so the result must be checked before it is used as a length.
    EXPECT_EQ(ImmGetCompositionStringW(himc, 0x40000, buf, 4), IMM_ERROR_GENERAL);
    EXPECT_EQ(ImmGetCompositionStringW((HIMC)(UPTRINT)0x1234, GCS_COMPSTR, buf, 4), IMM_ERROR_GENERAL);
    ImmReleaseContext(ime.Window(), himc);
}

TEST_F(Win32Test, DetachedInputMethodSendsNothing) {
    FGameWindowRecorder game;
    FImeDriver ime;
    HIMC kept = ImmGetContext(game.Window);
    ImmReleaseContext(game.Window, kept);
    // Associating returns the context that was attached before. The caller has to keep it, as it
    // is needed to attach the input method again.
    EXPECT_EQ(ImmAssociateContext(game.Window, nullptr), kept);
    EXPECT_EQ(ImmGetContext(game.Window), nullptr);
    EXPECT_FALSE(ime.Compose(u"ㅎ"));
    EXPECT_TRUE(game.Seen.empty());
    EXPECT_EQ(ImmAssociateContext(game.Window, kept), nullptr);
    EXPECT_TRUE(ime.Compose(u"ㅎ"));
    // The refused attempt left nothing behind: this composition begins with its own start message
    // and first update.
    EXPECT_EQ(game.Seen.size(), 2u);
}

} // namespace
