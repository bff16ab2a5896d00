// The natives of actions and skills, the game's exits, the private store messages, system
// messages put together by the scripts, sounds, and a few native windows. Almost all hand their
// arguments to one operation of the module's console and do nothing without it.
#include "UUIScript.h"

#include "AActor.h"
#include "AppExit.h"
#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KSystemMessageManager.h"
#include "KtConsole.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "ScriptBinding.h"
#include "UEngine.h"
#include "User.h"
#include "Win32.h"
#include "WindowTwinNatives.h"
#include "XMLUIManager.h"

KW_UISCRIPT_COMMAND_NATIVES(KW_EXPORT_NATIVE, UUIScript)

namespace {
KConsoleWnd* Console() { return KModule().Console; }

// The fixed 64-bit value of the parameter-path test: high word 0x1C, low word 0xBE991A83.
const FINT64 GTestInt64 = {0x1C, (INT)0xBE991A83u};
const INT GEventTest = 10;

// The two kinds of the player's private stores.
enum EShopKind { SHOP_None, SHOP_Sell, SHOP_Buy };
EShopKind ShopKind(const FString& kind) {
    if (kind == FString(u"sell")) return SHOP_Sell;
    if (kind == FString(u"buy")) return SHOP_Buy;
    return SHOP_None;
}
}  // namespace

void UUIScript::execDoAction(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ActionID);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->DoAction(ActionID, 0, 0);
}

// The skill's record at level 1 decides; without one nothing happens, whatever higher levels
// the tables hold.
void UUIScript::execUseSkill(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SkillID);
    P_FINISH;
    KConsoleWnd* console = Console();
    const FQxMagicSkillData* record = GQxGameData ? GQxGameData->GetMSData(SkillID, 1) : nullptr;
    if (!console || !record) return;
    console->UsePlayerSkill(SkillID, record, console->IsPKMode() ? 1 : 0, console->IsShiftDown());
}

void UUIScript::execIsPKMode(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (KConsoleWnd* console = Console()) *(UBOOL*)Result = console->IsPKMode() ? 1 : 0;
}

// The operating system's state of the key: its high byte is 0xFF while the key is down.
void UUIScript::execIsKeyDown(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Key);
    P_FINISH;
    *(UBOOL*)Result = ((GetKeyState(Key) >> 8) & 0xFF) == 0xFF ? 1 : 0;
}

void UUIScript::execSetDefaultPosition(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->DefaultPosition();
}

void UUIScript::execExecRestart(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RestartGame();
}

// Without a server to tell (console-only or replay mode) the application ends at once.
void UUIScript::execExecQuit(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (GIsOnlyQxConsole || GQxReplayMode) {
        appRequestExit(0);
        return;
    }
    if (KConsoleWnd* console = Console()) console->RequestQuitGame();
}

void UUIScript::execDebug(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_FINISH;
    XMLUIManager::PrintMsg(Text);
}

// A test of the 64-bit parameter path: the script's value is read and dropped, and UI event 10
// carries the fixed value back.
void UUIScript::execRequestTest(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(ParamText);
    P_FINISH;
    FINT64 given;
    KtParam(ParamText).GetValue(u"INT64", given);
    KtParam param;
    param.AddParam(u"INT64", GTestInt64);
    XMLUIManager::RaiseUIEvent(GEventTest, param.GetString());
}

void UUIScript::execSetPrivateShopMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Kind);
    P_GET_STR(Message);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    switch (ShopKind(Kind)) {
    case SHOP_Sell: console->SetPrivateShopSellMessage(*Message); break;
    case SHOP_Buy: console->SetPrivateShopBuyMessage(*Message); break;
    case SHOP_None: break;
    }
}

// The message of the player's own store of that kind, as the player's pawn keeps it.
void UUIScript::execGetPrivateShopMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Kind);
    P_FINISH;
    KConsoleWnd* console = Console();
    const User* player = console ? console->GetPlayerInfo() : nullptr;
    const APawn* pawn = player ? player->Pawn : nullptr;
    const EShopKind kind = ShopKind(Kind);
    FString message;
    if (pawn && kind != SHOP_None) message = kind == SHOP_Sell ? pawn->PrivateShopSellMessage : pawn->PrivateShopBuyMessage;
    *(FString*)Result = message;
}

// The script's own text as a system line of the chat window, in the script's colour.
void UUIScript::execAddSystemMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_GET_STRUCT(FColor, Colour);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->AddSystemMessageString(*Text, Colour.DWColor());
}

void UUIScript::execAddSystemMessageParam(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(ParamText);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->AddSystemMessageParam(ParamText);
}

// Composes the message with the parameters added so far, which are used up; with text only the
// text is the answer and nothing is shown, else it is shown and the answer is empty.
void UUIScript::execEndSystemMessageParam(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_GET_UBOOL(TextOnly);
    P_FINISH;
    TCHAR text[KSystemMessageManager::MSG_BUFFER] = {};
    if (KConsoleWnd* console = Console()) {
        QxParamStack stack(10);
        stack.PushBack(Index);
        console->EndSystemMessageParam(stack, TextOnly ? 1 : 0, text, 0);
    }
    *(FString*)Result = FString(text);
}

void UUIScript::execPlaySound(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->PlayConsoleSound(*Name);
}

void UUIScript::execStopSound(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->StopConsoleSound(*Name);
}

// An entry of the interface sound table; the console refuses an index outside it.
void UUIScript::execPlayConsoleSound(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->PlayInterfaceSound(Index);
}

void UUIScript::execToggleMsnWindow(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    if (KtConsole* root = console ? console->GetConsoleWnd() : nullptr) root->ToggleMessengerWnd();
}

void UUIScript::execInitFishViewportWnd(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Start);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->InitFishViewportWnd(Start);
}

void UUIScript::execFishFinalAction(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->SetFishViewportWindowFinalAction();
}

void UUIScript::execGetClickLocation(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    if (UEngine* engine = KConsoleWnd::ModuleEngine()) *(FVector*)Result = engine->ClickLocation;
}
