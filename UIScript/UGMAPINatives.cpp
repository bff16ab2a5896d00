// The game master's natives. Each one that acts first checks, on the client, that the player has
// builder authority (KConsoleWnd::GetBuilderAuthority); without it nothing is sent or begun.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "KWndUtil.h"
#include "KtDataManager.h"
#include "KtGMData.h"
#include "OutputDevice.h"
#include "ScriptStructs.h"
#include "UFeatureAPIClasses.h"
#include "User.h"

using namespace FeatureNatives;

namespace {
// The console when the player may use the GM tools; else null, with a log line.
KConsoleWnd* GMConsole(const TCHAR* native) {
    KConsoleWnd* console = Console();
    if (!console) return nullptr;
    if (!console->GetBuilderAuthority()) {
        GLog->Logf(u"%s: refused without builder authority", native);
        return nullptr;
    }
    return console;
}
}  // namespace

void UGMAPI::execBeginGMChangeServer(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ServerNumber);
    P_GET_STRUCT(FVector, Location);
    P_FINISH;
    if (KConsoleWnd* console = GMConsole(u"BeginGMChangeServer"))
        console->BeginGMChangeServer(ServerNumber, Location.X, Location.Y, Location.Z);
}

void UGMAPI::execRequestGMCommand(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_GET_STR(Command);
    P_FINISH;
    if (KConsoleWnd* console = GMConsole(u"RequestGMCommand")) console->RequestGMCommand(Value, Command);
}

void UGMAPI::execRequestSnoopEnd(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_FINISH;
    if (KConsoleWnd* console = GMConsole(u"RequestSnoopEnd")) console->RequestSnoopEnd(Value);
}

// The record of the observed user as the GM data keeps it (its initial record before the
// server names one).
void UGMAPI::execGetObservingUserInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FUserInfo, Info);
    P_FINISH;
    KtDataManager* store = Store();
    KtGMData* gm = store ? store->GetGMData() : nullptr;
    if (gm) {
        User observed;
        gm->GetObservingUser(observed);
        KWndUtil::User2FUserInfo(&observed, &Info);
    }
    *(UBOOL*)Result = gm ? 1 : 0;
}
