// The list box and the text list box: the row limit and the selection when the oldest row goes,
// following the newest row, wrapping with indents, presses, scrolling, painting with the
// selected row's tooltip, and the scroll bar that the text list box can hide.
#include "ControlsWorld.h"

#include "GlyphFileBytes.h"
#include "KtPushButton.h"
#include "KtSliderBar.h"
#include "KtTextListBox.h"
#include "KtTooltipManager.h"
#include "UCanvas.h"

namespace {

class ListBoxTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        KModule().Canvas = World->Canvas;
        // Every printable character 10 pixels wide and 12 high.
        FGlyphFileBytes f;
        f.Tag("v1.0").Int(12).Int(10).Int(1);
        f.Int(0x20).Int(0x5F);
        for (int c = 0x20; c < 0x7F; ++c) f.Glyph(0, 10, 0, 12);
        WriteGameFile("System/lists.gly", f.Text());
        ASSERT_EQ(KtGDevice::RegisterFont(0, TEXT("Fonts.None"), TEXT("lists.gly")), 1);
    }
    void TearDown() override {
        KtGDevice::UnregisterFont(0);
        KModule().Canvas = nullptr;
        ControlsTest::TearDown();
    }
    KtListBox* Box(INT maxRows = 100, INT shown = 10, INT id = 31) {
        KtListBox* box = Place(ConstructObjectWith<KtListBox>(maxRows, shown), "List", 10, 10, 150, 130);
        box->SetControlID(id);
        return box;
    }
    static void Fill(KtListBox* box, INT count, INT from = 0) {
        for (INT i = from; i < from + count; ++i)
            box->AddString(*FString::Printf(u"row %d", i), 0xFF102030, i);
    }
    static std::string Texts(const KtListBox* box) {
        std::string s;
        for (INT i = 0; i < box->GetRowNum(); ++i)
            s += (s.empty() ? "" : "|") + FString(box->GetRow(i)->text.GetText()).ToUtf8();
        return s;
    }
    void Press(INT x, INT y) { Root->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    // Puts a font of every printable character width x height into slot 0 (replacing the last).
    bool UseFont(const char* name, int width, int height) {
        FGlyphFileBytes f;
        f.Tag("v1.0").Int(height).Int(width).Int(1);
        f.Int(0x20).Int(0x5F);
        for (int c = 0x20; c < 0x7F; ++c) f.Glyph(0, width, 0, height);
        WriteGameFile(std::string("System/") + name + ".gly", f.Text());
        return KtGDevice::RegisterFont(0, TEXT("Fonts.None"), *FString::FromUtf8((std::string(name) + ".gly").c_str())) == 1;
    }
};

TEST_F(ListBoxTest, TheHundredAndFirstRowDropsRowZeroAndTheSelectionStaysOnItsRow) {
    KtListBox* box = Box();
    Fill(box, 100);
    box->SetSelectedRow(40);
    box->AddString(u"row 100", 0xFF000000, 100);
    EXPECT_EQ(box->GetRowNum(), 100);
    EXPECT_EQ(box->GetRowCount(), 100);
    EXPECT_EQ(box->GetItemReserved(0), 1);
    EXPECT_EQ(box->GetItemReserved(99), 100);
    // The selected row is "row 40", now at index 39.
    EXPECT_EQ(box->GetSelectedRow(), 39);
    EXPECT_EQ(FString(box->GetRow(39)->text.GetText()).ToUtf8(), "row 40");
    EXPECT_EQ(box->GetFirstRow(), 0);

    // The selected row itself is the one dropped: no selection is left.
    box->SetSelectedRow(0);
    box->AddString(u"row 101", 0xFF000000, 101);
    EXPECT_EQ(box->GetSelectedRow(), -1);
    EXPECT_EQ(box->GetItemReserved(0), 2);

    // A null text adds nothing; reserved numbers outside the rows are -1.
    box->AddString(nullptr, 0xFF000000, 7);
    EXPECT_EQ(box->GetRowNum(), 100);
    EXPECT_EQ(box->GetItemReserved(100), -1);
    EXPECT_EQ(box->GetItemReserved(-1), -1);
}

