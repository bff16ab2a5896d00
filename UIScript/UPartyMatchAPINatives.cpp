// The party-matching natives with rules of their own; the others are rows of FeatureForwards.def.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

namespace {
// The level range of a party room.
constexpr INT LowestLevel = 1;
constexpr INT HighestLevel = 80;
// The working buffer of a room name, terminating zero included.
constexpr INT RoomNameBuffer = 1024;
}  // namespace

// Console action 11 asks for the room list (1, -1, 1) and opens the party-matching window.
void UPartyMatchAPI::execRequestOpenPartyMatch(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->DoAction(11, 0, 0);
}

void UPartyMatchAPI::execRequestJoinPartyRoom(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(RoomNumber);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(RoomNumber);
    stack.PushBack(0);
    stack.PushBack(0);
    stack.PushBack(0);
    console->RequestJoinPartyRoom(stack);
}

// The automatic join: 0 in the room number's place, then the script's second, third and first.
void UPartyMatchAPI::execRequestJoinPartyRoomAuto(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(A);
    P_GET_INT(B);
    P_GET_INT(C);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(0);
    stack.PushBack(B);
    stack.PushBack(C);
    stack.PushBack(A);
    console->RequestJoinPartyRoom(stack);
}

// The levels are clamped into 1-80, the maximum to at least the minimum; an empty name becomes
// the game tables' default room name, any other has its listed bad words masked.
void UPartyMatchAPI::execRequestManagePartyRoom(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(RoomNumber);
    P_GET_INT(MaxMembers);
    P_GET_INT(MinLevel);
    P_GET_INT(MaxLevel);
    P_GET_STR(RoomName);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    const INT minLevel = Clamp(MinLevel, LowestLevel, HighestLevel);
    const INT maxLevel = Clamp(MaxLevel, minLevel, HighestLevel);
    TCHAR name[RoomNameBuffer] = {};
    const TCHAR* sent = name;
    if (RoomName.IsEmpty()) {
        const TCHAR* title = GQxGameData ? GQxGameData->GetText(u"PartyRoomTitle") : nullptr;
        sent = title ? title : u"";
    } else if (!FilterIntoBuffer(RoomName, name, RoomNameBuffer, u"RequestManagePartyRoom")) {
        return;
    }
    QxParamStack stack(10);
    stack.PushBack(RoomNumber);
    stack.PushBack(MaxMembers);
    stack.PushBack(minLevel);
    stack.PushBack(maxLevel);
    stack.PushBack(GQxPartyLooting);
    stack.PushBack(sent);
    console->RequestManagePartyRoom(stack);
}
