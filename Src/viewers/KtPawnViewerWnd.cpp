/*
 * Builds the viewer's controls, routes their notifications to handlers, paints the backgrounds and
 * information lines, and keeps twenty character records whose equipment can be saved to the ini
 * file. OnCreate makes the children and fills the records; EnterViewerState later shows the
 * windows, fills the item pages and picks the first character. Saving and loading act on the
 * record chosen in the character select window. Child pointers may be null, after OnDestroy for
 * instance, so the methods test them before use.
 */
#include "KtPawnViewerWnd.h"

#include "FConfigCache.h"
#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtCheckBox.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtConsole.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtPawnView_CharacterSelectWnd.h"
#include "KtPawnView_InvenItemWnd.h"
#include "KtPawnView_InvenTextWnd.h"
#include "KtPawnView_ShortCutWnd.h"
#include "KtPawnViewer_HairChangeWnd.h"
#include "KtPawnViewer_MixAnimWnd.h"
#include "KtPawnViewer_Simulator.h"
#include "KtRouteTable.h"
#include "KtTabControl.h"
#include "KtViewerText.h"
#include "KtViewerWorld.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtPawnViewerWnd)

namespace {
const TCHAR* const GButtonUp = u"QxUI_tz3.button.SmallButton2";
const TCHAR* const GButtonDown = u"QxUI_tz3.button.SmallButton2_Down";
const TCHAR* const GTabOn = u"qxui_tz3.tabbutton.normal_tab_on";
const TCHAR* const GTabOff = u"qxui_tz3.tabbutton.normal_tab";
const TCHAR* const GQuestBack = u"QxUI.QuestWnd.questBack3";
const TCHAR* const GOptionBack = u"QxUI.etcWnd.OptionBack";

// Columns are race, sex and base class id, as RecordTemplate reads them. The first eighteen rows
// follow the race and sex order of GNameEntries; the last two are all zero, so records 18 and 19
// start with the same values as record 0.
const INT GRecordTable[KtPawnViewerWnd::RecordCount][3] = {
    {0, 0, 0},  {0, 1, 0},  {0, 0, 10}, {0, 1, 10}, {1, 0, 18}, {1, 1, 18}, {1, 0, 25}, {1, 1, 25}, {2, 0, 31}, {2, 1, 31},
    {2, 0, 38}, {2, 1, 38}, {3, 0, 44}, {3, 1, 44}, {3, 0, 49}, {3, 1, 49}, {4, 0, 53}, {4, 1, 53}, {0, 0, 0},  {0, 0, 0}};

// Indexed by the character type, which is also the reserved number in GNameEntries: the entry {3,
// 1, 1, 13} leads to FShaman. Two entries can share a type, as {1, 0, 0, 6} and {1, 0, 1, 6} both
// mean MElf, so a type does not lead back to one entry.
const TCHAR* const GTypeNames[KtPawnViewerWnd::CharacterTypeCount] = {
    u"MFighter", u"FFighter", u"MDarkElf", u"FDarkElf", u"MDwarf",  u"FDwarf",  u"MElf",
    u"FElf",     u"MMagic",   u"FMagic",   u"MOrc",     u"FOrc",    u"MShaman", u"FShaman"};

// The name combo's entries: race text, sex text, class-kind text (0-based) and reserved number.
const INT GNameEntries[KtPawnViewerWnd::NameEntryCount][4] = {
    {0, 0, 0, 0},  {0, 1, 0, 1},  {0, 0, 1, 8},  {0, 1, 1, 9},  {1, 0, 0, 6},  {1, 1, 0, 7},
    {1, 0, 1, 6},  {1, 1, 1, 7},  {2, 0, 0, 2},  {2, 1, 0, 3},  {2, 0, 1, 2},  {2, 1, 1, 3},
    {3, 0, 0, 10}, {3, 1, 0, 11}, {3, 0, 1, 12}, {3, 1, 1, 13}, {4, 0, 0, 4},  {4, 1, 0, 5}};

// The game data's named texts of the name combo: five races, two sexes, two class kinds.
const TCHAR* const GRaceTexts[5] = {u"Race0", u"Race1", u"Race2", u"Race3", u"Race4"};
const TCHAR* const GSexTexts[2] = {u"Sex0", u"Sex1"};
const TCHAR* const GClassKindTexts[2] = {u"ClassKind0", u"ClassKind1"};

// Gives an empty text instead of null when the game data or the named text is absent, so
// AddAllCharacter can pass the result straight to a %s format.
const TCHAR* GameText(const TCHAR* name) {
    const TCHAR* text = GQxGameData ? GQxGameData->GetText(name) : nullptr;
    return text ? text : u"";
}
}  // namespace

