// The natives of UUIDATA_GAMETIP: the game tips of the game data by index.
#include "UUIDataClasses.h"

#include "FQxGameData.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_GAMETIP)
IMPLEMENT_AUTOCLASS(UUIDATA_GAMETIP)
KW_UIDATA_GAMETIP_NATIVES(KW_EXPORT_NATIVE, UUIDATA_GAMETIP)

void UUIDATA_GAMETIP::execGetDataCount(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    *(INT*)Result = GQxGameData ? GQxGameData->GetGameTipDataCount() : 0;
}

// native function bool GetDataByIndex(int Index, out GameTipData Tip): the tip's three integers,
// its flag and its text in order; for an index outside the table false, the structure untouched.
void UUIDATA_GAMETIP::execGetDataByIndex(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_GET_STRUCT_REF(FGameTipData, Tip);
    P_FINISH;
    const FQxGameTipData* tip = GQxGameData ? GQxGameData->GetGameTipData(Index) : nullptr;
    if (tip) {
        Tip.Value1 = tip->Value1;
        Tip.Value2 = tip->Value2;
        Tip.Value3 = tip->Value3;
        Tip.Value4 = tip->Flag & 1;
        Tip.Value5 = tip->Text;
    }
    *(UBOOL*)Result = tip != nullptr;
}
