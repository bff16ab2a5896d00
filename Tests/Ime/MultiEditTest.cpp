// The multi-line edit: its line list, text operations, keys, scrolling, row layout, input-method
// reports and painting.
#include "ImeWorld.h"

#include "EngineGlobals.h"
#include "KtCandidateBox.h"
#include "KtLineList.h"
#include "KtMultiEdit.h"
#include "KtSliderBar.h"

namespace {
std::vector<std::string> Lines(KtMultiEdit* edit) {
    std::vector<std::string> out;
    for (INT i = 0; i < edit->GetLines().GetCount(); ++i) out.push_back(edit->GetLines().GetAt(i)->Text.ToUtf8());
    return out;
}
std::string Joined(KtMultiEdit* edit) {
    const TCHAR* text = edit->GetString();
    return text ? FString(text).ToUtf8() : std::string("<null>");
}
}

class MultiEditTest : public ImeTest {
protected:
    // A multi-line edit of the size (96 wide gives rows of 60 pixels, ten half-width characters).
    KtMultiEdit* MakeEdit(FLOAT width = 96.f, FLOAT height = 44.f) {
        KtMultiEdit* edit = ConstructObjectWith<KtMultiEdit>(1, 1, 16);
        edit->SetWindowName(TEXT("Memo"));
        edit->SetPosition(110, 60, 0, 0, 0, 0, 0);
        edit->SetWindowSize(width, height);
        edit->SetHandle(Parent->RegisterChildWindow(edit, KWS_VISIBLE));
        return edit;
    }
};

TEST(LineListTest, InsertRemoveAndTheCachedWalk) {
    KtLineList list;
    EXPECT_EQ(list.GetAt(0), nullptr);
    ASSERT_EQ(list.InsertAt(-1), 1);
    for (INT i = 0; i < 4; ++i) ASSERT_EQ(list.InsertAt(list.GetCount()), 1);
    EXPECT_EQ(list.InsertAt(list.GetCount() + 1), 0);
    EXPECT_EQ(list.InsertAt(-2), 0);
    ASSERT_EQ(list.GetCount(), 5);
    for (INT i = 0; i < 5; ++i) list.GetAt(i)->Text = FString::Printf(TEXT("%d"), i);
    // Walks from the nearest of head, tail and cache leave the cache where they ended.
    for (INT i : {4, 1, 3, 0, 2}) {
        ASSERT_NE(list.GetAt(i), nullptr);
        EXPECT_EQ(list.GetAt(i)->Text, FString::Printf(TEXT("%d"), i));
        EXPECT_EQ(list.GetCachedIndex(), i);
    }
    EXPECT_EQ(list.GetAt(5), nullptr);
    // An insertion before the cache moves its index along.
    list.GetAt(2);
    list.InsertAt(0);
    EXPECT_EQ(list.GetCachedIndex(), 3);
    EXPECT_EQ(list.GetAt(3)->Text.ToUtf8(), "2");
    list.RemoveAt(0);
    list.GetAt(0);
    list.RemoveAt(0);
    EXPECT_EQ(list.GetCachedIndex(), 0);
    EXPECT_EQ(list.GetAt(0)->Text.ToUtf8(), "1");
    EXPECT_EQ(list.GetTotalLength(), 4);
    list.RemoveAt(9);
    EXPECT_EQ(list.GetCount(), 4);
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetAt(0), nullptr);
}

TEST_F(MultiEditTest, NewEditHoldsOneEmptyLine) {
    KtMultiEdit* edit = MakeEdit();
    EXPECT_EQ(Lines(edit), std::vector<std::string>{""});
    EXPECT_EQ(edit->GetString(), nullptr);
    EXPECT_EQ(edit->GetTotalRows(), 1);
    EXPECT_EQ(edit->GetMaxRow(), 1);
    EXPECT_EQ(edit->GetThirdValue(), 16);
    ASSERT_NE(edit->GetSlider(), nullptr);
    EXPECT_FALSE(edit->GetSlider()->IsShowWindow(0));
    // The scroll bar stands along the right edge: the slider between the two buttons.
    const KtRect& r = edit->GetRect();
    const KtRect& slider = edit->GetSlider()->GetRect();
    EXPECT_EQ(slider.position.x, r.position.x + appTrunc(r.width) - 15);
    EXPECT_EQ(slider.position.y, r.position.y + 15);
    EXPECT_EQ(slider.height, r.height - 30.f);
}

