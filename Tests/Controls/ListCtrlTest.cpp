// The list control: columns and their headers, records made from the scripts' structure and read
// back, sorting by a header click (numbers, texts, both directions, the selection kept), records
// with fewer cells than columns, hit tests and the events of a press and a double click,
// scrolling, painting, and the list natives by handle and by window name.
#include "ControlsWorld.h"

#include "GlyphFileBytes.h"
#include "NativeCall.h"
#include "KtHeaderCtrl.h"
#include "KtLVColumn.h"
#include "KtLVRecord.h"
#include "KtListCtrl.h"
#include "KtPushButton.h"
#include "KtSliderBar.h"
#include "KtTextListBox.h"
#include "KtTooltipManager.h"
#include "ScriptStructs.h"
#include "UCanvas.h"
#include "UListCtrlHandle.h"
#include "UMaterial.h"
#include "UUIAPI_LISTCTRL.h"

#include <vector>

namespace {

// Fields not set here keep the structure's defaults, so a test that wants a colour or a texture
// writes it into the finished record.
FLVData Cell(const TCHAR* text, INT n1 = 0) {
    FLVData d;
    d.szData = text;
    d.nReserved1 = n1;
    return d;
}

// The order of the cells is the order of the columns, and the count need not match the list's.
// InsertRecord empties the structure it accepts, so the tests build a new Row for each insert and
// hold it in a variable.
FLVDataRecord Row(std::initializer_list<const TCHAR*> cells, const TCHAR* reserved = u"") {
    FLVDataRecord r;
    for (const TCHAR* c : cells) r.LVDataList.AddItem(Cell(c));
    r.szReserved = reserved;
    return r;
}

// Positions in these tests are screen pixels. With the list's top at 60 and a header of 19, record
// rows begin at 79 and follow every 17 pixels.
class ListCtrlTest : public ControlsTest {
protected:
    // A list at (10, 10) of the host (screen 110, 60), 300 x 200, shown records 5, rows 17 high,
    // with columns of the widths given and headers 19 high.
    KtListCtrl* List(std::initializer_list<INT> widths, INT numericColumn = -1, INT maxRecords = 100, INT flags = 0) {
        KtListCtrl* list = Place(ConstructObjectWith<KtListCtrl>(maxRecords, 5, 0, 0, flags, 17), "Servers", 10, 10, 300, 200);
        list->SetControlID(44);
        INT i = 0;
        for (INT w : widths) {
            KtLVColumn column;
            column.m_nWidth = w;
            column.m_nHeight = 19;
            // The index advances here, once for each column. The default of -1 matches no column
            // and leaves them all as text; 1 with widths {60, 100} marks the second.
            column.m_bNumber = i++ == numericColumn;
            list->InsertColumn(column);
        }
        return list;
    }
    // Joins one column's texts in the current record order. The comma depends on the index and not
    // on the text so far, so an empty first cell still shows: ",alpha,gamma".
    static std::string Column(const KtListCtrl* list, INT c) {
        std::string s;
        for (INT i = 0; i < list->GetRecordCount(); ++i)
            s += (i ? "," : "") + list->GetLVRecord(i)->GetCellText(c).ToUtf8();
        return s;
    }
    // A press and a release on the header of column c.
    void ClickHeader(const KtListCtrl* list, INT c) {
        // The point 5 pixels inside the header's corner goes through the root window, so the click
        // takes the same path as a player's and sorts through the header rather than by a direct
        // SortByColumn call.
        const KtRect& r = list->GetColumn(c)->GetRect();
        const LPARAM at = MAKELPARAM(r.X() + 5, r.Y() + 5);
        Root->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Root->DispatchWndMsg(WM_LBUTTONUP, 0, at);
    }
};

TEST_F(ListCtrlTest, HeadersStandLeftToRightAndTheFirstColumnBuildsTheScrollBar) {
    KtListCtrl* list = List({60, 100, 80});
    ASSERT_EQ(list->GetColumnCount(), 3);
    // Each left edge is the one before plus that column's width: 110, 110 + 60 = 170, 170 + 100 =
    // 270.
    const INT lefts[] = {110, 170, 270};
    for (INT c = 0; c < 3; ++c) {
        KtHeaderCtrl* h = list->GetColumn(c);
        EXPECT_EQ(h->GetRect().X(), lefts[c]);
        EXPECT_EQ(h->GetRect().Y(), 60);
        EXPECT_EQ(appTrunc(h->GetRect().height), 19);
        // All the headers share one control ID, so only the column index tells them apart.
        EXPECT_EQ(h->GetControlID(), 245);
        EXPECT_EQ(h->GetColumnIndex(), c);
    }
    EXPECT_EQ(list->GetHeaderHeight(), 19);
    const KtListScrollBar& bar = list->GetScrollBar();
    ASSERT_TRUE(bar.Up() && bar.Down() && bar.Slider());
    // The buttons are 15 pixels high and the bar starts below the header. The slider runs from 94
    // for 151 pixels and ends at 245, exactly where the down button begins.
    EXPECT_EQ(bar.Up()->GetRect().X(), 110 + 300 - 15);
    EXPECT_EQ(bar.Up()->GetRect().Y(), 60 + 19);
    EXPECT_EQ(bar.Down()->GetRect().Y(), 60 + 200 - 15);
    EXPECT_EQ(bar.Slider()->GetRect().Y(), 60 + 19 + 15);
    EXPECT_EQ(appTrunc(bar.Slider()->GetRect().height), 200 - 30 - 19);

    // Bit 0 of the flags: no scroll bar, and ShowScrollBar leaves it so.
    KtListCtrl* bare = List({60}, -1, 100, KtListCtrl::LF_NoScroll);
    EXPECT_FALSE(bare->GetScrollBar().Exists());
    bare->ShowScrollBar(1);
}

// As texts, "10" would come before "9"; as numbers, 9 comes first. A text without digits goes
// before both when ascending and after both when descending.
TEST_F(ListCtrlTest, NumericColumnSortsTheTextWithoutDigitsFirstAndASecondClickReverses) {
    KtListCtrl* list = List({60, 100}, 0);
    for (const TCHAR* n : {u"10", u"9", u"none"}) {
        FLVDataRecord r = Row({n, n});
        list->InsertRecord(r);
    }
    // "9" is the middle value in either direction, so its index stays 1 through both clicks.
    list->SetSelectedIndex(1, 0);  // "9"
    ClickHeader(list, 0);
    EXPECT_EQ(Column(list, 0), "none,9,10");
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    ClickHeader(list, 0);
    EXPECT_EQ(Column(list, 0), "10,9,none");
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    // This selection does move: "10" goes from index 0 to index 2 when the third click sorts
    // upwards again, which shows that the selection follows the record and not the position.
    list->SetSelectedIndex(0, 0);  // "10"
    ClickHeader(list, 0);
    EXPECT_EQ(Column(list, 0), "none,9,10");
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    // The headers report through the control: no notification reaches the host.
    EXPECT_EQ(TakeNotes(), "");
}

// Text columns sort without regard to case: by character code "Banana" would come before "apple".
// Number columns read a leading number past spaces and a sign and ignore what follows it, so "
// -3x" counts as -3 and "12 km" as 12. The cells themselves keep their text.
TEST_F(ListCtrlTest, SortKeysOfTextAndNumberColumns) {
    struct Case {
        bool numeric;
        std::vector<const TCHAR*> cells;
        const char* ascending;
    } cases[] = {
        {false, {u"cherry", u"Banana", u"apple"}, "apple,Banana,cherry"},
        {true, {u" -3x", u"+7", u"12 km", u"0"}, " -3x,0,+7,12 km"},
        {true, {u"5b", u"5a", u"4"}, "4,5b,5a"},  // equal numbers keep their order
    };
    for (const Case& c : cases) {
        // A new list for each case has no earlier sort, so the one SortByColumn call gives the
        // ascending order.
        KtListCtrl* list = List({80}, c.numeric ? 0 : -1);
        for (const TCHAR* t : c.cells) {
            FLVDataRecord r = Row({t});
            list->InsertRecord(r);
        }
        list->SortByColumn(0);
        EXPECT_EQ(Column(list, 0), c.ascending);
    }
}

TEST_F(ListCtrlTest, RecordsWithFewerCellsThanColumnsSortAndPaintTheMissingCellsEmpty) {
    KtListCtrl* list = List({60, 100}, 1);
    FLVDataRecord full = Row({u"gamma", u"3"});
    FLVDataRecord shortRow = Row({u"alpha"});
    FLVDataRecord none;
    list->InsertRecord(full);
    list->InsertRecord(shortRow);
    list->InsertRecord(none);
    // Two records have no cell in the number column. They go before the 3 and, being equal, keep
    // the order of their insertion: "alpha", then the record without cells.
    list->SortByColumn(1);
    EXPECT_EQ(Column(list, 0), "alpha,,gamma");
    // Sorting by a different column starts ascending again; only a repeat on the same column
    // reverses.
    list->SortByColumn(0);  // the text column: the record without cells reads as empty
    EXPECT_EQ(Column(list, 0), ",alpha,gamma");
    const std::string texts = Paint(CANVAS_Text);
    EXPECT_NE(texts.find("\"alpha\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"3\""), std::string::npos) << texts;
}

TEST_F(ListCtrlTest, InsertRecordTakesTheStructureAndGetRecordGivesBackTheCells) {
    UTexture::Declare(u"Pics.List.Mark", 12, 12);
    // Room for two records only, so that the third insert below is refused.
    KtListCtrl* list = List({60, 100}, -1, 2);
    FLVDataRecord r = Row({u"first", u"second"}, u"srv");
    r.nReserved1 = 4;
    r.LVDataList(0).bUseTextColor = 1;
    // The alpha of 0 given here is not kept: the stored colour is 0xFF0A141E, opaque, with 10, 20
    // and 30 as 0A, 14 and 1E. A cell that does not ask for a colour gets the grey 0xFFDCDCDC.
    r.LVDataList(0).TextColor = FColor(10, 20, 30, 0);
    // A cell with a texture name stops showing its text, although the text is still stored.
    r.LVDataList(1).szTexture = u"Pics.List.Mark";
    r.LVDataList(1).nTextureWidth = 12;
    r.LVDataList(1).nTextureHeight = 10;
    EXPECT_EQ(list->InsertRecord(r), 1);
    EXPECT_EQ(r.LVDataList.Num(), 0);  // emptied
    // This pointer is used again after another insert and two modifications, so those must change
    // the record in place and not replace it.
    const KtLVRecord* rec = list->GetLVRecord(0);
    EXPECT_EQ(rec->GetData(0)->GetTextColor(), 0xFF0A141Eu);
    EXPECT_EQ(rec->GetData(1)->GetTextColor(), 0xFFDCDCDCu);
    EXPECT_EQ(rec->GetData(1)->IsTextShown(), 0);
    EXPECT_EQ(rec->GetData(1)->GetTextureWidth(), 12);

    // Full: 0 and the structure as it was.
    FLVDataRecord second = Row({u"b"}), third = Row({u"c", u"d"});
    EXPECT_EQ(list->InsertRecord(second), 1);
    EXPECT_EQ(list->InsertRecord(third), 0);
    // A refused record keeps its cells, so the return value tells the caller whether the structure
    // has been used up.
    EXPECT_EQ(third.LVDataList.Num(), 2);
    EXPECT_EQ(list->GetRecordCount(), 2);

    // Read into a structure that held more cells: exactly the record's cells.
    FLVDataRecord out = Row({u"old", u"old", u"old"});
    list->GetRecord(0, out);
    ASSERT_EQ(out.LVDataList.Num(), 2);
    EXPECT_TRUE(out.LVDataList(0).szData.Equals(u"first"));
    EXPECT_TRUE(out.szReserved.Equals(u"srv"));
    EXPECT_EQ(out.nReserved1, 4);
    // The cell was inserted with a texture, but reading gives back only texts and numbers. A
    // record read and inserted again would lose its picture.
    EXPECT_TRUE(out.LVDataList(1).szTexture.IsEmpty());
    list->GetRecord(5, out);  // nothing for an index without a record
    EXPECT_EQ(out.LVDataList.Num(), 2);

    // Modify: only the record's cells, texts and numbers; colours and textures stay.
    FLVDataRecord change = Row({u"changed", u"also", u"extra"});
    // Asks for a colour on purpose: the cell must still have its first colour after the change.
    change.LVDataList(0).bUseTextColor = 1;
    EXPECT_EQ(list->ModifyRecord(0, change), 1);
    EXPECT_EQ(list->ModifyRecord(2, change), 0);
    EXPECT_TRUE(rec->GetCellText(0).Equals(u"changed"));
    EXPECT_EQ(rec->GetData(0)->GetTextColor(), 0xFF0A141Eu);
    // The third cell of the change has no place in a record of two and is dropped; a modification
    // never adds cells.
    EXPECT_EQ(rec->GetMaxColumn(), 2);
    FLVDataRecord fewer = Row({u"only"});
    // With fewer cells than the record has, only the leading ones are written, so the second keeps
    // "also".
    list->ModifyRecord(0, fewer);
    EXPECT_TRUE(rec->GetCellText(1).Equals(u"also"));
}

TEST_F(ListCtrlTest, LongTextsAreCutToTheirFields) {
    KtListCtrl* list = List({60});
    // The formatted strings are temporaries that live until the end of this statement, long enough
    // for Row to read them. 3000 characters are cut to 2047, and the reserved text below from 1500
    // to 1023.
    FLVDataRecord r = Row({*FString::Printf(u"%s", *FString(std::u16string(3000, u'a').c_str()))});
    r.szReserved = FString(std::u16string(1500, u'r').c_str());
    list->InsertRecord(r);
    EXPECT_EQ(list->GetLVRecord(0)->GetCellText(0).Len(), 2047);
    EXPECT_EQ(list->GetLVRecord(0)->GetReserved().Len(), 1023);
}

TEST_F(ListCtrlTest, SetSelectedIndexScrollsTheSelectionIntoTheLastShownPlaceOnly) {
    KtListCtrl* list = List({60});
    for (INT i = 0; i < 20; ++i) {
        FLVDataRecord r = Row({*FString::Printf(u"%d", i)});
        list->InsertRecord(r);
    }
    // With five records shown, putting 12 in the last place gives a first record of 12 - 5 + 1 =
    // 8.
    list->SetSelectedIndex(12, 1);
    EXPECT_EQ(list->GetSelectedIndex(), 12);
    EXPECT_EQ(list->GetFirstRecord(), 8);
    // Record 2 lies above the shown ones, yet the list does not scroll up to it, even with the
    // scroll argument set.
    list->SetSelectedIndex(2, 1);
    EXPECT_EQ(list->GetFirstRecord(), 8);
    // Indices outside 0 to 19 are ignored. That includes -1, so this call cannot be used to clear
    // a selection.
    list->SetSelectedIndex(20, 1);
    list->SetSelectedIndex(-1, 1);
    EXPECT_EQ(list->GetSelectedIndex(), 2);
}

TEST_F(ListCtrlTest, PressRaisesTheScriptEventAndADoubleClickAlsoNotifiesTheParent) {
    KtListCtrl* list = List({60, 100});
    for (const TCHAR* n : {u"a", u"b", u"c"}) {
        FLVDataRecord r = Row({n});
        list->InsertRecord(r);
    }
    // The record is (y - 79) / 17: 99 gives 1, 113 is the very top of record 2, and 132 gives 3,
    // where there is no record, so the selection is cleared without an event. In the note, 44 is
    // the control's ID and 2 the record. The cases run in order, each starting from the selection
    // the last one left.
    struct Case {
        UINT message;
        INT y;
        INT selected;
        const char* events;
        const char* notes;
    } cases[] = {
        {WM_LBUTTONDOWN, 60 + 19 + 17 + 3, 1, "OnClickListCtrlRecord(\"Servers\")", ""},
        {WM_LBUTTONDOWN, 60 + 5, 1, "", ""},                    // the header row: the header takes it
        {WM_LBUTTONDOWN, 60 + 19 + 3 * 17 + 2, -1, "", ""},     // below the last record
        {WM_LBUTTONDBLCLK, 60 + 19 + 2 * 17, 2, "OnDBClickListCtrlRecord(\"Servers\")", "Host msg 501 44 2"},
    };
    EXPECT_EQ(list->GetRecordAt(200, 60 + 5), -1);
    // The header press at x 200 lands on the second column and sorts by it. These records have no
    // cell there, so all keys are equal and both the order and the selection stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        // Drops what the previous case raised, so that the exact comparison below sees one case at
        // a time.
        TakeEvents();
        Root->DispatchWndMsg(c.message, MK_LBUTTON, MAKELPARAM(200, c.y));
        Root->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(200, c.y));
        EXPECT_EQ(list->GetSelectedIndex(), c.selected);
        std::string events;
        // Keeps only the list's click events and joins them without a separator, so an event
        // raised twice would also fail the comparison.
        for (const FScriptEventRecord& e : UTestScript::Calls())
            if (e.Event.StartsWith(u"On") && e.Event.EndsWith(u"ListCtrlRecord")) events += e.ToString().ToUtf8();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(TakeNotes(), c.notes);
    }
}

