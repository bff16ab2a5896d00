// The natives of UUIDATA_USER: any character the client knows, by its id.
#include "UUIDataClasses.h"

#include "DataNativeAnswers.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "ScriptBinding.h"
#include "User.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_USER)
IMPLEMENT_AUTOCLASS(UUIDATA_USER)
KW_UIDATA_USER_NATIVES(KW_EXPORT_NATIVE, UUIDATA_USER)

namespace {
const User* Character(INT id) {
    KConsoleWnd* console = KModule().Console;
    return console ? console->GetUserInfo(id) : nullptr;
}
} // namespace

void UUIDATA_USER::execGetUserName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    const User* user = Character(ID);
    DataNativeAnswers::AnswerText(Result, user ? user->GetName() : nullptr);
}

// native function bool GetClanType(int ID, out int ClanType): only for a character of a clan.
void UUIDATA_USER::execGetClanType(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_GET_INT_REF(ClanType);
    P_FINISH;
    const User* user = Character(ID);
    const UBOOL inClan = user && user->GetPledgeID() > 0;
    if (inClan) ClanType = user->ClanType;
    *(UBOOL*)Result = inClan;
}