TEST_F(MultiEditTest, LineFeedSplitsTheLineAndGetStringJoinsThem) {
    KtMultiEdit* edit = MakeEdit();
    for (TCHAR c : {u'a', u'b', u'\n', u'c'}) edit->InsertCharacter(c);
    EXPECT_EQ(Lines(edit), (std::vector<std::string>{"ab\n", "c"}));
    EXPECT_EQ(Joined(edit), "ab\nc");
    EXPECT_EQ(edit->GetCaretLine(), 1);
    EXPECT_EQ(edit->GetCaretColumn(), 1);
    EXPECT_EQ(edit->GetTotalRows(), 2);
    // A second GetString gives a fresh buffer of the same text.
    EXPECT_EQ(Joined(edit), "ab\nc");
    edit->SetString(TEXT(""));
    EXPECT_EQ(Joined(edit), "ab\nc");
    edit->Clear();
    EXPECT_EQ(Lines(edit), std::vector<std::string>{""});
    EXPECT_EQ(edit->GetCaretLine(), 0);
}

TEST_F(MultiEditTest, ARowThatExactlyFillsTheWidthIsOneRow) {
    KtMultiEdit* edit = MakeEdit();
    ASSERT_EQ(edit->RowWidth(), 60);
    edit->SetString(TEXT("aaaaaaaaaa"));
    EXPECT_EQ(edit->CalculateLineNum(0, 0), 1);
    EXPECT_EQ(edit->GetTotalRows(), 1);
    EXPECT_EQ(edit->GetCaretOffset(), 60);
    edit->InsertCharacter(u'b');
    EXPECT_EQ(edit->CalculateLineNum(0, 0), 2);
    EXPECT_EQ(edit->GetTotalRows(), 2);
    EXPECT_EQ(edit->GetCaretRow(), 1);
    EXPECT_EQ(edit->GetCaretOffset(), 6);
    // The row queries: the first row ends where the second begins, which runs to the line's end.
    EXPECT_EQ(edit->GetRowStartColumn(1), 10);
    EXPECT_EQ(edit->GetRowEndColumn(0, 0), 10);
    EXPECT_EQ(edit->GetRowEndColumn(10, 0), 0);
    EXPECT_EQ(edit->GetRowLine(1), 0);
    EXPECT_EQ(edit->GetRowStartColumn(2), -1);
    EXPECT_EQ(edit->GetRowLine(2), -1);
}

TEST_F(MultiEditTest, EnterThenBackspaceLeavesNoCarriageReturn) {
    KtMultiEdit* edit = MakeEdit();
    edit->SetFocus();
    Type(u"ab");
    Key(VK_RETURN);
    EXPECT_EQ(Lines(edit), (std::vector<std::string>{"ab\r\n", ""}));
    EXPECT_EQ(edit->GetTotalRows(), 2);
    Key(VK_BACK);
    EXPECT_EQ(Lines(edit), std::vector<std::string>{"ab"});
    EXPECT_EQ(Joined(edit), "ab");
    EXPECT_EQ(edit->GetCaretColumn(), 2);
    EXPECT_EQ(edit->GetTotalRows(), 1);
    // Left from the start of a line lands before the whole break, Right after it.
    Key(VK_RETURN);
    Type(u"c");
    Key(VK_HOME);
    Key(VK_LEFT);
    EXPECT_EQ(edit->GetCaretLine(), 0);
    EXPECT_EQ(edit->GetCaretColumn(), 2);
    Key(VK_RIGHT);
    EXPECT_EQ(edit->GetCaretLine(), 1);
    EXPECT_EQ(edit->GetCaretColumn(), 0);
    // A tilde and control characters are not typed; a space is.
    Type(u"~ ");
    EXPECT_EQ(Joined(edit), "ab\r\n c");
}

TEST_F(MultiEditTest, KeysMoveTheCaretByRowsAndLines) {
    KtMultiEdit* edit = MakeEdit();
    edit->SetFocus();
    Type(u"abcdefghijklm");  // rows "abcdefghij" and "klm"
    Key(VK_RETURN);
    Type(u"xy");
    ASSERT_EQ(edit->GetTotalRows(), 3);
    Key(VK_UP);
    EXPECT_EQ(edit->GetCaretLine(), 0);
    EXPECT_EQ(edit->GetCaretRow(), 1);
    EXPECT_EQ(edit->GetCaretColumn(), 12);
    Key(VK_UP);
    EXPECT_EQ(edit->GetCaretRow(), 0);
    EXPECT_EQ(edit->GetCaretColumn(), 2);
    Key(VK_END);
    EXPECT_EQ(edit->GetCaretColumn(), 10);
    Key(VK_DOWN);
    EXPECT_EQ(edit->GetCaretRow(), 1);
    EXPECT_EQ(edit->GetCaretColumn(), 13);
    Key(VK_DOWN);
    EXPECT_EQ(edit->GetCaretLine(), 1);
    EXPECT_EQ(edit->GetCaretColumn(), 2);
    // Delete at the end of the text deletes nothing; Backspace at the start of the text neither.
    Key(VK_DELETE);
    EXPECT_EQ(Joined(edit), "abcdefghijklm\r\nxy");
    for (INT i = 0; i < 20; ++i) Key(VK_LEFT);
    Key(VK_BACK);
    EXPECT_EQ(Joined(edit), "abcdefghijklm\r\nxy");
    Key(VK_DELETE);
    EXPECT_EQ(Joined(edit), "bcdefghijklm\r\nxy");
}

