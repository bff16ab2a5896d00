// The natives of UUIDATA_SKILL: skills by id and level, through the console's skill getters and
// the skill table, and the walk over the skill table.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

// Answers script queries about a skill at a given level. Texts and usage values come from the
// getters of KConsoleWnd, while the enchant values are read from the skill record in GQxGameData.
// The id walk runs on the module's data manager, which is asked for the next id without being told
// the last one, so GetFirstID has to come before GetNextID.
IMPLEMENT_CLASS(UUIDATA_SKILL)
IMPLEMENT_AUTOCLASS(UUIDATA_SKILL)
KW_UIDATA_SKILL_NATIVES(KW_EXPORT_NATIVE, UUIDATA_SKILL)

using namespace DataNativeAnswers;

namespace {

// The name, icon and description are asked of the console only while it exists.
template <const TCHAR* (*Lookup)(INT, INT)> const TCHAR* WithConsole(INT id, INT level) {
    // The getter is a template argument, so each use yields a plain function of id and level that
    // AnswerLookup can take like any other lookup.
    return KModule().Console ? Lookup(id, level) : nullptr;
}

// The record of a skill whose enchant flag is set.
const FQxMagicSkillData* Enchanted(INT id, INT level) {
    const FQxMagicSkillData* skill = GQxGameData ? GQxGameData->GetMSData(id, level) : nullptr;
    // A record with the flag clear is treated like a missing one. If its EnchantSkillLevel were 3,
    // the script would still get the default 0.
    return skill && skill->IsEnchant ? skill : nullptr;
}

} // namespace

void UUIDATA_SKILL::execGetFirstID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtDataManager* store = KConsoleWnd::ModuleDataManager();
    *(INT*)Result = store ? store->SkillDataGetFirstID() : -1;
}

void UUIDATA_SKILL::execGetNextID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtDataManager* store = KConsoleWnd::ModuleDataManager();
    *(INT*)Result = store ? store->SkillDataGetNextID() : -1;
}

// The count is read from GQxGameData and not from the manager that serves the walk, and a missing
// table counts as 0 where the walk gives -1.
void UUIDATA_SKILL::execGetDataCount(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(INT*)Result = GQxGameData ? GQxGameData->GetMSDataCount() : 0;
}

void UUIDATA_SKILL::execGetName(FFrame& Stack, RESULT_DECL) { AnswerLookup<WithConsole<KConsoleWnd::GetMSName>>(Stack, Result); }
void UUIDATA_SKILL::execGetIconName(FFrame& Stack, RESULT_DECL) { AnswerLookup<WithConsole<KConsoleWnd::GetMSIcon>>(Stack, Result); }
void UUIDATA_SKILL::execGetDescription(FFrame& Stack, RESULT_DECL) {
    AnswerLookup<WithConsole<KConsoleWnd::GetMSItemDescription>>(Stack, Result);
}
void UUIDATA_SKILL::execGetOperateType(FFrame& Stack, RESULT_DECL) { AnswerLookup<KConsoleWnd::GetMSOperateType>(Stack, Result); }
void UUIDATA_SKILL::execGetHpConsume(FFrame& Stack, RESULT_DECL) { AnswerLookup<KConsoleWnd::GetMSHpConsume>(Stack, Result); }
void UUIDATA_SKILL::execGetMpConsume(FFrame& Stack, RESULT_DECL) { AnswerLookup<KConsoleWnd::GetMSMpConsume>(Stack, Result); }
void UUIDATA_SKILL::execGetCastRange(FFrame& Stack, RESULT_DECL) { AnswerLookup<KConsoleWnd::GetMSCastRange>(Stack, Result); }
void UUIDATA_SKILL::execGetEnchantName(FFrame& Stack, RESULT_DECL) {
    TextOr<Enchanted, &FQxMagicSkillData::EnchantName>(Stack, Result);
}
void UUIDATA_SKILL::execGetEnchantSkillLevel(FFrame& Stack, RESULT_DECL) {
    AnswerOr<Enchanted, &FQxMagicSkillData::EnchantSkillLevel, 0>(Stack, Result);
}
