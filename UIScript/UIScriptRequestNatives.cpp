// The general script class's requests of trade, NPC shops, multisell, warehouses, packages,
// private stores, items, targeting and combat that have rules of their own; the forwarding ones
// are rows of FeatureForwards.def. Lists read from a parameter text are rows of
// KRequestParamList, which bounds their counts.
#include "UUIScript.h"

#include "AppExit.h"
#include "FeatureNatives.h"
#include "KConsoleWnd.h"
#include "FQxGameData.h"
#include "ItemPacketData.h"
#include "KRequestParamList.h"
#include "KtConsole.h"
#include "NetworkInterface.h"
#include "ScriptBinding.h"
#include "User.h"
#include "WindowTwinNatives.h"

KW_UISCRIPT_REQUEST_NATIVES(KW_EXPORT_NATIVE, UUIScript)

using namespace FeatureNatives;

namespace {
// The parameter-text lists, each sent under its own row name.
void SendList(FFrame& Stack, const TCHAR* row) {
    P_GET_STR(ParamText);
    P_FINISH;
    KRequestParamList::Send(Console(), row, *ParamText);
}

// The default item record with a server id and a count.
ItemPacketData ItemOf(INT serverID, INT count) {
    ItemPacketData item;
    item.ServerId = serverID;
    item.Count = count;
    return item;
}

// The accessory slot bits, in the order the unequip request tries them, with the server id of
// the item the player's record has in that slot.
struct FAccessorySlot {
    INT Bits;
    INT ServerID;
};
}  // namespace

void UUIScript::execRequestSellItem(FFrame& Stack, RESULT_DECL) { SendList(Stack, u"RequestSellItem"); }
void UUIScript::execRequestBuyItem(FFrame& Stack, RESULT_DECL) { SendList(Stack, u"RequestBuyItem"); }
void UUIScript::execRequestPreviewItem(FFrame& Stack, RESULT_DECL) { SendList(Stack, u"RequestPreviewItem"); }
void UUIScript::execRequestWarehouseDeposit(FFrame& Stack, RESULT_DECL) { SendList(Stack, u"RequestWarehouseDeposit"); }
void UUIScript::execRequestWarehouseWithdraw(FFrame& Stack, RESULT_DECL) { SendList(Stack, u"RequestWarehouseWithdraw"); }
void UUIScript::execRequestPackageSend(FFrame& Stack, RESULT_DECL) { SendList(Stack, u"RequestPackageSend"); }
void UUIScript::execRequestMultiSellChoose(FFrame& Stack, RESULT_DECL) { SendList(Stack, u"RequestMultiSellChoose"); }

// The store list of the type: "buy", "buyList", "sell" or "sellList" (compared without regard
// to case); any other type sends nothing.
void UUIScript::execSendPrivateShopList(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Type);
    P_GET_STR(ParamText);
    P_FINISH;
    for (const TCHAR* type : {u"buy", u"buyList", u"sell", u"sellList"})
        if (Type == FString(type)) {
            KRequestParamList::Send(Console(), type, *ParamText);
            return;
        }
}

void UUIScript::execAnswerTradeRequest(FFrame& Stack, RESULT_DECL) {
    P_GET_UBOOL(Accept);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(Accept ? 1 : 0);
    console->AnswerTradeRequest(stack);
}

void UUIScript::execRequestAddTradeItem(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ServerID);
    P_GET_INT(Count);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestAddTradeItem(ItemOf(ServerID, Count));
}

void UUIScript::execRequestQuitPrivateShop(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Type);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    if (Type == FString(u"buy")) console->RequestQuitPrivateShopBuy();
    else if (Type == FString(u"sell")) console->RequestQuitPrivateShopSell();
}

// The accessory slot that holds the item decides the slot bits sent; any other item sends the
// script's bits. The server id itself is not sent.
void UUIScript::execRequestUnequipItem(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ServerID);
    P_GET_INT(SlotBits);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    INT bits = SlotBits;
    if (const User* player = console->GetPlayerInfo()) {
        const FAccessorySlot slots[] = {{2, player->EarringServerId[0]},
                                        {4, player->EarringServerId[1]},
                                        {16, player->RingServerId[0]},
                                        {32, player->RingServerId[1]}};
        for (const FAccessorySlot& slot : slots)
            if (slot.ServerID == ServerID) {
                bits = slot.Bits;
                break;
            }
    }
    QxParamStack stack(10);
    stack.PushBack(bits);
    console->RequestUnequipItem(stack);
}

// Refused, with the game tables' no-drop line in the chat window, while the player's state
// forbids dropping.
void UUIScript::execRequestDropItem(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ServerID);
    P_GET_INT(Count);
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    const User* player = console->GetPlayerInfo();
    if (player && (player->StateFlags & 1)) {
        const TCHAR* text = GQxGameData ? GQxGameData->GetText(u"NoDrop") : nullptr;
        if (KtConsole* root = console->GetConsoleWnd(); root && text) root->AddSystemMessage(text, 0, FColor(0xDC, 0xDC, 0xDC, 0xFF));
        return;
    }
    console->RequestDropItem(ItemOf(ServerID, Count), Location.X, Location.Y, Location.Z);
}

void UUIScript::execRequestDestroyItem(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ServerID);
    P_GET_INT(Count);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestDestroyItem(ItemOf(ServerID, Count));
}

void UUIScript::execRequestTargetCancel(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(1);
    console->RequestTargetCancel(stack);
}

// Not forced and not held: the console forces the attack in its PK mode and holds with Shift.
void UUIScript::execRequestAttack(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ObjectID);
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestAttack(ObjectID, Location.X, Location.Y, Location.Z, 0, 0);
}

void UUIScript::execRequestAction(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ObjectID);
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestAction(ObjectID, Location.X, Location.Y, Location.Z);
}

void UUIScript::execRequestAssist(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ObjectID);
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestAssist(ObjectID, Location.X, Location.Y, Location.Z);
}

void UUIScript::execRequestBypassToServer(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Command);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console || Command.IsEmpty()) return;
    QxParamStack stack(10);
    stack.PushBack(*Command);
    console->RequestBypassToServer(stack);
}

void UUIScript::execRequestRestartPoint(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Point);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console || Point < 0) return;
    QxParamStack stack(10);
    stack.PushBack(Point);
    console->RequestRestartPoint(stack);
}

// The program ends without a request to the server, and not forced.
void UUIScript::execRequestExit(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    appRequestExit(0);
}

// The network interface's own fish-ranking request, with no console operation between.
void UUIScript::execRequestFishRanking(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    if (NetworkInterface* network = console ? console->GetNetwork() : nullptr) network->RequestFishRanking();
}

// The answer as appAtoi reads it; its form is not checked here.
void UUIScript::execRequestAuthCardKeyLogin(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(CardKeyID);
    P_GET_STR(Answer);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestAuthCardKeyLogin(CardKeyID, appAtoi(*Answer));
}
