// Packet operations of the inventory: the item list (emptied for a new list, then filled item
// by item), single changes, and the choice of an inventory item for an item being applied. Each
// changes the inventory manager before it raises its event, so that a script reading the items
// from its handler sees the new state.
#include "KConsoleWnd.h"

#include "ItemPacketData.h"
#include "KWndUtil.h"
#include "KtInventoryManager.h"
#include "KtInventoryWnd.h"
#include "KtParam.h"
#include "XMLUIManager.h"

namespace {
enum : INT { IUT_ADD = 1, IUT_UPDATE = 2, IUT_DELETE = 3 };

// The work type as the scripts read it, or null for one that is none of the three.
const TCHAR* WorkTypeText(INT workType) {
    switch (workType) {
    case IUT_ADD: return u"add";
    case IUT_UPDATE: return u"update";
    case IUT_DELETE: return u"delete";
    default: return nullptr;
    }
}

// The native inventory windows standing in the interface, each given the change the client's
// inventory just took.
template <class F>
void ForEachInventoryWnd(F&& apply) {
    // A copy: a window may go while it takes the change.
    const TArray<KtInventoryWnd*> windows = KtInventoryWnd::GetLiveWindows();
    for (KtInventoryWnd* wnd : windows)
        if (UObject::IsValidObject(wnd) && wnd->GetHandle()) apply(*wnd);
}

// Item types that an applied item may be used on: weapons, armour and other items (not quest
// items).
UBOOL IsChoosable(const ItemPacketData& item) { return item.ItemType >= 0 && item.ItemType <= 2; }
}  // namespace

void KConsoleWnd::ReceiveItemList(INT Flag) {
    guard(KConsoleWnd::ReceiveItemList);
    if (m_pInventoryManager) m_pInventoryManager->Clear();
    ForEachInventoryWnd([](KtInventoryWnd& wnd) { wnd.Clear(); });
    XMLUIManager::RaiseUIEvent(2570);
    if (Flag) XMLUIManager::RaiseUIEvent(2580);
    unguard;
}

void KConsoleWnd::ReceiveUpdateItemList() {
    guard(KConsoleWnd::ReceiveUpdateItemList);
    if (m_pInventoryManager) m_pInventoryManager->Clear();
    ForEachInventoryWnd([](KtInventoryWnd& wnd) { wnd.Clear(); });
    XMLUIManager::RaiseUIEvent(2570);
    unguard;
}

void KConsoleWnd::AddInventoryItem(const ItemPacketData& Item) {
    guard(KConsoleWnd::AddInventoryItem);
    KtParam param;
    if (!KWndUtil::ItemInfoToKtParam(Item, param)) return;
    if (m_pInventoryManager) m_pInventoryManager->AddItem(Item);
    ForEachInventoryWnd([&](KtInventoryWnd& wnd) { wnd.AddServerItem(Item); });
    XMLUIManager::RaiseUIEvent(2600, param.GetString());
    unguard;
}

void KConsoleWnd::UpdateInventoryItem(INT WorkType, const ItemPacketData& Item) {
    guard(KConsoleWnd::UpdateInventoryItem);
    KtParam param;
    const TCHAR* type = WorkTypeText(WorkType);
    // A work type outside the three is a broken invariant of the engine: it is reported the way
    // a failed check is, and the client goes on with the item keys alone and the lists unchanged.
    if (!type)
        GLog->Logf(NAME_Error, u"Assertion failed: %s [File:%s] [Line: %d]",
                   u"iWorkType == IUT_ADD || iWorkType == IUT_UPDATE || iWorkType == IUT_DELETE",
                   u"" __FILE__, __LINE__);
    else
        param.AddParam(u"type", type);
    if (!KWndUtil::ItemInfoToKtParam(Item, param)) return;
    if (type && m_pInventoryManager) {
        m_pInventoryManager->UpdateItem(WorkType, Item);
        // The windows take the one change as the inventory took it (an item taken off moves
        // between the lists); nothing else of them is made again.
        ForEachInventoryWnd([&](KtInventoryWnd& wnd) { wnd.ApplyServerChange(WorkType, Item); });
    }
    XMLUIManager::RaiseUIEvent(2610, param.GetString());
    unguard;
}

void KConsoleWnd::EndItemList() { XMLUIManager::RaiseUIEvent(2620); }

void KConsoleWnd::ReceiveChooseItem(INT ClassID) {
    guard(KConsoleWnd::ReceiveChooseItem);
    KtParam param;
    param.AddParam(u"ClassID", ClassID);
    XMLUIManager::RaiseUIEvent(2860, param.GetString());
    if (!m_pInventoryManager) return;
    // The inventory's candidates first, then the worn ones; each list's count is read again
    // after every item, since a script's handler may change the lists.
    for (INT kind : {KtInventoryManager::LIST_Inventory, KtInventoryManager::LIST_Equip}) {
        for (INT index = 0; m_pInventoryManager && index < m_pInventoryManager->GetItemList(kind)->Num(); ++index) {
            ItemPacketData item;
            if (!m_pInventoryManager->GetItem(kind, index, item) || !IsChoosable(item)) continue;
            KtParam candidate;
            if (KWndUtil::ItemInfoToKtParam(item, candidate)) XMLUIManager::RaiseUIEvent(2880, candidate.GetString());
        }
    }
    unguard;
}

void KConsoleWnd::ReceiveChooseItemResult(INT Result) {
    guard(KConsoleWnd::ReceiveChooseItemResult);
    KtParam param;
    param.AddParam(u"Result", Result);
    XMLUIManager::RaiseUIEvent(2890, param.GetString());
    unguard;
}
