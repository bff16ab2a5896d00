// The natives of UUIDATA_PARTY: the members of the player's party by creature id.
#include "UUIDataClasses.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "KtPartyMemberInfo.h"
#include "ScriptBinding.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_PARTY)
IMPLEMENT_AUTOCLASS(UUIDATA_PARTY)
KW_UIDATA_PARTY_NATIVES(KW_EXPORT_NATIVE, UUIDATA_PARTY)

// native function string GetMemberName(int CreatureID): "" for one who is no member.
void UUIDATA_PARTY::execGetMemberName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(CreatureID);
    P_FINISH;
    KConsoleWnd* console = KModule().Console;
    KtDataManager* store = console ? console->GetDataManager() : nullptr;
    const KtPartyMemberInfo* member = store ? store->GetPartyMemberInfoWithCreatureID(CreatureID) : nullptr;
    *(FString*)Result = member ? member->GetName() : FString();
}
