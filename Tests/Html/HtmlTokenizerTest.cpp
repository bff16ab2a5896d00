// The tag table and the tokenizer: pages in, element lists out, compared element by element.
#include "HtmlCoreFixture.h"
#include "KWindowTestEnv.h"

#include <map>

namespace {

// Pages go through Tokenize, which runs a ListParser and flattens its element list with
// DumpElements, so a whole page can be compared as strings. In "20+ 1=ff0000" the number tells the
// kind of element, + or - a start or an end, and the rest is attribute number and value; text
// stands in quotes. The numbers are those the tag table test checks on Dtdef. Macro tests pass a
// NameTable as the source of names, while the tests of the page limit and of page files build on
// KWindowTest for its log and game files.
struct TokenCase {
    const char* Name;
    const TCHAR* Page;
    std::vector<std::string> Elements;
};

class NameTable : public HtmlNameSource {
public:
    // A missing name returns false and leaves the output untouched; what the page then shows is
    // the parser's choice, "-" for "&%9;" but nothing for "&$8;".
    bool FindName(EName which, INT number, FString& out) override {
        const auto it = Names.find({which, number});
        if (it == Names.end()) return false;
        out = it->second;
        return true;
    }
    // Item 58 is named like its own macro, so a decoder that read its output again would never
    // finish with it.
    std::map<std::pair<INT, INT>, FString> Names{
        {{NAME_SystemString, 7}, u"Greetings"}, {{NAME_CastleName, 1}, u"Stonewall"},
        {{NAME_CastleText2, 1}, u"East"},       {{NAME_CastleText3, 1}, u"Lord"},
        {{NAME_NpcName, 30}, u"Miller Orin"},   {{NAME_ItemName, 57}, u"Copper Coin"},
        {{NAME_ItemName, 58}, u"&#58;"},
    };
};

// A null list becomes the single entry "null", which keeps a refused page apart from an empty one,
// whose list has no entries. The caller owns the list that CreateElementList returns, hence the
// unique_ptr.
std::vector<std::string> Tokenize(const TCHAR* page, HtmlNameSource* names = nullptr) {
    ListParser parser(names);
    std::unique_ptr<HtmlElementList> list(parser.CreateElementList(page));
    return list ? DumpElements(*list) : std::vector<std::string>{"null"};
}

}  // namespace

