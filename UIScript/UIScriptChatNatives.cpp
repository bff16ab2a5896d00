// The natives of chat lines and command lines: a line run by the chat window as if typed, the
// chat lines of the special channels, and the text that fills the chat line.
#include "UUIScript.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtChatWnd.h"
#include "KtParam.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"
#include "XMLUIManager.h"

KW_UISCRIPT_CHAT_NATIVES(KW_EXPORT_NATIVE, UUIScript)

namespace {
KConsoleWnd* Console() { return KModule().Console; }

// A chat line of a special channel to the server.
void SendOnChannel(INT channel, const FString& text) {
    if (KConsoleWnd* console = Console()) console->SendChatMsgToServer(channel, *text, nullptr);
}
}  // namespace

// "///RELOADUI" in any letter case asks for a deferred reload; any other line runs as typed.
void UUIScript::execExecuteCommand(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Command);
    P_FINISH;
    if (Command == FString(u"///RELOADUI")) {
        XMLUIManager::GetInstance()->RegReloadUI();
        return;
    }
    if (KConsoleWnd* console = Console()) console->ExecuteCommand(*Command);
}

void UUIScript::execExecuteCommandFromAction(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Action);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->ExecuteCommandFromAction(*Action);
}

void UUIScript::execProcessChatMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Line);
    P_GET_INT(Tab);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (KtChatWnd* chat = console ? console->GetChatWnd() : nullptr) chat->ProcessChatLine(*Line, Tab);
}

void UUIScript::execProcessPartyMatchChatMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_FINISH;
    SendOnChannel(14, Text);
}

void UUIScript::execProcessPetitionChatMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_FINISH;
    SendOnChannel(6, Text);
}

void UUIScript::execProcessCommandChatMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_FINISH;
    SendOnChannel(15, Text);
}

void UUIScript::execProcessCommandInterPartyChatMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_FINISH;
    SendOnChannel(16, Text);
}

void UUIScript::execSetChatMessage(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_FINISH;
    KtParam param;
    param.AddParam(u"String", Text);
    XMLUIManager::RaiseUIEvent(560, param.GetString());
}
