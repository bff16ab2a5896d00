/*
 * Checks two ways of reading text. The free functions work on a caller's stream: Parse and
 * ParseUBOOL look for a key anywhere and leave the output alone if it is missing, while
 * ParseCommand and ParseToken move the caller's pointer past what they took. FParser instead
 * remembers its place in a line: the separators are set first, SetString answers the first token,
 * and GetNextToken and GetRemainStr go on from there. Most tests are tables of input and expected
 * answer.
 */
#include "KWindowTestEnv.h"

namespace {

class ParseValues : public KWindowTest {};

TEST_F(ParseValues, NumbersAfterTheKeyAnywhereInTheText) {
    struct Case {
        const TCHAR* stream;
        const TCHAR* match;
        UBOOL found;
        INT value;
    };
    // Each value starts at 99, so 99 in a row means that the output was not touched. A key with
    // nothing after it is still found and gives 0, digits end at the first other character (7abc
    // gives 7), and the key matches in either case.
    const Case cases[] = {
        {u"UseShortcutItem Num=5", u"Num=", 1, 5},
        {u"UseShortcutItem num=-12 nParam1=3", u"NUM=", 1, -12},
        {u"A nParam1=3 nParam2=40", u"nParam2=", 1, 40},
        {u"Num=7abc", u"Num=", 1, 7},
        {u"Num=", u"Num=", 1, 0},
        {u"UseShortcutItem", u"Num=", 0, 99},
        {u"", u"Num=", 0, 99},
        {nullptr, u"Num=", 0, 99},
        {u"Num=1", u"", 0, 99},
        {u"Num=1", nullptr, 0, 99},
    };
    for (const Case& c : cases) {
        INT v = 99;
        EXPECT_EQ(Parse(c.stream, c.match, v), c.found) << (c.stream ? appToUtf8(c.stream) : "(null)");
        EXPECT_EQ(v, c.value) << (c.stream ? appToUtf8(c.stream) : "(null)");
    }
    // 4294967295 is the largest 32-bit unsigned value and does not fit a signed INT, so the DWORD
    // form needs an unsigned conversion.
    DWORD d = 0;
    EXPECT_TRUE(Parse(u"Color=4294967295", u"Color=", d));
    EXPECT_EQ(d, 4294967295u);
    BYTE b = 0;
    EXPECT_TRUE(Parse(u"Alpha=200", u"Alpha=", b));
    EXPECT_EQ(b, 200);
    SWORD w = 0;
    EXPECT_TRUE(Parse(u"W=-300", u"W=", w));
    EXPECT_EQ(w, -300);
    FLOAT f = 0;
    EXPECT_TRUE(Parse(u"SetCamera SPEED=2.5", u"SPEED=", f));
    EXPECT_FLOAT_EQ(f, 2.5f);
}

TEST_F(ParseValues, TextValuesEndAtASeparatorOrTheClosingQuote) {
    struct Case {
        const TCHAR* stream;
        const TCHAR* value;
    };
    // A space, comma, tab or carriage return ends a bare value. Quotes let a value hold spaces,
    // and a missing closing quote lets it run to the end of the text.
    const Case cases[] = {
        {u"ShowMainWindow Tab=Skill", u"Skill"},
        {u"ShowMainWindow Tab=Skill Num=1", u"Skill"},
        {u"Tab=a,b", u"a"},
        {u"Tab=a\tb", u"a"},
        {u"Tab=a\r\nb", u"a"},
        {u"Tab=\"two words\" Num=1", u"two words"},
        {u"Tab=\"unclosed", u"unclosed"},
        {u"Tab=", u""},
    };
    for (const Case& c : cases) {
        // The start text tells an empty value, which overwrites it, from a missing key, which
        // leaves it alone.
        FString s(u"unchanged");
        EXPECT_TRUE(Parse(c.stream, u"Tab=", s));
        EXPECT_TRUE(s.Equals(c.value)) << appToUtf8(c.stream) << " -> " << s.ToUtf8();
    }
    FString s(u"unchanged");
    EXPECT_FALSE(Parse(u"ShowMainWindow", u"Tab=", s));
    EXPECT_TRUE(s.Equals(u"unchanged"));

    FName n;
    EXPECT_TRUE(Parse(u"State=GamingState", u"State=", n));
    EXPECT_TRUE(n.ToString().Equals(u"GamingState"));

    // A buffer gets at most max-1 characters and is always terminated.
    TCHAR buf[5];
    // The array is one longer than the size passed below, so a write past that size would change
    // the last '#'.
    for (auto& c : buf) c = u'#';
    EXPECT_TRUE(Parse(u"Tab=Inventory", u"Tab=", buf, 4));
    EXPECT_EQ(std::u16string(buf), u"Inv");
    EXPECT_EQ(buf[4], u'#');
    // A size of 0 has no room even for the terminator, so the call fails although the key is
    // there.
    EXPECT_FALSE(Parse(u"Tab=Inventory", u"Tab=", buf, 0));
}

TEST_F(ParseValues, SwitchValues) {
    struct Case {
        const TCHAR* stream;
        UBOOL value;
    };
    // The return value only says that the key was found. A word that is not a known yes, such as
    // "maybe", still answers true and sets the value to 0.
    const Case cases[] = {{u"On=1", 1},    {u"On=True", 1}, {u"On=on", 1}, {u"On=YES", 1},
                          {u"On=0", 0},    {u"On=False", 0}, {u"On=off", 0}, {u"On=maybe", 0}};
    for (const Case& c : cases) {
        UBOOL v = 7;
        EXPECT_TRUE(ParseUBOOL(c.stream, u"On=", v));
        EXPECT_EQ(v, c.value) << appToUtf8(c.stream);
    }
    UBOOL v = 7;
    EXPECT_FALSE(ParseUBOOL(u"Off", u"On=", v));
    EXPECT_EQ(v, 7u);
}

TEST_F(ParseValues, CommandMatchesAWholeKeywordAtTheStart) {
    struct Case {
        const TCHAR* text;
        const TCHAR* keyword;
        UBOOL matched;
        const TCHAR* rest;  // the stream afterwards
    };
    // A letter, digit or underscore right after the keyword makes it a longer word, so "re3" is
    // not "re", but a dot ends it. A match skips blanks before and after the keyword; a mismatch
    // leaves the stream where it was.
    const Case cases[] = {
        {u"ReloadUI", u"ReloadUI", 1, u""},
        {u"reloadui", u"ReloadUI", 1, u""},
        {u"SetState  GamingState", u"SetState", 1, u"GamingState"},
        {u"  re 3", u"re", 1, u"3"},
        {u"re", u"re", 1, u""},
        {u"reload", u"re", 0, u"reload"},
        {u"re3", u"re", 0, u"re3"},
        {u"re_x", u"re", 0, u"re_x"},
        {u"re.x", u"re", 1, u".x"},
        {u"BYPASS -h npc_1", u"BYPASS", 1, u"-h npc_1"},
        {u"bypass", u"BYPASSX", 0, u"bypass"},
        {u"x ReloadUI", u"ReloadUI", 0, u"x ReloadUI"},
        {u"", u"re", 0, u""},
    };
    for (const Case& c : cases) {
        // ParseCommand moves the pointer it is given, so it works on a copy and the table's text
        // stays usable for the failure message.
        const TCHAR* stream = c.text;
        EXPECT_EQ(ParseCommand(&stream, c.keyword), c.matched) << appToUtf8(c.text);
        EXPECT_EQ(std::u16string(stream), std::u16string(c.rest)) << appToUtf8(c.text);
    }
    const TCHAR* null = nullptr;
    EXPECT_FALSE(ParseCommand(&null, u"re"));
    EXPECT_FALSE(ParseCommand(nullptr, u"re"));
}

TEST_F(ParseValues, TokensInTurnQuotedAndCut) {
    // The last token reads "q\"x" in the stream. With the escape flag set, the backslash-quote
    // pair becomes a plain quote, giving q"x.
    const TCHAR* stream = u"  -h  npc_1\t$name \"a b\" \"q\\\"x\"";
    FString t;
    TArray<FString> tokens;
    while (ParseToken(stream, t, 1)) tokens.AddItem(t);
    ASSERT_EQ(tokens.Num(), 5);
    const TCHAR* expected[] = {u"-h", u"npc_1", u"$name", u"a b", u"q\"x"};
    for (INT i = 0; i < 5; ++i) EXPECT_TRUE(tokens[i].Equals(expected[i])) << tokens[i].ToUtf8();

    // Without escapes the backslash is kept and the quote ends the token.
    const TCHAR* plain = u"\"q\\\"x\"";
    EXPECT_TRUE(ParseToken(plain, t, 0));
    EXPECT_TRUE(t.Equals(u"q\\"));

    // A token longer than the buffer is cut; the rest of it is skipped.
    FString longText = FString(300, u'x') + u" next";
    const TCHAR* s = *longText;
    TCHAR buf[256];
    EXPECT_TRUE(ParseToken(s, buf, 256, 0));
    // Of the 300 characters, 255 and the terminator fill the buffer, and the other 45 are dropped,
    // so the next call starts at "next" and not inside the long token.
    EXPECT_EQ(std::u16string(buf), std::u16string(255, u'x'));
    EXPECT_TRUE(ParseToken(s, buf, 256, 0));
    EXPECT_EQ(std::u16string(buf), u"next");
    EXPECT_FALSE(ParseToken(s, buf, 256, 0));
    // A failed read leaves an empty string in the buffer, not the token of the call before.
    EXPECT_EQ(buf[0], 0);
    const TCHAR* blanks = u"   ";
    EXPECT_TRUE(ParseToken(blanks, 0).IsEmpty());
}

class LineParser : public KWindowTest {};

TEST_F(LineParser, SplitsAtEachSeparator) {
    FParser p;
    p.SetSperator(u", \t");
    TArray<FString> tokens;
    // The comma and the space after "a" make a single gap: a run of separators yields no empty
    // token.
    for (TCHAR* t = p.SetString(u"a, b\tc"); t; t = p.GetNextToken()) tokens.AddItem(t);
    ASSERT_EQ(tokens.Num(), 3);
    EXPECT_TRUE(tokens[0].Equals(u"a"));
    EXPECT_TRUE(tokens[1].Equals(u"b"));
    EXPECT_TRUE(tokens[2].Equals(u"c"));
    EXPECT_EQ(p.GetNextToken(), nullptr);
}

TEST_F(LineParser, RestOfLineAndChatPrefix) {
    FParser p;
    p.SetSperator(u" ,\t\n");
    TCHAR* first = p.SetString(u"/invite  Bob, the  second");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::u16string(first), u"/invite");
    // The remainder starts at the next token but keeps its inner text as written, both the comma
    // and the double space.
    EXPECT_EQ(std::u16string(p.GetRemainStr()), u"Bob, the  second");
    EXPECT_EQ(std::u16string(p.GetRemainStr()), u"Bob, the  second");  // does not move
    EXPECT_EQ(std::u16string(p.GetNextToken()), u"Bob");
    // The comma after Bob ended that token and is skipped with the blank, so the remainder begins
    // at "the".
    EXPECT_EQ(std::u16string(p.GetRemainStr()), u"the  second");
    EXPECT_EQ(std::u16string(p.GetNextToken()), u"the");
    EXPECT_EQ(std::u16string(p.GetNextToken()), u"second");
    EXPECT_EQ(p.GetRemainStr(), nullptr);
    EXPECT_EQ(p.GetNextToken(), nullptr);

