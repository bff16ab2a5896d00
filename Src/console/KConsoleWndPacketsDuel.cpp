// Packet operations of duels: the proposal, the three notices of its steps, a participant's
// status and a participant's side. Nothing is stored; the keys of this family are lower camel
// case, and "ID" (the status) and "id" (the side) are different keys.
#include "KConsoleWnd.h"

#include "KPacketFields.h"

namespace {
using F = FPacketField;

const FPacketField GAskStart[] = {{u"userName", F::Text}, {u"type", F::Int}};
const FPacketField GStep[] = {{u"type", F::Int}};
const FPacketField GUserInfo[] = {
    {u"userName", F::Text}, {u"ID", F::Int},        {u"class", F::Int},     {u"level", F::Int},
    {u"currentHP", F::Int}, {u"maxHP", F::Int},     {u"currentMP", F::Int}, {u"maxMP", F::Int},
    {u"currentCP", F::Int}, {u"maxCP", F::Int},
};
const FPacketField GMember[] = {{u"userName", F::Text}, {u"id", F::Int}, {u"bEnemy", F::Int}};
}  // namespace

void KConsoleWnd::ReceiveDuelAskStart(QxParamStack& Stack) { KPacketFields::Raise(2700, Stack, GAskStart); }
void KConsoleWnd::ReceiveDuelStep1(QxParamStack& Stack) { KPacketFields::Raise(2710, Stack, GStep); }
void KConsoleWnd::ReceiveDuelStep2(QxParamStack& Stack) { KPacketFields::Raise(2720, Stack, GStep); }
void KConsoleWnd::ReceiveDuelStep3(QxParamStack& Stack) { KPacketFields::Raise(2730, Stack, GStep); }
void KConsoleWnd::ReceiveDuelUserInfo(QxParamStack& Stack) { KPacketFields::Raise(2740, Stack, GUserInfo); }
void KConsoleWnd::ReceiveDuelMember(QxParamStack& Stack) { KPacketFields::Raise(2750, Stack, GMember); }
