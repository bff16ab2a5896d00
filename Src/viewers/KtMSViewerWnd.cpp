/*
 * Builds the skill viewer's window and feeds its skill grids and character list from the game
 * data. OnCreate makes the controls, the four grids and the separate character window, then
 * AddAllCharacter fills the records and the list in the same order, so that a list index is also a
 * record index. EnterViewerState shows everything, fills the grids once and picks character 0.
 * Both searches write to the last grid only, and skills reach a grid by way of MakeSkillItemInfo
 * and AddItem.
 */
#include "KtMSViewerWnd.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KGameText.h"
#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtChild.h"
#include "KtComboBox.h"
#include "KtConsole.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtItemInfo.h"
#include "KtMSView_CharacterSelectWnd.h"
#include "KtMSView_InvenItemWnd.h"
#include "KtRouteTable.h"
#include "KtTabControl.h"
#include "KtViewerShared.h"
#include "KtViewerText.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtMSViewerWnd)

namespace {
const TCHAR* const GButtonUp = u"QxUI_tz3.button.SmallButton2";
const TCHAR* const GButtonDown = u"QxUI_tz3.button.SmallButton2_Down";
const TCHAR* const GTabOn = u"qxui_tz3.tabbutton.normal_tab_on";
const TCHAR* const GTabOff = u"qxui_tz3.tabbutton.normal_tab";
const TCHAR* const GNoImage = u"Icon.NoImage";
constexpr DWORD GLabelColor = 0xFFDCDCDC;
// The character select window's style under the root.
constexpr DWORD GSelectStyle = 0x4000008;
constexpr DWORD GGridStyle = 0x22;
// The first system string of the race names, of the sex names, and the two class kinds.
constexpr INT GRaceStrings = 170, GSexStrings = 177, GFighterString = 175, GMysticString = 176;
// The system strings of the three skill kinds and of the search tab.
constexpr INT GKindStrings[KtMSViewerWnd::TabCount] = {122, 120, 121, 420};

// The position in this table is the character's index everywhere: in m_Records, in the combo box
// and in m_nChosen. Reordering rows changes which model an index means. Entry 2, for example, is
// race 0, sex 0, base class 10 with system string 176.
const KtMSViewerWnd::FCharacterRow GCharacters[KtMSViewerWnd::CharacterCount] = {
    {0, 0, 0, GFighterString},  {0, 1, 0, GFighterString},  {0, 0, 10, GMysticString}, {0, 1, 10, GMysticString},
    {1, 0, 18, GFighterString}, {1, 1, 18, GFighterString}, {1, 0, 25, GMysticString}, {1, 1, 25, GMysticString},
    {2, 0, 31, GFighterString}, {2, 1, 31, GFighterString}, {2, 0, 38, GMysticString}, {2, 1, 38, GMysticString},
    {3, 0, 44, GFighterString}, {3, 1, 44, GFighterString}, {3, 0, 49, GMysticString}, {3, 1, 49, GMysticString},
    {4, 0, 53, GFighterString}, {4, 1, 53, GFighterString}};

// A missing system string becomes an empty text, so the %s arguments of the label in
// AddAllCharacter are never null.
const TCHAR* StringOr(INT number) {
    const TCHAR* text = KGameText::SystemString(number);
    return text ? text : u"";
}
}  // namespace

// There are 20 records but 18 rows, so indexes 18 and 19 answer null here although GetRecord
// accepts them.
const KtMSViewerWnd::FCharacterRow* KtMSViewerWnd::GetCharacterRow(INT entry) {
    return entry >= 0 && entry < CharacterCount ? &GCharacters[entry] : nullptr;
}

KtMSViewerWnd::KtMSViewerWnd() {}

// Null when there is no console or its viewer is not of this class, so callers must check the
// result.
KtMSViewerWnd* KtMSViewerWnd::Get() {
    KtConsole* root = KConsoleServices::GetRoot();
    return root ? Cast<KtMSViewerWnd>(root->GetMSViewerWnd()) : nullptr;
}

