// Packet operations through which a game master inspects another character: its clan and the
// clan's members, its skill window, its quests and quest items, its inventory, and its
// warehouse. They mirror the player's own operations with event ids of their own and change no
// client game data.
#include "KConsoleWnd.h"

#include "FClanRecord.h"
#include "ItemPacketData.h"
#include "KPacketFields.h"
#include "KWndUtil.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
using F = FPacketField;

const FPacketField GMember[] = {
    {u"Name", F::Text}, {u"Level", F::Int}, {u"Class", F::Int}, {u"Gender", F::Int}, {u"Race", F::Int}, {u"ID", F::Int},
};

void RaiseItemKeys(INT eventID, const ItemPacketData& item) {
    KtParam param;
    if (KWndUtil::ItemInfoToKtParam(item, param)) XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}
}  // namespace

// The clan type of the viewed clan is not sent: it is written as 0.
void KConsoleWnd::GMViewReceivePledgeInfo(const FClanRecord& Clan) {
    guard(KConsoleWnd::GMViewReceivePledgeInfo);
    KtParam param;
    param.AddParam(u"ClanID", Clan.ClanId);
    param.AddParam(u"ClanType", 0);
    param.AddParam(u"ClanName", Clan.ClanName);
    param.AddParam(u"ClanMasterName", Clan.MasterName);
    KPacketFields::AddClanRecord(Clan, param);
    XMLUIManager::RaiseUIEvent(2380, param.GetString());
    unguard;
}

void KConsoleWnd::GMViewReceivePledgeMemberList() { XMLUIManager::RaiseUIEvent(2390); }

void KConsoleWnd::GMViewAddPledgeMember(QxParamStack& Stack) {
    guard(KConsoleWnd::GMViewAddPledgeMember);
    Stack.Restart();
    KtParam param;
    KPacketFields::Pop(Stack, GMember, param);
    param.AddParam(u"ClanType", 0);
    XMLUIManager::RaiseUIEvent(2400, param.GetString());
    unguard;
}

void KConsoleWnd::GMViewShowSkillWnd() { XMLUIManager::RaiseUIEvent(2300); }
void KConsoleWnd::GMViewReceiveQuestList() { XMLUIManager::RaiseUIEvent(2320); }
void KConsoleWnd::GMViewReceiveQuestListEnd() { XMLUIManager::RaiseUIEvent(2340); }

void KConsoleWnd::GMViewAddQuestItem(const ItemPacketData& Item) {
    KtParam param;
    param.AddParam(u"ClassID", Item.ClassId);
    param.AddParam(u"ItemCount", Item.Count);
    XMLUIManager::RaiseUIEvent(2350, param.GetString());
}

void KConsoleWnd::GMViewReceiveItemList(INT, INT InventoryLimit) {
    KtParam param;
    param.AddParam(u"InvenLimit", InventoryLimit);
    XMLUIManager::RaiseUIEvent(2402, param.GetString());
}

void KConsoleWnd::GMViewAddInventoryItem(const ItemPacketData& Item) { RaiseItemKeys(2401, Item); }

void KConsoleWnd::GMViewReceiveWithdrawPacket(INT Adena) {
    KtParam param;
    param.AddParam(u"category", 0);
    param.AddParam(u"type", u"withdraw");
    param.AddParam(u"adena", Adena);
    XMLUIManager::RaiseUIEvent(2360, param.GetString());
}

// The item keys are written only for a class id the item table holds (0 or more).
void KConsoleWnd::GMViewAddWithdrawItem(const ItemPacketData& Item) { RaiseItemKeys(2370, Item); }
