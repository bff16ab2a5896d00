// Candidate lists of the Japanese and Chinese input methods as the game's candidate box shows
// them, the box's own paging, sizing and mouse, the composition box, and the reading strings.
#include "ImeWorld.h"

#include "EngineGlobals.h"
#include "FileVersion.h"
#include "KtCandidateBox.h"
#include "KtChineseIME.h"
#include "KtCompositeBox.h"
#include "KImeMode.h"
#include "KtJapaneseIME.h"
#include "KtTaiwanIME.h"
#include "UMaterial.h"

namespace {
FImeCandidateList MakeList(INT count, DWORD selection, DWORD pageStart, DWORD pageSize) {
    FImeCandidateList list;
    for (INT i = 0; i < count; ++i) list.Candidates.AddItem(FString::Printf(TEXT("c%d"), i));
    list.Selection = selection;
    list.PageStart = pageStart;
    list.PageSize = pageSize;
    return list;
}

std::vector<std::string> BoxTexts(KtCandidateBox* box) {
    std::vector<std::string> out;
    for (INT i = 0; i < box->GetCount(); ++i) out.push_back(FString(box->GetCandidate(i)).ToUtf8());
    return out;
}

INT PageStartCalls(const FImeDriver& ime, DWORD* value = nullptr) {
    INT n = 0;
    for (const FImeNotifyCall& call : ime.NotifyCalls())
        if (call.Action == NI_SETCANDIDATE_PAGESTART) {
            ++n;
            if (value) *value = call.Value;
        }
    return n;
}
}

class CandidateListTest : public ImeTest {
protected:
    KtEditBox* FocusedBox(INT language) {
        GLanguageType = language;
        KtEditBox* box = MakeBox(EBT_DEFAULT);
        box->SetFocus();
        return box;
    }
    static KtKeptContextIME* Ime(KtEditBox* box) { return Cast<KtKeptContextIME>(box->GetIMEManager()->GetIME()); }
};

TEST_F(CandidateListTest, JapanesePageIsFilledFromTheListsOwnPageStart) {
    FImeDriver ime;
    KtEditBox* box = FocusedBox(2);
    KtCandidateBox* candidates = box->GetIMEManager()->GetCandidateBox();
    ASSERT_NE(candidates, nullptr);
    EXPECT_FALSE(candidates->IsShowWindow(0));

    ime.ClearNotifyCalls();
    ASSERT_TRUE(ime.OpenCandidates(MakeList(25, 20, 18, 9)));
    EXPECT_EQ(PageStartCalls(ime), 0);
    EXPECT_EQ(BoxTexts(candidates), (std::vector<std::string>{"c18", "c19", "c20", "c21", "c22", "c23", "c24"}));
    EXPECT_EQ(candidates->GetSelection(), 2);
    EXPECT_EQ(candidates->GetPageSize(), 9);
    // The box asked the edit box where to go, and shows there.
    EXPECT_TRUE(candidates->IsShowWindow(0));
    EXPECT_EQ(candidates->GetBoxType(), 0);
    EXPECT_EQ(candidates->GetRect().height, 135.f);

    // A list whose page start lags behind the selection is told the page start, and is shown
    // from its own page start until the input method reports the change.
    ime.ClearNotifyCalls();
    ime.CloseCandidates();
    const FImeCandidateList lagging = MakeList(25, 20, 9, 9);
    ASSERT_TRUE(ime.OpenCandidates(lagging));
    DWORD value = 0;
    EXPECT_GE(PageStartCalls(ime, &value), 1);
    EXPECT_EQ(value, 18u);
    ASSERT_NE(ime.CandidateList(), nullptr);
    EXPECT_EQ(ime.CandidateList()->PageStart, 18u);
    // The stand-in's input method answered with a change: the box now shows the new page.
    EXPECT_EQ(BoxTexts(candidates).front(), "c18");
}

