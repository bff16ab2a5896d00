// Packet operations of party matching: the page of open rooms, the start of matching, a room's
// settings and members, member changes, the close of a room, the players waiting for a party,
// and the question whether to join a room another player offers. Nothing is stored: each
// writes the server's values under the scripts' keys; room names are other players' texts.
#include "KConsoleWnd.h"

#include "KPacketFields.h"
#include "KtDialogBoxInfo.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
using F = FPacketField;

// The most rooms of a page and members of a room one packet may carry.
const INT GMatchingListLimit = 256;

const FPacketField GRoomEntry[] = {
    {u"RoomNum_%d", F::Int},   {u"Leader_%d", F::Text},    {u"ZoneID_%d", F::Int},
    {u"MinLevel_%d", F::Int},  {u"MaxLevel_%d", F::Int},   {u"CurMember_%d", F::Int},
    {u"MaxMember_%d", F::Int}, {u"RoomName_%d", F::Outside},
};
const FPacketField GRoomInfo[] = {
    {u"RoomNum", F::Int},         {u"MaxMember", F::Int}, {u"MinLevel", F::Int},      {u"MaxLevel", F::Int},
    {u"LootingMethodID", F::Int}, {u"ZoneID", F::Int},    {u"RoomName", F::Outside},
};
const FPacketField GMemberEntry[] = {
    {u"MemberID_%d", F::Int}, {u"MemberName_%d", F::Text}, {u"ClassID_%d", F::Int},
    {u"Level_%d", F::Int},    {u"ZoneID_%d", F::Int},      {u"MembershipType_%d", F::Int},
};
const FPacketField GMemberUpdate[] = {
    {u"UpdateType", F::Int}, {u"MemberID", F::Int}, {u"MemberName", F::Text},    {u"ClassID", F::Int},
    {u"Level", F::Int},      {u"ZoneID", F::Int},   {u"MembershipType", F::Int},
};
const FPacketField GWaitingStart[] = {{u"AllCount", F::Int}, {u"Count", F::Int}};
const FPacketField GWaiting[] = {{u"Name", F::Text}, {u"ClassID", F::Int}, {u"Level", F::Int}};

// A header value, then a counted list with numbered keys, in one event.
template <INT N>
void RaiseHeadedList(INT eventID, QxParamStack& stack, const TCHAR* headKey, const TCHAR* countKey,
                     const FPacketField (&entry)[N], const TCHAR* operation) {
    KtParam param;
    param.AddParam(headKey, stack.TopInt());
    KPacketFields::PopList(stack, stack.TopInt(), countKey, entry, GMatchingListLimit, operation, param);
    XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}
}  // namespace

void KConsoleWnd::OnListPartyWating(QxParamStack& Stack) {
    RaiseHeadedList(1570, Stack, u"PageNum", u"RoomCount", GRoomEntry, u"OnListPartyWating");
}

void KConsoleWnd::OnStartPartyMatch() { XMLUIManager::RaiseUIEvent(1540); }

void KConsoleWnd::OnPartyRoomInfo(QxParamStack& Stack) { KPacketFields::Raise(1550, Stack, GRoomInfo); }

void KConsoleWnd::OnExPartyRoomMember(QxParamStack& Stack) {
    RaiseHeadedList(1580, Stack, u"MyMembershipType", u"MemberCount", GMemberEntry, u"OnExPartyRoomMember");
}

void KConsoleWnd::OnExClosePartyRoom(INT) { XMLUIManager::RaiseUIEvent(1560); }

void KConsoleWnd::OnExUpdatePartyRoomMember(QxParamStack& Stack) { KPacketFields::Raise(1590, Stack, GMemberUpdate); }

// The answer is sent by the second dialog box's buttons for dialog 89.
void KConsoleWnd::OnExAskJoinPartyRoom(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExAskJoinPartyRoom);
    const TCHAR* name = Stack.TopString();
    if (!name) return;
    KtDialogBoxInfo info;
    info.Kind = 89;
    info.SetSystemMessage(1727);
    info.SetMessageParams(name, nullptr, nullptr);
    info.FirstBox = 0;
    info.ProgressShown = 1;
    ShowDialogBox(info);
    unguard;
}

void KConsoleWnd::OnExListPartyMatchingWaitingRoomStart(QxParamStack& Stack) {
    KPacketFields::Raise(1610, Stack, GWaitingStart);
}

void KConsoleWnd::OnExListPartyMatchingWaitingRoom(QxParamStack& Stack) { KPacketFields::Raise(1620, Stack, GWaiting); }
