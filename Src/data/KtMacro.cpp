/*
 * Decodes a fixed-layout macro record into steps and plays them one after another from Tick.
 * ExecuteMacro carries out a step once and may give it a wait; on later ticks MayLeaveAtOnce
 * decides whether a step without a wait may be left. Each step carries its own wait, start mark
 * and clock, while the macro holds the current step and the flag that it is in use. The single
 * command parser is shared, so its tokens must be read before another line is given to it.
 */
#include "KtMacro.h"

#include "AActor.h"
#include "ConsoleSlotRecords.h"
#include "FQxGameData.h"
#include "KConsoleCmdParser.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "KtParam.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "User.h"
#include "XMLUIManager.h"

namespace {

// The record's layout: the head, then twelve steps of 76 bytes.
enum : INT {
    // The offsets fix the field sizes: the name spans bytes 4 to 29, which is 13 UTF-16
    // characters. The whole record takes 108 + 12 * 76 = 1020 bytes.
    OFS_ID = 0, OFS_Name = 4, OFS_Description = 30, OFS_IconName = 96, OFS_IconNum = 106, OFS_StepCount = 107,
    OFS_Steps = 108, STEP_Size = 76,
    STEP_Number = 0, STEP_Kind = 1, STEP_Value = 4, STEP_Extra = 8, STEP_Text = 10,
};
static_assert((INT)OFS_Steps + (INT)KtMacro::StepCount * (INT)STEP_Size == (INT)FMacroRecord::Size, "twelve steps fill the record");

// Reads little-endian, byte by byte, so the offset needs no alignment: the bytes 2, 1, 0, 0 give
// 258.
INT ReadInt(const BYTE* bytes, INT offset) {
    return (INT)((DWORD)bytes[offset] | ((DWORD)bytes[offset + 1] << 8) | ((DWORD)bytes[offset + 2] << 16) |
                 ((DWORD)bytes[offset + 3] << 24));
}
// The byte is sign-extended, so 0xFF reads as -1. SetMacro therefore has to handle negative counts
// and step numbers.
INT ReadByte(const BYTE* bytes, INT offset) { return (INT)(SBYTE)bytes[offset]; }
// A UTF-16LE text of at most `characters` characters (its terminator included), ended by the
// first zero.
FString ReadText(const BYTE* bytes, INT offset, INT characters) {
    // The last character of the field is not read: a field of 13 characters yields at most 12,
    // even when it holds no zero.
    std::u16string text;
    for (INT i = 0; i < characters - 1; ++i) {
        const TCHAR c = (TCHAR)(bytes[offset + 2 * i] | (bytes[offset + 2 * i + 1] << 8));
        if (!c) break;
        text += c;
    }
    return FString(text.c_str());
}

// Command types whose steps last as long as a social animation, with the animation's index
// (-1: none).
struct FSocialCommand {
    INT Command, Anim;
};
const FSocialCommand GSocialCommands[] = {
    {4, 0},   {5, 1},   {14, -1}, {19, -1}, {21, 2},  {22, 3},  {23, 4},  {39, -1}, {46, 5},  {47, 6},
    {48, 7},  {49, 8},  {50, 9},  {51, 10}, {54, 11}, {55, 12}, {56, 13}, {57, -2},
};
// Action ids whose steps last as long as a social animation, with its index.
const FSocialCommand GSocialActions[] = {
    {0, -2}, {12, 2}, {13, 3}, {14, 4}, {24, 6}, {25, 5}, {26, 7}, {29, 8}, {30, 9}, {31, 10}, {33, 11}, {34, 12}, {35, 13},
};
// Stands for an animation that depends on the posture when the step runs. The tables above write
// it as a plain -2, so both must change together.
const INT GSitToggle = -2;
// Differs from the tables' -1, so that a listed command without an animation can be told from one
// that is not listed.
const INT GNoAnim = -3;

const INT CMD_PickUp = 14;
const INT CMD_TargetByName = 12, CMD_NextTarget = 13, CMD_Assist = 15;
const INT CMD_SkillA = 24, CMD_SkillB = 25, CMD_SkillC = 26;
const INT CMD_SlotA = 28, CMD_SlotB = 29;
// The range of the next-target query of command 13.
const FLOAT GNextTargetRange = 200.0f;

template <size_t N>
INT FindAnim(const FSocialCommand (&table)[N], INT key) {
    for (const FSocialCommand& row : table)
        if (row.Command == key) return row.Anim;
    return GNoAnim;
}

// The index of the sit-or-stand animation by the controller's posture byte (-1: no wait).
INT SitToggleAnim(APawn* pawn) {
    // A pawn without a controller counts as state 0 and gets animation 1; state 1 gets animation
    // 0, and other states get no wait.
    const INT state = pawn->Controller ? pawn->Controller->SitState : 0;
    return state == 0 ? 1 : state == 1 ? 0 : -1;
}

// Sets the step's wait to the animation's duration when the pawn has one above 0.
void WaitForAnim(KtMacroItem& step, APawn* pawn, INT anim) {
    // The toggle is itself negative, so it has to be resolved before the test that drops negative
    // indices.
    if (anim == GSitToggle) anim = SitToggleAnim(pawn);
    if (anim < 0) return;
    const FLOAT duration = pawn->GetSocialAnimDuration(anim);
    if (duration > 0.f) step.Wait = duration;
}

KtShortCutItem* SlotItem(KConsoleWnd* console, INT slot) {
    return console && KtShortcutItemManager::IsSlot(slot) ? console->GetShortcutItem(slot) : nullptr;
}
// Tells the player that a macro may not run another macro, in a dialog.
void ShowMacroInMacro(KConsoleWnd* console) {
    if (console) console->ShowSystemMsgDialog(KtMacro::MSG_MacroInMacro);
}

// Accepts null, so a result of SlotItem can be passed in directly.
bool HoldsMacro(const KtShortCutItem* item) { return item && item->IsUsed() && item->ItemSubType == KtShortCutItem::TYPE_Macro; }

}  // namespace