TEST_F(CandidateListTest, PageSizeZeroShowsOnlyTheCandidateAtThePageStart) {
    FImeDriver ime;
    KtEditBox* box = FocusedBox(2);
    ime.ClearNotifyCalls();
    ASSERT_TRUE(ime.OpenCandidates(MakeList(5, 3, 2, 0)));
    EXPECT_EQ(PageStartCalls(ime), 1);  // computed page start 0 differs from 2
    // Until the change arrives the box held candidate 2 alone; after it, candidate 0 alone.
    EXPECT_EQ(BoxTexts(box->GetIMEManager()->GetCandidateBox()), std::vector<std::string>{"c0"});
}

TEST_F(CandidateListTest, CloseNotificationClosesOnlyForListZero) {
    FImeDriver ime;
    KtEditBox* box = FocusedBox(2);
    KtKeptContextIME* japanese = Ime(box);
    KtCandidateBox* candidates = box->GetIMEManager()->GetCandidateBox();
    ASSERT_TRUE(ime.OpenCandidates(MakeList(3, 0, 0, 9)));
    ASSERT_TRUE(candidates->IsShowWindow(0));
    EXPECT_EQ(Send(WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 0), 1);
    EXPECT_TRUE(candidates->IsShowWindow(0));
    EXPECT_TRUE(japanese->HasCandidateList());
    EXPECT_EQ(Send(WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 1), 1);
    EXPECT_FALSE(candidates->IsShowWindow(0));
    EXPECT_FALSE(japanese->HasCandidateList());
}

TEST_F(CandidateListTest, InactiveJapaneseImeLeavesNotificationsToTheSystem) {
    GLanguageType = 2;
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    EXPECT_EQ(box->GetIMEManager()->GetIME()->DispatchWndMsg(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 1), 0);
}

// Counts and offsets that an input method gets wrong stay inside the record.
TEST_F(CandidateListTest, DamagedListsStayInsideTheirRecord) {
    FImeDriver ime;
    KtEditBox* box = FocusedBox(2);
    KtKeptContextIME* japanese = Ime(box);
    auto record = [](std::initializer_list<DWORD> words, const char16_t* tail) {
        TArray<BYTE> bytes;
        for (DWORD w : words)
            for (INT b = 0; b < 4; ++b) bytes.AddItem((BYTE)(w >> (8 * b)));
        for (const char16_t* p = tail; *p; ++p) {
            bytes.AddItem((BYTE)(*p & 0xFF));
            bytes.AddItem((BYTE)(*p >> 8));
        }
        return bytes;
    };
    const struct {
        const char* name;
        TArray<BYTE> bytes;
        INT count;
        std::vector<std::string> texts;
    } cases[] = {
        // A count far beyond the offsets that fit: only the words inside the record count (the
        // second is made of the text's own units and points outside).
        {"count", record({32, 1, 1000000, 0, 0, 9, 28}, u"ab"), 2, {"ab", ""}},
        // An offset past the end, one into the header, and a text without its NUL.
        {"offsets", record({40, 1, 3, 0, 0, 9, 999, 4, 36}, u"xy"), 3, {"", "", "xy"}},
        // A selection and page start past the count.
        {"selection", record({30, 1, 1, 70000, 50000, 9, 28}, u"q"), 1, {"q"}},
    };
    for (const auto& c : cases) {
        FImeCandidateList list;
        list.Raw = c.bytes;
        ASSERT_TRUE(ime.OpenCandidates(list)) << c.name;
        EXPECT_EQ(japanese->GetCandidateCount(), c.count) << c.name;
        std::vector<std::string> texts;
        for (INT i = 0; i < japanese->GetCandidateCount(); ++i) texts.push_back(japanese->GetCandidate(i).ToUtf8());
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_LE(japanese->GetCandidatePageStart(), japanese->GetCandidateCount()) << c.name;
        EXPECT_LE(japanese->GetCandidateSelection(), japanese->GetCandidateCount()) << c.name;
        ime.CloseCandidates();
    }
}