TEST_F(ListCtrlTest, ArrowsAndWheelScrollWithinTheRecords) {
    KtListCtrl* list = List({60});
    for (INT i = 0; i < 8; ++i) {
        FLVDataRecord r = Row({u"r"});
        list->InsertRecord(r);
    }
    const INT up = KtListScrollBar::UpButtonID, down = KtListScrollBar::DownButtonID;
    // Eight records with five shown allow a first record of at most 8 - 5 = 3; the last two of the
    // five presses change nothing.
    for (INT i = 0; i < 5; ++i) list->DispatchWndMsg(KWM_NOTIFY, down, 0);
    EXPECT_EQ(list->GetFirstRecord(), 3);
    EXPECT_EQ(list->GetScrollBar().Slider()->GetCurrentPos(), 3);
    list->DispatchWndMsg(KWM_NOTIFY, up, 0);
    EXPECT_EQ(list->GetFirstRecord(), 2);
    // A notch is 120, so 240 moves up two records, from 2 to 0. A negative distance moves down.
    list->OnMouseWheel(MAKEWPARAM(0, 240), 0);
    EXPECT_EQ(list->GetFirstRecord(), 0);
    list->OnMouseWheel(MAKEWPARAM(0, (WORD)-120), 0);
    EXPECT_EQ(list->GetFirstRecord(), 1);
    list->DispatchWndMsg(KWM_NOTIFY, KtListScrollBar::SliderID, 2);
    EXPECT_EQ(list->GetFirstRecord(), 2);
    list->DeleteAllItems();
    EXPECT_EQ(list->GetFirstRecord(), 0);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
}