KtMacro::KtMacro() : m_pParser(new KConsoleCmdParser) {}

KtMacro::~KtMacro() {
    // Must run while m_nStepCount still holds the count, because it resets that many steps.
    StopMacroExecution();
    m_nStepCount = 0;
    delete m_pParser;
    m_pParser = nullptr;
}

void KtMacro::SetMacro(const FMacroRecord& record) {
    const BYTE* bytes = record.Bytes;
    m_nMacroID = ReadInt(bytes, OFS_ID);
    m_Name = ReadText(bytes, OFS_Name, NameSize);
    m_Description = ReadText(bytes, OFS_Description, DescriptionSize);
    m_IconName = ReadText(bytes, OFS_IconName, IconNameSize);
    m_nIconNum = ReadByte(bytes, OFS_IconNum);
    const INT count = ReadByte(bytes, OFS_StepCount);
    // Held to the step array: -1 becomes 0, and 20 becomes 12.
    m_nStepCount = count < 0 ? 0 : count > StepCount ? StepCount : count;
    // Every step is cleared, so those the new record does not fill keep nothing of the previous
    // macro.
    for (KtMacroItem& step : m_Steps) step.Clear();
    for (INT i = 0; i < m_nStepCount; ++i) {
        const INT at = OFS_Steps + i * STEP_Size;
        const INT number = ReadByte(bytes, at + STEP_Number);
        if (number > StepCount) continue;
        // The step goes where its own number says, not where it stands in the record: number 3
        // fills m_Steps[2]. Zero and negative numbers fill the first step, and numbers above
        // twelve were skipped.
        KtMacroItem& step = m_Steps[number <= 0 ? 0 : number - 1];
        step.Kind = ReadByte(bytes, at + STEP_Kind);
        const INT value = ReadInt(bytes, at + STEP_Value);
        const INT extra = ReadByte(bytes, at + STEP_Extra);
        switch (step.Kind) {
        case KtMacroItem::KIND_Skill:
            step.Value1 = value;
            step.Value3 = extra;
            break;
        case KtMacroItem::KIND_Action: step.Value1 = value; break;
        case KtMacroItem::KIND_Command:
            // The text is passed as an argument, so a percent sign in it is not taken as a format.
            step.Command = FString::Printf(u"%s", *ReadText(bytes, at + STEP_Text, KtMacroItem::CommandSize));
            break;
        case KtMacroItem::KIND_Shortcut:
            // The fields are crossed here: extra becomes Value1, whereas a skill step takes Value1
            // from value.
            step.Value1 = extra;
            step.Value2 = value;
            break;
        case KtMacroItem::KIND_Wait: step.Value2 = value; break;
        default: break;
        }
    }
}

// Sets commandType even when it returns -1, and callers rely on that. Page 1, position 1 gives
// slot 0; page 2, position 3 gives SlotsPerPage + 2.
INT KtMacro::CommandSlot(const FString& line, INT& commandType) {
    commandType = m_pParser->GetCommandType(*line);
    if (commandType != CMD_SlotA && commandType != CMD_SlotB) return -1;
    const TCHAR* pageText = m_pParser->GetNextToken();
    // A missing token counts as 0, which the range test below rejects.
    const INT page = pageText ? appAtoi(pageText) : 0;
    const TCHAR* positionText = m_pParser->GetNextToken();
    const INT position = positionText ? appAtoi(positionText) : 0;
    if (page < 1 || page > KtShortcutItemManager::PageCount || position < 1 || position > KtShortcutItemManager::SlotsPerPage)
        return -1;
    return (page - 1) * KtShortcutItemManager::SlotsPerPage + position - 1;
}