TEST_F(CandidateListTest, SimplifiedChineseModeNinePagesByTen) {
    FImeDriver ime;
    // The layout of a simplified input method that shows its candidates ten to a page.
    KtEditBox* box = FocusedBox(4);
    KtChineseIME* chinese = Cast<KtChineseIME>(box->GetIMEManager()->GetIME());
    ASSERT_NE(chinese, nullptr);
    ASSERT_NE(chinese->GetCompositeBox(), nullptr);
    EXPECT_FALSE(chinese->GetCompositeBox()->IsShowWindow(0));
    // A list whose selection is not below its count is kept but not shown.
    ASSERT_TRUE(ime.OpenCandidates(MakeList(3, 3, 0, 9)));
    EXPECT_EQ(box->GetIMEManager()->GetCandidateBox()->GetCount(), 0);
}

// The box's own paging: SelectNext on a page's last row turns the page; SelectPrev back.
TEST_F(CandidateListTest, CandidateBoxSelectionAndPaging) {
    KtCandidateBox* box = KtCandidateBox::Make(9, 15);
    for (INT i = 0; i < 12; ++i) box->AddCandidate(TEXT("x"));
    const struct {
        INT selection, pageTop;
        bool next;
        INT wantSelection, wantTop;
    } cases[] = {
        {8, 0, true, 9, 9}, {9, 9, false, 8, 0}, {11, 9, true, 11, 9}, {3, 0, true, 4, 0},
        {1, 0, false, 0, 0}, {0, 5, false, 0, 0},
    };
    for (const auto& c : cases) {
        box->SetSelection(c.selection);
        box->SetPageTop(c.pageTop);
        if (c.next) box->SelectNext();
        else box->SelectPrev();
        EXPECT_EQ(box->GetSelection(), c.wantSelection) << c.selection << (c.next ? " next" : " prev");
        EXPECT_EQ(box->GetPageTop(), c.wantTop) << c.selection << (c.next ? " next" : " prev");
    }
    delete box;
}

TEST_F(CandidateListTest, CandidateBoxSizeAndRecords) {
    KtCandidateBox* box = KtCandidateBox::Make(9, 15);
    const struct {
        FLOAT before;
        INT width, height;
        FLOAT after;
    } cases[] = {{100.f, 50, 135, 100.f}, {60.f, 50, 135, 70.f}, {60.f, 90, 150, 90.f}, {100.f, 70, 135, 70.f}};
    for (const auto& c : cases) {
        box->SetWindowSize(c.before, 10.f);
        box->SetBoxSize(c.width, c.height);
        EXPECT_EQ(box->GetRect().width, c.after) << c.before << " " << c.width;
        EXPECT_EQ(box->GetRect().height, (FLOAT)c.height);
    }
    box->SetBoxType(3);
    EXPECT_EQ(box->GetRect().height, 150.f);
    box->SetBoxType(1);
    EXPECT_EQ(box->GetRect().height, 135.f);
    // A candidate of 2000 units keeps its first 1025.
    FString longText;
    for (INT i = 0; i < 2000; ++i) longText += (TCHAR)(u'a' + i % 26);
    const INT index = box->AddCandidate(*longText);
    EXPECT_EQ(FString(box->GetCandidate(index)), longText.Left(1025));
    box->ClearCandidates();
    EXPECT_EQ(box->GetCount(), 0);
    delete box;
}