TEST_F(ListCtrlTest, PaintDrawsStripesTheSelectionAndTextureCellsWithoutText) {
    // The selection is drawn in two pieces, and the right one is as wide as the 32 pixels declared
    // here for the second texture.
    UTexture::Declare(u"QxUI_Tz3.ListCtrl.TextSelect", 16, 16);
    UTexture::Declare(u"QxUI_Tz3.ListCtrl.TextSelect2", 32, 16);
    UTexture::Declare(u"QxUI_Tz3.Etc.textbackline", 8, 16);
    UTexture::Declare(u"Pics.List.Mark", 12, 12);
    KtListCtrl* list = List({60, 100});
    FLVDataRecord a = Row({u"north", u"open"});
    a.LVDataList(1).szTexture = u"Pics.List.Mark";
    a.LVDataList(1).nTextureWidth = 12;
    a.LVDataList(1).nTextureHeight = 12;
    FLVDataRecord b = Row({u"south", u"busy"});
    list->InsertRecord(a);
    list->InsertRecord(b);
    list->SetSelectedIndex(1, 0);
    const std::string texts = Paint(CANVAS_Text);
    EXPECT_NE(texts.find("\"north\""), std::string::npos) << texts;
    EXPECT_EQ(texts.find("\"open\""), std::string::npos) << texts;  // the texture cell shows no text
    EXPECT_NE(texts.find("\"busy\""), std::string::npos) << texts;
    const std::string tiles = Paint(CANVAS_Tile);
    // Stripes at the odd rows, the selection at the second record, the mark centred in its cell.
    EXPECT_NE(tiles.find("110,95 300x17"), std::string::npos) << tiles;
    // The two pieces meet at 111 + 251 = 362 and end at 362 + 32 = 394, one pixel short of the
    // scroll bar at 395. The stripe, in contrast, takes the list's full width of 300. Both start
    // at 95, a pixel above the row's hit area.
    EXPECT_NE(tiles.find("111,95 251x17"), std::string::npos) << tiles;
    EXPECT_NE(tiles.find("362,95 32x17"), std::string::npos) << tiles;
    // The cell is 100 wide from 170 and 17 high from 79: 170 + (100 - 12) / 2 = 214 and 79 + (17 -
    // 12) / 2 = 81, rounded down.
    EXPECT_NE(tiles.find("214,81 12x12"), std::string::npos) << tiles;
}

