// Layout of whole pages without a window: the runs a page draws and the links and controls it
// registers, compared exactly (text 6 pixels a character, 12 a line; the viewer's width 300
// leaves 284 for the page).
#include "HtmlCoreFixture.h"

#include "KtHtmlTable.h"
#include "KtHtmlTagInfo.h"

namespace {

// Checks the layout against literal lines: a page text goes into LaidOutPage, and the runs, the
// host's calls and the root's height come back. PageCase rows serve the tests of whole pages and
// of tables, and a row's name is streamed into its checks so that a failure tells which page it
// was. The later tests read widths from the frame tree, call the tag value functions directly and
// count the runs of a page with huge numbers. The compared lists are ordered, so a change in
// drawing or registering order fails too.
struct PageCase {
    const char* Name;
    const TCHAR* Page;
    std::vector<std::string> Runs;
    std::vector<std::string> Registered;
    // -1 stands for a page without a root frame, which is not the same as a root of height 0, as
    // the image without a width gives.
    INT MaxHeight;
};

// Both pieces begin and end with a space because TextRun joins them straight between the width and
// the quoted text.
constexpr const char* Plain = " font=0 FFDCDCDC link=0/FF6699FF ";
constexpr const char* Link = " font=0 FF6699FF link=1/FF6699FF ";

// The first pair in at is the place inside the frame, the second the frame's origin. With
// "(12,0)+(0,0)", 284, Link and "Talk" the line is: text (12,0)+(0,0) w=284 font=0 FF6699FF
// link=1/FF6699FF "Talk". A ranges text brings its own leading space.
std::string TextRun(const char* at, INT wrap, const char* colours, const char* text, const char* ranges = "") {
    return std::string("text ") + at + " w=" + std::to_string(wrap) + colours + "\"" + text + "\"" + ranges;
}

}  // namespace

// Spaces beside an anchor or a bold tag are lost: "Hi " puts the link at 12, not 18, and one
// <b>two</b> becomes onetwo. FONT keeps them, and its colour becomes a range of character
// positions with both ends included, so 2-4 covers red in "a red b".
TEST(HtmlLayout, PagesBecomePositionedRuns) {
    // A single line of text takes 18, the 12 of the characters and 6 more. BR1 moves down by 18
    // and BR by 27, so a, b and c stand at 0, 18 and 45 and the page ends at 63. The title is 30
    // wide and starts at (284 - 30) / 2 = 127. The 49 characters need 294, so they take two lines,
    // 2 x 12 + 6 = 30, yet stay one run. The edit at 16 is 21 high, which puts the combo box at
    // 37.
    const PageCase cases[] = {
        {"one text", u"<html><body>Hello</body></html>", {TextRun("(0,0)+(0,0)", 284, Plain, "Hello")}, {}, 18},
        {"an action link between texts",
         u"<html>Hi <a action=\"bypass -h npc_1_talk\" msg=\"1234;Dragon\">Talk</a> now</html>",
         {TextRun("(0,0)+(0,0)", 284, Plain, "Hi"), TextRun("(12,0)+(0,0)", 284, Link, "Talk"),
          TextRun("(36,0)+(0,0)", 284, Plain, "now")},
         {"action 12,0 ls=0 vo=0 24x18 wrap=284 end=36 frame=0,0 \"bypass -h npc_1_talk\" \"1234;Dragon\""},
         18},
        {"page and command links", u"<html><a link=\"b.htm\">Next</a><br><a cmd=\"/sit\">Sit</a></html>",
         {TextRun("(0,0)+(0,0)", 284, Link, "Next"), TextRun("(0,27)+(0,0)", 284, Link, "Sit")},
         {"linker 0,0 ls=0 vo=0 24x18 wrap=284 end=24 frame=0,0 \"b.htm\" \"\"",
          "linker 0,27 ls=0 vo=0 18x18 wrap=284 end=18 frame=0,0 \"\" \"/sit\""},
         45},
        {"a centred line", u"<html><center>Title</center><br>Body</html>",
         {TextRun("(127,0)+(0,0)", 284, Plain, "Title"), TextRun("(0,27)+(0,0)", 284, Plain, "Body")}, {}, 45},
        {"FONT colours inside one joined run", u"<html>a <font color=\"ff0000\">red</font> b</html>",
         {TextRun("(0,0)+(0,0)", 284, Plain, "a red b", " [2-4:FFFF0000]")}, {}, 18},
        {"a bold tag does not split a run", u"<html>one <b>two</b></html>",
         {TextRun("(0,0)+(0,0)", 284, Plain, "onetwo")}, {}, 18},
        {"line breaks with and without a gap", u"<html>a<br1>b<br>c</html>",
         {TextRun("(0,0)+(0,0)", 284, Plain, "a"), TextRun("(0,18)+(0,0)", 284, Plain, "b"),
          TextRun("(0,45)+(0,0)", 284, Plain, "c")},
         {}, 63},
        {"an image and the text below it", u"<html><img src=\"Sample.Npc\" width=32 height=32>After</html>",
         {"image (0,0)+(0,0) 32x32 texture", TextRun("(0,32)+(0,0)", 284, Plain, "After")},
         {"image Sample.Npc"}, 50},
        {"an image without a width", u"<html><img src=\"x\"></html>", {"image (0,0)+(0,0) 0x0 texture"}, {"image x"}, 0},
        {"form controls", u"<html><button value=\"OK\" action=\"bypass x\"><edit var=\"name\" width=100 length=16 "
                          u"type=password><combobox var=\"c\" list=\"x;;y;\" sel=\"y\"><multiedit var=\"m\"></html>",
         {},
         {"button 0,0 10x10 Default.BlackTexture Default.WhiteTexture \"bypass x\" \"OK\"",
          "edit 0,16 100x21 name type=2 \"\" length=16", "combobox 0,37 30x21 c \"x;;y;\" \"y\"",
          "multiedit 0,58 50x46 m"},
         104},
        {"a long text wraps at the width", u"<html>0123456789012345678901234567890123456789012345678</html>",
         {TextRun("(0,0)+(0,0)", 284, Plain, "0123456789012345678901234567890123456789012345678")}, {}, 30},
        {"no HTML tag, no page", u"<body>text</body>", {}, {}, -1},
    };
    for (const PageCase& c : cases) {
        LaidOutPage page(c.Page, 284);
        EXPECT_EQ(page.RunLines(), c.Runs) << c.Name;
        EXPECT_EQ(page.Host.Calls, c.Registered) << c.Name;
        // Root is null for the page without an HTML tag, so the height is read only when there is
        // a root.
        EXPECT_EQ(page.Root ? page.Root->GetMaxHeight() : -1, c.MaxHeight) << c.Name;
    }
}