// Two wide characters in a narrow edit, Enter between them and Up: the caret's row may lie past
// the rows the layout builds; the caret then keeps a column inside its line (it was -1, which the
// next typed character would have been inserted at).
TEST_F(MultiEditTest, UpFromARowTheLayoutNoLongerHasKeepsTheCaretInItsLine) {
    GLanguageType = 3;
    KtMultiEdit* edit = MakeEdit(51.f, 51.f);
    edit->SetFocus();
    Type(u"\u6030\ubd00");
    Key(VK_LEFT);
    Key(VK_RETURN);
    for (INT up = 0; up < 3; ++up) {
        Key(VK_UP);
        const KtLineNode* line = edit->GetLines().GetAt(edit->GetCaretLine());
        ASSERT_NE(line, nullptr);
        EXPECT_GE(edit->GetCaretColumn(), 0);
        EXPECT_LE(edit->GetCaretColumn(), line->Text.Len());
    }
    Key(VK_DOWN);
    EXPECT_GE(edit->GetCaretColumn(), 0);
    GLanguageType = 0;
}

// Characters the font gives no width leave the caret's offset at 0 inside the first row: Left
// moves the caret back in its line and must not take the row (and the first shown row) below 0.
TEST_F(MultiEditTest, LeftOverCharactersWithoutWidthKeepsTheCaretInTheFirstRow) {
    KtMultiEdit* edit = MakeEdit(30.f, 25.f);
    edit->SetFocus();
    edit->SetString(TEXT("\x14\x14\x14"));
    ASSERT_EQ(edit->GetCaretColumn(), 3);
    for (INT left = 0; left < 3; ++left) {
        Key(VK_LEFT);
        EXPECT_EQ(edit->GetCaretColumn(), 2 - left);
        EXPECT_GE(edit->GetCaretRow(), 0);
        EXPECT_GE(edit->GetFirstShownRow(), 0);
    }
}

TEST_F(MultiEditTest, WheelScrollsByRowsWithinThePages) {
    KtMultiEdit* edit = MakeEdit();
    ASSERT_GT(edit->GetVisibleRows(), 0);
    const INT visible = edit->GetVisibleRows();
    for (INT i = 0; i < 10; ++i) edit->SetString(i < 9 ? TEXT("line\n") : TEXT("last"));
    ASSERT_EQ(edit->GetTotalRows(), 10);
    EXPECT_EQ(edit->GetFirstShownRow(), 10 - visible);
    const struct {
        SHORT delta;
        INT first;
    } steps[] = {{1200, 0}, {120, 0}, {-240, 2}, {-240, 4}, {-240, Min(6, 10 - visible)}, {-2400, 10 - visible}, {120, 9 - visible}};
    for (const auto& s : steps) {
        edit->DispatchWndMsg(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)s.delta), 0);
        edit->OnMouseWheel(0, 0);  // a zero delta changes nothing but the slider's position
        EXPECT_EQ(edit->GetFirstShownRow(), s.first) << s.delta;
    }
    // With a text shorter than the view the buttons change nothing.
    edit->Clear();
    edit->OnDownBtnClick();
    EXPECT_EQ(edit->GetFirstShownRow(), 0);
}

TEST_F(MultiEditTest, ACharacterWiderThanTheRowTakesARowOfItsOwn) {
    // 40 wide: rows of 4 pixels, narrower than any character.
    KtMultiEdit* edit = MakeEdit(40.f, 44.f);
    edit->SetFocus();
    Type(u"한글");
    Key(VK_BACK);
    EXPECT_EQ(Joined(edit), "한");
    EXPECT_EQ(edit->GetTotalRows(), 1);
    Type(u"글자");
    EXPECT_EQ(edit->CalculateLineNum(0, 0), 3);
    Key(VK_BACK);
    EXPECT_EQ(edit->GetTotalRows(), 2);
    EXPECT_EQ(edit->GetRowStartColumn(1), 1);
}