TEST(HtmlTokenizer, TagTableIsSortedAndFindsEveryRowAndAttribute) {
    Dtdef table;
    for (INT row = 0; row < Dtdef::RowCount; ++row) {
        if (row > 0) {
            // Strictly less, so a name that appears twice fails as well as one out of order.
            EXPECT_LT(appStrcmp(Dtdef::Row(row - 1).Name, Dtdef::Row(row).Name), 0) << row;
        }
        EXPECT_EQ(table.FindTag(Dtdef::Row(row).Name), row);
        // Attribute numbers start at 1, so slot 0 is found as 1, and -1 is left to mean not found.
        // A row's list ends at its first null or after MaxAttributes entries.
        for (INT a = 0; a < Dtdef::MaxAttributes && Dtdef::Row(row).Attributes[a]; ++a)
            EXPECT_EQ(table.FindAttribute(row, Dtdef::Row(row).Attributes[a]), a + 1);
    }
    // Names match only as the table spells them. TABLE lists "ALIGN," with its comma, so plain
    // ALIGN gives -1; this is why the page case with align="c" and border=1 keeps only 4=1.
    const struct {
        const TCHAR* Tag;
        const TCHAR* Attribute;
        INT Number;
    } cases[] = {
        {u"TABLE", u"ALIGN,", 1}, {u"TABLE", u"ALIGN", -1},  {u"INPUT", u"CHECKED,", 1}, {u"INPUT", u"CHECKED", -1},
        {u"BODY", u"DEFFON", 2},  {u"OL", u"TYP", 1},        {u"SPIN", u"VALU", 7},      {u"VOLUMN", u"READONL", 5},
        {u"BR", u"CLEAR", -1},    {u"FONT", u"B", 5},        {u"A", u"MSG", 5},          {u"EDIT", u"VAR", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(table.FindAttribute(table.FindTag(c.Tag), c.Attribute), c.Number);
    // The lookup itself is case-sensitive; pages may still write <bR > because the tokenizer deals
    // with case before it asks the table.
    EXPECT_EQ(table.FindTag(u"br"), -1);
    EXPECT_EQ(table.FindTag(u"BLINK"), -1);
    // Row -1 is accepted, so the result of a failed FindTag can be passed straight on.
    EXPECT_EQ(table.FindAttribute(-1, u"ALIGN"), -1);
    EXPECT_EQ(table.GetKind(table.FindTag(u"H7")), 35);
    EXPECT_EQ(table.GetKind(table.FindTag(u"BR1")), 53);
}

TEST(HtmlTokenizer, PagesBecomeElementLists) {
    // Attributes come out in page order under their table numbers: fg, b and color of a FONT tag
    // give 4, 5 and 1. Blanks at the ends of a text are dropped next to most tags but kept next to
    // FONT, where they separate coloured words.
    const TokenCase cases[] = {
        {"bold around text", u"<b>x</b>", {"21+", "1+ \"x\"", "21-"}},
        {"lower case and blanks", u"<bR ><  /  b >", {"16+", "21-"}},
        {"attribute of a tag without attributes", u"<br clear=all>x", {"16+", "1+ \"x\""}},
        {"attribute order kept", u"<font fg=\"1\" b=\"2\" color=\"ff0000\">", {"20+ 4=1 5=2 1=ff0000"}},
        {"misspelt attribute dropped", u"<table align=\"c\" border=1>", {"41+ 4=1"}},
        {"spelling with a comma", u"<table align,=\"c\">", {"41+ 1=c"}},
        {"blanks kept next to FONT", u"a <font color=ff0000> b </font> c",
         {"1+ \"a \"", "20+ 1=ff0000", "1+ \" b \"", "20-", "1+ \" c\""}},
        {"blanks trimmed next to bold", u"a <b> b </b> c", {"1+ \"a\"", "21+", "1+ \"b\"", "21-", "1+ \"c\""}},
        {"TEXTCODE shown as written", u"<textcode>", {"1+ \"<textcode>\""}},
        {"a < that starts no tag is text", u"a <= b", {"1+ \"a\"", "1+ \"<= b\""}},
        {"blanks between < and a name", u"a < b>c", {"1+ \"a\"", "21+", "1+ \"c\""}},
        {"a digit after < starts an unknown tag", u"<1 and 2> c", {"2+ \"<1 and 2>\"", "1+ \"c\""}},
        {"unknown tag up to the next <", u"<blink x<b>", {"2+ \"<blink x\"", "21+"}},
        {"declaration", u"<!DOCTYPE html>x", {"2+ \"<!DOCTYPE html>\"", "1+ \"x\""}},
        {"comment ends at its first >", u"<!-- x > y -->", {"3+ \"<!-- x >\"", "1+ \"y -->\""}},
        {"title text belongs to the title", u"<title>Talk</title><body>Hi",
         {"4+ \"Talk\"", "4-", "45+", "1+ \"Hi\""}},
        {"title end takes the text after it", u"<title>A</title> hidden<b>", {"4+ \"A\"", "4- \"hidden\"", "21+"}},
        {"verbatim block", u"<extend>a<b>c</extend>d", {"5+ \"<extend>a<b>c</extend>\"", "1+ \"d\""}},
        {"verbatim block without end", u"<extend>a<b>", {"5+ \"<extend>a<b>\""}},
        {"line breaks join words", u"ab\r\ncd\nef", {"1+ \"abcdef\""}},
        {"repeated attribute kept twice", u"<a action=one action=two>", {"15+ 1=one 1=two"}},
        {"end tags keep attributes", u"</font color=1>", {"20- 1=1"}},
        {"unterminated quote runs to the end", u"<a action=\"bypass x>y", {"15+ 1=bypass x>y"}},
        {"value without a name dropped", u"<a =x \"y\" link=z>", {"15+ 4=z"}},
        {"attribute without value", u"<a link>", {"15+ 4="}},
        {"entities in attributes kept", u"<a link=\"a&amp;b\">", {"15+ 4=a&amp;b"}},
        {"NUL ends the page", u"ab\0<b>", {"1+ \"ab\""}},
        {"empty page", u"", {}},
        {"only blanks", u"  \r\n ", {}},
    };
    for (const TokenCase& c : cases) EXPECT_EQ(Tokenize(c.Page), c.Elements) << c.Name;
    // A null page gives no list at all, unlike the empty page above, which gives an empty one.
    EXPECT_EQ(Tokenize(nullptr), std::vector<std::string>{"null"});
}

TEST(HtmlTokenizer, EntitiesAndMacrosInTextRuns) {
    NameTable names;
    // The form &#n; serves both characters and item names: 160 and 10 give a blank and a line
    // feed, 57 gives "Copper Coin". A macro whose number is 0 or not a number loses all but its
    // semicolon and ends the decoding, so "&%0;x&%1;" becomes ";x&%1;".
    const struct {
        const TCHAR* Text;
        const char* Translated;
    } cases[] = {
        {u"a&nbsp;b&apos;c&quot;d", "a b'c\"d"},
        // Each decoded once: what an entity gives is not read again.
        {u"&amp;amp;", "&amp;"},
        {u"&amp;lt;", "&lt;"},
        {u"&amp;$7;", "&$7;"},
        {u"&gt;x", "> x"},
        {u"&#160;&#10;", " \n"},
        {u"&copy;", "&copy;"},
        {u"&$7; friend", "Greetings friend"},
        {u"&$8;!", "!"},
        {u"&%1; &^1; &*1;", "Stonewall East Lord"},
        {u"&%9;", "-"},
        {u"&%0;x&%1;", ";x&%1;"},
        {u"&%ab;&%1;", ";&%1;"},
        {u"&% 1;", "Stonewall"},
        {u"&%1", "&%1"},
        {u"&@30; sells &#57;", "Miller Orin sells Copper Coin"},
        {u"&#58;", "&#58;"},
        {u"&#99999999999;", "-"},
        {u"&$7;&%1;", "GreetingsStonewall"},
    };
    for (const auto& c : cases) {
        ListParser parser(&names);
        FString text = c.Text;
        parser.TranslateText(text);
        EXPECT_EQ(text.ToUtf8(), c.Translated) << FString(c.Text).ToUtf8();
    }
    // Only text runs are translated; a macro without names gives "-" or an empty text.
    EXPECT_EQ(Tokenize(u"<title>&amp;</title><a link=\"&amp;\">&amp; &%1;</a>"),
              (std::vector<std::string>{"4+ \"&amp;\"", "4-", "15+ 4=&amp;", "1+ \"& -\"", "15-"}));
    EXPECT_EQ(Tokenize(u"&%1;", &names), std::vector<std::string>{"1+ \"Stonewall\""});
}

// A page of fifty thousand entities and macros decodes in one pass, each once; a page longer
// than the limit is refused with a line.
class HtmlPageLimitTest : public KWindowTest {};

TEST_F(HtmlPageLimitTest, ALongPageDecodesOnceAndAnOverlongOneIsRefused) {
    NameTable names;
    std::u16string page;
    // Each round adds 8 characters, 200000 in all and so below the limit, and decodes to the 10 of
    // "<Greetings".
    for (INT i = 0; i < 25000; ++i) page += u"&lt;&$7;";
    ListParser parser(&names);
    std::unique_ptr<HtmlElementList> list(parser.CreateElementList(page.c_str()));
    ASSERT_NE(list, nullptr);
    // A single element shows that the decoded < characters are not taken for tags.
    ASSERT_EQ(list->Num(), 1);
    const FString& text = (*list)[0]->m_Text;
    EXPECT_EQ(text.Len(), 25000 * 10);
    EXPECT_EQ(text.Left(20).ToUtf8(), "<Greetings<Greetings");
    std::u16string overlong(ListParser::MaxPageLength + 1, u'a');
    Log->ExpectLine(u"HTML page of 262145 characters refused: a page holds at most 262144");
    EXPECT_EQ(parser.CreateElementList(overlong.c_str()), nullptr);
    EXPECT_EQ(Log->Count(u"HTML page of 262145 characters refused"), 1);
    // One character less is exactly the limit, which is still accepted, and by the same parser
    // that has just refused a page.
    overlong.pop_back();
    std::unique_ptr<HtmlElementList> longest(parser.CreateElementList(overlong.c_str()));
    EXPECT_NE(longest, nullptr);
}

class HtmlPageFileTest : public KWindowTest {};

TEST_F(HtmlPageFileTest, ReadsPageFilesAsLittleEndianText) {
    // An odd last byte is no character.
    const std::string page = std::string("\xFF\xFE", 2) + std::string("<\0b\0>\0x\0", 8) + "y";
    // Eleven bytes: the byte order mark, four characters of two bytes and the odd one.
    WriteGameFile("test_html/page.htm", page);
    ListParser parser;
    const TCHAR* text = parser.ReadFile(u"..\\test_html\\page.htm");
    ASSERT_NE(text, nullptr);
    // The byte order mark is not stripped but stays as the first character, three bytes in UTF-8,
    // and so becomes a text run of its own before the tag.
    EXPECT_EQ(FString(text).ToUtf8(), "\xEF\xBB\xBF<b>x");
    EXPECT_EQ(Tokenize(text), (std::vector<std::string>{"1+ \"\xEF\xBB\xBF\"", "21+", "1+ \"x\""}));
    EXPECT_EQ(parser.ReadFile(u"..\\test_html\\missing.htm"), nullptr);
    // After the failed read the parser holds no text, even though an earlier read succeeded.
    EXPECT_EQ(parser.GetText(), nullptr);
}