// A run's position is relative to its frame, while a registered link has the frame's origin added
// in: Go is drawn at (0,0)+(3,3) and registered at 3,3 with frame=3,3.
TEST(HtmlLayout, TablesPlaceTheirCells) {
    // B and C take 27 + 18 = 45, so A, 18 high, starts at (45 - 18) / 2 = 13, the half dropped. A
    // rectangle is four line runs, in the order top, right, bottom, left, and a cell's rectangle
    // comes before its text.
    const PageCase cases[] = {
        {"a bordered table with a width",
         u"<html><table border=1 width=200><tr><td>A</td><td>BB</td></tr></table></html>",
         {"line (0,0)-(120,0)+(0,0) FFDCDCDC", "line (120,0)-(120,21)+(0,0) FFDCDCDC",
          "line (0,21)-(120,21)+(0,0) FFDCDCDC", "line (0,0)-(0,21)+(0,0) FFDCDCDC",
          "line (3,3)-(41,3)+(0,0) FFDCDCDC", "line (41,3)-(41,18)+(0,0) FFDCDCDC",
          "line (3,18)-(41,18)+(0,0) FFDCDCDC", "line (3,3)-(3,18)+(0,0) FFDCDCDC",
          TextRun("(0,0)+(5,5)", 35, Plain, "A"),
          "line (44,3)-(117,3)+(0,0) FFDCDCDC", "line (117,3)-(117,18)+(0,0) FFDCDCDC",
          "line (44,18)-(117,18)+(0,0) FFDCDCDC", "line (44,3)-(44,18)+(0,0) FFDCDCDC",
          TextRun("(0,0)+(46,5)", 70, Plain, "BB")},
         {}, 22},
        {"a short cell is centred beside a tall one", u"<html><table><tr><td>A</td><td>B<br>C</td></tr></table></html>",
         {TextRun("(0,13)+(3,3)", 6, Plain, "A"), TextRun("(0,0)+(13,3)", 6, Plain, "B"),
          TextRun("(0,27)+(13,3)", 6, Plain, "C")},
         {}, 45},
        {"a taller table stretches its rows", u"<html><table height=100><tr><td>A</td></tr><tr><td>B</td></tr></table></html>",
         {TextRun("(0,16)+(3,3)", 6, Plain, "A"), TextRun("(0,16)+(3,52)", 6, Plain, "B")}, {}, 100},
        {"a background colour", u"<html><table bgcolor=\"102030\"><tr><td>A</td></tr></table></html>",
         {"fill (0,0)+(0,0) 12x18 FF102030", TextRun("(0,0)+(3,3)", 6, Plain, "A")}, {}, 18},
        {"a link in a cell", u"<html><table><tr><td><a link=\"x.htm\">Go</a></td></tr></table></html>",
         {TextRun("(0,0)+(3,3)", 12, Link, "Go")},
         {"linker 3,3 ls=0 vo=0 12x18 wrap=12 end=12 frame=3,3 \"x.htm\" \"\""}, 18},
    };
    for (const PageCase& c : cases) {
        LaidOutPage page(c.Page, 284);
        EXPECT_EQ(page.RunLines(), c.Runs) << c.Name;
        EXPECT_EQ(page.Host.Calls, c.Registered) << c.Name;
        EXPECT_EQ(page.Root ? page.Root->GetMaxHeight() : -1, c.MaxHeight) << c.Name;
    }
}

