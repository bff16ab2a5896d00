// The natives of UUIDATA_QUEST: quest steps by quest id and level through the quest data
// manager (which keeps the last step found), and the walk over the quest ids.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxQuestData.h"
#include "KConsoleWnd.h"
#include "KQuestDataManager.h"
#include "KtParam.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

// Answers script queries about quests by pairing a record lookup with the field or function that
// picks the answer from the record found. Most natives look up a step by quest id and level; the
// name and the validity test need just the id, because they read level 1. A few answers come from
// lookups of KConsoleWnd instead. The id walk starts with GetFirstID and goes on with GetNextID,
// and its position is held outside the script, since neither call takes one.
IMPLEMENT_CLASS(UUIDATA_QUEST)
IMPLEMENT_AUTOCLASS(UUIDATA_QUEST)
KW_UIDATA_QUEST_NATIVES(KW_EXPORT_NATIVE, UUIDATA_QUEST)

using namespace DataNativeAnswers;

namespace {

// A missing manager gives the same null as a step that was not found, so the natives built on this
// need no separate case for it.
const FQxQuestData* Step(INT id, INT level) {
    KQuestDataManager* quests = TSingleton<KQuestDataManager>::GetInstance();
    return quests ? quests->GetQuestData(id, level) : nullptr;
}
// The quest's first step, which names the quest and says whether it is valid.
const FQxQuestData* FirstStep(INT id) { return Step(id, 1); }

UBOOL IsValid(const FQxQuestData& quest) { return quest.Valid != 0; }

// "Max" = the number of quest items, then "ItemID_<i>" and "ItemNum_<i>" of each from 0.
FString QuestItems(const FQxQuestData& quest) {
    // With ItemIDs {10, 20} and ItemCounts {5}, the pairs are Max=2, ItemID_0=10, ItemNum_0=5,
    // ItemID_1=20, ItemNum_1=0. A quest without items still gives Max=0.
    KtParam param;
    param.AddParam(u"Max", quest.ItemIDs.Num());
    for (INT i = 0; i < quest.ItemIDs.Num(); ++i) {
        param.AddParam(FString::Printf(u"ItemID_%d", i), quest.ItemIDs(i));
        // The counts are an array of their own that may be shorter than the ids, so an item
        // without a count is listed with 0 instead of reading past the end.
        param.AddParam(FString::Printf(u"ItemNum_%d", i), quest.ItemCounts.IsValidIndex(i) ? quest.ItemCounts(i) : 0);
    }
    return param.GetString();
}

} // namespace

// Gives -1 without a manager, so a script's loop over the ids has to test for that before using
// the value.
void UUIDATA_QUEST::execGetFirstID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KQuestDataManager* quests = TSingleton<KQuestDataManager>::GetInstance();
    *(INT*)Result = quests ? quests->GetFirstID() : -1;
}

void UUIDATA_QUEST::execGetNextID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KQuestDataManager* quests = TSingleton<KQuestDataManager>::GetInstance();
    *(INT*)Result = quests ? quests->GetNextID() : -1;
}

void UUIDATA_QUEST::execGetQuestName(FFrame& Stack, RESULT_DECL) { TextOr<FirstStep, &FQxQuestData::Name>(Stack, Result); }
void UUIDATA_QUEST::execIsValidData(FFrame& Stack, RESULT_DECL) { FlagOf<FirstStep, IsValid>(Stack, Result); }
void UUIDATA_QUEST::execGetQuestJournalName(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::JournalName>(Stack, Result); }
void UUIDATA_QUEST::execGetQuestDescription(FFrame& Stack, RESULT_DECL) {
    AnswerLookup<KConsoleWnd::GetQuestDescrition>(Stack, Result);
}
void UUIDATA_QUEST::execIsShowableJournalQuest(FFrame& Stack, RESULT_DECL) {
    AnswerLookup<KConsoleWnd::IsShowableJournalQuest>(Stack, Result);
}
void UUIDATA_QUEST::execIsShowableItemNumQuest(FFrame& Stack, RESULT_DECL) {
    AnswerLookup<KConsoleWnd::IsShowableItemNumQuest>(Stack, Result);
}
void UUIDATA_QUEST::execIsMinimapOnly(FFrame& Stack, RESULT_DECL) { FlagOf<Step, &FQxQuestData::MinimapOnly>(Stack, Result); }
void UUIDATA_QUEST::execGetQuestType(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::QuestType>(Stack, Result); }
void UUIDATA_QUEST::execGetMinLevel(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::MinLevel>(Stack, Result); }
void UUIDATA_QUEST::execGetMaxLevel(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::MaxLevel>(Stack, Result); }
void UUIDATA_QUEST::execGetClearedQuest(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::ClearedQuest>(Stack, Result); }
void UUIDATA_QUEST::execGetQuestZone(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::Zone>(Stack, Result); }
void UUIDATA_QUEST::execGetStartNPCID(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::StartNpcID>(Stack, Result); }
void UUIDATA_QUEST::execGetStartNPCLoc(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::StartNpcLoc>(Stack, Result); }
void UUIDATA_QUEST::execGetTargetName(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::TargetName>(Stack, Result); }
void UUIDATA_QUEST::execGetTargetLoc(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::TargetLoc>(Stack, Result); }
void UUIDATA_QUEST::execGetIntro(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::Intro>(Stack, Result); }
void UUIDATA_QUEST::execGetRequirement(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, &FQxQuestData::Requirement>(Stack, Result); }
// QuestItems stands where the other natives name a field, so the list is built anew from the step
// on each call.
void UUIDATA_QUEST::execGetQuestItem(FFrame& Stack, RESULT_DECL) { AnswerOf<Step, QuestItems>(Stack, Result); }