    EXPECT_EQ(p.SetString(nullptr), nullptr);
    EXPECT_EQ(p.GetNextToken(), nullptr);
    EXPECT_EQ(p.GetRemainStr(), nullptr);
    // A line of separators alone has no first token, so it answers null as a null line does.
    EXPECT_EQ(p.SetString(u" ,, "), nullptr);
    // A '$' at the start of the line is dropped and the '%' after it stays; a '$' inside a token
    // is kept.
    EXPECT_EQ(std::u16string(p.SetString(u"$%target hi")), u"%target");
    EXPECT_EQ(std::u16string(p.SetString(u"a$b")), u"a$b");

    // The rest of a line can be parsed again as a line of its own.
    p.SetString(u"/macro one two");
    // The argument is a pointer the same parser handed out, so SetString must not disturb that
    // text before it has read it.
    EXPECT_EQ(std::u16string(p.SetString(p.GetRemainStr())), u"one");
    EXPECT_EQ(std::u16string(p.GetNextToken()), u"two");
    EXPECT_EQ(p.GetNextToken(), nullptr);
}

TEST_F(LineParser, LongTokensAreCutToTheStorage) {
    FParser p;
    p.SetSperator(u" ");
    FString line = FString(FParser::TOKEN_SIZE + 50, u'y') + u" z";
    TCHAR* t = p.SetString(*line);
    ASSERT_NE(t, nullptr);
    // One place goes to the terminator. The 51 characters that do not fit are dropped and do not
    // come back as a token of their own.
    EXPECT_EQ(appStrlen(t), FParser::TOKEN_SIZE - 1);
    EXPECT_EQ(std::u16string(p.GetNextToken()), u"z");
}

}  // namespace
