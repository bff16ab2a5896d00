// Packet operations of the clan window: the clan's record and its updates, the clan skills, the
// grades with their member counts and rights, the member list with its changes, one member's
// detail, a new sub-clan, the war list and the player's own clan rights. The interface keeps no
// clan list of its own: each operation writes the packet's values under the scripts' keys and
// raises its event; only the player's rights are stored, in the engine's record of the player.
#include "KConsoleWnd.h"

#include "FClanRecord.h"
#include "KPacketFields.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "User.h"
#include "XMLUIManager.h"

namespace {
using F = FPacketField;

// The longest list of clan skills and of grades one packet may carry.
const INT GClanListLimit = 256;
// The power values of a grade, always this many.
const INT GPowerValueCount = 32;

const FPacketField GPledgeInfo[] = {
    {u"ClanID", F::Int},          {u"ClanType", F::Int},       {u"ClanName", F::Text},
    {u"ClanMasterName", F::Text}, {u"CrestID", F::Int},        {u"SkillLevel", F::Int},
    {u"CastleID", F::Int},        {u"AgitID", F::Int},         {u"ClanRank", F::Int},
    {u"ClanNameValue", F::Int},   {u"Status", F::Int},         {u"Guilty", F::Int},
    {u"AllianceID", F::Int},      {u"AllianceName", F::Text},  {u"AllianceCrestID", F::Int},
    {u"InWar", F::Int},
};
const FPacketField GSkill[] = {{u"SkillID", F::Int}, {u"SkillLevel", F::Int}};
const FPacketField GSkillEntry[] = {{u"SkillID%d", F::Int}, {u"SkillLevel%d", F::Int}};
const FPacketField GGradeEntry[] = {{u"GradeID%d", F::Int}, {u"GradeMemberCount%d", F::Int}};
const FPacketField GMember[] = {
    {u"Name", F::Text}, {u"Level", F::Int}, {u"Class", F::Int},   {u"Gender", F::Int},
    {u"Race", F::Int},  {u"ID", F::Int},    {u"ClanType", F::Int},
};
const FPacketField GMemberMultiple[] = {
    {u"ClanType", F::Int}, {u"Name", F::Text}, {u"Level", F::Int}, {u"Class", F::Int},
    {u"Gender", F::Int},   {u"Race", F::Int},  {u"ID", F::Int},    {u"HaveMaster", F::Int},
};
const FPacketField GMemberUpdate[] = {
    {u"Name", F::Text}, {u"Level", F::Int}, {u"Class", F::Int},      {u"Gender", F::Int},
    {u"Race", F::Int},  {u"ID", F::Int},    {u"PledgeType", F::Int}, {u"HaveMaster", F::Int},
};
const FPacketField GMemberInfo[] = {
    {u"ClanType", F::Int},   {u"Name", F::Text},      {u"NickName", F::Text},
    {u"GradeID", F::Int},    {u"OrderName", F::Text}, {u"MasterName", F::Text},
};
const FPacketField GWarEntry[] = {{u"Page", F::Int}, {u"ClanName", F::Text}, {u"Type", F::Int}, {u"Period", F::Int}};
const FPacketField GSubPledge[] = {
    {u"ClanID", F::Int}, {u"ClanType", F::Int}, {u"ClanName", F::Text}, {u"MasterName", F::Text}};
// The player's rights in the order of the record's flags.
const TCHAR* const GRightKeys[User::PledgeRightCount] = {u"Join", u"NickName", u"ClanCrest", u"War",
                                                         u"Grade", u"ManageMaster", u"OustMember"};

// A counted list of the stack under "Count" and numbered keys.
template <INT N>
void RaiseCountedList(INT eventID, QxParamStack& stack, const FPacketField (&entry)[N], const TCHAR* operation) {
    KtParam param;
    KPacketFields::PopList(stack, stack.TopInt(), u"Count", entry, GClanListLimit, operation, param);
    XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}

// The 32 power values of a grade under "PowerValue0" to "PowerValue31".
void AddPowerValues(QxParamStack& stack, KtParam& param) {
    for (INT i = 0; i < GPowerValueCount; ++i) param.AddParam(FString::Printf(u"PowerValue%d", i), stack.TopInt());
}
}  // namespace

void KConsoleWnd::ReceivePledgeInfo(QxParamStack& Stack) { KPacketFields::Raise(320, Stack, GPledgeInfo); }