void KtMacro::StopForMacroInMacro() {
    m_bUsed = 0;
    m_nCurrentStep = 0;
    ShowMacroInMacro(KModule().Console);
}

INT KtMacro::ExecuteMacro(INT s) {
    guard(KtMacro::ExecuteMacro);
    // Just the first m_nStepCount steps can run; any other index changes nothing.
    if (s < 0 || s >= m_nStepCount) return -1;
    KtMacroItem& step = m_Steps[s];
    KConsoleWnd* console = KModule().Console;
    if (!console) return -1;
    APawn* pawn = console->GetPlayerPawn();
    switch (step.Kind) {
    case KtMacroItem::KIND_Skill: {
        QxParamStack stack(3);
        stack.PushBack(step.Value1);
        stack.PushBack(console->IsPKMode());
        stack.PushBack(console->IsShiftDown());
        console->RequestUseSkill(stack);
        break;
    }
    case KtMacroItem::KIND_Action:
        if (!pawn) return -1;
        WaitForAnim(step, pawn, FindAnim(GSocialActions, step.Value1));
        break;
    case KtMacroItem::KIND_Command: {
        KtParam param;
        param.AddParam(u"Command", step.Command);
        // The command goes out through this event. The parsing after it serves the macro check and
        // the step's wait.
        XMLUIManager::RaiseUIEvent(572, param.GetString());
        INT type = 0;
        const INT slot = CommandSlot(step.Command, type);
        if (slot >= 0) {
            if (HoldsMacro(SlotItem(console, slot))) {
                if (KtDataManager* store = console->GetDataManager()) store->MacroSetUsedAll(0);
                // With the flag cleared, the next Tick returns to step 0 and plays nothing more.
                m_bUsed = 0;
                ShowMacroInMacro(console);
            }
        } else if (FindAnim(GSocialCommands, type) != GNoAnim) {
            if (!pawn) return -1;
            WaitForAnim(step, pawn, FindAnim(GSocialCommands, type));
        } else if (type == KConsoleCmdParser::CMD_Chat && s + 1 < m_nStepCount) {
            // A chat line followed directly by another is held for a fifth of a unit per
            // character, so a command of 20 characters waits 4.0. The slot tokens have been read
            // by now, so the parser may take the next command.
            const KtMacroItem& next = m_Steps[s + 1];
            if (next.Kind == KtMacroItem::KIND_Command && m_pParser->GetCommandType(*next.Command) == KConsoleCmdParser::CMD_Chat)
                step.Wait = step.Command.Len() / 5.0f;
        }
        break;
    }
    case KtMacroItem::KIND_Shortcut: {
        const INT slot = step.ShortcutSlot();
        KtShortCutItem* item = SlotItem(console, slot);
        // Refused before UseShortcut is reached, so the inner macro is not started from here.
        if (HoldsMacro(item)) {
            ShowMacroInMacro(console);
            return -1;
        }
        if (item && item->IsUsed() && item->ItemSubType == KtShortCutItem::TYPE_Action) {
            if (!pawn) return -1;
            // For an action shortcut the item's ClassID is the action id that the table is
            // searched for.
            WaitForAnim(step, pawn, FindAnim(GSocialActions, item->ClassID));
        }
        console->UseShortcut(slot, 0, 0);
        break;
    }
    case KtMacroItem::KIND_Item: console->RequestUseItem(step.ItemID); break;
    // The value is used in the same unit as Tick's clock. A value of 0 sets no wait, so the step
    // is left on a following Tick.
    case KtMacroItem::KIND_Wait: step.Wait = (FLOAT)step.Value2; break;
    default: break;
    }
    return 1;
    unguard;
}

