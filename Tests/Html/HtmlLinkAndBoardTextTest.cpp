// The texts of anchors and of the board without a window: confirmation questions, page-link
// paths and the board's pieces merged into pages.
#include "KtBBSPieces.h"
#include "KtHtmlLinkText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the link and board functions literal strings and compares the texts they return. Messages
// is handed to MakeLinkConfirmMessage as its lookup of a message by number, and Pieces builds what
// the board takes, a code followed by its parts. The board holds pieces between calls: Take stores
// one and reports when a set is complete, and a merge then turns the set into a page, so the order
// of calls within a test matters.
const TCHAR* Messages(INT id) {
    if (id == 1234) return u"Do you want to face $s1 now? ($s1)";
    if (id == 77) return u"Leave the village?";
    return nullptr;
}

const TCHAR B = 0x0008;

// The flag, not the length of out, decides on the separator, so an empty first part still keeps
// its place. The parts 101 and x give 101, the character 8 and x.
FString Pieces(std::initializer_list<const TCHAR*> parts) {
    FString out;
    bool first = true;
    for (const TCHAR* part : parts) {
        if (!first) out += B;
        out += part;
        first = false;
    }
    return out;
}

}  // namespace

// A number above zero that fits an INT is looked up, and an id without a message gives an empty
// text. With 0, -3 or 99999999999 in front, the whole text is shown as it came. Only the first $s1
// is filled, and of two arguments the last is used.
TEST(HtmlLinkText, ConfirmationQuestions) {
    const struct {
        const TCHAR* Msg;
        const char* Shown;
    } cases[] = {
        {u"Are you sure?", "Are you sure?"},
        {u"1234;Dragon", "Do you want to face Dragon now? ($s1)"},
        {u"1234;", "Do you want to face  now? ($s1)"},
        {u"1234", "Do you want to face  now? ($s1)"},
        {u" 1234;a;b", "Do you want to face b now? ($s1)"},
        {u"77;x", "Leave the village?"},
        {u"55;x", ""},
        {u"0;x", "0;x"},
        {u"-3;x", "-3;x"},
        {u"99999999999;x", "99999999999;x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KtHtmlLinkText::MakeLinkConfirmMessage(c.Msg, Messages).ToUtf8(), c.Shown) << FString(c.Msg).ToUtf8();
    // 600 characters come back as 511, so a plain text is cut as well.
    const FString longText(600, u'x');
    EXPECT_EQ(KtHtmlLinkText::MakeLinkConfirmMessage(longText, Messages).Len(), 511);
}

// A null Path means the target must be refused: one that climbs out of the folder, begins at a
// root or a drive, or is empty. A target that already names the folder does not get it twice,
// whatever its slashes and case.
TEST(HtmlLinkText, PageLinksStayInTheTextFolder) {
    const struct {
        const TCHAR* Target;
        const char* Path;
    } cases[] = {
        {u"help.htm", "..\\QxText\\help.htm"},
        {u"guide\\first.htm", "..\\QxText\\guide\\first.htm"},
        {u"..\\QxText\\help.htm", "..\\QxText\\help.htm"},
        {u"../qxtext/help.htm", "..\\QxText\\help.htm"},
        {u"..\\System\\Option.ini", nullptr},
        {u"guide\\..\\..\\x.htm", nullptr},
        {u"\\etc\\passwd", nullptr},
        {u"/etc/passwd", nullptr},
        {u"C:\\x.htm", nullptr},
        {u"", nullptr},
    };
    for (const auto& c : cases) {
        // A new string for each row, so a path from an earlier row cannot pass for this one's.
        FString path;
        const bool ok = KtHtmlLinkText::MakeLinkPath(c.Target, path);
        EXPECT_EQ(ok, c.Path != nullptr) << FString(c.Target).ToUtf8();
        if (c.Path && ok) {
            EXPECT_EQ(path.ToUtf8(), c.Path);
        }
    }
    FString path;
    EXPECT_FALSE(KtHtmlLinkText::MakeLinkPath(nullptr, path));
}

TEST(HtmlBoardPieces, PiecesBecomePages) {
    KtBBSPieces board;
    // The list: three parts in any order, each counted.
    EXPECT_FALSE(board.Take(Pieces({u"103", u"<c>"})).List);
    // The space after the code does not matter: the piece still fills the place of 101.
    EXPECT_FALSE(board.Take(Pieces({u"101 ", u"<a>"})).List);
    EXPECT_FALSE(board.Take(Pieces({u"99", u"ignored"})).List);
    EXPECT_TRUE(board.Take(Pieces({u"102", u"<b>"})).List);
    EXPECT_EQ(board.MergeList().ToUtf8(), "<a><b><c>");
    EXPECT_EQ(board.GetListCount(), 0);
    // The same code three times: one buffer, the others as they were (emptied by the merge).
    board.Take(Pieces({u"101", u"x"}));
    board.Take(Pieces({u"101", u"y"}));
    // Pieces are counted, not distinct codes, so a repeated code completes the list while its last
    // text replaces the earlier ones.
    EXPECT_TRUE(board.Take(Pieces({u"101", u"z"})).List);
    EXPECT_EQ(board.MergeList().ToUtf8(), "z");

    // The read page: fields fill the markers in order; missing fields leave theirs.
    board.Take(Pieces({u"1", u"<html>[<!--BID-->|<!--THREAD_ORDER-->|<!--ROOT_BID-->|<!--WRITER-->]<!--COMMENT--><!--THREAD--></html>"}));
    board.Take(Pieces({u"2", u"7  ", u"3", u"12"}));
    board.Take(Pieces({u"3", u"<p>c</p>"}));
    EXPECT_TRUE(board.Take(Pieces({u"4", u"<p>t</p>"})).Read);
    // Fields go by position: 7, 3 and 12 are fields 0, 1 and 2 and fill ROOT_BID, THREAD_ORDER and
    // BID, with the spaces after 7 dropped. Pieces 3 and 4 go in as markup, unescaped.
    EXPECT_EQ(board.MergeRead().ToUtf8(), "<html>[12|3|7|<!--WRITER-->]<p>c</p><p>t</p></html>");
    // A template that begins with a marker keeps it.
    board.Take(Pieces({u"1", u"<!--ROOT_BID-->x"}));
    board.Take(Pieces({u"2", u"5"}));
    board.Take(u"3");
    board.Take(u"4");
    EXPECT_EQ(board.MergeRead().ToUtf8(), "<!--ROOT_BID-->x");
}

TEST(HtmlBoardPieces, OtherPlayersFieldsAreEscaped) {
    KtBBSPieces board;
    board.Take(Pieces({u"1", u"<html><!--TITLE--> by <!--CHAR_NAME--></html>"}));
    // Fields 0 to 11: the name (6) and the title (11) carry markup.
    board.Take(Pieces({u"2", u"0", u"1", u"2", u"3", u"4", u"5", u"<a action=\"bypass -h x\">Ann</a>", u"7", u"8", u"9",
                       u"10", u"Tom & \"Jerry\" <b>"}));
    // A code without a separator is a piece with an empty text.
    board.Take(u"3");
    EXPECT_TRUE(board.Take(u"4").Read);
    // The template's own tags stay as they are; only the field values are escaped, and the & of a
    // new entity is not escaped again.
    EXPECT_EQ(board.MergeRead().ToUtf8(),
              "<html>Tom &amp; &quot;Jerry&quot; &lt;b&gt; by &lt;a action=&quot;bypass -h x&quot;&gt;Ann&lt;/a&gt;</html>");
}

TEST(HtmlBoardPieces, TheWritePageKeepsTitleContentAndWriter) {
    KtBBSPieces board;
    board.Take(Pieces({u"1001", u"<html><!--BID--><!--TITLE--></html>"}));
    KtBBSPieces::FMerged merged =
        board.Take(Pieces({u"1002", u"0", u"1", u"42", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"Wren", u"Hello", u" "}));
    // Two pieces, the template and the fields, complete the write page.
    EXPECT_TRUE(merged.Write);
    const KtBBSPieces::FWritePage page = board.MergeWrite();
    // Field 2 fills BID, but the title marker stays, since fields 10, 11 and 12 are returned apart
    // as writer, title and content. The single space given as content comes back empty.
    EXPECT_EQ(page.Page.ToUtf8(), "<html>42<!--TITLE--></html>");
    EXPECT_EQ(page.Writer.ToUtf8(), "Wren");
    EXPECT_EQ(page.Title.ToUtf8(), "Hello");
    EXPECT_EQ(page.Content.ToUtf8(), "");
    EXPECT_EQ(board.GetWriteCount(), 0);
    // A body longer than a buffer is cut.
    board.Take(FString(u"101") + FString::Chr(B) + FString(9000, u'q'));
    EXPECT_EQ(board.GetBuffer(KtBBSPieces::BUF_List101).Len(), KtBBSPieces::PieceChars);
}