// A cell keeps its text's measured size, and measures again for a new font in the slot.
TEST_F(ListCtrlTest, CellsTakeTheHeightOfANewFont) {
    // This fixture's set-up does not give the module a canvas, so the test sets it here and takes
    // it back at the end, together with the font slot.
    KModule().Canvas = World->Canvas;
    const auto useFont = [this](const char* name, int height) {
        FGlyphFileBytes f;
        f.Tag("v1.0").Int(height).Int(10).Int(1);
        // First character and count: 0x5F is 95, the number of glyphs the loop writes from 0x20 to
        // 0x7E. The two must agree.
        f.Int(0x20).Int(0x5F);
        for (int c = 0x20; c < 0x7F; ++c) f.Glyph(0, 10, 0, height);
        WriteGameFile(std::string("System/") + name + ".gly", f.Text());
        return KtGDevice::RegisterFont(0, TEXT("Fonts.None"), *FString::FromUtf8((std::string(name) + ".gly").c_str()));
    };
    ASSERT_EQ(useFont("cells", 12), 1);
    KtListCtrl* list = List({60, 100});
    FLVDataRecord a = Row({u"north", u"open"});
    list->InsertRecord(a);
    KtGDevice& device = *ConstructObject<KtGDevice>();
    device.SetCanvas(World->Canvas);
    KtGDevice::FPaintState state;
    list->OnPaint(&device);
    device.GetPaintState(state);
    EXPECT_EQ(state.LastTextHeight, 12);
    ASSERT_EQ(useFont("taller", 18), 1);
    // The same record is painted on the same device, so only the font in the slot can account for
    // the new height.
    list->OnPaint(&device);
    device.GetPaintState(state);
    EXPECT_EQ(state.LastTextHeight, 18);
    KtGDevice::UnregisterFont(0);
    KModule().Canvas = nullptr;
}

