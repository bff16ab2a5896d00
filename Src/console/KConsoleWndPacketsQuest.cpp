// Packet operations of the quest journal: each quest arrives with the set of steps the player
// has reached and becomes one event per step, every step but the last marked completed; the end
// of the list drops a quest target whose quest is gone; a further packet lists every quest the
// game data knows. The same step expansion serves the GM's view of another player's quests.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "KtDataManager.h"
#include "KtParam.h"
#include "NetworkInterface.h"
#include "XMLUIManager.h"

namespace {
// The steps a step set can name: bits 0 to 29, steps 1 to 30.
const INT GQuestStepCount = 30;
const DWORD GStepMask = (1u << GQuestStepCount) - 1;
// Bit 31 marks a step set that is itself a mask of reached steps; without it the set is a count.
const DWORD GMaskFlag = 0x80000000u;
// System strings of the level range of the whole quest list.
const INT GNoLevelLimitString = 866;
const INT GLevelAndAboveString = 859;

// The first record of the quest in the table's order that is usable (its first field not 0).
const FQxQuestData* FirstUsableRecord(INT questID) {
    if (!GQxGameData) return nullptr;
    for (const auto& entry : GQxGameData->Quests)
        if (entry.Value.QuestID == questID && entry.Value.Valid) return &entry.Value;
    return nullptr;
}

DWORD StepMask(INT stepSet) {
    const DWORD bits = (DWORD)stepSet;
    if (bits & GMaskFlag) return bits & GStepMask;
    if (stepSet <= 0) return 0;
    return stepSet >= GQuestStepCount ? GStepMask : (1u << stepSet) - 1;
}

// One event per reached step, in ascending order; the last step is the one in progress.
void RaiseQuestSteps(INT eventID, INT questID, INT stepSet) {
    if (!FirstUsableRecord(questID)) return;
    const DWORD mask = StepMask(stepSet);
    INT last = 0;
    for (INT b = 0; b < GQuestStepCount; ++b)
        if (mask & (1u << b)) last = b + 1;
    for (INT b = 0; b < GQuestStepCount; ++b) {
        if (!(mask & (1u << b))) continue;
        KtParam param;
        param.AddParam(u"QuestID", questID);
        param.AddParam(u"Level", b + 1);
        param.AddParam(u"Completed", b + 1 == last ? 0 : 1);
        XMLUIManager::RaiseUIEvent(eventID, param.GetString());
    }
}

FString QuestLevelText(const FQxQuestData& quest) {
    const TCHAR* noLimit = GQxGameData->GetSystemString(GNoLevelLimitString);
    if (quest.MinLevel < 1) return FString(noLimit);
    if (quest.MaxLevel < 1)
        return FString::Printf(u"%d %s", quest.MinLevel, GQxGameData->GetSystemString(GLevelAndAboveString)
                                                             ? GQxGameData->GetSystemString(GLevelAndAboveString)
                                                             : u"");
    return FString::Printf(u"%d~%d", quest.MinLevel, quest.MaxLevel);
}
}  // namespace

void KConsoleWnd::EndQuestList() {
    guard(KConsoleWnd::EndQuestList);
    if (GIsOnlyQxConsole || GQxThaiHtmlMode) return;
    DeleteOldQuestTargetPos();
    XMLUIManager::RaiseUIEvent(700);
    if (NetworkInterface* network = GetNetwork()) network->NotifyQuestListEnd();
    XMLUIManager::RaiseUIEvent(720);
    unguard;
}

void KConsoleWnd::AddQuestID(INT QuestID, INT StepSet) { RaiseQuestSteps(710, QuestID, StepSet); }

void KConsoleWnd::GMViewAddQuestID(INT QuestID, INT StepSet) { RaiseQuestSteps(2330, QuestID, StepSet); }

// Each quest once, by its first step.
void KConsoleWnd::ReceiveAllQuestList(INT) {
    guard(KConsoleWnd::ReceiveAllQuestList);
    XMLUIManager::RaiseUIEvent(2840);
    if (!GQxGameData) return;
    for (const auto& entry : GQxGameData->Quests) {
        const FQxQuestData& quest = entry.Value;
        if (!quest.Valid || quest.Level != 1) continue;
        KtParam param;
        param.AddParam(u"QuestID", quest.QuestID);
        param.AddParam(u"QuestName", quest.Name);
        param.AddParam(u"QuestRequirement", quest.Requirement);
        param.AddParam(u"QuestLevel", QuestLevelText(quest));
        param.AddParam(u"QuestType", quest.QuestType);
        param.AddParam(u"QuestNpcName", FString(GQxGameData->GetNpcName(quest.StartNpcID)));
        param.AddParam(u"QuestDecription", quest.Description);
        XMLUIManager::RaiseUIEvent(2850, param.GetString());
    }
    unguard;
}

// The quest target stays only while its quest is in the player's list.
void KConsoleWnd::DeleteOldQuestTargetPos() {
    NetworkInterface* network = GetNetwork();
    if (!network || !m_pDataManager) return;
    const FQuestList* list = network->GetQuestList();
    const INT questID = m_pDataManager->GetQuestID();
    if (list)
        for (const FQuestListEntry& entry : *list)
            if (entry.QuestID == questID) return;
    m_pDataManager->SetQuestTargetPos(0.f, 0.f, 0.f);
}

const TCHAR* KConsoleWnd::GetQuestName(INT questID) {
    const FQxQuestData* quest = FirstUsableRecord(questID);
    return quest ? *quest->Name : nullptr;
}