// The first width is 50% of 300. The 52 characters need 312 and are held to 300. A value of 0
// marks a table that names no width and fits.
TEST(HtmlLayout, TableWidths) {
    // A percentage of the frame, the available width for a table that would not fit, and a
    // width of its own.
    const struct {
        const TCHAR* Table;
        INT FrameWidth;
        INT WidthValue;
    } cases[] = {
        {u"<table width=50%><tr><td>A</td></tr></table>", 300, 150},
        {u"<table><tr><td>0123456789012345678901234567890123456789012345678901</td></tr></table>", 300, 300},
        {u"<table width=120><tr><td>A</td></tr></table>", 300, 120},
        {u"<table><tr><td>A</td></tr></table>", 300, 0},
    };
    for (const auto& c : cases) {
        // The joined text is a temporary that lives until the constructor returns, so the page
        // text can be read only while the page is being laid out.
        LaidOutPage page((FString(u"<html>") + c.Table + u"</html>").Std().c_str(), c.FrameWidth);
        ASSERT_TRUE(page.Root);
        // An ASSERT leaves the test here, because the next line takes the first child and casts it
        // to a table without asking its type.
        ASSERT_EQ(page.Root->GetChildren().size(), 1u);
        const auto* table = static_cast<const KtHtmlTable*>(page.Root->GetChildren()[0]);
        EXPECT_EQ(table->m_nWidthValue, c.WidthValue) << FString(c.Table).ToUtf8();
    }
    // FIXWIDTH replaces the measured width as the cell's preferred width; a plain WIDTH is a
    // lower bound only.
    LaidOutPage fixed(u"<html><table><tr><td fixwidth=40 width=90>A</td><td width=20>BBBBBB</td></tr></table></html>", 300);
    const auto* table = static_cast<const KtHtmlTable*>(fixed.Root->GetChildren()[0]);
    EXPECT_EQ(table->GetRows()[0][0]->m_nWidth, 40);
    // Six characters measure 36, above the lower bound of 20, so the measured width wins.
    EXPECT_EQ(table->GetRows()[0][1]->m_nWidth, 36);
}

TEST(HtmlLayout, UnitValues) {
    // Six digits get a full alpha in front, and LEVEL is a colour by name. Seven digits give
    // white, while a leading # or an empty text gives 0x000000FF.
    const struct {
        const TCHAR* Text;
        DWORD Color;
    } colours[] = {{u"ff0000", 0xFFFF0000u}, {u"LEVEL", 0xFFFFCC00u}, {u"#ff0000", 0x000000FFu},
                   {u"FFFFFF", 0xFFFFFFFFu}, {u"1234567", 0xFFFFFFFFu}, {u"", 0x000000FFu}};
    for (const auto& c : colours) EXPECT_EQ(KtHtmlTagInfo::GetMatchedColor(c.Text), c.Color) << FString(c.Text).ToUtf8();
    // Null gives 0, unlike the empty text above.
    EXPECT_EQ(KtHtmlTagInfo::GetMatchedColor(nullptr), 0u);
    // Names are matched by case, so Password falls back to 0, the type that normal and the unknown
    // id get too.
    const struct {
        const TCHAR* Text;
        INT Type;
    } types[] = {{u"normal", 0}, {u"password", 2}, {u"Password", 0}, {u"number", 3}, {u"date", 4}, {u"time", 5}, {u"id", 0}};
    for (const auto& t : types) EXPECT_EQ(KtHtmlTagInfo::GetEditBoxType(t.Text), t.Type);
}

TEST(HtmlLayout, HugeAttributeNumbersStayBounded) {
    LaidOutPage page(u"<html><table border=99999999 width=2000000000% height=2000000000 cellpadding=2000000000>"
                     u"<tr><td width=2000000000%>A</td></tr></table></html>",
                     284);
    ASSERT_TRUE(page.Root);
    // 255 nested rectangles at most for the table and for its cell, four lines each, and the text.
    EXPECT_EQ(page.Layout.GetRuns().size(), 2u * 255 * 4 + 1);
}
