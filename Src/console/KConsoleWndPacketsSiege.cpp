// Packet operations of the castle siege windows (a castle's siege information, the attacking
// and defending clans, the siege times) and of the destination lists (destinations by id and
// name, and the items sent to one destination). Nothing is stored. The siege texts are held in
// buffers of SiegeTextLength characters: a longer text is cut there, with a warning line.
#include "KConsoleWnd.h"

#include "ItemPacketData.h"
#include "KPacketFields.h"
#include "KWndUtil.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
// The characters a siege text keeps (its buffer of 256 holds the terminator too).
const INT SiegeTextLength = 255;

FString PopSiegeText(QxParamStack& stack, const TCHAR* operation) {
    FString text = KPacketFields::PopText(stack);
    if (text.Len() > SiegeTextLength) {
        GWarn->Logf(NAME_Warning, u"%s: a text of %d characters is cut to %d", operation, text.Len(), SiegeTextLength);
        text = text.Left(SiegeTextLength);
    }
    return text;
}

// One clan of the attackers' (type 0) or the defenders' (type 1) list: the proposal time (and
// the defenders' status) come before the alliance on the stack, after it in the text.
void AddSiegeClan(QxParamStack& stack, INT type, const TCHAR* operation) {
    stack.Restart();
    const INT clanID = stack.TopInt();
    const FString clanName = PopSiegeText(stack, operation);
    const FString masterName = PopSiegeText(stack, operation);
    const INT crestID = stack.TopInt();
    const INT proposeTime = stack.TopInt();
    const INT status = type == 1 ? stack.TopInt() : 0;
    const INT allianceID = stack.TopInt();
    const FString allianceName = PopSiegeText(stack, operation);
    const FString allianceMaster = PopSiegeText(stack, operation);
    KtParam param;
    param.AddParam(u"Type", type);
    param.AddParam(u"ClanID", clanID);
    param.AddParam(u"ClanName", clanName);
    param.AddParam(u"ClanMasterName", masterName);
    param.AddParam(u"ClanCrestID", crestID);
    param.AddParam(u"AllianceID", allianceID);
    param.AddParam(u"AllianceName", allianceName);
    param.AddParam(u"AllianceMasterName", allianceMaster);
    param.AddParam(u"ProposeTime", proposeTime);
    if (type == 1) param.AddParam(u"Status", status);
    XMLUIManager::RaiseUIEvent(1470, param.GetString());
}

void RaiseListType(INT eventID, INT type) {
    KtParam param;
    param.AddParam(u"Type", type);
    XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}
}  // namespace

void KConsoleWnd::ReceiveCastleSiegeInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveCastleSiegeInfo);
    const TCHAR* const operation = u"ReceiveCastleSiegeInfo";
    Stack.Restart();
    const INT castleID = Stack.TopInt();
    const INT isOwner = Stack.TopInt();
    const INT clanID = Stack.TopInt();
    const FString clanName = PopSiegeText(Stack, operation);
    const FString ownerName = PopSiegeText(Stack, operation);
    const INT allianceID = Stack.TopInt();
    const FString allianceName = PopSiegeText(Stack, operation);
    const INT nowTime = Stack.TopInt();
    const INT siegeTime = Stack.TopInt();
    KtParam param;
    param.AddParam(u"CastleID", castleID);
    param.AddParam(u"IsOwner", isOwner);
    param.AddParam(u"OwnerName", ownerName);
    param.AddParam(u"ClanID", clanID);
    param.AddParam(u"ClanName", clanName);
    param.AddParam(u"AllianceID", allianceID);
    param.AddParam(u"AllianceName", allianceName);
    param.AddParam(u"NowTime", nowTime);
    param.AddParam(u"SiegeTime", siegeTime);
    XMLUIManager::RaiseUIEvent(1450, param.GetString());
    unguard;
}

void KConsoleWnd::AddSiegeAttackerClan(QxParamStack& Stack) { AddSiegeClan(Stack, 0, u"AddSiegeAttackerClan"); }

void KConsoleWnd::AddSiegeDefenderClan(QxParamStack& Stack) { AddSiegeClan(Stack, 1, u"AddSiegeDefenderClan"); }

void KConsoleWnd::ReceiveSiegeTimeID(INT TimeID) {
    KtParam param;
    param.AddParam(u"TimeID", TimeID);
    XMLUIManager::RaiseUIEvent(1490, param.GetString());
}

void KConsoleWnd::EndSiegeAttackerList() { RaiseListType(1480, 0); }
void KConsoleWnd::EndSiegeDefenderList() { RaiseListType(1480, 1); }
void KConsoleWnd::BeginSiegeAttackerList() { RaiseListType(1460, 0); }
void KConsoleWnd::BeginSiegeDefenderList() { RaiseListType(1460, 1); }

// The first destination of a list (marker 0) opens it.
void KConsoleWnd::AddDestination(QxParamStack& Stack) {
    guard(KConsoleWnd::AddDestination);
    if (Stack.TopInt() == 0) XMLUIManager::RaiseUIEvent(2140);
    KtParam param;
    param.AddParam(u"id", Stack.TopInt());
    param.AddParam(u"name", KPacketFields::PopText(Stack));
    XMLUIManager::RaiseUIEvent(2150, param.GetString());
    unguard;
}

void KConsoleWnd::AddDestinationItem(INT First, INT DestinationID, INT Adena, const ItemPacketData& Item) {
    guard(KConsoleWnd::AddDestinationItem);
    if (First == 0) {
        KtParam head;
        head.AddParam(u"adena", Adena);
        head.AddParam(u"destinationID", DestinationID);
        XMLUIManager::RaiseUIEvent(2160, head.GetString());
    }
    KtParam param;
    if (KWndUtil::ItemInfoToKtParam(Item, param)) XMLUIManager::RaiseUIEvent(2170, param.GetString());
    unguard;
}