INT KtMSViewerWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtMSViewerWnd;
    constexpr INT Any = KtRoute<W>::AnyEvent;
    // The edit boxes are routed for EV_COMPLETE alone, so finishing the text starts the same
    // search as the button while other edit events start none.
    static const KtRoute<W> routes[] = {
        {NameSearchBtnID, Any, &W::OnNameSearch},
        {IdSearchBtnID, Any, &W::OnIdSearch},
        {NameEditID, KtEditBox::EV_COMPLETE, &W::OnNameSearch},
        {IdEditID, KtEditBox::EV_COMPLETE, &W::OnIdSearch},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtMSViewerWnd::OnCreate() {
    guard(KtMSViewerWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtMSViewerWnd;
    constexpr INT No = KtChildRow::NoCaption, NoEv = KtChildRow::NoEvent;
    constexpr DWORD V = KWS_VISIBLE;
    // The frame has a table of its own because its width depends on m_rect; the rows further down
    // hold constants only and can be static.
    const KtChildRow frame[] = {
        {KtChild::FrameCtrl, FrameID, 0, 0, appTrunc(m_rect.width), 25, {}, No, nullptr, {1, 0, 0}},
    };
    KtMakeChildren(*this, frame);
    m_pUpperBackTex = LoadTexture(u"QxUI.etcwnd.NPCHtml_BACK", 1);
    m_pLowerBackTex = LoadTexture(u"QxUI.SkillWnd.SkillBack", 1);
    static const KtChildRow rows[] = {
        // kind             id               x    y   w   h   textures                  caption keep                               values
        {KtChild::EditBox,  NameEditID,      55,  30, 65, 16, {},                       No,     KtKeep<&W::m_pNameEdit>,          {0, 1, 64, 0, 0}},
        {KtChild::EditBox,  IdEditID,        55,  55, 65, 16, {},                       No,     KtKeep<&W::m_pIdEdit>,            {0, 1, 64, 0, 0}},
        {KtChild::CheckBox, 0,               15,  80, 65, 16, {},                       122,    KtKeepAt<&W::m_pChecks, 0>,       {1, 0, 0}, NoEv, V},
        {KtChild::CheckBox, 0,               80,  80, 65, 16, {},                       120,    KtKeepAt<&W::m_pChecks, 1>,       {1, 0, 0}, NoEv, V},
        {KtChild::CheckBox, 0,               145, 80, 65, 16, {},                       121,    KtKeepAt<&W::m_pChecks, 2>,       {0, 0, 0}, NoEv, V},
        {KtChild::Button,   NameSearchBtnID, 140, 30, 32, 16, {GButtonUp, GButtonDown}, 420,    KtKeep<&W::m_pNameSearchButton>},
        {KtChild::Button,   IdSearchBtnID,   140, 55, 32, 16, {GButtonUp, GButtonDown}, 420,    KtKeep<&W::m_pIdSearchButton>},
    };
    KtMakeChildren(*this, rows);
    // The grids come before the tab control, since AddTabControl below takes their pointers. All
    // four share one place, and the tab index is also the index in m_pGrids and GKindStrings.
    for (INT tab = 0; tab < TabCount; ++tab)
        m_pGrids[tab] = MakeChild<KtMSView_InvenItemWnd>(KtChildPlace{0, 3, 133, 234, 255, GGridStyle});
    m_pTabControl = MakeChild<KtTabControl>(KtChildPlace{TabID, 15, 102, 138, 16, KWS_VISIBLE});
    if (m_pTabControl)
        for (INT tab = 0; tab < TabCount; ++tab)
            m_pTabControl->AddTabControl(GKindStrings[tab], m_pGrids[tab], 40, 16, GTabOn, GTabOff, 0, -1, 0, 0);
    for (User& record : m_Records) record.Pawn = nullptr;
    // The character window is made under the root instead of this window, so it has to be shown
    // and hidden explicitly along with the viewer.
    if (KtConsole* root = KConsoleServices::GetRoot())
        m_pCharacterSelectWnd =
            root->MakeChild<KtMSView_CharacterSelectWnd>(KtChildPlace{0, 34, 34, 208, 161, GSelectStyle});
    // This has to follow the creation of the character window, whose combo box it fills. Without
    // that window the records are still set up and only the list is skipped.
    AddAllCharacter();
    return 1;
    unguard;
}

INT KtMSViewerWnd::OnDestroy() {
    // The character select window is the root's child; it goes with the root.
    m_pCharacterSelectWnd = nullptr;
    for (KtMSView_InvenItemWnd*& grid : m_pGrids) grid = nullptr;
    for (KtCheckBox*& check : m_pChecks) check = nullptr;
    m_pTabControl = nullptr;
    m_pNameEdit = m_pIdEdit = nullptr;
    m_pNameSearchButton = m_pIdSearchButton = nullptr;
    return KtWnd::OnDestroy();
}

// The character window is not a child of this one, so it is shown by hand. The tabs are refreshed
// last, after both windows are shown.
void KtMSViewerWnd::ShowWindow() {
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->ShowWindow();
    KtWnd::ShowWindow();
    if (m_pTabControl) m_pTabControl->RefreshTabWindows();
}

void KtMSViewerWnd::HideWindow() {
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->HideWindow();
    KtWnd::HideWindow();
}

void KtMSViewerWnd::Clear() {
    for (KtMSView_InvenItemWnd* grid : m_pGrids)
        if (grid) grid->Clear();
}

INT KtMSViewerWnd::OnPaint(KtGDevice* device) {
    guard(KtMSViewerWnd::OnPaint);
    if (!device) return 0;
    KtWnd::OnPaint(device);
    const INT x = m_rect.X(), y = m_rect.Y();
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    if (m_pLowerBackTex) device->DrawTexture(0, 100, 240, 300, 0, 0, 240, 300, m_pLowerBackTex, 255, 0);
    // The two backgrounds meet at y 100: the upper one stretches a 300 by 60 source area over 240
    // by 100, and the lower one covers 100 to 400.
    if (m_pUpperBackTex) device->DrawTexture(0, 0, 240, 100, 0, 0, 300, 60, m_pUpperBackTex, 255, 0);
    KtViewerDrawCentered(device, 5, 30, 55, 16, GLabelColor, u"스킬명:");
    KtViewerDrawCentered(device, 5, 55, 55, 16, GLabelColor, u"스킬ID:");
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtMSViewerWnd::EnterViewerState() {
    guard(KtMSViewerWnd::EnterViewerState);
    ShowWindow();
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->ShowWindow();
    AddAllItem();
    // The handler is called directly, without a combo box event. If entry 0 is already the chosen
    // one it returns at once and the pawn stays; after entry 5 it would switch back to entry 0.
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->OnNameComboBox(0);
    unguard;
}

void KtMSViewerWnd::AddAllCharacter() {
    guard(KtMSViewerWnd::AddAllCharacter);
    for (INT r = 0; r < RecordCount; ++r) {
        // Every record is reset before the table values are written, so records 18 and 19 keep the
        // defaults of User and no pawn pointer survives a second call.
        m_Records[r] = User();
        if (const FCharacterRow* row = GetCharacterRow(r)) {
            m_Records[r].Race = row->Race;
            m_Records[r].Sex = row->Sex;
            m_Records[r].BaseClassId = row->BaseClassId;
        }
    }
    KtComboBox* list = m_pCharacterSelectWnd ? m_pCharacterSelectWnd->GetCharacterList() : nullptr;
    if (!list) return;
    // Rows are added in table order, because the combo box hands its index straight to GetRecord.
    // The row {3, 1, 49, 176} joins the system strings 173, 178 and 176.
    for (const FCharacterRow& row : GCharacters) {
        const FString label = FString::Printf(u"%s%s%s", StringOr(GRaceStrings + row.Race), StringOr(GSexStrings + row.Sex),
                                              StringOr(row.ClassKindString));
        list->AddString(*label);
    }
    unguard;
}

INT KtMSViewerWnd::GetSkillTab(const FQxMagicSkillData& record) {
    // The second kind wins over the operate type: a record with SecondKind 1 and OperateType 0
    // goes to TAB_M, while SecondKind 0 with OperateType 2 gives TAB_P.
    if (record.SecondKind != 0) return TAB_M;
    return record.OperateType == 0 || record.OperateType == 1 ? TAB_A : TAB_P;
}

void KtMSViewerWnd::MakeSkillItemInfo(const FQxMagicSkillData& record, KtItemInfo& info) {
    // Indexed by the result of GetSkillTab, so the order must follow TAB_M, TAB_A, TAB_P.
    static const TCHAR* const letters[] = {u"M", u"A", u"P"};
    const INT tab = GetSkillTab(record);
    KtCopyItemText(info.Name, *record.Name);
    // Level 1 with a hit time of 1.5 reads "Lv.1", the display name, then "1.5".
    KtCopyItemText(info.AdditionalName,
                   *FString::Printf(u"Lv.%d %s %.1f", record.Level, *record.DisplayName, record.HitTime));
    UTexture* icon = LoadTexture(*record.IconName, 0);
    if (icon) {
        KtCopyItemText(info.IconName, *record.IconName);
    } else {
        // Name and texture are replaced together, so the item never carries the name of an icon
        // that could not be loaded.
        KtCopyItemText(info.IconName, GNoImage);
        icon = LoadTexture(GNoImage, 1);
    }
    info.Textures[0] = icon;
    info.ClassID = record.SkillID;
    info.MpConsume = record.MpConsume;
    info.SlotBitType = tab;
    KtCopyItemText(info.Description, *FString::Printf(u"[%s] ID=%d\n%s", letters[tab], record.SkillID, *record.Description));
}

INT KtMSViewerWnd::AddItem(INT tab, KtItemInfo& info) {
    // GetGrid answers null for a tab outside 0 to 3 and for a grid that was not made; the item is
    // then dropped, and the answer is still 1.
    if (KtMSView_InvenItemWnd* grid = GetGrid(tab)) grid->AddItem(info);
    return 1;
}

void KtMSViewerWnd::AddAllItem() {
    guard(KtMSViewerWnd::AddAllItem);
    if (m_bItemsAdded) return;
    if (GQxGameData)
        for (const auto& entry : GQxGameData->Skills) {
            // The table holds a record per skill level; taking level 1 alone gives one icon per
            // skill, and it is also the level the grids play.
            if (entry.Value.Level != 1) continue;
            KtItemInfo info;
            MakeSkillItemInfo(entry.Value, info);
            AddItem(GetSkillTab(entry.Value), info);
        }
    // Entering the viewer again finds the flag set, which keeps the icons from being added twice.
    m_bItemsAdded = 1;
    unguard;
}

INT KtMSViewerWnd::OnNameSearch() {
    guard(KtMSViewerWnd::OnNameSearch);
    const FString text = KtEditText(m_pNameEdit);
    // An empty box leaves the earlier results and the current tab as they are.
    if (text.IsEmpty()) return 1;
    if (KtMSView_InvenItemWnd* grid = GetGrid(SearchTab)) grid->Clear();
    if (GQxGameData)
        for (const auto& entry : GQxGameData->Skills) {
            const FQxMagicSkillData& record = entry.Value;
            // The text may stand anywhere in the name. Levels are not filtered here, so one skill
            // can appear several times, told apart by its "Lv." text.
            if (record.Name.IsEmpty() || record.Name.InStr(text) < 0) continue;
            KtItemInfo info;
            MakeSkillItemInfo(record, info);
            AddItem(SearchTab, info);
        }
    // The search tab comes to the front even when nothing matched, so an empty grid is the sign of
    // no result.
    if (m_pTabControl) m_pTabControl->SetTopOrder(SearchTab, true);
    return 1;
    unguard;
}

INT KtMSViewerWnd::OnIdSearch() {
    guard(KtMSViewerWnd::OnIdSearch);
    const FString text = KtEditText(m_pIdEdit);
    if (text.IsEmpty()) return 1;
    // Text that starts with no number becomes 0, and "12abc" becomes 12.
    const INT id = appAtoi(*text);
    if (KtMSView_InvenItemWnd* grid = GetGrid(SearchTab)) grid->Clear();
    // An exact lookup of the level-1 record, so this search yields one icon at most.
    if (const FQxMagicSkillData* record = GQxGameData ? GQxGameData->GetMSData(id, 1) : nullptr) {
        KtItemInfo info;
        MakeSkillItemInfo(*record, info);
        AddItem(SearchTab, info);
    }
    if (m_pTabControl) m_pTabControl->SetTopOrder(SearchTab, true);
    return 1;
    unguard;
}
