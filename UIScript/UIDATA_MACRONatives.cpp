// The natives of UUIDATA_MACRO: the player's macros held by the client game data store, with
// each step written as the command line that does it.
#include "UUIDataClasses.h"

#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "KtMacro.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_MACRO)
IMPLEMENT_AUTOCLASS(UUIDATA_MACRO)
KW_UIDATA_MACRO_NATIVES(KW_EXPORT_NATIVE, UUIDATA_MACRO)

namespace {

// The characters of a composed command line, the terminating zero included.
constexpr INT CommandLineSize = 3072;

const TCHAR* Text(const TCHAR* text) { return text ? text : u""; }
const TCHAR* SystemString(INT number) { return Text(GQxGameData ? GQxGameData->GetSystemString(number) : nullptr); }

// The command line of one step: a skill, an action, a command text, a quick slot (page and
// slot counted from 1) or a wait; empty for any other kind.
FString CommandLine(const KtMacroItem& step) {
    TCHAR line[CommandLineSize] = {};
    switch (step.Kind) {
    case KtMacroItem::KIND_Skill:
        appSnprintf(line, CommandLineSize, u"%s%s %s", u"/", SystemString(3025),
                    Text(KConsoleWnd::GetMSName(step.Value1, step.Value3)));
        break;
    case KtMacroItem::KIND_Action:
        appSnprintf(line, CommandLineSize, u"%s%s", u"/", Text(KConsoleWnd::GetActionName(step.Value1)));
        break;
    case KtMacroItem::KIND_Command: appSnprintf(line, CommandLineSize, u"%s", *step.Command); break;
    case KtMacroItem::KIND_Shortcut:
        appSnprintf(line, CommandLineSize, u"%s%s %d %d", u"/", SystemString(3028), step.Value2 + 1, step.Value1 + 1);
        break;
    case KtMacroItem::KIND_Wait: appSnprintf(line, CommandLineSize, u"%s%s %d", u"/", SystemString(3077), step.Value2); break;
    default: break;
    }
    return line;
}

} // namespace

void UUIDATA_MACRO::execGetMacroCount(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtDataManager* store = KConsoleWnd::ModuleDataManager();
    *(INT*)Result = store ? store->MacroGetCount() : 0;
}

// native function bool GetMacroInfo(int MacroID, out MacroInfo Info): false, the structure
// untouched, for a macro the store does not hold.
void UUIDATA_MACRO::execGetMacroInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(MacroID);
    P_GET_STRUCT_REF(FMacroInfo, Info);
    P_FINISH;
    KtDataManager* store = KConsoleWnd::ModuleDataManager();
    KtMacro* macro = store ? store->MacroGetByMacroID(MacroID) : nullptr;
    if (!macro) {
        *(UBOOL*)Result = 0;
        return;
    }
    Info.MacroID = macro->GetMacroID();
    Info.Name = Text(macro->GetMacroName());
    Info.IconName = Text(macro->GetIconName());
    Info.IconTextureName = Text(macro->GetIconTextureName());
    Info.Description = Text(macro->GetMacroDescription());
    for (INT i = 0; i < FMacroInfo::CommandCount; ++i) {
        const KtMacroItem* step = macro->GetStep(i);
        Info.CommandList[i] = step ? CommandLine(*step) : FString();
    }
    *(UBOOL*)Result = 1;
}