TEST_F(ListCtrlTest, ListNativesByHandleAndByName) {
    // Both passes must give the same results, whether a native gets the list from its handle or
    // finds it by its window name.
    for (int byName = 0; byName < 2; ++byName) {
        SCOPED_TRACE(byName ? "by name" : "by handle");
        KtListCtrl* list = List({60, 100});
        ASSERT_TRUE(list->GetScriptHandle()->IsA(UListCtrlHandle::StaticClass()));
        // The results start from values that no correct answer here gives, so a native that writes
        // nothing is told apart from one that answers.
        INT count = -5;
        Twin<UUIAPI_LISTCTRL>(byName, list, u"GetRecordCount", {}, &count);
        EXPECT_EQ(count, 0);
        INT selected = 5;
        Twin<UUIAPI_LISTCTRL>(byName, list, u"GetSelectedIndex", {}, &selected);
        EXPECT_EQ(selected, -1);
        // Without a selection the native leaves the caller's structure untouched. A script cannot
        // tell from the structure alone whether it was filled.
        FLVDataRecord kept = Row({u"mine"});
        Twin<UUIAPI_LISTCTRL>(byName, list, u"GetSelectedRecord", {}, &kept);
        EXPECT_TRUE(kept.LVDataList(0).szData.Equals(u"mine"));

        for (const TCHAR* n : {u"alpha", u"beta", u"gamma"})
            Twin<UUIAPI_LISTCTRL>(byName, list, u"InsertRecord", {FScriptValue::Struct(Row({n, u"1"}))});
        Twin<UUIAPI_LISTCTRL>(byName, list, u"GetRecordCount", {}, &count);
        EXPECT_EQ(count, 3);
        Twin<UUIAPI_LISTCTRL>(byName, list, u"SetSelectedIndex", {FScriptValue::Int(2), FScriptValue::Bool(1)});
        FLVDataRecord got;
        Twin<UUIAPI_LISTCTRL>(byName, list, u"GetSelectedRecord", {}, &got);
        ASSERT_EQ(got.LVDataList.Num(), 2);
        EXPECT_TRUE(got.LVDataList(0).szData.Equals(u"gamma"));
        UBOOL done = 7;
        Twin<UUIAPI_LISTCTRL>(byName, list, u"ModifyRecord", {FScriptValue::Int(0), FScriptValue::Struct(Row({u"ALPHA"}))}, &done);
        EXPECT_EQ(done, 1);
        // Three records end at index 2, so 3 is the first index refused.
        Twin<UUIAPI_LISTCTRL>(byName, list, u"ModifyRecord", {FScriptValue::Int(3), FScriptValue::Struct(Row({u"x"}))}, &done);
        EXPECT_EQ(done, 0);
        FLVDataRecord first;
        Twin<UUIAPI_LISTCTRL>(byName, list, u"GetRecord", {FScriptValue::Int(0)}, &first);
        EXPECT_TRUE(first.LVDataList(0).szData.Equals(u"ALPHA"));

        // Deleting the selected last record keeps its index; the selected record is gone.
        Twin<UUIAPI_LISTCTRL>(byName, list, u"DeleteRecord", {FScriptValue::Int(2)});
        Twin<UUIAPI_LISTCTRL>(byName, list, u"GetSelectedIndex", {}, &selected);
        // Only two records remain, so the index now points past the end. Code that uses it has to
        // compare it with the record count first.
        EXPECT_EQ(selected, 2);
        FLVDataRecord none = Row({u"as it was"});
        Twin<UUIAPI_LISTCTRL>(byName, list, u"GetSelectedRecord", {}, &none);
        EXPECT_TRUE(none.LVDataList(0).szData.Equals(u"as it was"));

        Twin<UUIAPI_LISTCTRL>(byName, list, u"ShowScrollBar", {FScriptValue::Bool(0)});
        // Hiding keeps the buttons and the slider in existence, which is why they can still be
        // asked and shown again.
        EXPECT_FALSE(list->GetScrollBar().Slider()->IsShowWindow(0));
        EXPECT_FALSE(list->GetScrollBar().Up()->IsShowWindow(0));
        Twin<UUIAPI_LISTCTRL>(byName, list, u"ShowScrollBar", {FScriptValue::Bool(1)});
        EXPECT_TRUE(list->GetScrollBar().Up()->IsShowWindow(0));
        Twin<UUIAPI_LISTCTRL>(byName, list, u"DeleteAllItem", {});
        EXPECT_EQ(list->GetRecordCount(), 0);

        // A window of another class: no result, except the answers the rules fix.
        KtTextListBox* other = Place(ConstructObject<KtTextListBox>(), "Other", 0, 250, 100, 40);
        count = -5;
        selected = 5;
        done = 7;
        FScriptCall call;
        if (byName) {
            // The count stays at -5 because nothing is written, while the selected index and the
            // result of the change are still answered, with -1 and 0.
            Twin<UUIAPI_LISTCTRL>(true, other, u"GetRecordCount", {}, &count);
            Twin<UUIAPI_LISTCTRL>(true, other, u"GetSelectedIndex", {}, &selected);
            Twin<UUIAPI_LISTCTRL>(true, other, u"ModifyRecord", {FScriptValue::Int(0), FScriptValue::Struct(Row({u"x"}))}, &done);
            EXPECT_EQ(count, -5);
            EXPECT_EQ(selected, -1);
            EXPECT_EQ(done, 0);
        }
    }
}

