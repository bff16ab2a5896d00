// The message-box natives of UUIEventManager: a plain notice (kind 31) of the system dialog box
// with the script's text or the text of a system message.
#include "UUIEventManager.h"

#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "ScriptBinding.h"

// native function MessageBox(string Text)
void UUIEventManager::execMessageBox(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Text);
    P_FINISH;
    if (KConsoleWnd* console = KModule().Console) console->ShowScriptMessageBox(Text);
}

// native function SMessageBox(int Index): an index outside the table (0 to 2999) or one without
// text shows nothing.
void UUIEventManager::execSMessageBox(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_FINISH;
    KConsoleWnd* console = KModule().Console;
    const FQxSystemMsgData* msg =
        GQxGameData && Index >= 0 && Index < 3000 ? GQxGameData->GetSystemMsgData(Index) : nullptr;
    if (console && msg && !msg->Text.IsEmpty()) console->ShowScriptMessageBox(msg->Text);
}
