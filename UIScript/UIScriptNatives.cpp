// The natives of UUIScript built so far: the two window look-ups.
#include "UUIScript.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtTooltipManager.h"
#include "KtWnd.h"
#include "ScriptBinding.h"
#include "UIScriptLookup.h"
#include "UWindowHandle.h"
#include "WindowTwinNatives.h"

IMPLEMENT_AUTOCLASS(UUIScript)
KW_UISCRIPT_NATIVES(KW_EXPORT_NATIVE, UUIScript)

// native function UIScript GetScript(string WindowName): the script of the nearest frame
// window of the window found by name; nothing is written when the name finds nothing.
void UUIScript::execGetScript(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    KtWnd* found = UIScriptLookup::FindByName(WindowName);
    if (found) *(UUIScript**)Result = found->GetUIScript();
}

// native function WindowHandle GetHandle(string WindowName): searched first among the children
// of this script's own window.
void UUIScript::execGetHandle(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    KtWnd* own = UIScriptLookup::TargetOf(m_pOwnerWndHandle);
    KtWnd* found = UIScriptLookup::FindControl(WindowName, own);
    if (!found) {
        UIScriptLookup::LogHandleNotFound(WindowName);
        return;
    }
    *(UWindowHandle**)Result = found->GetScriptHandle();
}

// The script's answer to the tooltip request under way (UI event 2920).
void UUIScript::execReturnTooltipInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT(FCustomTooltip, Tooltip);
    P_FINISH;
    KConsoleWnd* console = KModule().Console;
    if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr) manager->ReturnTooltipInfo(Tooltip);
}
