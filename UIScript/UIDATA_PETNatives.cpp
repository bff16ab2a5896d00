// The natives of UUIDATA_PET: the player's pet or summon. Each native has the console fill a
// fresh pet record and reads one field of it; without a pet the record holds what the look-up
// leaves in it.
#include "UUIDataClasses.h"

#include "FINT64.h"
#include "FPetRecord.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_PET)
IMPLEMENT_AUTOCLASS(UUIDATA_PET)
KW_UIDATA_PET_NATIVES(KW_EXPORT_NATIVE, UUIDATA_PET)

namespace {

FPetRecord Pet() {
    FPetRecord pet;
    if (KConsoleWnd* console = KModule().Console) console->GetPetInfo(&pet);
    return pet;
}

template <INT FPetRecord::*Field> void AnswerPetValue(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(INT*)Result = Pet().*Field;
}

template <SQWORD FPetRecord::*Field> void AnswerPetExp(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KWndUtil::Int64ToStruct(Pet().*Field, *(FINT64*)Result);
}

} // namespace

void UUIDATA_PET::execGetIsPetOrSummoned(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::Flags>(Stack, Result); }
void UUIDATA_PET::execGetPetID(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::ObjectId>(Stack, Result); }
void UUIDATA_PET::execGetPetLevel(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::Level>(Stack, Result); }
void UUIDATA_PET::execGetPetHP(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::HP>(Stack, Result); }
void UUIDATA_PET::execGetPetMaxHP(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::MaxHP>(Stack, Result); }
void UUIDATA_PET::execGetPetMP(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::MP>(Stack, Result); }
void UUIDATA_PET::execGetPetMaxMP(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::MaxMP>(Stack, Result); }
void UUIDATA_PET::execGetPetSP(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::SP>(Stack, Result); }
void UUIDATA_PET::execGetPetFatigue(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::Fatigue>(Stack, Result); }
void UUIDATA_PET::execGetPetMaxFatigue(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::MaxFatigue>(Stack, Result); }
void UUIDATA_PET::execGetPetCarringWeight(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::CarringWeight>(Stack, Result); }
void UUIDATA_PET::execGetPetCarryWeight(FFrame& Stack, RESULT_DECL) { AnswerPetValue<&FPetRecord::CarryWeight>(Stack, Result); }
void UUIDATA_PET::execGetPetEXP(FFrame& Stack, RESULT_DECL) { AnswerPetExp<&FPetRecord::Exp>(Stack, Result); }
void UUIDATA_PET::execGetPetMinEXP(FFrame& Stack, RESULT_DECL) { AnswerPetExp<&FPetRecord::MinExp>(Stack, Result); }
void UUIDATA_PET::execGetPetMaxEXP(FFrame& Stack, RESULT_DECL) { AnswerPetExp<&FPetRecord::MaxExp>(Stack, Result); }

void UUIDATA_PET::execGetPetName(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(FString*)Result = Pet().Name;
}

// native function float GetPetEXPRate(): the progress within the level as a percentage, 0 when
// the level's span is 0 or less. The record is asked once for each of the three values.
void UUIDATA_PET::execGetPetEXPRate(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const SQWORD exp = Pet().Exp;
    const SQWORD minimum = Pet().MinExp;
    const SQWORD maximum = Pet().MaxExp;
    // The span is taken in unsigned arithmetic so that extreme values cannot overflow.
    const SQWORD span = (SQWORD)((QWORD)maximum - (QWORD)minimum);
    *(FLOAT*)Result = span <= 0 ? 0.f : (FLOAT)((DOUBLE)(SQWORD)((QWORD)exp - (QWORD)minimum) * 100.0 / (DOUBLE)span);
}
