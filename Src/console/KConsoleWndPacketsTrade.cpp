// Packet operations of trading between players, of the merchants' buy, sell and preview lists,
// of the manor's crop trade, of the warehouse, of the storage limits and of the quest mark. They
// keep no client game data: each raises its events for the trade, shop and warehouse scripts. A
// list header that shows the player's own items first raises 2590; the merchant, manor and
// warehouse headers first close the NPC page.
#include "KConsoleWnd.h"

#include "ItemPacketData.h"
#include "KWndUtil.h"
#include "KtConsole.h"
#include "KtGaraDialogBox.h"
#include "KtParam.h"
#include "KtWnd.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {

enum : INT {
    EV_QuestMark = 1520,
    EV_TradeStart = 1950,
    EV_TradeItem = 1960,
    EV_TradeDone = 1970,
    EV_TradeOtherOk = 1980,
    EV_TradeUpdate = 1990,
    EV_TradeRequest = 2000,
    EV_StorageMax = 2070,
    EV_MerchantHead = 2080,
    EV_MerchantItem = 2090,
    EV_WarehouseHead = 2100,
    EV_WarehouseItem = 2110,
    EV_OwnItemsShown = 2590,
    EV_ManorHead = 2680,
    EV_ManorItem = 2690,
};

// The trade list's work types: 1 add, 3 update, 2 delete (not the inventory's order).
const TCHAR* TradeWorkTypeText(INT workType) {
    switch (workType) {
    case 1: return u"add";
    case 3: return u"update";
    case 2: return u"delete";
    default: return nullptr;
    }
}

// One item event: the item keys, then the pairs after them; nothing for a record whose keys
// cannot be written.
void RaiseItem(INT eventId, const ItemPacketData& item, const TCHAR* afterKey = nullptr,
               const TCHAR* afterValue = nullptr) {
    KtParam param;
    if (!KWndUtil::ItemInfoToKtParam(item, param)) return;
    if (afterKey && afterValue) param.AddParam(afterKey, afterValue);
    XMLUIManager::RaiseUIEvent(eventId, param.GetString());
}

// The header of a merchant or manor list: "type", "merchant", "adena" (and "npc" for the preview).
FString MerchantHead(const TCHAR* type, INT merchant, INT adena) {
    KtParam param;
    param.AddParam(u"type", type);
    param.AddParam(u"merchant", merchant);
    param.AddParam(u"adena", adena);
    return param.GetString();
}

FString WarehouseHead(SWORD category, const TCHAR* type, INT adena) {
    KtParam param;
    param.AddParam(u"category", (INT)category);
    param.AddParam(u"type", type);
    param.AddParam(u"adena", adena);
    return param.GetString();
}

// The storage limits, in the order the packet carries them.
const TCHAR* const StorageMaxKeys[] = {u"inventory",      u"warehousePrivate", u"warehouseClan", u"privateShopSell",
                                       u"privateShopBuy", u"dwarvenRecipe",    u"recipe"};

}  // namespace

void KConsoleWnd::HideNPCPage() {
    KtWnd* viewer = m_pConsole ? m_pConsole->GetNPCHtmlViewer() : nullptr;
    if (viewer) viewer->HideWindow();
}

void KConsoleWnd::ReceiveTradeStart(INT TargetID) {
    guard(KConsoleWnd::ReceiveTradeStart);
    XMLUIManager::RaiseUIEvent(EV_OwnItemsShown);
    KtParam param;
    param.AddParam(u"targetID", TargetID);
    XMLUIManager::RaiseUIEvent(EV_TradeStart, param.GetString());
    unguard;
}

void KConsoleWnd::AddTradeInventoryItem(const ItemPacketData& Item) {
    RaiseItem(EV_TradeItem, Item, u"destination", u"inventoryList");
}
void KConsoleWnd::AddTradeMyItem(const ItemPacketData& Item) { RaiseItem(EV_TradeItem, Item, u"destination", u"myList"); }
void KConsoleWnd::AddTradeOtherItem(const ItemPacketData& Item) {
    RaiseItem(EV_TradeItem, Item, u"destination", u"otherList");
}

void KConsoleWnd::TradePressOtherOk() { XMLUIManager::RaiseUIEvent(EV_TradeOtherOk); }

void KConsoleWnd::UpdateTradeItem(INT WorkType, const ItemPacketData& Item) {
    RaiseItem(EV_TradeUpdate, Item, u"type", TradeWorkTypeText(WorkType));
}

