// The natives of UUIDATA_HENNA: the texts of hennas by henna id, each into an out text.
#include "UUIDataClasses.h"

#include "FQxGameData.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_HENNA)
IMPLEMENT_AUTOCLASS(UUIDATA_HENNA)
KW_UIDATA_HENNA_NATIVES(KW_EXPORT_NATIVE, UUIDATA_HENNA)

namespace {
// native function bool <Name>(int HennaID, out string Text): the text of the henna, true; for an
// unknown henna "" and false.
template <FString FQxHennaData::*Text> void AnswerHennaText(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(HennaID);
    P_GET_STR_REF(Out);
    P_FINISH;
    const FQxHennaData* henna = GQxGameData ? GQxGameData->GetHennaData(HennaID) : nullptr;
    Out = henna ? henna->*Text : FString();
    *(UBOOL*)Result = henna != nullptr;
}
} // namespace

void UUIDATA_HENNA::execGetItemName(FFrame& Stack, RESULT_DECL) { AnswerHennaText<&FQxHennaData::Name>(Stack, Result); }
void UUIDATA_HENNA::execGetDescription(FFrame& Stack, RESULT_DECL) { AnswerHennaText<&FQxHennaData::Description>(Stack, Result); }
void UUIDATA_HENNA::execGetIconTex(FFrame& Stack, RESULT_DECL) { AnswerHennaText<&FQxHennaData::IconName>(Stack, Result); }
