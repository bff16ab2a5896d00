// The natives of UUIDATA_REFINERYOPTION: the quality and the description lines of refinement
// options by option id.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxGameData.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_REFINERYOPTION)
IMPLEMENT_AUTOCLASS(UUIDATA_REFINERYOPTION)
KW_UIDATA_REFINERYOPTION_NATIVES(KW_EXPORT_NATIVE, UUIDATA_REFINERYOPTION)

namespace {
const FQxVariationData* Option(INT optionID) { return GQxGameData ? GQxGameData->GetVariationData(optionID) : nullptr; }
} // namespace

void UUIDATA_REFINERYOPTION::execGetQuality(FFrame& Stack, RESULT_DECL) {
    DataNativeAnswers::AnswerOr<Option, &FQxVariationData::Quality, -1>(Stack, Result);
}

// native function bool GetOptionDescription(int OptionID, out string Text1, out string Text2,
// out string Text3): the three lines in record order ("" for a line the record lacks); for an
// unknown option false, the texts untouched.
void UUIDATA_REFINERYOPTION::execGetOptionDescription(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(OptionID);
    P_GET_STR_REF(Text1);
    P_GET_STR_REF(Text2);
    P_GET_STR_REF(Text3);
    P_FINISH;
    const FQxVariationData* option = Option(OptionID);
    if (!option) {
        *(UBOOL*)Result = 0;
        return;
    }
    FString* lines[] = {&Text1, &Text2, &Text3};
    for (INT i = 0; i < 3; ++i) *lines[i] = option->Descriptions.IsValidIndex(i) ? option->Descriptions(i) : FString();
    *(UBOOL*)Result = 1;
}