TEST_F(CandidateListTest, ClickOnARowChoosesThatCandidate) {
    FImeDriver ime;
    KtEditBox* box = FocusedBox(2);
    KtCandidateBox* candidates = box->GetIMEManager()->GetCandidateBox();
    ASSERT_TRUE(ime.OpenCandidates(MakeList(12, 9, 9, 9)));
    ASSERT_TRUE(candidates->IsShowWindow(0));
    ASSERT_EQ(BoxTexts(candidates), (std::vector<std::string>{"c9", "c10", "c11"}));
    const KtPoint at = candidates->GetRect().position;
    // The third row (15 pixels each) of the page that starts at candidate 9.
    ime.ClearNotifyCalls();
    candidates->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(at.x + 20, at.y + 2 * 15 + 4));
    EXPECT_EQ(candidates->GetSelection(), 2);
    ASSERT_NE(ime.CandidateList(), nullptr);
    // The input method took the choice and reported the change, which the box shows.
    EXPECT_EQ(ime.CandidateList()->Selection, 11u);
    // A click below the last row chooses nothing.
    candidates->SetSelection(0);
    candidates->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(at.x + 20, at.y + 5 * 15 + 4));
    EXPECT_EQ(candidates->GetSelection(), 0);
    EXPECT_EQ(ime.CandidateList()->Selection, 11u);
    candidates->DispatchWndMsg(WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(candidates->IsShowWindow(0));
}

TEST_F(CandidateListTest, CandidateBoxFrameTexelsByType) {
    for (const TCHAR* name : {TEXT("QxUI.CandidateWnd.left_enable1"), TEXT("QxUI.CandidateWnd.left_disable1"),
                              TEXT("QxUI.CandidateWnd.left_enable2"), TEXT("QxUI.CandidateWnd.left_disable2"),
                              TEXT("QxUI.CandidateWnd.center1"), TEXT("QxUI.CandidateWnd.center2"),
                              TEXT("QxUI.CandidateWnd.right1"), TEXT("QxUI.CandidateWnd.right2"), TEXT("Default.WhiteTexture")})
        UTexture::Declare(name, 16, 152);
    KtCandidateBox* box = KtCandidateBox::Make(9, 15);
    box->SetHandle(Parent->RegisterChildWindow(box, KWS_VISIBLE));
    for (INT i = 0; i < 4; ++i) box->AddCandidate(TEXT("ab"));
    box->SetSelection(1);
    const struct {
        INT type;
        std::vector<std::string> wanted;
    } cases[] = {
        {0, {"left_enable1 0,0 11x136 uv 0,0 11x136", "left_disable1 1,61 9x75 uv 0,60 9x75",
             "center1 11,0 85x136 uv 0,0 12x136", "right1 96,0 4x136 uv 0,0 4x136", "WhiteTexture 12,15 15x15 uv 0,0 12x15"}},
        {3, {"left_enable2 0,0 11x151 uv 0,0 11x151", "left_disable2 1,61 9x75 uv 0,60 9x75",
             "center2 11,0 85x151 uv 0,0 12x136", "right2 96,0 4x151 uv 0,0 4x136",
             "WhiteTexture 12,15 15x15 uv 0,0 12x15"}},
        {5, {"left_enable2 0,0 11x1 uv 0,0 11x1", "left_enable2 0,1 11x135 uv 0,16 11x135",
             "left_enable2 0,135 11x15 uv 0,1 11x15", "left_disable2 1,61 9x60 uv 0,75 9x60",
             "left_disable2 1,121 9x15 uv 0,0 9x15", "center2 11,0 85x151 uv 0,0 12x151", "right2 96,0 4x151 uv 0,0 4x151",
             "WhiteTexture 12,15 15x15 uv 0,0 12x15"}},
    };
    for (const auto& c : cases) {
        box->SetBoxType(c.type);
        box->SetBoxSize(100, 135);
        World->Canvas->ClearCalls();
        Root->SetGDevice(World->Canvas);
        box->OnPaint(Root->GetGDevice());
        Root->ReleaseGDevice();
        std::vector<std::string> tiles;
        const KtPoint at = box->GetRect().position;
        for (const FCanvasCall& call : World->Canvas->Calls) {
            if (call.Op != CANVAS_Tile) continue;
            const std::string material = call.Material.ToUtf8();
            char line[160];
            snprintf(line, sizeof(line), "%s %d,%d %dx%d uv %d,%d %dx%d", material.substr(material.rfind('.') + 1).c_str(),
                     call.X - at.x, call.Y - at.y, call.W, call.H, (int)call.U, (int)call.V, (int)call.UL, (int)call.VL);
            tiles.push_back(line);
        }
        EXPECT_EQ(tiles, c.wanted) << "type " << c.type;
    }
    Parent->UnRegisterChildWindow(box->GetHandle());
    delete box;
}

