// The pawn viewer's item catalogue: the eight pages (grid and text list) filled once from the
// game data, the page switch, the search, the reset and the equip-weapon button.
#include "KtPawnViewerWnd.h"

#include "FQxGameData.h"
#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtListBox.h"
#include "KtPawnView_CharacterSelectWnd.h"
#include "KtPawnView_InvenItemWnd.h"
#include "KtPawnView_InvenTextWnd.h"
#include "KtViewerItemInfo.h"
#include "KtViewerWorld.h"
#include "UMaterial.h"

namespace {
constexpr DWORD GRowColor = 0xFFDCDCDC;
// The weapon combo's entries and the hold types they stand for (there is no entry for 6).
constexpr INT GComboHoldTypes[] = {0, 1, 2, 3, 4, 5, 7};
}  // namespace

// A record without a name leaves info as the caller passed it. Otherwise only the fields of the
// record's kind are set, so callers pass a fresh info for each item.
void KtPawnViewerWnd::MakeItemInfo(const GameDataItemRecord& record, KtItemInfo& info) {
    if (record.Name.IsEmpty()) return;
    KtViewerCopyItemTexts(record, info);
    // Tries the icon quietly, since a missing one is expected; the name is then replaced, so info
    // does not keep an icon that failed to load.
    if (!UTexture::Load(info.IconName, LOAD_Quiet)) {
        KtCopyItemText(info.IconName, u"Icon.NoImage");
        LoadTexture(info.IconName, 1);
    }
    info.Weight = record.Weight;
    switch (record.Kind) {
    case GameDataItemRecord::KIND_Weapon:
        KtViewerCopyWeaponFields(record, info);
        break;
    case GameDataItemRecord::KIND_Armor:
        info.CrystalType = record.ArmorCrystalType;
        info.ArmorType = record.ArmorType;
        info.PhysicalDefense = record.PhysicalDefense;
        info.MagicalDefense = record.MagicalDefense;
        info.SlotBitType = record.BodyPart;
        break;
    default:
        KtViewerCopyOtherFields(record, info);
        break;
    }
}

// Sorting a weapon also notes its class id as the first of its hold type, so the order of the
// records decides which one the equip button uses. A weapon of hold type 3 with body part 7 still
// goes to page 5 but is not noted. Armour without a page of its own, such as body part 13, shares
// page 6 with the other items. No path gives the search page.
INT KtPawnViewerWnd::GetItemTab(const GameDataItemRecord& record) {
    if (record.Kind == GameDataItemRecord::KIND_Weapon) {
        const INT hold = record.WeaponHoldType;
        // A dual weapon counts as the first of its hold type only when it is held in both hands.
        if (hold >= 0 && hold < HoldTypeCount && m_FirstWeapons[hold] == -1 && (hold != 3 || record.BodyPart == 14))
            m_FirstWeapons[hold] = record.ClassId;
        return 5;
    }
    if (record.Kind != GameDataItemRecord::KIND_Armor) return 6;
    switch (record.BodyPart) {
    case 10:
    case 15:
    case 16: return 0;
    case 11: return 1;
    case 9: return 2;
    case 12: return 3;
    case 6: return 4;
    default: return 6;
    }
}

INT KtPawnViewerWnd::AddItem(INT page, KtItemInfo& info) {
    KtPawnView_InvenItemWnd* grid = GetItemGrid(page);
    if (!grid) return 1;
    // The limit grows by one before each item goes in, so there is room for it. Whoever clears the
    // grid has to set the limit back to 0 to keep the two in step.
    grid->SetItemLimit(grid->GetItemLimit() + 1);
    grid->AddItem(info);
    if (KtPawnView_InvenTextWnd* text = GetTextPage(page)) text->AddItemRow(info, GRowColor);
    return 1;
}

void KtPawnViewerWnd::AddAllItem() {
    if (m_bItemFilled) return;
    FillItemPages();
    m_bItemFilled = 1;
}

void KtPawnViewerWnd::FillItemPages() {
    if (!GQxGameData) return;
    for (const auto& entry : GQxGameData->ItemRecords) {
        KtItemInfo info;
        MakeItemInfo(entry.Value, info);
        AddItem(GetItemTab(entry.Value), info);
    }
}

void KtPawnViewerWnd::HideAllItemPages() {
    for (INT page = 0; page < PageCount; ++page) {
        if (m_pItemGrids[page]) m_pItemGrids[page]->HideWindow();
        if (m_pTextPages[page]) {
            m_pTextPages[page]->HideWindow();
            // The list box is hidden and shown separately from its page, here and in
            // ShowCurrentPage.
            if (KtListBox* list = m_pTextPages[page]->GetList()) list->HideWindow();
        }
    }
}

