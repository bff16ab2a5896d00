// The quest target marker and the quest list; the destroy request is a row of FeatureForwards.def.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "NetworkInterface.h"
#include "UFeatureAPIClasses.h"
#include "XMLUIManager.h"

using namespace FeatureNatives;

// The on/off event first, then the five values the radar and the arrow read, kept also when the
// marker is switched off.
void UQuestAPI::execSetQuestTargetInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(On);
    P_GET_INT(ShowInRadar);
    P_GET_INT(ShowArrow);
    P_GET_STR(TargetName);
    P_GET_STRUCT(FVector, TargetPos);
    P_GET_INT(QuestID);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    console->SetQuestOn(On);
    console->SetShowTargetInRadar(ShowInRadar);
    console->SetShowArrow(ShowArrow);
    console->SetTargetName(TargetName);
    console->SetTargetPos(TargetPos.X, TargetPos.Y, TargetPos.Z);
    console->SetQuestID(QuestID);
}

// The network interface hands the quest list it holds to the console again, between the list's
// opening and closing events, as at the end of the server's list.
void UQuestAPI::execRequestQuestList(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    XMLUIManager::RaiseUIEvent(700, FString());
    if (NetworkInterface* network = console ? console->GetNetwork() : nullptr) network->RequestQuestListRefresh();
    XMLUIManager::RaiseUIEvent(720, FString());
}