TEST_F(CandidateListTest, CompositeBoxKeepsTheTextBeforeTheCaretInView) {
    KtCompositeBox* box = KtCompositeBox::Make(100, 15, 0, 0, 1);
    // Ten wide characters: 120 pixels.
    box->SetString(TEXT("가나다라마바사아자차"));
    for (INT i = 0; i < 10; ++i) box->MoveCursorRight();
    // From the third character on the rest up to the caret is 96 pixels.
    EXPECT_EQ(box->GetScrollStart(), 2);
    EXPECT_EQ(box->GetCursor(), 10);
    box->MoveCursorRight();
    EXPECT_EQ(box->GetCursor(), 10);
    for (INT i = 0; i < 9; ++i) box->MoveCursorLeft();
    EXPECT_EQ(box->GetCursor(), 1);
    EXPECT_EQ(box->GetScrollStart(), 1);
    // SetString starts from the first character again and keeps the cursor.
    box->SetString(TEXT("ab"));
    EXPECT_EQ(box->GetScrollStart(), 0);
    EXPECT_EQ(box->GetCursor(), 1);
    box->SetString(nullptr);
    EXPECT_EQ(box->GetString().ToUtf8(), "ab");
    delete box;
}

// The reading string through the input method's exported function.
TEST_F(CandidateListTest, ReadingStringThroughTheExport) {
    FImeDriver ime;
    const struct {
        INT language;
        UPTRINT layout;
        const char* file;
        BOOL exports;
        DWORD versionMS;
        const char16_t* reading;
        INT error;
        std::string wanted;  // "" for no report
    } cases[] = {
        // Any version is taken when the input method exports the function.
        {3, 0xE0080404, "ANYIME.IME", TRUE, 0x00070009, u"ㄅㄆ", 1, "F000001A 2 1"},
        {4, 0xE00E0804, "PINTLGNT.IME", TRUE, 0x00040001, u"ㄅㄆㄇㄈ", 9, "F000001A 4 9"},
        // An empty reading reports nothing.
        {4, 0xE00E0804, "PINTLGNT.IME", TRUE, 0x00040001, u"", 0, ""},
        // Without the export a listed input method has a version but gives no reading.
        {3, 0xE0080404, "tintlgnt.ime", FALSE, 0x00060000, u"ㄅ", 0, ""},
        // A layout outside the lists has no reading.
        {3, 0xE0010404, "ANYIME.IME", TRUE, 0x00050001, u"ㄅ", 0, ""},
    };
    for (const auto& c : cases) {
        GLanguageType = c.language;
        ime.SetKeyboardLayout((HKL)c.layout, c.file, c.exports);
        Win32SetFileVersion(*FString::FromUtf8(c.file), c.versionMS, 0);
        KtRecordingEditBox* box = MakeRecordingBox();
        box->SetFocus();
        ime.SetReadingString((const TCHAR*)c.reading, c.error);
        ImeJournal().clear();
        // The reading is read while the candidate box is hidden.
        Send(WM_IME_NOTIFY, IMN_PRIVATE, 0);
        std::vector<std::string> reports;
        for (const std::string& line : ImeJournal())
            if (line.rfind("F000001A", 0) == 0) reports.push_back(line.substr(0, line.find(" comp=")));
        EXPECT_EQ(reports, c.wanted.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.wanted}) << c.file;
        if (!c.wanted.empty()) {
            EXPECT_EQ(FString(box->GetIMEManager()->GetReadingStr()), FString((const TCHAR*)c.reading));
        }
        box->ReleaseFocus();
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

// Version 6.0 of the traditional input method without the export: its own reading-window
// notifications are consumed, others are left to the system.
TEST_F(CandidateListTest, ReadingWindowNotificationsOfKnownVersionsAreConsumed) {
    FImeDriver ime;
    GLanguageType = 3;
    ime.SetKeyboardLayout((HKL)(UPTRINT)0xE0080404, "MSTCIPHA.IME", FALSE);
    Win32SetFileVersion(TEXT("MSTCIPHA.IME"), 0x00060000, 0);
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    EXPECT_EQ(KtTaiwanIME::GetIMEVersion(), 0x60000u);
    KtIME* taiwan = box->GetIMEManager()->GetIME();
    for (LPARAM l : {16, 17, 26, 27, 28}) EXPECT_EQ(taiwan->DispatchWndMsg(WM_IME_NOTIFY, IMN_PRIVATE, l), 1) << l;
    for (LPARAM l : {1, 2, 18}) EXPECT_EQ(taiwan->DispatchWndMsg(WM_IME_NOTIFY, IMN_PRIVATE, l), 0) << l;
}

// The simplified-Chinese input methods of mode 12: every other change takes the page's second
// candidate's first character as the result, and a digit key picks a candidate of the page.
TEST_F(CandidateListTest, SimplifiedChineseModeTwelveTakesCandidatesItself) {
    FImeDriver ime;
    GLanguageType = 4;
    ime.SetKeyboardLayout((HKL)(UPTRINT)0xE0200804, "SAMPLECH.IME");
    KtRecordingEditBox* box = MakeRecordingBox();
    box->SetFocus();
    ime.SetOpenStatus(TRUE);
    ASSERT_EQ(GetIMEMode(), 12);
    KtChineseIME* chinese = Cast<KtChineseIME>(box->GetIMEManager()->GetIME());
    ASSERT_NE(chinese, nullptr);
    FImeCandidateList list;
    for (INT i = 0; i < 15; ++i) list.Candidates.AddItem(FString::Printf(TEXT("%c%d"), (TCHAR)(u'A' + i), i));
    // Nine to a page (only mode 9 shows ten): the page of candidate 9 starts at 9.
    list.PageStart = 9;
    list.Selection = 9;
    list.PageSize = 9;
    ASSERT_TRUE(ime.OpenCandidates(list));
    ImeJournal().clear();
    ASSERT_TRUE(ime.ChangeCandidates(list));
    EXPECT_EQ(FString(chinese->GetResultStr()).ToUtf8(), "K");  // candidate 10's first character
    EXPECT_EQ(chinese->GetSelectionToggle(), 1);
    ASSERT_TRUE(ime.ChangeCandidates(list));
    EXPECT_EQ(chinese->GetSelectionToggle(), 0);
    // Digit 3 picks candidate 11 ("L11"): the result is its text without the first character.
    BYTE keys[256] = {};
    keys[BYTE('3')] = 0x80;
    SetKeyboardState(keys);
    ImeJournal().clear();
    ime.Notify(IMN_PRIVATE, 0);
    EXPECT_EQ(FString(chinese->GetResultStr()).ToUtf8(), "11");
    EXPECT_FALSE(chinese->HasCandidateList());
    std::vector<std::string> reports;
    for (const std::string& line : ImeJournal())
        if (line.rfind("F0000013", 0) == 0 || line.rfind("F0000018", 0) == 0) reports.push_back(line.substr(0, 12));
    EXPECT_EQ(reports, (std::vector<std::string>{"F0000013 0 0", "F0000018 1 1"}));
    // Digit 9 on the same page (candidate 17, past the count) picks nothing.
    ASSERT_TRUE(ime.OpenCandidates(list));
    keys[BYTE('3')] = 0;
    keys[BYTE('9')] = 0x80;
    SetKeyboardState(keys);
    ime.Notify(IMN_PRIVATE, 0);
    EXPECT_TRUE(chinese->HasCandidateList());
    keys[BYTE('9')] = 0;
    SetKeyboardState(keys);
}

// The traditional IME places its candidate box by the input method's mode: below or above the
// caret (the y is negated), with the mode's drawing type and page size; other modes leave it at
// the IME.
TEST_F(CandidateListTest, TaiwanPlacesItsCandidateBoxByMode) {
    FImeDriver ime;
    GLanguageType = 3;
    const struct {
        UPTRINT layout;
        INT mode, type, pageSize;
        bool moved;
    } cases[] = {
        {0xE0080404, 6, 1, 9, true}, {0xE0020404, 4, 2, 9, true}, {0xE0060404, 5, 3, 10, true},
        {0xE0200404, 7, 3, 10, true}, {0xE00E0404, 8, 0, 9, false},
    };
    for (const auto& c : cases) {
        ime.SetKeyboardLayout((HKL)c.layout, "SAMPLETW.IME");
        KtEditBox* box = MakeBox(EBT_DEFAULT);
        box->SetFocus();
        ime.SetOpenStatus(TRUE);
        ASSERT_EQ(GetIMEMode(), c.mode);
        KtIME* taiwan = box->GetIMEManager()->GetIME();
        KtCandidateBox* candidates = box->GetIMEManager()->GetCandidateBox();
        const KtPoint home = taiwan->GetRect().position;
        taiwan->DispatchWndMsg(KIME_CANDPOS, 30, 17);
        EXPECT_TRUE(candidates->IsShowWindow(0)) << c.mode;
        const KtPoint at = candidates->GetRect().position;
        EXPECT_EQ(at.x - home.x, c.moved ? 30 : 0) << c.mode;
        EXPECT_EQ(at.y - home.y, c.moved ? -17 : 0) << c.mode;
        EXPECT_EQ(candidates->GetBoxType(), c.type) << c.mode;
        EXPECT_EQ(candidates->GetPageSize(), c.pageSize) << c.mode;
        // A shown box stays where it is.
        taiwan->DispatchWndMsg(KIME_CANDPOS, 90, 90);
        EXPECT_EQ(candidates->GetRect().position.x, at.x);
        box->ReleaseFocus();
        Parent->UnRegisterChildWindow(box->GetHandle());
        delete box;
    }
}

// Mode 10 shows the composition in the composition box, whose cursor follows the composition
// growing and shrinking.
TEST_F(CandidateListTest, SimplifiedChineseModeTenFollowsTheCompositionInItsBox) {
    FImeDriver ime;
    GLanguageType = 4;
    ime.SetKeyboardLayout((HKL)(UPTRINT)0xE0040804, "SAMPLECH.IME");
    KtEditBox* box = MakeBox(EBT_DEFAULT);
    box->SetFocus();
    ime.SetOpenStatus(TRUE);
    ASSERT_EQ(GetIMEMode(), 10);
    KtCompositeBox* composite = box->GetIMEManager()->GetCompositeBox();
    ASSERT_NE(composite, nullptr);
    const struct {
        const char16_t* text;
        INT cursor;
    } steps[] = {{u"n", 1}, {u"ni", 2}, {u"nih", 3}, {u"ni", 2}};
    for (const auto& s : steps) {
        ASSERT_TRUE(ime.Compose((const TCHAR*)s.text));
        EXPECT_EQ(composite->GetString(), FString((const TCHAR*)s.text));
        EXPECT_EQ(composite->GetCursor(), s.cursor) << FString((const TCHAR*)s.text).ToUtf8();
    }
    // The drawing shows the box below the text origin, placed relative to the edit box.
    Paint();
    EXPECT_TRUE(composite->IsShowWindow(0));
    EXPECT_EQ(composite->GetRect().position.x - box->GetRect().position.x, 2);
}