void KtPawnViewerWnd::ShowCurrentPage() {
    const INT page = m_nCurrentPage;
    // m_nCurrentPage is stored unchecked by OnItemTabChange, so this test also guards the direct
    // array accesses below. A page out of range leaves everything hidden.
    if (!GetItemGrid(page)) return;
    if (IsGuiChecked()) {
        m_pItemGrids[page]->ShowWindow();
    } else if (KtPawnView_InvenTextWnd* text = m_pTextPages[page]) {
        if (KtListBox* list = text->GetList()) list->ShowWindow();
        text->ShowWindow();
    }
}

INT KtPawnViewerWnd::OnItemTabChange(INT page) {
    HideAllItemPages();
    m_nCurrentPage = page;
    ShowCurrentPage();
    return 1;
}

INT KtPawnViewerWnd::OnGuiCheck() {
    HideAllItemPages();
    ShowCurrentPage();
    return 1;
}

INT KtPawnViewerWnd::OnSearchBtnClick() {
    const FString text = m_pSearchEdit && m_pSearchEdit->GetBuffer() ? FString(m_pSearchEdit->GetBuffer()) : FString();
    HideAllItemPages();
    ShowCurrentPage();
    // The matches go to the search page; the current page keeps its whole list.
    if (KtPawnView_InvenItemWnd* grid = GetItemGrid(SearchPage)) {
        grid->Clear();
        grid->SetItemLimit(0);
    }
    if (KtPawnView_InvenTextWnd* list = GetTextPage(SearchPage)) list->ClearRows();
    // An empty search just leaves the search page empty.
    if (text.IsEmpty() || !GQxGameData) return 1;
    // The text is matched both as part of a name and as a class id: "57" finds names containing 57
    // and also the item with id 57. Text without a leading number gives 0.
    const INT number = appAtoi(*text);
    for (const auto& entry : GQxGameData->ItemRecords) {
        const GameDataItemRecord& record = entry.Value;
        if (record.Name.IsEmpty()) continue;
        if (record.Name.InStr(text) < 0 && record.ClassId != number) continue;
        // Called only for its note of the first weapons; the page it gives is ignored because
        // matches go to the search page.
        GetItemTab(record);
        KtItemInfo info;
        MakeItemInfo(record, info);
        AddItem(SearchPage, info);
    }
    return 1;
}

INT KtPawnViewerWnd::OnSearchEditBox(INT code) { return code == 1 ? OnSearchBtnClick() : 1; }

// The noted first weapons survive a reset, since GetItemTab replaces only entries that are still
// -1.
INT KtPawnViewerWnd::OnResetItemListBtnClick() {
    // The lists of pages 0-6 are filled again from the game data; the search page keeps its
    // results.
    for (INT page = 0; page < SearchPage; ++page) {
        if (KtPawnView_InvenItemWnd* grid = GetItemGrid(page)) {
            grid->Clear();
            grid->SetItemLimit(0);
        }
        if (KtPawnView_InvenTextWnd* list = GetTextPage(page)) list->ClearRows();
    }
    if (!GQxGameData) return 1;
    for (const auto& entry : GQxGameData->ItemRecords) {
        const INT page = GetItemTab(entry.Value);
        if (page == SearchPage) continue;
        KtItemInfo info;
        MakeItemInfo(entry.Value, info);
        AddItem(page, info);
    }
    // Keeps the next AddAllItem from adding the whole catalogue a second time.
    m_bItemFilled = 1;
    return 1;
}

INT KtPawnViewerWnd::OnEquipWeaponBtnClick() {
    const INT entry = m_pWeaponCombo ? m_pWeaponCombo->GetSelectedNum() : -1;
    User* record = GetCurrentRecord();
    if (!record) return 1;
    // Position 6 gives hold type 7. With nothing selected the hold type is 0, which empties the
    // hands below.
    const INT hold = entry >= 0 && entry < (INT)(sizeof(GComboHoldTypes) / sizeof(GComboHoldTypes[0]))
                         ? GComboHoldTypes[entry]
                         : 0;
    const INT classId = GetFirstWeapon(hold);
    const GameDataItemRecord* weapon = GQxGameData && classId >= 0 ? GQxGameData->GetItemRecord(classId) : nullptr;
    if (!weapon || hold == 0) {
        record->Equipment[7] = record->Equipment[8] = record->Equipment[14] = 0;
    } else {
        const INT slot = weapon->BodyPart;
        // Slots 7 and 8 are the single hands and 14 is both together, so the two forms must not be
        // filled at once. A one-handed weapon clears only slot 14, and an item in the other hand
        // stays.
        if (slot == 14) record->Equipment[7] = record->Equipment[8] = 0;
        if (slot == 7 || slot == 8) record->Equipment[14] = 0;
        if (slot >= 0 && slot < User::EquipSlotCount) record->Equipment[slot] = weapon->ClassId;
    }
    // The record is tied to the player's present pawn before dressing, because its stored pointer
    // may be unset or belong to an earlier pawn.
    record->Pawn = KtViewerWorld::PlayerPawn();
    record->SetPawnResource();
    return 1;
}
