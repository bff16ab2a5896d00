/*
 * Shows items as rows of text and wears the chosen one on the current character record. AddItemRow
 * makes an item object for each row and stores its index in the row, GetRowItem goes back from row
 * to object, and OnInvenItemList toggles the item's slot and refreshes the player's pawn. The page
 * owns these objects, and ClearRows frees them together with the rows.
 */
#include "KtPawnView_InvenTextWnd.h"

#include "FQxGameData.h"
#include "KtItem.h"
#include "KtListBox.h"
#include "KtPawnViewerWnd.h"
#include "KtRouteTable.h"
#include "KtViewerWorld.h"
#include "User.h"

IMPLEMENT_CLASS(KtPawnView_InvenTextWnd)

KtPawnView_InvenTextWnd::KtPawnView_InvenTextWnd() {}

INT KtPawnView_InvenTextWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnView_InvenTextWnd;
    static const KtRoute<W> routes[] = {{ListID, KtRoute<W>::AnyEvent, &W::OnInvenItemList}};
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnView_InvenTextWnd::OnCreate() {
    KtWnd::OnCreate();
    m_pList = MakeChild<KtListBox>(KtChildPlace{ListID, 0, 0, 222, 140, 0x21}, (INT)MaxRows, (INT)ShownRows);
    if (m_pList) {
        m_pList->SetTextOffset(1, 1);
        m_pList->SetLineGap(1);
    }
    return 1;
}

INT KtPawnView_InvenTextWnd::OnDestroy() {
    // ClearRows empties the list through m_pList, so it has to come before the reset.
    ClearRows();
    m_pList = nullptr;
    return KtWnd::OnDestroy();
}

void KtPawnView_InvenTextWnd::AddItemRow(const KtItemInfo& info, DWORD color) {
    if (!m_pList) return;
    KtItem* item = ConstructObjectWith<KtItem>(info);
    if (!item) return;
    // The root entry keeps the engine's garbage collector from freeing the item while the page
    // still refers to it.
    item->AddToRoot();
    m_Items.AddItem(item);
    m_pList->AddString(info.Name, color, m_Items.Num() - 1);
}

void KtPawnView_InvenTextWnd::ClearRows() {
    // The rows go first, as they hold indices into m_Items, which is emptied below.
    if (m_pList) m_pList->Clear();
    for (KtItem* item : m_Items)
        if (UObject::IsValidObject(item)) {
            item->RemoveFromRoot();
            item->ConditionalDestroy();
            delete item;
        }
    m_Items.Empty();
}

KtItem* KtPawnView_InvenTextWnd::GetRowItem(INT row) const {
    const INT index = m_pList ? m_pList->GetItemReserved(row) : -1;
    return m_Items.IsValidIndex(index) ? m_Items(index) : nullptr;
}

INT KtPawnView_InvenTextWnd::OnInvenItemList(INT row) {
    guard(KtPawnView_InvenTextWnd::OnInvenItemList);
    KtPawnViewerWnd* viewer = KtPawnViewerWnd::Get();
    if (!viewer) return 1;
    // The row of the page that is shown: the viewer's current page.
    KtPawnView_InvenTextWnd* page = viewer->GetTextPage(viewer->GetCurrentPage());
    KtItem* item = page ? page->GetRowItem(row) : nullptr;
    const INT r = viewer->GetCurrentRecordIndex();
    User* record = viewer->GetRecord(r);
    if (!item || !record) return 1;
    const INT slot = item->SlotBitType, classId = item->ClassID;
    // Slot 14 and the pair 7 and 8 exclude each other: choosing an item with id 300 for slot 7
    // empties 14 and sets 7 to 300, and choosing it again sets 7 to 0. These rules stand apart
    // from KtPawnView_InvenItemWnd::WearItem, so a change there does not reach this page.
    if (slot == 14) record->Equipment[7] = record->Equipment[8] = 0;
    if (slot == 7 || slot == 8) record->Equipment[14] = 0;
    if (slot >= 0 && slot < User::EquipSlotCount)
        record->Equipment[slot] = record->Equipment[slot] == classId ? 0 : classId;
    record->Pawn = KtViewerWorld::PlayerPawn();
    record->SetPawnResource();
    const GameDataItemRecord* data = GQxGameData ? GQxGameData->GetItemRecord(classId) : nullptr;
    if (!data) return 1;
    const INT type = viewer->GetEntryCharacterType(r);
    const FString name = data->GetModelName(0, type, 0);
    viewer->SetInfoLine(0, name);
    viewer->SetInfoLine(1, name);
    viewer->SetInfoLine(2, data->GetModelName(0, type, 1));
    return 1;
    unguard;
}
