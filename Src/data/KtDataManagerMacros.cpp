// KtDataManager: the macro list, the parser the macro natives borrow, and the notifications a
// running macro waits for (the hit time of its skill, a pick-up, a selected target).
#include "KtDataManager.h"

#include "FQxGameData.h"
#include "KConsoleCmdParser.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtItem.h"
#include "KtMacro.h"
#include "KtObject.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"

KtMacro* KtDataManager::MacroGetNth(INT n) const {
    return (n >= 0 && n < m_MacroList.Num()) ? m_MacroList(n) : nullptr;
}

namespace {
enum : INT { StepSkill = 1, StepCommand = 3, StepShortcut = 4 };
enum : INT { CommandPickUp = 14, CommandUseSkill1 = 25, CommandUseSkill2 = 26, CommandShortcut1 = 28,
             CommandShortcut2 = 29 };
enum : INT { JoinedNameSize = 300 };

// The running macro's current step, or null when no macro runs or its step lies outside.
KtMacroItem* FirstRunningStep(const TArray<KtMacro*>& macros, KtMacro** owner) {
    for (INT i = 0; i < macros.Num(); ++i) {
        KtMacro* macro = macros(i);
        if (!macro->IsUsed()) continue;
        if (owner) *owner = macro;
        return macro->GetStep(macro->GetCurrentStep());
    }
    return nullptr;
}

// The class id of the skill in a quick slot (0 when the slot is empty, or holds no skill when
// onlySkill is set).
INT ShortcutClassID(INT slot, UBOOL onlySkill) {
    KConsoleWnd* console = KModule().Console;
    const KtShortCutItem* item = console ? console->GetShortcutItem(slot) : nullptr;
    if (!item || !item->IsUsed()) return 0;
    if (onlySkill && item->ItemSubType != KtShortCutItem::TYPE_Skill) return 0;
    return item->ClassID;
}

// The skill a command line uses: commands 25 and 26 name it (the following tokens joined with
// one blank, at most JoinedNameSize characters), commands 28 and 29 a skill slot by page 1-10 and
// slot 1-12. -1 when the line names nothing the step could wait for.
INT CommandSkillID(const TCHAR* line) {
    KConsoleCmdParser parser;
    const INT command = parser.GetCommandType(line);
    if (command == CommandUseSkill1 || command == CommandUseSkill2) {
        FString joined;
        for (TCHAR* token = parser.GetNextToken(); token; token = parser.GetNextToken()) {
            parser.ReplacePredefinedVar(token);
            if (!joined.IsEmpty()) joined += u" ";
            joined += token;
        }
        // A longer name is cut to the buffer the name is looked up in.
        if (joined.Len() > JoinedNameSize) joined = joined.Left(JoinedNameSize);
        const FQxMSCommandData* data = GQxGameData ? GQxGameData->GetMSCommandData(*joined) : nullptr;
        // A name the game data does not know names no skill: the step keeps waiting.
        return data ? data->SkillID : -1;
    }
    if (command == CommandShortcut1 || command == CommandShortcut2) {
        const TCHAR* pageText = parser.GetNextToken();
        const INT page = pageText ? appAtoi(pageText) : 0;
        const TCHAR* slotText = parser.GetNextToken();
        const INT slot = slotText ? appAtoi(slotText) : 0;
        if (page < 1 || page > 10 || slot < 1 || slot > 12) return -1;
        return ShortcutClassID((page - 1) * 12 + (slot - 1), 1);
    }
    return 0;
}
}  // namespace

void KtDataManager::MakeCmdParser() { m_pCmdParser = new KConsoleCmdParser; }

void KtDataManager::DeleteCmdParser() {
    delete m_pCmdParser;
    m_pCmdParser = nullptr;
}

KtMacro* KtDataManager::MacroGetByMacroID(INT id) const {
    for (INT i = 0; i < m_MacroList.Num(); ++i)
        if (m_MacroList(i)->GetMacroID() == id) return m_MacroList(i);
    return nullptr;
}

INT KtDataManager::MacroGetIconNum(INT id) const {
    const KtMacro* macro = MacroGetByMacroID(id);
    return macro ? macro->GetIconNum() : -1;
}

const TCHAR* KtDataManager::MacroGetName(INT id) const {
    KtMacro* macro = MacroGetByMacroID(id);
    return macro ? macro->GetMacroName() : nullptr;
}

KtMacro* KtDataManager::MacroSetUsed(INT id, INT used) {
    KtMacro* macro = MacroGetByMacroID(id);
    if (macro) macro->SetUsed(used);
    return macro;
}

INT KtDataManager::MacroIsAnyOn() const {
    for (INT i = 0; i < m_MacroList.Num(); ++i)
        if (m_MacroList(i)->IsUsed()) return 1;
    return 0;
}

void KtDataManager::MacroStopAllExecution() {
    for (INT i = 0; i < m_MacroList.Num(); ++i)
        if (m_MacroList(i)->IsUsed()) m_MacroList(i)->StopMacroExecution();
}

void KtDataManager::MacroSetUsedAll(INT used) {
    for (INT i = 0; i < m_MacroList.Num(); ++i) m_MacroList(i)->SetUsed(used);
}

KtMacro* KtDataManager::MacroAdd(const FMacroRecord& record) {
    guard(KtDataManager::MacroAdd);
    KtMacro* macro = new KtMacro;
    macro->SetMacro(record);
    if (macro->GetIconNum() >= 0 && macro->GetIconNum() <= 6) {
        const FString name = FString::Printf(u"%s%d", u"QxUI.MacroWnd.Macro_Icon", macro->GetIconNum() + 1);
        macro->SetIconTextureName(name);
        macro->SetIconTexture(KtObject::LoadTexture(name, 1));
    }
    m_MacroList.AddItem(macro);
    return macro;
    unguard;
}

void KtDataManager::MacroClear() {
    for (INT i = 0; i < m_MacroList.Num(); ++i) delete m_MacroList(i);
    m_MacroList.Empty();
}

void KtDataManager::MacroSetUpHitTime(INT skillID, INT hitTime) {
    guard(KtDataManager::MacroSetUpHitTime);
    KtMacroItem* step = FirstRunningStep(m_MacroList, nullptr);
    if (!step) return;
    INT stepSkill = 0;
    switch (step->Kind) {
    case StepSkill:
        stepSkill = step->Value1;
        break;
    case StepShortcut:
        if (step->Value2 > 9 || step->Value1 > 11) return;
        stepSkill = ShortcutClassID(step->ShortcutSlot(), 0);
        break;
    case StepCommand:
        stepSkill = CommandSkillID(*step->Command);
        if (stepSkill == -1) return;
        break;
    default:
        return;
    }
    if (skillID != 0 && skillID != stepSkill) return;
    step->Wait = (FLOAT)(hitTime / 1000 + 1);
    unguard;
}

void KtDataManager::MacroNotifyToPickUp() {
    KtMacro* macro = nullptr;
    KtMacroItem* step = FirstRunningStep(m_MacroList, &macro);
    if (!step || step->Kind != StepCommand) return;
    if (macro->GetCmdParser() && macro->GetCmdParser()->GetCommandType(*step->Command) == CommandPickUp)
        step->Wait = 1.0f;
}

void KtDataManager::MacroSetUpTarget() {
    KtMacro* macro = nullptr;
    KtMacroItem* step = FirstRunningStep(m_MacroList, &macro);
    if (!step || step->Kind != StepCommand || !macro->GetCmdParser()) return;
    const INT command = macro->GetCmdParser()->GetCommandType(*step->Command);
    if (command == 12 || command == 13 || command == 15) step->Wait = 0.001f;
}
