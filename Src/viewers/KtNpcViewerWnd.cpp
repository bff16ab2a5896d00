/*
 * Builds and runs the viewer's item window: two item grids behind a tab control, a name search
 * below them, and the separate character select window that is shown and hidden along with it.
 * Entering the viewer state shows both windows and fills the first grid with the game data's
 * weapons; a search refills the second grid and brings it to the front. Both fills turn a game
 * data record into a KtItemInfo and append it to a grid. Character record 0 is the state shared
 * with the item grids and the character select window, which reach it through Get().
 */
#include "KtNpcViewerWnd.h"

#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtConsole.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtItemInfo.h"
#include "KtNpcView_CharacterSelectWnd.h"
#include "KtNpcView_InvenItemWnd.h"
#include "KtRouteTable.h"
#include "KtTabControl.h"
#include "KtViewerItemInfo.h"
#include "KtViewerShared.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtNpcViewerWnd)

namespace {
const TCHAR* const GButtonUp = u"QxUI_tz3.button.SmallButton2";
const TCHAR* const GButtonDown = u"QxUI_tz3.button.SmallButton2_Down";
const TCHAR* const GTabOn = u"qxui_tz3.tabbutton.normal_tab_on";
const TCHAR* const GTabOff = u"qxui_tz3.tabbutton.normal_tab";
const TCHAR* const GNoImage = u"Icon.NoImage";
// The character select window's style under the root: 0x4000000 (shown in its state).
constexpr DWORD GSelectStyle = 0x4000000;
constexpr DWORD GGridStyle = 0x22;

// The weapons of tab 0 and the matches of the search: weapons and other items, never armour.
bool IsSearchKind(INT kind) { return kind == GameDataItemRecord::KIND_Weapon || kind == GameDataItemRecord::KIND_Other; }
}  // namespace

KtNpcViewerWnd::KtNpcViewerWnd() {}

// Null when there is no root or the root's viewer window is of another class, so callers must test
// the result before asking for a record.
KtNpcViewerWnd* KtNpcViewerWnd::Get() {
    KtConsole* root = KConsoleServices::GetRoot();
    return root ? Cast<KtNpcViewerWnd>(root->GetNpcViewerWnd()) : nullptr;
}

