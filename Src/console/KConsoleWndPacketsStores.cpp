// Packet operations of the private stores (the manage list and the list of a store, each in a
// selling and a buying form) and of the shop lists (a head, entries with output refinery
// options, items with input refinery options, an end), the party update notice and the event
// code. They keep no data: each list head or entry raises one event for the scripts.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "ItemPacketData.h"
#include "KPacketList.h"
#include "KWndUtil.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {

enum : INT { EV_StoreHead = 2120, EV_StoreItem = 2130, EventCodeShown = 4393 };

// A private store's list head: "type" first, then the values popped.
void RaiseStoreHead(QxParamStack& stack, const TCHAR* type, UBOOL bulk) {
    KPacketReader in(stack, u"private store list");
    const INT userID = in.Int();
    const INT bulkFlag = bulk ? in.Int() : 0;
    const INT adena = in.Int();
    KtParam param;
    param.AddParam(u"type", type);
    param.AddParam(u"userID", userID);
    if (bulk) param.AddParam(u"bulk", bulkFlag);
    param.AddParam(u"adena", adena);
    XMLUIManager::RaiseUIEvent(EV_StoreHead, param.GetString());
}

// One store item: "type", "target", then the item keys; raised only when the keys are written.
void RaiseStoreItem(const ItemPacketData& item, const TCHAR* type, const TCHAR* target) {
    KtParam param;
    param.AddParam(u"type", type);
    param.AddParam(u"target", target);
    if (KWndUtil::ItemInfoToKtParam(item, param)) XMLUIManager::RaiseUIEvent(EV_StoreItem, param.GetString());
}

// The two records of a manage list entry: the upper one unless it is empty (class id -1), then
// the lower one only for a known class.
void RaiseManageItems(const ItemPacketData& upper, const ItemPacketData& lower, const TCHAR* type) {
    if (upper.ClassId != -1) RaiseStoreItem(upper, type, u"topList");
    if (lower.ClassId >= 0 && GQxGameData && GQxGameData->GetItemRecord(lower.ClassId))
        RaiseStoreItem(lower, type, u"bottomList");
}

}  // namespace

void KConsoleWnd::StartShopList(INT ShopID) { KPacketList::RaiseInts(2530, {{u"shopID", ShopID}}); }

void KConsoleWnd::AddShopListOutput(INT Index, INT Type, INT ID, INT RefineryOp1, INT RefineryOp2, INT ClassID,
                                    INT SlotBitType, INT ItemType, INT ItemCount, INT Enchant, INT OutputRefineryOp1,
                                    INT OutputRefineryOp2) {
    // "ID" stands before "classID": the scripts' look-up of "ID" finds the entry's own id.
    KPacketList::RaiseInts(2540, {{u"index", Index},
                                  {u"type", Type},
                                  {u"ID", ID},
                                  {u"refineryOp1", RefineryOp1},
                                  {u"refineryOp2", RefineryOp2},
                                  {u"classID", ClassID},
                                  {u"slotBitType", SlotBitType},
                                  {u"itemType", ItemType},
                                  {u"itemCount", ItemCount},
                                  {u"enchant", Enchant},
                                  {u"OutputRefineryOp1", OutputRefineryOp1},
                                  {u"OutputRefineryOp2", OutputRefineryOp2}});
}

void KConsoleWnd::AddShopListInput(INT ID, INT RefineryOp1, INT RefineryOp2, INT ClassID, INT Count, INT Enchant,
                                   INT InputRefineryOp1, INT InputRefineryOp2) {
    KPacketList::RaiseInts(2550, {{u"ID", ID},
                                  {u"refineryOp1", RefineryOp1},
                                  {u"refineryOp2", RefineryOp2},
                                  {u"ClassID", ClassID},
                                  {u"count", Count},
                                  {u"enchant", Enchant},
                                  {u"inputRefineryOp1", InputRefineryOp1},
                                  {u"inputRefineryOp2", InputRefineryOp2}});
}

void KConsoleWnd::EndShopList() { XMLUIManager::RaiseUIEvent(2560); }

void KConsoleWnd::NotifyPartyUpdate() { XMLUIManager::RaiseUIEvent(550); }

void KConsoleWnd::ReceiveEventCode(INT Code) {
    if (Code == EventCodeShown) XMLUIManager::RaiseUIEvent(1700);
}

void KConsoleWnd::StartPrivateStoreManageList(QxParamStack& Stack) { RaiseStoreHead(Stack, u"sellList", 1); }
void KConsoleWnd::StartPrivateStoreList(QxParamStack& Stack) { RaiseStoreHead(Stack, u"buy", 1); }

void KConsoleWnd::AddPrivateStoreManageItem(const ItemPacketData& Upper, const ItemPacketData& Lower) {
    RaiseManageItems(Upper, Lower, u"sellList");
}

void KConsoleWnd::AddPrivateStoreItem(const ItemPacketData& Item) {
    if (Item.ClassId != -1) RaiseStoreItem(Item, u"buy", u"topList");
}

void KConsoleWnd::StartPrivateStoreBuyManageList(QxParamStack& Stack) { RaiseStoreHead(Stack, u"buyList", 0); }
void KConsoleWnd::StartPrivateStoreBuyList(QxParamStack& Stack) { RaiseStoreHead(Stack, u"sell", 0); }

void KConsoleWnd::AddPrivateStoreBuyManageItem(const ItemPacketData& Upper, const ItemPacketData& Lower) {
    RaiseManageItems(Upper, Lower, u"buyList");
}

void KConsoleWnd::AddPrivateStoreBuyItem(const ItemPacketData& Item) {
    if (Item.ClassId != -1) RaiseStoreItem(Item, u"sell", u"topList");
}