// Answers 1 when a step without a wait may be left, 0 when it must stay until it has a wait, and
// -1 when the macro has just been stopped. It can also set the step's wait.
INT KtMacro::MayLeaveAtOnce(KtMacroItem& step) {
    KConsoleWnd* console = KModule().Console;
    switch (step.Kind) {
    case KtMacroItem::KIND_Skill: return 0;
    case KtMacroItem::KIND_Command: {
        INT type = 0;
        const INT slot = CommandSlot(step.Command, type);
        if (type == CMD_PickUp || type == CMD_SkillA || type == CMD_SkillB || type == CMD_SkillC) return 0;
        if (type == CMD_SlotA || type == CMD_SlotB) {
            const KtShortCutItem* item = SlotItem(console, slot);
            if (HoldsMacro(item)) {
                StopForMacroInMacro();
                return -1;
            }
            // A slot holding a skill keeps the step, as a skill step does; other contents let it
            // go.
            return item && item->IsUsed() && item->ItemSubType == KtShortCutItem::TYPE_Skill ? 0 : 1;
        }
        if (type == CMD_TargetByName || type == CMD_NextTarget || type == CMD_Assist) {
            const User* selected = console ? console->GetSelectedActor() : nullptr;
            const User* named = nullptr;
            if (console && type == CMD_TargetByName) {
                m_pParser->SetString(*step.Command);
                FString name;
                while (TCHAR* token = m_pParser->GetNextToken()) {
                    m_pParser->ReplacePredefinedVar(token);
                    name = name.Len() ? FString::Printf(u"%s %s", *name, token) : FString(token);
                }
                named = console->GetUserInfoByName(*name);
            } else if (console && type == CMD_NextTarget && selected) {
                // The creature that the engine's range query gives next to the selected one.
                if (NetworkInterface* network = console->GetNetwork()) named = network->GetNextObject(GNextTargetRange, selected->ObjectId);
            } else if (console && type == CMD_Assist && selected && selected->Pawn && selected->Pawn->Controller &&
                       selected->Pawn->Controller->Target) {
                // For an assist command, the user compared with the selection is the one that the
                // selected user's own controller targets.
                named = console->GetUserInfo(selected->Pawn->Controller->Target->ObjectId);
            }
            if (selected && named && named->ObjectId == selected->ObjectId) {
                // The selection already is the wanted one. This tiny wait makes Tick's
                // elapsed-time test pass at once: with a tick of 0.016, 0.001 is less than 0.016
                // and the step is left.
                step.Wait = 0.001f;
                return 1;
            }
            return 0;
        }
        return 1;
    }
    case KtMacroItem::KIND_Shortcut: {
        const INT slot = step.ShortcutSlot();
        if (!KtShortcutItemManager::IsSlot(slot)) return 1;
        const KtShortCutItem* item = SlotItem(console, slot);
        if (HoldsMacro(item)) {
            StopForMacroInMacro();
            return -1;
        }
        return item && item->IsUsed() && item->ItemSubType == KtShortCutItem::TYPE_Skill ? 0 : 1;
    }
    default: return 1;
    }
}

void KtMacro::Tick(FLOAT t) {
    guard(KtMacro::Tick);
    // Leaving the last step moves m_nCurrentStep up to the step count, so the macro is switched
    // off and rewound on the next Tick.
    if (m_nCurrentStep >= m_nStepCount || !m_bUsed) {
        m_bUsed = 0;
        m_nCurrentStep = 0;
        return;
    }
    KtMacroItem& step = m_Steps[m_nCurrentStep];
    // A start mark of 0 means that the first step has not run yet. Later steps are started further
    // down, when the one before them is left.
    if (m_nCurrentStep == 0 && step.StartMark == 0.f) {
        step.StartMark = step.Clock = t;
        ExecuteMacro(0);
        return;
    }
    step.Clock += t;
    // Must come before the wait test, because it may set step.Wait.
    const INT leave = MayLeaveAtOnce(step);
    // The macro has been stopped and its step index rewound, so nothing may advance it.
    if (leave < 0) return;
    // Elapsed time is the clock minus the start mark and must exceed the wait. With ticks of 0.05
    // and a wait of 0.12, it grows 0.05, 0.10, 0.15 and the step is left on the third tick after
    // its start.
    if ((step.Wait > 0.f && step.Wait < step.Clock - step.StartMark) || (leave && step.Wait == 0.f)) {
        // Cleared for the next run: a mark left on step 0 would keep Tick from executing it again.
        step.Wait = step.StartMark = step.Clock = 0.f;
        ++m_nCurrentStep;
        if (m_nCurrentStep < m_nStepCount) {
            KtMacroItem& next = m_Steps[m_nCurrentStep];
            // The next step starts within the same Tick, with mark and clock equal so that its
            // elapsed time begins at 0.
            next.StartMark = next.Clock = t;
            ExecuteMacro(m_nCurrentStep);
        }
    }
    unguard;
}

void KtMacro::StopMacroExecution() {
    // Besides ending the run, this returns step 0 to its unstarted state, which Tick needs to
    // begin the macro anew.
    for (INT i = 0; i < m_nStepCount; ++i) m_Steps[i].Wait = m_Steps[i].StartMark = m_Steps[i].Clock = 0.f;
    m_nCurrentStep = 0;
    m_bUsed = 0;
}
