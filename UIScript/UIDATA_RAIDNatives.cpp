// The natives of UUIDATA_RAID: raid monsters of the game data by raid id. A record whose own id
// is 0 is not valid, while its other values still answer.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxGameData.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_RAID)
IMPLEMENT_AUTOCLASS(UUIDATA_RAID)
KW_UIDATA_RAID_NATIVES(KW_EXPORT_NATIVE, UUIDATA_RAID)

using namespace DataNativeAnswers;

namespace {
const FQxRaidData* Raid(INT id) { return GQxGameData ? GQxGameData->GetRaidData(id) : nullptr; }
UBOOL HasID(const FQxRaidData& raid) { return raid.ID > 0; }
} // namespace

void UUIDATA_RAID::execIsValidData(FFrame& Stack, RESULT_DECL) { FlagOf<Raid, HasID>(Stack, Result); }
void UUIDATA_RAID::execGetRaidMonsterID(FFrame& Stack, RESULT_DECL) { AnswerOf<Raid, &FQxRaidData::MonsterID>(Stack, Result); }
void UUIDATA_RAID::execGetRaidMonsterLevel(FFrame& Stack, RESULT_DECL) { AnswerOf<Raid, &FQxRaidData::MonsterLevel>(Stack, Result); }
void UUIDATA_RAID::execGetRaidMonsterZone(FFrame& Stack, RESULT_DECL) { AnswerOf<Raid, &FQxRaidData::MonsterZone>(Stack, Result); }
void UUIDATA_RAID::execGetRaidLoc(FFrame& Stack, RESULT_DECL) { AnswerOf<Raid, &FQxRaidData::Location>(Stack, Result); }
void UUIDATA_RAID::execGetRaidDescription(FFrame& Stack, RESULT_DECL) { AnswerOf<Raid, &FQxRaidData::Description>(Stack, Result); }