void KConsoleWnd::ReceiveTradeDoneMsg(INT /*Value*/) {
    guard(KConsoleWnd::ReceiveTradeDoneMsg);
    XMLUIManager::RaiseUIEvent(EV_TradeDone);
    // A trade question still open has no answer left to give.
    if (KtGaraDialogBox* box = GetSystemDialogBox(1))
        if (box->IsShowWindow(0)) box->HideWindow();
    unguard;
}

void KConsoleWnd::ReceivePreviewPacket(INT Npc, INT Adena, INT Merchant) {
    guard(KConsoleWnd::ReceivePreviewPacket);
    HideNPCPage();
    KtParam param(MerchantHead(u"preview", Merchant, Adena));
    param.AddParam(u"npc", Npc);
    XMLUIManager::RaiseUIEvent(EV_MerchantHead, param.GetString());
    unguard;
}

void KConsoleWnd::AddPreviewItem(const ItemPacketData& Item) { RaiseItem(EV_MerchantItem, Item); }

void KConsoleWnd::ReceiveBuyPacket(INT Adena, INT Merchant) {
    HideNPCPage();
    XMLUIManager::RaiseUIEvent(EV_MerchantHead, MerchantHead(u"buy", Merchant, Adena));
}

void KConsoleWnd::AddBuyItem(const ItemPacketData& Item) { RaiseItem(EV_MerchantItem, Item); }

void KConsoleWnd::ReceiveSellPacket(INT Adena, INT Merchant) {
    HideNPCPage();
    XMLUIManager::RaiseUIEvent(EV_OwnItemsShown);
    XMLUIManager::RaiseUIEvent(EV_MerchantHead, MerchantHead(u"sell", Merchant, Adena));
}

void KConsoleWnd::AddSellItem(const ItemPacketData& Item) { RaiseItem(EV_MerchantItem, Item); }

void KConsoleWnd::ReceiveManorBuyPacket(INT Adena, INT Merchant) {
    HideNPCPage();
    XMLUIManager::RaiseUIEvent(EV_ManorHead, MerchantHead(u"buy", Merchant, Adena));
}

void KConsoleWnd::AddManorBuyItem(const ItemPacketData& Item) { RaiseItem(EV_ManorItem, Item); }

void KConsoleWnd::ReceiveManorSellPacket(INT Adena, INT Merchant) {
    HideNPCPage();
    XMLUIManager::RaiseUIEvent(EV_OwnItemsShown);
    XMLUIManager::RaiseUIEvent(EV_ManorHead, MerchantHead(u"sell", Merchant, Adena));
}

void KConsoleWnd::AddManorSellItem(const ItemPacketData& Item) { RaiseItem(EV_ManorItem, Item); }

void KConsoleWnd::ReceiveWarehouseDepositPacket(SWORD Category, INT Adena) {
    HideNPCPage();
    XMLUIManager::RaiseUIEvent(EV_OwnItemsShown);
    XMLUIManager::RaiseUIEvent(EV_WarehouseHead, WarehouseHead(Category, u"deposit", Adena));
}

void KConsoleWnd::AddWarehouseDepositItem(const ItemPacketData& Item) { RaiseItem(EV_WarehouseItem, Item); }

void KConsoleWnd::ReceiveWarehouseWithdrawPacket(SWORD Category, INT Adena) {
    HideNPCPage();
    XMLUIManager::RaiseUIEvent(EV_WarehouseHead, WarehouseHead(Category, u"withdraw", Adena));
}

// The converter refuses a negative or unknown class id, so only known items are raised.
void KConsoleWnd::AddWarehouseWithdrawItem(const ItemPacketData& Item) { RaiseItem(EV_WarehouseItem, Item); }

void KConsoleWnd::OnExStorageMaxCountPacket(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExStorageMaxCountPacket);
    KtParam param;
    for (const TCHAR* key : StorageMaxKeys) param.AddParam(key, Stack.TopInt());
    XMLUIManager::RaiseUIEvent(EV_StorageMax, param.GetString());
    unguard;
}

void KConsoleWnd::ReceiveTradeRequest(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveTradeRequest);
    const INT targetID = Stack.TopInt();
    if (!GetUserInfo(targetID)) {
        // A request from a creature the client does not know is declined at once.
        QxParamStack answer(10);
        answer.PushBack(0);
        AnswerTradeRequest(answer);
        return;
    }
    KtParam param;
    param.AddParam(u"targetID", targetID);
    XMLUIManager::RaiseUIEvent(EV_TradeRequest, param.GetString());
    unguard;
}

void KConsoleWnd::ShowQuestMark(QxParamStack& Stack) {
    guard(KConsoleWnd::ShowQuestMark);
    KtParam param;
    param.AddParam(u"QuestID", Stack.TopInt());
    XMLUIManager::RaiseUIEvent(EV_QuestMark, param.GetString());
    unguard;
}
