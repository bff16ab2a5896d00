// The natives of UUIEventManager: UI events, parameter texts and UI states.
#include "UUIEventManager.h"

#include "EngineGlobals.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtParam.h"
#include "ScriptBinding.h"
#include "UIScriptLookup.h"
#include "UUIScript.h"
#include "WindowTwinNatives.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(UUIEventManager)
IMPLEMENT_AUTOCLASS(UUIEventManager)
KW_UIEVENTMANAGER_NATIVES(KW_EXPORT_NATIVE, UUIEventManager)

// native function RegisterEvent(int ID): only a window script is entered in the registry.
void UUIEventManager::execRegisterEvent(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_FINISH;
    UUIScript* script = Cast<UUIScript>(this);
    if (!script) return;
    if (XMLUIManager* manager = XMLUIManager::GetInstance()) manager->RegisterUIEvent(ID, script);
}

// native function ExecuteEvent(int ID, optional string Param): the receivers run before the
// native returns.
void UUIEventManager::execExecuteEvent(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_GET_STR_OPTX(Param, u"");
    P_FINISH;
    XMLUIManager::RaiseUIEvent(ID, Param);
}

// native function RegisterState(string WindowName, string StateName)
void UUIEventManager::execRegisterState(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_STR(StateName);
    P_FINISH;
    UQxConsoleWnd* console = GQxConsole;
    KtWnd* window = UIScriptLookup::FindByName(WindowName);
    if (!console || !window || StateName.IsEmpty()) return;
    console->RegisterUIState(window, StateName);
    if (GIsOnlyQxConsole) console->RegisterUIState(window, u"DebugState");
}

// native function SetUIState(string StateName)
void UUIEventManager::execSetUIState(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(StateName);
    P_FINISH;
    if (KConsoleWnd* console = KModule().Console) console->SetUIState(StateName);
}

// native function string GetUIState(): empty while the console is not set.
void UUIEventManager::execGetUIState(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = KModule().Console;
    *(FString*)Result = console ? console->GetUIState() : FString();
}

// native function bool ParseString(string Param, string Key, out string Value)
void UUIEventManager::execParseString(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Param);
    P_GET_STR(Key);
    P_GET_STR_REF(Value);
    P_FINISH;
    *(UBOOL*)Result = KtParam(Param).GetValue(Key, Value) ? 1 : 0;
}

// native function bool ParseInt(string Param, string Key, out int Value)
void UUIEventManager::execParseInt(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Param);
    P_GET_STR(Key);
    P_GET_INT_REF(Value);
    P_FINISH;
    *(UBOOL*)Result = KtParam(Param).GetValue(Key, Value) ? 1 : 0;
}

// native function bool ParseInt64(string Param, string Key, out INT64 Value)
void UUIEventManager::execParseInt64(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Param);
    P_GET_STR(Key);
    P_GET_STRUCT_REF(FINT64, Value);
    P_FINISH;
    *(UBOOL*)Result = KtParam(Param).GetValue(Key, Value) ? 1 : 0;
}

// native function bool ParseFloat(string Param, string Key, out float Value)
void UUIEventManager::execParseFloat(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Param);
    P_GET_STR(Key);
    P_GET_FLOAT_REF(Value);
    P_FINISH;
    *(UBOOL*)Result = KtParam(Param).GetValue(Key, Value) ? 1 : 0;
}

// native function ParamAdd(out string Param, string Key, string Value)
void UUIEventManager::execParamAdd(FFrame& Stack, RESULT_DECL) {
    P_GET_STR_REF(Param);
    P_GET_STR(Key);
    P_GET_STR(Value);
    P_FINISH;
    KtParam param(Param);
    param.AddParam(Key, Value);
    Param = param.GetString();
}

// native function ParamAddInt64(out string Param, string Key, INT64 Value)
void UUIEventManager::execParamAddInt64(FFrame& Stack, RESULT_DECL) {
    P_GET_STR_REF(Param);
    P_GET_STR(Key);
    P_GET_STRUCT_REF(FINT64, Value);
    P_FINISH;
    KtParam param(Param);
    param.AddParam(Key, Value);
    Param = param.GetString();
}