// The table is static, so the returned pointer stays valid. Slot is an index into User::Equipment.
// Saving and loading both walk this table, so a new row extends both; a renamed key no longer
// finds the value saved under its former name.
const KtPawnViewerWnd::FSlotKey* KtPawnViewerWnd::SlotKeys(INT& count) {
    static const FSlotKey keys[] = {{6, u"ST_HEAD"},  {7, u"ST_RHAND"}, {8, u"ST_LHAND"},
                                    {9, u"ST_GLOVES"}, {10, u"ST_CHEST"}, {11, u"ST_LEGS"},
                                    {12, u"ST_FEET"},  {13, u"ST_BACK"},  {14, u"ST_RLHAND"}};
    count = (INT)(sizeof(keys) / sizeof(keys[0]));
    return keys;
}

const TCHAR* KtPawnViewerWnd::CharacterTypeName(INT type) {
    return type >= 0 && type < CharacterTypeCount ? GTypeNames[type] : u"";
}

// The outputs are zeroed before the range check, so an index such as -1 or 20 gives 0, 0, 0 and
// never leaves them unset. Record 5 gives race 1, sex 1, class id 18.
void KtPawnViewerWnd::RecordTemplate(INT record, INT& race, INT& sex, INT& classId) {
    race = sex = classId = 0;
    if (record < 0 || record >= RecordCount) return;
    race = GRecordTable[record][0];
    sex = GRecordTable[record][1];
    classId = GRecordTable[record][2];
}

KtPawnViewerWnd::KtPawnViewerWnd() {}

// Null when the console services, the root window or the viewer is absent, or when the window is
// of another class, so callers have to test the result.
KtPawnViewerWnd* KtPawnViewerWnd::Get() {
    KConsoleServices* console = KConsoleServices::Get();
    KtConsole* root = console ? console->GetConsoleWnd() : nullptr;
    return root ? Cast<KtPawnViewerWnd>(root->GetPawnViewerWnd()) : nullptr;
}

// Returned by reference so that the caller can clear the flag as well as read it; the value lives
// in the module state and outlasts the window.
INT& KtPawnViewerWnd::FirstMapChange() { return KModule().ViewerFirstMapChange; }

