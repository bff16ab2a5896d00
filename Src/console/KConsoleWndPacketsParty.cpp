// Packet operations of the party: a member joins, changes, leaves, or the party is dissolved,
// each kept in the client game data's party list before its events; and the abnormal statuses
// of a creature in one of three lists.
#include "KConsoleWnd.h"

#include "KPacketFields.h"
#include "KPacketList.h"
#include "KtDataManager.h"
#include "KtParam.h"
#include "KtPartyMemberInfo.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
using F = FPacketField;

// The longest list of abnormal statuses one packet may carry.
const INT GStatusListLimit = 256;
const FPacketField GStatusEntry[] = {{u"SkillID_%d", F::Int}, {u"Level_%d", F::Int}, {u"Sec_%d", F::Int}};

// A member's values as the party packets carry them.
struct FPartyPacket {
    KtPartyMemberInfo Info;
    // Writes the keys from "Name" to "Level".
    void AddKeys(KtParam& param) const {
        param.AddParam(u"Name", Info.GetName());
        param.AddParam(u"ID", Info.GetCreatureID());
        param.AddParam(u"CurCP", Info.GetCurCP());
        param.AddParam(u"MaxCP", Info.GetMaxCP());
        param.AddParam(u"CurHP", Info.GetCurHP());
        param.AddParam(u"MaxHP", Info.GetMaxHP());
        param.AddParam(u"CurMP", Info.GetCurMP());
        param.AddParam(u"MaxMP", Info.GetMaxMP());
        param.AddParam(u"ClassID", Info.GetClassID());
        param.AddParam(u"Level", Info.GetLevel());
    }
    // Pops the gauges, the level and the class id, in packet order.
    void PopValues(QxParamStack& stack) {
        Info.SetCurCP(stack.TopInt());
        Info.SetMaxCP(stack.TopInt());
        Info.SetCurHP(stack.TopInt());
        Info.SetMaxHP(stack.TopInt());
        Info.SetCurMP(stack.TopInt());
        Info.SetMaxMP(stack.TopInt());
        Info.SetLevel(stack.TopInt());
        Info.SetClassID(stack.TopInt());
    }
};

// The number of members after a change, in the parameter emptied first.
void RaiseMemberCount(KtParam& param, const KtDataManager* data) {
    param.Clear();
    param.AddParam(u"PartyMemberCount", data ? data->GetPartyMemberCount() : 0);
    XMLUIManager::RaiseUIEvent(520, param.GetString());
}
}  // namespace

void KConsoleWnd::ReceiveAbnormalStatusOfMember(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveAbnormalStatusOfMember);
    Stack.Restart();
    const INT kind = Stack.TopInt();
    const INT creatureID = Stack.TopInt();
    const INT count = KPacketList::BoundCount(Stack, Stack.TopInt(), 3, GStatusListLimit, u"ReceiveAbnormalStatusOfMember");
    KtParam param;
    param.AddParam(u"Max", count);
    param.AddParam(u"ID", creatureID);
    for (INT i = 0; i < count; ++i) KPacketFields::PopEntry(Stack, GStatusEntry, 3, i, param);
    static const INT events[] = {1180, 1050, 1110};
    if (kind >= 0 && kind < 3) XMLUIManager::RaiseUIEvent(events[kind], param.GetString());
    unguard;
}

void KConsoleWnd::PartyAddMemberPacket(QxParamStack& Stack) {
    guard(KConsoleWnd::PartyAddMemberPacket);
    const INT masterID = Stack.TopInt();
    FPartyPacket member;
    member.Info.SetCreatureID(Stack.TopInt());
    const INT routingType = Stack.TopInt();
    member.Info.SetName(KPacketFields::PopText(Stack));
    member.PopValues(Stack);
    Stack.Top();
    Stack.Top();
    // A member already held keeps the values of its first add.
    if (m_pDataManager) m_pDataManager->AddPartyMember(member.Info);
    XMLUIManager::RaiseUIEvent(550);
    KtParam param;
    param.AddParam(u"MasterID", masterID);
    param.AddParam(u"RoutingType", routingType);
    member.AddKeys(param);
    XMLUIManager::RaiseUIEvent(1140, param.GetString());
    RaiseMemberCount(param, m_pDataManager);
    unguard;
}

void KConsoleWnd::PartyUpdateMemberPacket(QxParamStack& Stack) {
    guard(KConsoleWnd::PartyUpdateMemberPacket);
    FPartyPacket member;
    member.Info.SetCreatureID(Stack.TopInt());
    member.Info.SetName(KPacketFields::PopText(Stack));
    member.PopValues(Stack);
    if (m_pDataManager) m_pDataManager->UpdatePartyMember(member.Info);
    KtParam param;
    member.AddKeys(param);
    XMLUIManager::RaiseUIEvent(1150, param.GetString());
    unguard;
}

void KConsoleWnd::PartyDeleteMemberPacket(QxParamStack& Stack) {
    guard(KConsoleWnd::PartyDeleteMemberPacket);
    const INT creatureID = Stack.TopInt();
    Stack.Top();
    if (m_pDataManager) m_pDataManager->DeletePartyMember(creatureID);
    KtParam param;
    param.AddParam(u"ID", creatureID);
    XMLUIManager::RaiseUIEvent(1160, param.GetString());
    RaiseMemberCount(param, m_pDataManager);
    unguard;
}

void KConsoleWnd::PartyDeleteAllPacket(QxParamStack&) {
    guard(KConsoleWnd::PartyDeleteAllPacket);
    if (m_pDataManager) m_pDataManager->DeleteAllPartyMember();
    XMLUIManager::RaiseUIEvent(550);
    XMLUIManager::RaiseUIEvent(1170);
    KtParam param;
    RaiseMemberCount(param, m_pDataManager);
    unguard;
}