TEST_F(ListCtrlTest, ListBoxNativesAddUnwrappedGreyRowsOrWrappedOnes) {
    KtTextListBox* box = Place(ConstructObjectWith<KtTextListBox>(100, 5, (BYTE)1, 16), "Log", 0, 0, 200, 80);
    UUIAPI_LISTBOX* listBox = ByName<UUIAPI_LISTBOX>();
    // The text holds a backslash and an n, which this native does not treat as a line break: one
    // row is added, grey and with -1 as its number. KtTextListBox's own AddString with an indent
    // would make two rows of it.
    Call(listBox, u"AddString", {FScriptValue::String(u"Log"), FScriptValue::String(u"plain\\nline")});
    ASSERT_EQ(box->GetRowNum(), 1);
    EXPECT_EQ(box->GetRow(0)->GetColor(), 0xFFDCDCDCu);
    EXPECT_EQ(box->GetRow(0)->reserved, -1);
    // Clear by name and by handle empties it.
    UUIAPI_TEXTLISTBOX* textBox = ByName<UUIAPI_TEXTLISTBOX>();
    Call(textBox, u"Clear", {FScriptValue::String(u"Log")});
    EXPECT_EQ(box->GetRowNum(), 0);
    EXPECT_EQ(box->GetSelectedRow(), -1);
    // The box is already empty here, so this also covers clearing twice.
    Call(box->GetScriptHandle(), u"Clear", {});
    EXPECT_EQ(box->GetFirstRow(), 0);
}