INT KtPawnViewerWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class sees the message first; what it handles never reaches the route table.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnViewerWnd;
    constexpr INT Any = KtRoute<W>::AnyEvent;
    // The rows hold only ids and member pointers, so one static table serves every instance. They
    // accept any event, which means a handler that depends on the kind of event has to test it
    // itself, as OnSearchEditBox does with its code.
    static const KtRoute<W> routes[] = {
        {ItemTabID, Any, &W::OnItemTabChange},
        {CloseID, Any, &W::OnCloseBtnClick},
        {GuiCheckID, Any, &W::OnGuiCheck},
        {FaceRotateCheckID, Any, &W::OnFaceRotateCheck},
        {SearchBtnID, Any, &W::OnSearchBtnClick},
        {ResetBtnID, Any, &W::OnResetItemListBtnClick},
        {EquipWeaponBtnID, Any, &W::OnEquipWeaponBtnClick},
        {SummonBtnID, Any, &W::OnSummonBtnClick},
        {AttackModeBtnID, Any, &W::OnAttackModeBtnClick},
        {MapChangeBtnID, Any, &W::OnMapChangeBtnClick},
        {TargetAttackedBtnID, Any, &W::OnTargetAttackedBtnClick},
        {SaveBtnID, Any, &W::OnItemSaveBtnClick},
        {LoadBtnID, Any, &W::OnItemLoadBtnClick},
        {ToggleBtnID, Any, &W::OnToggleBtnClick},
        {TimeChangeBtnID, Any, &W::OnTimeChangeBtnClick},
        {TimeStopCheckID, Any, &W::OnTimeStopCheck},
        {SearchEditID, Any, &W::OnSearchEditBox},
        {MapYEditID, Any, &W::OnMapEditBox},
        {InfiniteZoomCheckID, Any, &W::OnInfiniteZoomCheck},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnViewerWnd::OnCreate() {
    guard(KtPawnViewerWnd::OnCreate);
    KtWnd::OnCreate();
    // -1 means that no weapon of this hold type has been noted yet. GetItemTab writes an entry
    // only while it is -1.
    for (INT& weapon : m_FirstWeapons) weapon = -1;
    const KtChildRow frame[] = {
        {KtChild::FrameCtrl, FrameID, 0, 19, appTrunc(m_rect.width), 25, {}, KtChildRow::NoCaption, nullptr, {1, 0, 0}},
    };
    KtMakeChildren(*this, frame);
    m_pQuestBackTex = LoadTexture(GQuestBack, 1);
    m_pOptionBackTex = LoadTexture(GOptionBack, 1);

    // The three tool pages lie on the same rectangle and are made before their tab control,
    // because AddTabControl takes their pointers.
    const KtChildPlace toolPlace{0, 0, 53, 290, 236, KWS_VISIBLE};
    m_pMixAnimWnd = MakeChild<KtPawnViewer_MixAnimWnd>(toolPlace);
    m_pHairChangeWnd = MakeChild<KtPawnViewer_HairChangeWnd>(toolPlace);
    m_pSimulator = MakeChild<KtPawnViewer_Simulator>(toolPlace);
    m_pToolTab = MakeChild<KtTabControl>(KtChildPlace{ToolTabID, 20, 42, 220, 16, KWS_VISIBLE});
    if (m_pToolTab) {
        m_pToolTab->AddTabControl(u"조합스킬", m_pMixAnimWnd, 70, 16, GTabOn, GTabOff, 0, -1);
        m_pToolTab->AddTabControl(u"헤어메쉬", m_pHairChangeWnd, 70, 16, GTabOn, GTabOff, 0, -1);
        m_pToolTab->AddTabControl(u"스킬테스트", m_pSimulator, 70, 16, GTabOn, GTabOff, 0, -1);
    }

    // Each page is a grid and a text list at the same position, of which ShowCurrentPage shows
    // one. The search page differs only in width: 260 for the grid and 280 for the list, instead
    // of 273 for both.
    for (INT page = 0; page < PageCount; ++page) {
        const bool search = page == SearchPage;
        m_pItemGrids[page] = MakeChild<KtPawnView_InvenItemWnd>(KtChildPlace{0, 16, 319, search ? 260 : 273, 140, 49});
        m_pTextPages[page] = MakeChild<KtPawnView_InvenTextWnd>(KtChildPlace{0, 16, 319, search ? 280 : 273, 140, 17});
    }
    m_pItemTab = MakeChild<KtTabControl>(KtChildPlace{ItemTabID, 20, 290, 216, 16, KWS_VISIBLE});
    if (m_pItemTab) {
        // Page labels: system strings, and two fixed texts.
        static const INT labels[PageCount] = {38, 39, 37, 40, 230, -1, 49, -1};
        // A label of -1 marks pages 5 and 7, which take the fixed texts. Only the grid is handed
        // to the tab control, so the text list depends on HideAllItemPages and ShowCurrentPage for
        // its visibility.
        for (INT page = 0; page < PageCount; ++page) {
            if (labels[page] >= 0)
                m_pItemTab->AddTabControl(labels[page], m_pItemGrids[page], 27, 16, GTabOn, GTabOff, 0, -1, 0, 0);
            else
                m_pItemTab->AddTabControl(page == 5 ? u"무기" : u"검색", m_pItemGrids[page], 27, 16, GTabOn, GTabOff, 0, -1);
        }
    }

    using W = KtPawnViewerWnd;
    static const KtChildRow top[] = {
        {KtChild::CheckBox, GuiCheckID, 248, 292, 39, 16, {}, KtChildRow::NoCaption, KtKeep<&W::m_pGuiCheck>, {1}, KtChildRow::NoEvent, KWS_VISIBLE, u"GUI"},
    };
    KtMakeChildren(*this, top);

    // These two windows are made as children of the console's root, so this window has to show
    // them itself, in ShowWindow and EnterViewerState. The select window must exist before
    // AddAllCharacter runs below, since that fills its name combo.
    if (KConsoleServices* console = KConsoleServices::Get())
        if (KtConsole* root = console->GetConsoleWnd()) {
            m_pCharacterSelectWnd = root->MakeChild<KtPawnView_CharacterSelectWnd>(KtChildPlace{0, 10, 54, 235, 550, 8});
            m_pShortCutWnd = root->MakeChild<KtPawnView_ShortCutWnd>(KtChildPlace{0, 0, 0, 437, 44, 0x4000});
        }

    // The order of the entries has to match GComboHoldTypes, which turns the selected position
    // into a hold type. The seventh entry, at position 6, stands for hold type 7.
    m_pWeaponCombo = MakeChild<KtComboBox>(KtChildPlace{WeaponComboID, 10, 555, 70, 17, KWS_VISIBLE});
    if (m_pWeaponCombo)
        for (const TCHAR* entry : {u"0(HAND)", u"1(1HS)", u"2(2HS)", u"3(DUAL)", u"4(POLE)", u"5(BOW)", u"7(DUALFIST)"})
            m_pWeaponCombo->AddString(entry);

    constexpr INT No = KtChildRow::NoCaption, NoEv = KtChildRow::NoEvent;
    constexpr DWORD V = KWS_VISIBLE;
    // The keep column names the member that receives the control's pointer. Rows with nullptr
    // there are known only by their id, through the routes in DispatchWndMsg.
    static const KtChildRow rows[] = {
        // kind               id                   x    y    w   h   textures                caption keep                               values             event style label
        {KtChild::Button,   EquipWeaponBtnID,    85,  555, 32, 16, {GButtonUp, GButtonDown}, 443, nullptr},
        {KtChild::Button,   SaveBtnID,           127, 555, 32, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"저장"},
        {KtChild::Button,   LoadBtnID,           169, 555, 50, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"불러오기"},
        {KtChild::EditBox,  SearchEditID,        10,  535, 60, 16, {},                       No,  KtKeep<&W::m_pSearchEdit>,         {0, 1, 64, 0, 0}},
        {KtChild::Button,   SearchBtnID,         80,  535, 32, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"찾기"},
        {KtChild::Button,   ResetBtnID,          122, 535, 50, 16, {GButtonUp, GButtonDown}, 422, nullptr},
        {KtChild::CheckBox, TimeStopCheckID,     182, 535, 70, 16, {},                       No,  KtKeep<&W::m_pTimeStopCheck>,      {0},               NoEv, V, u"시간멈춤"},
        {KtChild::Button,   SummonBtnID,         10,  515, 32, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"소환"},
        {KtChild::Button,   AttackModeBtnID,     50,  515, 50, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"공격모드"},
        {KtChild::Button,   TargetAttackedBtnID, 108, 515, 50, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"타겟피격"},
        {KtChild::Button,   ToggleBtnID,         166, 515, 50, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"토글변환"},
        {KtChild::CheckBox, FaceRotateCheckID,   224, 517, 65, 16, {},                       No,  KtKeep<&W::m_pFaceRotateCheck>,    {0},               NoEv, V, u"얼굴회전"},
        {KtChild::EditBox,  MapXEditID,          10,  575, 23, 16, {},                       No,  KtKeep<&W::m_pMapXEdit>,           {3, 1, 64, 0, 0}},
        {KtChild::EditBox,  MapYEditID,          45,  575, 23, 16, {},                       No,  KtKeep<&W::m_pMapYEdit>,           {3, 1, 64, 0, 0}},
        {KtChild::Button,   MapChangeBtnID,      95,  575, 38, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"맵변경"},
        {KtChild::CheckBox, InfiniteZoomCheckID, 235, 575, 50, 16, {},                       No,  KtKeep<&W::m_pInfiniteZoomCheck>,  {1},               NoEv, V, u"무한줌"},
        {KtChild::EditBox,  HourEditID,          140, 575, 25, 16, {},                       No,  KtKeep<&W::m_pHourEdit>,           {3, 1, 64, 0, 0}},
        {KtChild::Button,   TimeChangeBtnID,     170, 575, 55, 16, {GButtonUp, GButtonDown}, No,  nullptr,                           {0},               NoEv, V, u"시간변경"},
    };
    KtMakeChildren(*this, rows);
    // Tab in the map X box moves on to the map Y box.
    if (m_pMapXEdit && m_pMapYEdit) m_pMapXEdit->SetTabOrder(m_pMapYEdit->GetHandle(), nullptr);

    // Called directly, as no click has happened yet, and only after KtMakeChildren has made the
    // check box.
    OnInfiniteZoomCheck();
    AddAllCharacter();
    return 1;
    unguard;
}

INT KtPawnViewerWnd::OnDestroy() {
    // The character select window and the shortcut bar are the root's children; they go with it.
    m_pCharacterSelectWnd = nullptr;
    m_pShortCutWnd = nullptr;
    // With these pointers cleared, GetItemGrid and GetTextPage answer null, so a late AddItem or
    // page switch does nothing instead of touching a destroyed window.
    for (INT page = 0; page < PageCount; ++page) m_pItemGrids[page] = nullptr, m_pTextPages[page] = nullptr;
    m_pMixAnimWnd = nullptr;
    m_pHairChangeWnd = nullptr;
    m_pSimulator = nullptr;
    return KtWnd::OnDestroy();
}

void KtPawnViewerWnd::ShowWindow() {
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->ShowWindow();
    KtWnd::ShowWindow();
    // Runs after the base call so that its result stands: every item page is hidden, then the
    // current one is shown as grid or list according to the GUI box.
    OnGuiCheck();
    if (m_pItemTab) m_pItemTab->RefreshTabWindows();
    if (m_pToolTab) m_pToolTab->RefreshTabWindows();
}

void KtPawnViewerWnd::HideWindow() {
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->HideWindow();
    KtWnd::HideWindow();
}

INT KtPawnViewerWnd::OnPaint(KtGDevice* device) {
    guard(KtPawnViewerWnd::OnPaint);
    if (!device) return 0;
    KtWnd::OnPaint(device);
    const INT x = appTrunc(m_rect.position.x), y = appTrunc(m_rect.position.y);
    // From here the drawing coordinates count from the window's corner. The origin is put back to
    // 0, 0 at the end so that later drawing is not shifted.
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    // The item area has its own background for the grid view and shares the option background in
    // the list view. The three bands meet without a gap: 40 + 249 = 289, 289 + 185 = 474, and 474
    // + 125 = 599.
    UTexture* itemBack = IsGuiChecked() ? m_pQuestBackTex : m_pOptionBackTex;
    if (itemBack) device->DrawTexture(0, 289, 290, 185, 0, 0, 240, 185, itemBack, 255, 0);
    if (m_pOptionBackTex) {
        device->DrawTexture(0, 40, 290, 249, 0, 0, 240, 249, m_pOptionBackTex, 255, 0);
        device->DrawTexture(0, 474, 290, 125, 0, 219, 240, 125, m_pOptionBackTex, 255, 0);
    }
    // The lines start at y 466, 483 and 500, above the button row at 515. A fourth would start at
    // 517, inside that row.
    for (INT line = 0; line < InfoLineCount; ++line)
        device->DrawTextW(10, 466 + 17 * line, 0xFFFFFF00, m_InfoLines[line]);
    // Lines the texts up with the edit boxes at y 575. The X box ends at 10 + 23 = 33 and the Y
    // box at 45 + 23 = 68, so "_" at 35 and ".unr" at 69 make the row read as one map file name.
    const INT textY = KtViewerRowTextY(575);
    device->DrawTextW(35, textY, 0xFFDCDCDC, u"_");
    device->DrawTextW(69, textY, 0xFFDCDCDC, u".unr");
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

INT KtPawnViewerWnd::OnCloseBtnClick() { return 1; }

void KtPawnViewerWnd::EnterViewerState() {
    guard(KtPawnViewerWnd::EnterViewerState);
    ShowWindow();
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->ShowWindow();
    if (m_pShortCutWnd) m_pShortCutWnd->ShowWindow();
    // Does its work only on the first entry; later entries find the pages filled.
    AddAllItem();
    // The character is chosen before the hair page is synced, so that page takes up the new record
    // and not the one left from an earlier visit.
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->OnNameComboBox(0);
    if (m_pHairChangeWnd) m_pHairChangeWnd->SyncWithPawn();
    OnFaceRotateCheck();
    unguard;
}

void KtPawnViewerWnd::AddAllCharacter() {
    // Every record is replaced, so equipment and pawn pointers set since the last call are lost.
    // This happens even without a select window; only the combo part below needs one.
    for (INT r = 0; r < RecordCount; ++r) {
        // A fresh record (its texts and arrays too), then the record table's values.
        m_Records[r] = User();
        RecordTemplate(r, m_Records[r].Race, m_Records[r].Sex, m_Records[r].BaseClassId);
    }
    KtComboBox* names = m_pCharacterSelectWnd ? m_pCharacterSelectWnd->GetNameCombo() : nullptr;
    if (!names) return;
    // Entries are appended and the combo is not emptied first, so a second call on the same combo
    // would list the names twice. The entry {1, 0, 1, 6} joins the texts Race1, Sex0 and
    // ClassKind1 and carries type 6.
    for (const auto& entry : GNameEntries) {
        const FString text = FString::Printf(u"%s%s%s", GameText(GRaceTexts[entry[0]]), GameText(GSexTexts[entry[1]]),
                                             GameText(GClassKindTexts[entry[2]]));
        names->AddStringWithReserved(*text, entry[3]);
    }
}

// Without a select window the index is -1, which GetRecord's range check turns into null.
User* KtPawnViewerWnd::GetCurrentRecord() { return GetRecord(GetCurrentRecordIndex()); }

INT KtPawnViewerWnd::GetCurrentRecordIndex() const {
    return m_pCharacterSelectWnd ? m_pCharacterSelectWnd->GetCurrentRecord() : -1;
}

// Reads the number stored by AddAllCharacter: entry 2 gives 8, which CharacterTypeName turns into
// MMagic.
INT KtPawnViewerWnd::GetEntryCharacterType(INT entry) const {
    KtComboBox* names = m_pCharacterSelectWnd ? m_pCharacterSelectWnd->GetNameCombo() : nullptr;
    if (!names || entry < 0 || entry >= names->GetNumOfItems()) return -1;
    return names->GetReserved(entry);
}

void KtPawnViewerWnd::SetInfoLine(INT line, const FString& text) {
    if (line < 0 || line >= InfoLineCount) return;
    // The text is copied, so the caller's string may go away afterwards; the copy is limited to
    // the line's array.
    appStrncpy(m_InfoLines[line], *text, InfoLineLength);
}

const TCHAR* KtPawnViewerWnd::GetInfoLine(INT line) const {
    return line >= 0 && line < InfoLineCount ? m_InfoLines[line] : u"";
}

// -1 stands both for a hold type out of range and for one without a noted weapon. The entries are
// filled by GetItemTab as it sorts items, so they are all -1 until the catalogue has been read.
INT KtPawnViewerWnd::GetFirstWeapon(INT holdType) const {
    return holdType >= 0 && holdType < HoldTypeCount ? m_FirstWeapons[holdType] : -1;
}

// A missing check box counts as unchecked, which selects the text lists.
INT KtPawnViewerWnd::IsGuiChecked() const { return m_pGuiCheck && m_pGuiCheck->IsChecked(); }

KtPawnView_InvenItemWnd* KtPawnViewerWnd::GetItemGrid(INT page) const {
    return page >= 0 && page < PageCount ? m_pItemGrids[page] : nullptr;
}

KtPawnView_InvenTextWnd* KtPawnViewerWnd::GetTextPage(INT page) const {
    return page >= 0 && page < PageCount ? m_pTextPages[page] : nullptr;
}

INT KtPawnViewerWnd::OnItemSaveBtnClick() {
    User* record = GetCurrentRecord();
    if (!record || !GConfig) return 1;
    INT count = 0;
    const FSlotKey* keys = SlotKeys(count);
    // All nine slots are written, the empty ones as well. The keys do not depend on the record, so
    // there is one saved set: saving another character replaces it, and loading gives it to
    // whichever character is current.
    for (INT i = 0; i < count; ++i) GConfig->SetInt(IniSection(), keys[i].Key, record->Equipment[keys[i].Slot], IniFile());
    // Writes the cached values to the file now instead of leaving them in memory.
    GConfig->Flush(1, nullptr);
    return 1;
}

void KtPawnViewerWnd::ReadEquipment(User& record) {
    if (!GConfig) return;
    INT count = 0;
    const FSlotKey* keys = SlotKeys(count);
    for (INT i = 0; i < count; ++i) {
        INT value = 0;
        // A stored 0 counts as found and empties the slot, so loading a saved set also takes off
        // what was not worn when it was saved.
        if (GConfig->GetInt(IniSection(), keys[i].Key, value, IniFile())) record.Equipment[keys[i].Slot] = value;
    }
}

INT KtPawnViewerWnd::OnItemLoadBtnClick() {
    User* record = GetCurrentRecord();
    if (!record || !GConfig) return 1;
    ReadEquipment(*record);
    // The pawn may be gone by now, after a map change for instance. The loaded items then just
    // stay in the record.
    if (KtViewerWorld::Alive(record->Pawn)) record->SetPawnResource();
    return 1;
}