INT KtNpcViewerWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtNpcViewerWnd;
    constexpr INT Any = KtRoute<W>::AnyEvent;
    // Both routes accept any event code, so the search edit's handler has to pick out the
    // completing event itself.
    static const KtRoute<W> routes[] = {
        {SearchBtnID, Any, &W::OnSearchBtnClick},
        {SearchEditID, Any, &W::OnSearchEditNotify},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtNpcViewerWnd::OnCreate() {
    guard(KtNpcViewerWnd::OnCreate);
    KtWnd::OnCreate();
    using W = KtNpcViewerWnd;
    constexpr INT No = KtChildRow::NoCaption;
    // Built anew on each call because the frame takes its width from the window's rectangle; the
    // table of the search controls holds only constants and can be static.
    const KtChildRow frame[] = {
        // kind              id       x  y  w                          h   textures caption keep     values
        {KtChild::FrameCtrl, FrameID, 0, 0, appTrunc(m_rect.width), 25, {},      No,     nullptr, {1, 0, 0}},
    };
    KtMakeChildren(*this, frame);
    m_pUpperBackTex = LoadTexture(u"QxUI.QuestWnd.questBack3", 1);
    m_pLowerBackTex = LoadTexture(u"QxUI.etcWnd.OptionBack", 1);
    // The grids share one place, as only the chosen tab's grid is meant to be seen. They must
    // exist before the tab control is filled, because each tab is given its grid's pointer. Two
    // tabs of 70 fill the control's width of 140.
    for (INT tab = 0; tab < TabCount; ++tab)
        m_pItemGrids[tab] = MakeChild<KtNpcView_InvenItemWnd>(KtChildPlace{0, 3, 49, 235, 140, GGridStyle}, GridColumns,
                                                              GridRows, ItemSize);
    m_pTabControl = MakeChild<KtTabControl>(KtChildPlace{TabID, 15, 22, 140, 16, KWS_VISIBLE});
    if (m_pTabControl) {
        m_pTabControl->AddTabControl(2, m_pItemGrids[0], 70, 16, GTabOn, GTabOff, 0, -1, 0, 0);
        m_pTabControl->AddTabControl(420, m_pItemGrids[1], 70, 16, GTabOn, GTabOff, 0, -1, 0, 0);
    }
    static const KtChildRow rows[] = {
        // kind            id            x    y    w   h   textures                  caption keep                          values
        {KtChild::EditBox, SearchEditID, 70,  240, 50, 16, {},                       No,     KtKeep<&W::m_pSearchEdit>,   {0, 1, 64, 0, 0}},
        {KtChild::Button,  SearchBtnID,  140, 240, 32, 16, {GButtonUp, GButtonDown}, 420,    KtKeep<&W::m_pSearchButton>},
    };
    KtMakeChildren(*this, rows);
    for (User& record : m_Records) record.Pawn = nullptr;
    // Made under the root and not under this window, so it does not follow this window's
    // visibility by itself; ShowWindow and HideWindow pass the change on by hand.
    if (KtConsole* root = KConsoleServices::GetRoot())
        m_pCharacterSelectWnd =
            root->MakeChild<KtNpcView_CharacterSelectWnd>(KtChildPlace{0, 10, 40, 350, 630, GSelectStyle});
    // Record 0 starts as a bare NPC record of NPC id 1 with no pawn.
    m_Records[0] = User();
    // Until a list row's double click or the mesh summon stores a pawn in this record, clicks in
    // the item grids and the apply button find no pawn and change nothing.
    m_Records[0].IsNpc = 1;
    m_Records[0].NpcId = 1;
    AddAllCharacter();
    return 1;
    unguard;
}

INT KtNpcViewerWnd::OnDestroy() {
    // The character select window is the root's child; it goes with the root.
    m_pCharacterSelectWnd = nullptr;
    for (KtNpcView_InvenItemWnd*& grid : m_pItemGrids) grid = nullptr;
    m_pTabControl = nullptr;
    m_pSearchEdit = nullptr;
    m_pSearchButton = nullptr;
    return KtWnd::OnDestroy();
}

void KtNpcViewerWnd::ShowWindow() {
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->ShowWindow();
    KtWnd::ShowWindow();
    if (m_pTabControl) m_pTabControl->RefreshTabWindows();
}

void KtNpcViewerWnd::HideWindow() {
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->HideWindow();
    KtWnd::HideWindow();
}

INT KtNpcViewerWnd::OnPaint(KtGDevice* device) {
    guard(KtNpcViewerWnd::OnPaint);
    if (!device) return 0;
    KtWnd::OnPaint(device);
    const INT x = m_rect.X(), y = m_rect.Y();
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    // Drawn relative to the window's corner. The upper picture covers 20 to 205 (20 + 185), and
    // the lower one starts at 205, so they meet without a gap.
    if (m_pUpperBackTex) device->DrawTexture(0, 20, 240, 185, 0, 0, 240, 185, m_pUpperBackTex, 255, 0);
    if (m_pLowerBackTex) device->DrawTexture(0, 205, 240, 70, 0, 274, 240, 70, m_pLowerBackTex, 255, 0);
    // The origin goes back to the screen's corner so that later drawing is not shifted by this
    // window's position.
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}

void KtNpcViewerWnd::EnterViewerState() {
    guard(KtNpcViewerWnd::EnterViewerState);
    ShowWindow();
    if (m_pCharacterSelectWnd) m_pCharacterSelectWnd->ShowWindow();
    AddAllItem();
    unguard;
}

// A record with an empty name leaves info exactly as the caller passed it.
void KtNpcViewerWnd::MakeItemInfo(const GameDataItemRecord& record, KtItemInfo& info) {
    if (KtIsEmptyEngineName(record.Name)) return;
    KtViewerCopyItemTexts(record, info);
    // The icon with the engine's fallback; the no-image icon only when not even that comes back.
    UTexture* icon = LoadTexture(*record.IconName, 1);
    if (!icon) {
        // The name is replaced together with the texture, so that the info does not go on naming
        // an icon that could not be loaded.
        KtCopyItemText(info.IconName, GNoImage);
        icon = LoadTexture(GNoImage, 1);
    }
    info.Textures[0] = icon;
    switch (record.Kind) {
    case GameDataItemRecord::KIND_Weapon:
        info.Weight = record.Weight;
        KtViewerCopyWeaponFields(record, info);
        break;
    // Armour keeps just its texts and icon, without a weight; neither of the two fills below
    // passes any.
    case GameDataItemRecord::KIND_Armor: break;
    default:
        info.Weight = record.Weight;
        KtViewerCopyOtherFields(record, info);
        break;
    }
}

INT KtNpcViewerWnd::AddItem(INT tab, KtItemInfo& info) {
    KtNpcView_InvenItemWnd* grid = GetItemGrid(tab);
    if (!grid) return 1;
    // The grid takes items up to its limit; the viewer lets it take every item it is given.
    grid->SetItemLimit(grid->GetItemNum() + 1);
    grid->AddItem(info);
    return 1;
}

// Fills the weapon grid once. AddItem appends, so without the flag each return to the viewer state
// would list every weapon again.
void KtNpcViewerWnd::AddAllItem() {
    guard(KtNpcViewerWnd::AddAllItem);
    if (m_bItemsAdded) return;
    if (GQxGameData)
        for (const auto& entry : GQxGameData->ItemRecords) {
            if (entry.Value.Kind != GameDataItemRecord::KIND_Weapon) continue;
            KtItemInfo info;
            MakeItemInfo(entry.Value, info);
            AddItem(0, info);
        }
    m_bItemsAdded = 1;
    unguard;
}

// An empty text keeps the previous results. Otherwise the old matches are cleared first, since
// AddItem only appends, and every weapon or other item whose name contains the text is added. The
// search tab comes to the front even when nothing matched.
INT KtNpcViewerWnd::OnSearchBtnClick() {
    guard(KtNpcViewerWnd::OnSearchBtnClick);
    const FString text = KtEditText(m_pSearchEdit);
    if (text.IsEmpty()) return 1;
    if (KtNpcView_InvenItemWnd* grid = GetItemGrid(SearchTab)) grid->Clear();
    if (GQxGameData)
        for (const auto& entry : GQxGameData->ItemRecords) {
            const GameDataItemRecord& record = entry.Value;
            if (KtIsEmptyEngineName(record.Name) || !IsSearchKind(record.Kind) || record.Name.InStr(text) < 0) continue;
            KtItemInfo info;
            MakeItemInfo(record, info);
            AddItem(SearchTab, info);
        }
    if (m_pTabControl) m_pTabControl->SetTopOrder(SearchTab, true);
    return 1;
    unguard;
}

// Completing the edit acts like the search button; other events are answered with 1 and start no
// search.
INT KtNpcViewerWnd::OnSearchEditNotify(INT event) { return event == KtEditBox::EV_COMPLETE ? OnSearchBtnClick() : 1; }