TEST_F(ListCtrlTest, HoveredSelectedRecordAsksForItsRowTooltipWithTheControlsTooltipType) {
    // The manager lives on this function's stack and the console holds a pointer to it, so the
    // console must let go of it before the function returns.
    KtTooltipManager manager;
    Console->SetTooltipManager(&manager);
    // The script has to be registered for the tooltip event, or the request would not show up
    // among its recorded events.
    Call(Script, u"RegisterEvent", {FScriptValue::Int(KtTooltipManager::EventTooltip)});
    KtListCtrl* list = List({60});
    list->SetTooltipType(u"Server");
    for (const TCHAR* n : {u"a", u"b"}) {
        FLVDataRecord r = Row({n});
        list->InsertRecord(r);
    }
    KtGDevice* device = ConstructObject<KtGDevice>();
    device->SetCanvas(World->Canvas);
    const LPARAM overSecond = MAKELPARAM(200, 60 + 19 + 17 + 3);
    // Hovered but not selected: nothing asked.
    list->OnMouseMove(0, overSecond);
    ASSERT_EQ(list->GetHoverIndex(), 1);
    TakeEvents();
    list->OnPostPaint(device);
    EXPECT_EQ(TakeEvents(), "");
    list->SetSelectedIndex(1, 0);
    list->OnPostPaint(device);
    const std::string events = TakeEvents();
    EXPECT_NE(events.find("SourceType=2 TooltipType=\x7FServer\x7F"), std::string::npos) << events;
    // The literal is split because a hex escape takes every hex digit that follows: "\x7Fb" would
    // be read as one character. "\x7FServer" needs no split, since S is not a hex digit.
    EXPECT_NE(events.find("szData_0=\x7F" "b\x7F"), std::string::npos) << events;
    delete device;
    Console->SetTooltipManager(nullptr);
}

}  // namespace
