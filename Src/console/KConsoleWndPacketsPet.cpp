// Packet operations of the player's pet: its windows open and close, its status changes, and
// its inventory, which the client game data keeps. Unlike the player's inventory, a pet item
// reaches the stored inventory before, and regardless of, its conversion into item keys: a
// record that cannot be converted is kept but not announced.
#include "KConsoleWnd.h"

#include "ItemPacketData.h"
#include "KWndUtil.h"
#include "KtDataManager.h"
#include "KtParam.h"
#include "XMLUIManager.h"

namespace {
// The interface sound of a closing window.
const INT GWindowCloseSound = 6;
}  // namespace

void KConsoleWnd::OpenPetStatus(INT Kind) { XMLUIManager::RaiseUIEvent(Kind == 1 ? 1090 : 1010); }

void KConsoleWnd::ClosePetStatus(INT Kind) { XMLUIManager::RaiseUIEvent(Kind == 1 ? 1100 : 1040); }

void KConsoleWnd::ClosePetWindow() {
    XMLUIManager::RaiseUIEvent(1130);
    PlayInterfaceSound(GWindowCloseSound);
}

void KConsoleWnd::ClosePetWindowAgain() { ClosePetWindow(); }

void KConsoleWnd::ShowPetWindow(INT Show) {
    KtParam param;
    param.AddParam(u"Show", Show ? 1 : 0);
    XMLUIManager::RaiseUIEvent(1020, param.GetString());
}

void KConsoleWnd::OnPetStatusUpdate(INT, INT) { XMLUIManager::RaiseUIEvent(250); }

void KConsoleWnd::ReceivePetInventoryItemList() {
    if (m_pDataManager) m_pDataManager->PetInventoryClear();
    XMLUIManager::RaiseUIEvent(1060);
}

void KConsoleWnd::AddPetInventoryItem(const ItemPacketData& Item) {
    guard(KConsoleWnd::AddPetInventoryItem);
    if (m_pDataManager) m_pDataManager->PetInventoryAddItem(Item);
    KtParam param;
    if (KWndUtil::ItemInfoToKtParam(Item, param)) XMLUIManager::RaiseUIEvent(1070, param.GetString());
    unguard;
}

void KConsoleWnd::UpdatePetInventoryItem(INT WorkType, const ItemPacketData& Item) {
    guard(KConsoleWnd::UpdatePetInventoryItem);
    if (m_pDataManager) m_pDataManager->PetInventoryUpdateItem(WorkType, Item);
    KtParam param;
    if (!KWndUtil::ItemInfoToKtParam(Item, param)) return;
    param.AddParam(u"WorkType", WorkType);
    XMLUIManager::RaiseUIEvent(1080, param.GetString());
    unguard;
}

void KConsoleWnd::ReceiveRemainTime(INT Remaining, INT Maximum) {
    KtParam param;
    param.AddParam(u"RemainTime", Remaining);
    param.AddParam(u"MaxTime", Maximum);
    XMLUIManager::RaiseUIEvent(1120, param.GetString());
}