void KConsoleWnd::ReceivePledgeSkillList(QxParamStack& Stack) {
    RaiseCountedList(490, Stack, GSkillEntry, u"ReceivePledgeSkillList");
}

void KConsoleWnd::ReceivePledgeSkillAdd(QxParamStack& Stack) { KPacketFields::Raise(500, Stack, GSkill); }

void KConsoleWnd::ReceiveSetAcademyMaster(INT) { XMLUIManager::RaiseUIEvent(390); }

void KConsoleWnd::ReceivePledgePowerGradeList(QxParamStack& Stack) {
    RaiseCountedList(350, Stack, GGradeEntry, u"ReceivePledgePowerGradeList");
}

void KConsoleWnd::ReceivePledgeInfoUpdate(const FClanRecord& Clan) {
    guard(KConsoleWnd::ReceivePledgeInfoUpdate);
    KtParam param;
    param.AddParam(u"ClanID", Clan.ClanId);
    KPacketFields::AddClanRecord(Clan, param);
    param.AddParam(u"LargeCrestID", Clan.LargeCrestId);
    XMLUIManager::RaiseUIEvent(330, param.GetString());
    unguard;
}

// A new member list and the removal of every member look the same to the scripts.
void KConsoleWnd::ReceivePledgeMemberList() { XMLUIManager::RaiseUIEvent(420); }

void KConsoleWnd::AddPledgeMember(QxParamStack& Stack) { KPacketFields::Raise(400, Stack, GMember); }

void KConsoleWnd::AddPledgeMemberMultiple(QxParamStack& Stack) { KPacketFields::Raise(410, Stack, GMemberMultiple); }

void KConsoleWnd::UpdatePledgeMember(QxParamStack& Stack) { KPacketFields::Raise(440, Stack, GMemberUpdate); }

void KConsoleWnd::DeletePledgeMember(const TCHAR* Name) {
    KtParam param;
    param.AddParam(u"Name", FString(Name));
    XMLUIManager::RaiseUIEvent(450, param.GetString());
}

void KConsoleWnd::DeleteAllPledgeMember() { XMLUIManager::RaiseUIEvent(420); }

void KConsoleWnd::ReceivePledgePower(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceivePledgePower);
    KtParam param;
    param.AddParam(u"Grade", Stack.TopInt());
    param.AddParam(u"Name", KPacketFields::PopText(Stack));
    AddPowerValues(Stack, param);
    XMLUIManager::RaiseUIEvent(380, param.GetString());
    unguard;
}

void KConsoleWnd::ReceivePledgeMemberInfo(QxParamStack& Stack) { KPacketFields::Raise(430, Stack, GMemberInfo); }

// The first value says what follows: -1 the list's condition, anything else one entry.
void KConsoleWnd::ReceivePledgeWarList(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceivePledgeWarList);
    const INT marker = Stack.TopInt();
    KtParam param;
    if (marker == -1) {
        param.AddParam(u"Condition", Stack.TopInt());
        XMLUIManager::RaiseUIEvent(470, param.GetString());
        return;
    }
    KPacketFields::Pop(Stack, GWarEntry, param);
    XMLUIManager::RaiseUIEvent(460, param.GetString());
    unguard;
}

void KConsoleWnd::ReceiveSubPledgeCreated(QxParamStack& Stack) { KPacketFields::Raise(480, Stack, GSubPledge); }

// The rights are the engine's, derived from the power value in the player's record; before the
// player's record exists there is no one to give them to.
void KConsoleWnd::ReceivePledgeMyAuth(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceivePledgeMyAuth);
    const INT power = Stack.TopInt();
    User* player = GetPlayerInfo();
    if (!player) return;
    player->SetPledgePower((DWORD)power);
    KtParam param;
    param.AddParam(u"ClanMaster", player->IsPledgeMasterFlag);
    for (INT i = 0; i < User::PledgeRightCount; ++i) param.AddParam(GRightKeys[i], (INT)player->PledgeRights[i]);
    XMLUIManager::RaiseUIEvent(340, param.GetString());
    unguard;
}

// The power values of a grade as the grade window sets them (the same keys as the grade's own
// power packet, after the grade id and the command).
void KConsoleWnd::SetPledgePower(QxParamStack& Stack) {
    guard(KConsoleWnd::SetPledgePower);
    KtParam param;
    param.AddParam(u"GradeID", Stack.TopInt());
    param.AddParam(u"Command", Stack.TopInt());
    AddPowerValues(Stack, param);
    XMLUIManager::RaiseUIEvent(370, param.GetString());
    unguard;
}