TEST_F(MultiEditTest, KoreanCompositionShowsAtTheCaretAndTheResultIsInserted) {
    FImeDriver ime;
    KtMultiEdit* edit = MakeEdit();
    edit->SetFocus();
    Type(u"ab");
    Key(VK_LEFT);
    ASSERT_TRUE(ime.Compose(u"한"));
    EXPECT_EQ(edit->GetCompositionString().ToUtf8(), "한");
    EXPECT_EQ(Joined(edit), "ab");
    World->Canvas->ClearCalls();
    Paint();
    std::vector<std::string> texts;
    for (const FCanvasCall& c : World->Canvas->Calls)
        if (c.Op == CANVAS_Text) texts.push_back(std::to_string(c.X - edit->GetRect().position.x) + " " + c.Text.ToUtf8());
    // "a", then the syllable at the caret, then the rest of the line after it.
    std::string all;
    for (const std::string& t : texts) all += t + "|";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2 a"), texts.end()) << all;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "8 한"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "20 b"), texts.end());
    ASSERT_TRUE(ime.Result(u"한"));
    EXPECT_EQ(Joined(edit), "a한b");
    EXPECT_EQ(edit->GetCaretColumn(), 2);
    EXPECT_EQ(edit->GetCompositionString().ToUtf8(), "");
}

TEST_F(MultiEditTest, ResultsSplitAtLineFeedsAndKeepTheOpenRest) {
    KtMultiEdit* edit = MakeEdit();
    edit->UpdateCompositionString(TEXT("xyz"), 0);
    edit->UpdateCompositionString(TEXT("x"), 1);
    EXPECT_EQ(edit->GetCompositionString().ToUtf8(), "yz");
    edit->UpdateCompositionString(TEXT("1\n2"), 1);
    EXPECT_EQ(Lines(edit), (std::vector<std::string>{"x1\n", "2"}));
    EXPECT_EQ(edit->GetCaretLine(), 1);
    EXPECT_EQ(edit->GetCaretColumn(), 1);
    EXPECT_EQ(edit->GetTotalRows(), 2);
}

TEST_F(MultiEditTest, CandidatePositionAnswerStaysInsideTheControl) {
    GLanguageType = 2;
    KtMultiEdit* edit = MakeEdit(200.f, 44.f);
    KtCandidateBox* box = edit->GetIMEManager()->GetCandidateBox();
    ASSERT_NE(box, nullptr);
    for (const auto& [width, answer] : {std::pair<INT, INT>{100, 100}, {70, 130}}) {
        box->SetBoxSize(width, 135);
        edit->SetCandidatePos(150, 17);
        ImeJournal().clear();
        edit->DispatchWndMsg(KIME_CANDCURSORPOS, (WPARAM)Parent->GetHandle(), 0);
        ASSERT_EQ(ImeJournal().size(), 1u);
        EXPECT_EQ(ImeJournal()[0], "parent F0000016 " + std::to_string(answer) + " 17");
    }
    ImeJournal().clear();
    edit->DispatchWndMsg(KIME_CANDCURSORPOS, 0, 0);
    EXPECT_TRUE(ImeJournal().empty());
}

// Under the Thai language the caret moves by display cells: a consonant with its vowel and tone
// mark is one step, and Up and Down keep the number of cells before the caret.
TEST_F(MultiEditTest, ThaiCaretMovesByDisplayCells) {
    GLanguageType = 5;
    KtMultiEdit* edit = MakeEdit();
    const FString cell = FString(TEXT("\x0E01\x0E34\x0E48"));
    edit->SetString(*(cell + cell + FString(TEXT("\n")) + cell + cell));
    edit->SetFocus();
    ASSERT_EQ(edit->GetCaretLine(), 1);
    ASSERT_EQ(edit->GetCaretColumn(), 6);
    Key(VK_LEFT);
    EXPECT_EQ(edit->GetCaretColumn(), 3);
    Key(VK_UP);
    EXPECT_EQ(edit->GetCaretLine(), 0);
    EXPECT_EQ(edit->GetCaretColumn(), 3);
    Key(VK_RIGHT);
    EXPECT_EQ(edit->GetCaretColumn(), 6);
    Key(VK_DOWN);
    EXPECT_EQ(edit->GetCaretLine(), 1);
    EXPECT_EQ(edit->GetCaretColumn(), 6);
    // Delete takes the whole cell after the caret.
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(edit->GetLines().GetAt(1)->Text, cell);
}
