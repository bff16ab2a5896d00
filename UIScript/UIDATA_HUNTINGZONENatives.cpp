// The natives of UUIDATA_HUNTINGZONE: hunting zones of the game data by zone id. A record
// whose own id is 0 is not valid, while its other values still answer.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxGameData.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_HUNTINGZONE)
IMPLEMENT_AUTOCLASS(UUIDATA_HUNTINGZONE)
KW_UIDATA_HUNTINGZONE_NATIVES(KW_EXPORT_NATIVE, UUIDATA_HUNTINGZONE)

using namespace DataNativeAnswers;

namespace {
const FQxHuntingZoneData* Zone(INT id) { return GQxGameData ? GQxGameData->GetHuntingZoneData(id) : nullptr; }
UBOOL HasID(const FQxHuntingZoneData& zone) { return zone.ID > 0; }
} // namespace

void UUIDATA_HUNTINGZONE::execIsValidData(FFrame& Stack, RESULT_DECL) { FlagOf<Zone, HasID>(Stack, Result); }
void UUIDATA_HUNTINGZONE::execGetHuntingZoneName(FFrame& Stack, RESULT_DECL) { AnswerOf<Zone, &FQxHuntingZoneData::Name>(Stack, Result); }
void UUIDATA_HUNTINGZONE::execGetHuntingDescription(FFrame& Stack, RESULT_DECL) {
    AnswerOf<Zone, &FQxHuntingZoneData::Description>(Stack, Result);
}
void UUIDATA_HUNTINGZONE::execGetHuntingZoneType(FFrame& Stack, RESULT_DECL) { AnswerOf<Zone, &FQxHuntingZoneData::Type>(Stack, Result); }
void UUIDATA_HUNTINGZONE::execGetMinLevel(FFrame& Stack, RESULT_DECL) { AnswerOf<Zone, &FQxHuntingZoneData::MinLevel>(Stack, Result); }
void UUIDATA_HUNTINGZONE::execGetMaxLevel(FFrame& Stack, RESULT_DECL) { AnswerOf<Zone, &FQxHuntingZoneData::MaxLevel>(Stack, Result); }
void UUIDATA_HUNTINGZONE::execGetHuntingZone(FFrame& Stack, RESULT_DECL) { AnswerOf<Zone, &FQxHuntingZoneData::Zone>(Stack, Result); }
void UUIDATA_HUNTINGZONE::execGetHuntingZoneLoc(FFrame& Stack, RESULT_DECL) {
    AnswerOf<Zone, &FQxHuntingZoneData::Location>(Stack, Result);
}
