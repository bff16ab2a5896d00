// The two command-channel natives without parameters send what the chat command of their
// number sends; the other two are rows of FeatureForwards.def.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

namespace {
constexpr INT CommandChannelInfo = 97;
constexpr INT CommandChannelWithdraw = 96;

void SendChatCommand(INT command) {
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(command);
    console->SendCommandToServer(stack);
}
}  // namespace

void UCommandChannelAPI::execRequestCommandChannelInfo(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    SendChatCommand(CommandChannelInfo);
}

void UCommandChannelAPI::execRequestCommandChannelWithdraw(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    SendChatCommand(CommandChannelWithdraw);
}
