// The petition and its feedback; the cancel is a row of FeatureForwards.def.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

// P_GET lines must follow the script's parameter order: here the text comes before the number, in
// the feedback after it.
void UPetitionAPI::execRequestPetition(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_GET_INT(Kind);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->RequestPetition(*Text, Kind);
}

void UPetitionAPI::execRequestPetitionFeedBack(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_GET_STR(Text);
    P_FINISH;
    // Checked only after P_FINISH, so the script's parameters are consumed even when there is no
    // console.
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(Value);
    stack.PushBack(*Text);
    console->RequestPetitionFeedBack(stack);
}