TEST_F(ListBoxTest, ShowLastLineScrollsByOneFromTheEleventhRowAndOnlyThen) {
    struct Case {
        INT showLastLine;
        INT rows;
        INT first;
    } cases[] = {{0, 11, 0}, {0, 30, 0}, {1, 10, 0}, {1, 11, 1}, {1, 14, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.showLastLine << ", rows " << c.rows);
        KtListBox* box = Box();
        box->SetShowLastLine(c.showLastLine);
        Fill(box, c.rows);
        EXPECT_EQ(box->GetFirstRow(), c.first);
        EXPECT_EQ(box->GetScrollBar().Slider()->GetTotal(), c.rows);
        EXPECT_EQ(box->GetScrollBar().Slider()->GetCurrentPos(), c.first);
    }
}

TEST_F(ListBoxTest, TextListBoxWrapsAt178ThenAt178MinusTheIndent) {
    KtTextListBox* box = Place(ConstructObjectWith<KtTextListBox>(100, 10, (BYTE)1, 16), "Chat", 0, 0, 200, 160);
    // 40 characters of 10 pixels: 17 fit 178, then 16 fit 166, then the rest.
    const FString text(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    box->AddString(*text, 0xFFAABBCC, 5, 12);
    ASSERT_EQ(box->GetRowNum(), 3);
    EXPECT_EQ(Texts(box), "abcdefghijklmnopq|rstuvwxyzABCDEFG|HIJKLMN");
    const INT indents[] = {0, 12, 12};
    for (INT i = 0; i < 3; ++i) {
        EXPECT_EQ(box->GetRow(i)->GetIndent(), indents[i]);
        EXPECT_EQ(box->GetRow(i)->GetColor(), 0xFFAABBCCu);
        EXPECT_EQ(box->GetRow(i)->reserved, 5);
    }
    // An indent of 40 leaves 138 pixels for the continuation rows: 13 characters.
    box->Clear();
    box->AddString(*text, 0xFFAABBCC, 5, 40);
    EXPECT_EQ(Texts(box), "abcdefghijklmnopq|rstuvwxyzABCD|EFGHIJKLMN");

    // A two-character "\n" escape breaks the line; a null text adds nothing.
    box->Clear();
    box->AddString(u"north\\nsouth", 0xFF000000, -1, 12);
    box->AddString(nullptr, 0xFF000000, -1, 12);
    EXPECT_EQ(box->GetRowNum(), 2);
    EXPECT_EQ(FString(box->GetRow(1)->text.GetText()).ToUtf8(), "south");
}

TEST_F(ListBoxTest, TextListBoxAlwaysFollowsItsNewestRow) {
    KtTextListBox* box = Place(ConstructObjectWith<KtTextListBox>(100, 3, (BYTE)1, 16), "Chat", 0, 0, 200, 60);
    for (const TCHAR* line : {u"one", u"two", u"three", u"four", u"five"}) box->AddString(line, 0xFF000000, -1, 12);
    EXPECT_EQ(box->GetFirstRow(), 2);
}

TEST_F(ListBoxTest, PressSelectsAVisibleRowAndBelowTheRowsRenotifiesTheSelection) {
    KtListBox* box = Box();
    // The empty box: a press notifies nothing.
    Press(120, 65);
    EXPECT_EQ(TakeNotes(), "");
    Fill(box, 20);
    box->OnDownBtnClick();
    box->OnDownBtnClick();
    ASSERT_EQ(box->GetFirstRow(), 2);
    struct Case {
        INT x, y;
        const char* notes;
        INT selected;
    } cases[] = {
        {120, 65, "Host msg 501 31 2", 2},   // the first shown row (the box's top is at 60)
        {120, 98, "Host msg 501 31 5", 5},   // 38 pixels down: the fourth shown row
        {120, 185, "Host msg 501 31 5", 5},  // below the ten shown rows, inside the box
        {300, 98, "", 5},                    // outside the box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Press(c.x, c.y);
        EXPECT_EQ(TakeNotes(), c.notes);
        EXPECT_EQ(box->GetSelectedRow(), c.selected);
    }
}

TEST_F(ListBoxTest, ArrowsWheelAndThumbMoveTheFirstRowWithinTheRows) {
    KtListBox* box = Box();
    Fill(box, 14);
    struct Step {
        const char* what;
        WPARAM wheel;
        INT first;
    } steps[] = {
        {"down", 0, 1}, {"down", 0, 2}, {"down", 0, 3}, {"down", 0, 4}, {"down", 0, 4},
        {"wheel", MAKEWPARAM(0, 120), 3},          // one notch away: up one row
        {"wheel", MAKEWPARAM(0, (WORD)-240), 4},   // two notches toward: held at 14 - 10
        {"wheel", MAKEWPARAM(0, 360), 1},
        {"wheel", MAKEWPARAM(0, (WORD)-60), 1},    // less than a notch: stays, more than ten remain
        {"up", 0, 0}, {"up", 0, 0},
    };
    for (const Step& s : steps) {
        if (std::string(s.what) == "down") box->DispatchWndMsg(KWM_NOTIFY, KtListScrollBar::DownButtonID, 0);
        else if (std::string(s.what) == "up") box->DispatchWndMsg(KWM_NOTIFY, KtListScrollBar::UpButtonID, 0);
        else EXPECT_EQ(box->OnMouseWheel(s.wheel, 0), 1);
        EXPECT_EQ(box->GetFirstRow(), s.first) << s.what;
        EXPECT_EQ(box->GetScrollBar().Slider()->GetCurrentPos(), s.first) << s.what;
    }
    // The thumb reports its position through the slider's notification.
    EXPECT_EQ(box->DispatchWndMsg(KWM_NOTIFY, KtListScrollBar::SliderID, 3), 1);
    EXPECT_EQ(box->GetFirstRow(), 3);
    // Fewer rows than shown: the wheel toward the player goes back to the top.
    box->Clear();
    Fill(box, 4);
    box->OnScrollMove(2);
    box->OnMouseWheel(MAKEWPARAM(0, (WORD)-120), 0);
    EXPECT_EQ(box->GetFirstRow(), 0);
}

TEST_F(ListBoxTest, ScrollBarChildrenSitOnTheRightEdge) {
    KtListBox* box = Box();
    const KtListScrollBar& bar = box->GetScrollBar();
    ASSERT_TRUE(bar.Up() && bar.Down() && bar.Slider());
    EXPECT_EQ(bar.Up()->GetControlID(), (INT)0xF0F01406);
    EXPECT_EQ(bar.Down()->GetControlID(), (INT)0xF0F01407);
    EXPECT_EQ(bar.Slider()->GetControlID(), (INT)0xF0F01408);
    EXPECT_EQ(bar.Up()->GetAutoHitTime(), 200);
    const KtRect& up = bar.Up()->GetRect();
    const KtRect& down = bar.Down()->GetRect();
    const KtRect& slider = bar.Slider()->GetRect();
    EXPECT_EQ(up.X(), 110 + 150 - 15);
    EXPECT_EQ(up.Y(), 60);
    EXPECT_EQ(down.Y(), 60 + 130 - 15);
    EXPECT_EQ(slider.Y(), 75);
    EXPECT_EQ(appTrunc(slider.height), 100);
    EXPECT_EQ(appTrunc(slider.width), 15);
}

TEST_F(ListBoxTest, TextListBoxWithoutScrollKeepsItsBarHiddenWhenShown) {
    for (BYTE show : {(BYTE)0, (BYTE)1}) {
        KtTextListBox* box = Place(ConstructObjectWith<KtTextListBox>(100, 3, show, 16), "Chat", 0, 0, 200, 60);
        for (INT i = 0; i < 6; ++i) box->AddString(u"line", 0xFF000000, -1, 12);
        box->ShowWindow();
        const KtListScrollBar& bar = box->GetScrollBar();
        EXPECT_EQ(bar.Up()->IsShowWindow(0) != 0, show == 1);
        EXPECT_EQ(bar.Down()->IsShowWindow(0) != 0, show == 1);
        EXPECT_EQ(bar.Slider()->IsShowWindow(0) != 0, show == 1);
    }
}

TEST_F(ListBoxTest, SelectedRowTooWideShowsItsFirstLineAndAsksForTheWholeTextAsTooltip) {
    KtTooltipManager manager;
    Console->SetTooltipManager(&manager);
    Call(Script, u"RegisterEvent", {FScriptValue::Int(KtTooltipManager::EventTooltip)});
    KtListBox* box = Box();
    box->AddString(u"short", 0xFF102030, 0);
    // 150 - 15 = 135 pixels hold 13 characters.
    box->AddString(u"a much longer line of text", 0xFF102030, 1);
    box->SetSelectedRow(1);
    const std::string texts = Paint(CANVAS_Text);
    EXPECT_NE(texts.find("\"short\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"a much longer\""), std::string::npos) << texts;
    EXPECT_EQ(texts.find("line of text"), std::string::npos) << texts;
    // The request carries the whole text.
    const std::string events = TakeEvents();
    EXPECT_NE(events.find("a much longer line of text"), std::string::npos) << events;
    ASSERT_NE(box->GetRow(1)->tooltip, nullptr);
    EXPECT_EQ(box->GetRow(0)->tooltip, nullptr);
    // The highlight: the second row's band, 150 - 18 wide.
    const std::string fills = Paint(CANVAS_FillRect);
    EXPECT_NE(fills.find("110,72 132x12"), std::string::npos) << fills;
    Console->SetTooltipManager(nullptr);
}

// The rows keep what the paints measured (the shown first line, its size), and take it again
// when it no longer holds: the row's text replaced, the box's width changed, the font changed.
TEST_F(ListBoxTest, RowsMeasureAgainWhenTheirTextTheWidthOrTheFontChanges) {
    KtListBox* box = Box();
    box->AddString(u"a much longer line of text", 0xFF102030, 0);
    // 150 - 15 = 135 pixels hold 13 characters of 10.
    EXPECT_NE(Paint(CANVAS_Text).find("\"a much longer\" "), std::string::npos);
    // As a list's own code replaces a row's text (a subclass holds its rows).
    const_cast<KtLBData*>(box->GetRow(0))->SetText(u"other words in the row");
    EXPECT_NE(Paint(CANVAS_Text).find("\"other words i\" "), std::string::npos) << Paint(CANVAS_Text);
    EXPECT_EQ(box->GetRow(0)->GetColor(), 0xFF102030u);
    // 250 - 15 = 235 pixels hold 23 characters.
    box->SetWindowSize(250.f, 130.f);
    EXPECT_NE(Paint(CANVAS_Text).find("\"other words in the row\" "), std::string::npos) << Paint(CANVAS_Text);
    box->SetWindowSize(100.f, 130.f);
    EXPECT_NE(Paint(CANVAS_Text).find("\"other wo\" "), std::string::npos) << Paint(CANVAS_Text);
    // A font of characters 5 pixels wide and 20 high in the slot: 85 pixels hold 17 of them,
    // and the device's last text height is the new font's.
    ASSERT_TRUE(UseFont("narrow", 5, 20));
    EXPECT_NE(Paint(CANVAS_Text).find("\"other words in th\" "), std::string::npos) << Paint(CANVAS_Text);
    KtGDevice& device = *ConstructObject<KtGDevice>();
    device.SetCanvas(World->Canvas);
    box->OnPaint(&device);
    KtGDevice::FPaintState state;
    device.GetPaintState(state);
    EXPECT_EQ(state.LastTextHeight, 20);
}

// A text list box draws each row whole and keeps its size: a new font is measured again.
TEST_F(ListBoxTest, TextListBoxRowsTakeTheHeightOfANewFont) {
    KtTextListBox* box = Place(ConstructObjectWith<KtTextListBox>(20, 5, (BYTE)1, 16), "Text", 10, 10, 200, 100);
    box->AddString(u"one row", 0xFF102030, 0, 0);
    KtGDevice& device = *ConstructObject<KtGDevice>();
    device.SetCanvas(World->Canvas);
    KtGDevice::FPaintState state;
    box->OnPaint(&device);
    device.GetPaintState(state);
    EXPECT_EQ(state.LastTextHeight, 12);
    ASSERT_TRUE(UseFont("tall", 5, 20));
    box->OnPaint(&device);
    device.GetPaintState(state);
    EXPECT_EQ(state.LastTextHeight, 20);
}

}  // namespace
