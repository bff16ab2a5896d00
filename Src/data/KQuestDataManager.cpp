/*
 * Finds quest records through a one-record cache and walks the quest table by storage position,
 * giving one id per run of equal ids; GetFirstID must come before GetNextID.
 */
#include "KQuestDataManager.h"

#include "FQxGameData.h"

const FQxQuestData* KQuestDataManager::GetQuestData(INT id, INT level) {
    if (!GQxGameData) return nullptr;
    return m_Last.Get(
        GQxGameData->Quests.Num(), [&](const FQxQuestData& r) { return r.QuestID == id && r.Level == level; },
        [&] { return GQxGameData->GetQuestData(id, level); });
}

INT KQuestDataManager::GetFirstID() {
    m_Iterator = 0;
    if (!GQxGameData || GQxGameData->Quests.Num() == 0) return -1;
    return GQxGameData->Quests.begin()->Value.QuestID;
}

INT KQuestDataManager::GetNextID() {
    if (m_Iterator < 0 || !GQxGameData) return -1;
    const auto& quests = GQxGameData->Quests;
    if (m_Iterator >= quests.Num()) return -1;
    // Skips the rest of the current quest's steps: with ids 7, 7, 9 the walk goes from position 0
    // to 2 and answers 9, then reaches 3 and answers -1.
    const INT current = (quests.begin() + m_Iterator)->Value.QuestID;
    while (m_Iterator < quests.Num() && (quests.begin() + m_Iterator)->Value.QuestID == current) ++m_Iterator;
    return m_Iterator < quests.Num() ? (quests.begin() + m_Iterator)->Value.QuestID : -1;
}
