// The natives of UUIDATA_NPC: NPCs of the NPC table by id and the walk over the table.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_NPC)
IMPLEMENT_AUTOCLASS(UUIDATA_NPC)
KW_UIDATA_NPC_NATIVES(KW_EXPORT_NATIVE, UUIDATA_NPC)

namespace {

const FQxNpcData* Npc(INT id) { return GQxGameData ? GQxGameData->GetNpcData(id) : nullptr; }
const TCHAR* NpcName(INT id) { return GQxGameData ? GQxGameData->GetNpcName(id) : nullptr; }

} // namespace

void UUIDATA_NPC::execGetFirstID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtDataManager* store = KConsoleWnd::ModuleDataManager();
    *(INT*)Result = store ? store->NPCDataGetFirstID() : -1;
}

void UUIDATA_NPC::execGetNextID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtDataManager* store = KConsoleWnd::ModuleDataManager();
    *(INT*)Result = store ? store->NPCDataGetNextID() : -1;
}

void UUIDATA_NPC::execGetNPCName(FFrame& Stack, RESULT_DECL) { DataNativeAnswers::AnswerLookup<NpcName>(Stack, Result); }

void UUIDATA_NPC::execIsValidData(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    *(UBOOL*)Result = Npc(ID) != nullptr;
}

// native function bool GetNpcProperty(int ID, out array<int> Properties): the array is emptied
// and takes the record's properties in order; for an unknown NPC false, the array untouched.
void UUIDATA_NPC::execGetNpcProperty(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_GET_TARRAY_REF(INT, Properties);
    P_FINISH;
    const FQxNpcData* npc = Npc(ID);
    if (npc) Properties = npc->Properties;
    *(UBOOL*)Result = npc != nullptr;
}
