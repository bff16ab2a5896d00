// The macro natives: the list of held macros, the make request with its checks of what the
// player typed, the delete request and the start of a held macro.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "KConsoleCmdParser.h"
#include "KtDataManager.h"
#include "KtItem.h"
#include "KtMacro.h"
#include "KtParam.h"
#include "KtShortCutItem.h"
#include "UFeatureAPIClasses.h"
#include "User.h"
#include "XMLUIManager.h"

#include <memory>

using namespace FeatureNatives;

namespace {
// Command numbers that a macro line may carry.
enum : INT {
    CMD_UseSkill = 24,
    CMD_Shortcut = 27,
    CMD_ShortcutLast = 29,
    CMD_Pause = 76,
    CMD_FirstRefused = 114,
};
// The step kinds sent to the server.
enum : INT { STEP_Skill = 1, STEP_Command = 3, STEP_Shortcut = 4, STEP_Wait = 6 };
enum : INT { MSG_NotSafe = 810, MSG_NoName = 838, MSG_NameTaken = 839 };
enum : INT { EVENT_MacroList = 1250, EVENT_MacroDeleted = 1270 };
constexpr INT MakeStackCapacity = 68;

KConsoleCmdParser* Parser() {
    KtDataManager* store = Store();
    return store ? store->MacroGetCmdParser() : nullptr;
}

// Line n of the script's lines; a list shorter than twelve lines reads its missing lines as
// empty instead of reading past its end.
const FString& Line(const TArray<FString>& lines, INT n) {
    static const FString empty;
    return n < lines.Num() ? lines(n) : empty;
}

// The player may write builder command lines only with builder authority.
bool HasBuilderLevel() {
    KConsoleWnd* console = Console();
    const User* player = console ? console->GetPlayerInfo() : nullptr;
    return player && player->BuilderLevel != 0;
}

// A decimal token within [low, high]; false for a missing token.
bool TokenIn(const TCHAR* token, INT low, INT high, INT& value) {
    if (!token) return false;
    value = appAtoi(token);
    return value >= low && value <= high;
}

// The command number of a line, parsed in the work buffer the parser reads. A line longer than
// the buffer answers -2: no command, and never safe.
INT ParseLine(KConsoleCmdParser* parser, const FString& line, TCHAR* buffer) {
    if (line.Len() >= UMacroAPI::LineBuffer) return -2;
    appStrncpy(buffer, *line, UMacroAPI::LineBuffer);
    return parser->GetCommandType(buffer);
}

void PushStep(QxParamStack* stack, INT number, INT kind, INT value1, INT value2, const TCHAR* text) {
    stack->PushBack(number);
    stack->PushBack(kind);
    stack->PushBack(value1);
    stack->PushBack(value2);
    stack->PushBack(text);
}

// A text as its address, or 0 (a null text) when it is empty.
const TCHAR* TextOrNull(const FString& text) { return text.IsEmpty() ? nullptr : *text; }
}  // namespace

INT UMacroAPI::IsSafeMacro(const TArray<FString>& lines) {
    KConsoleCmdParser* parser = Parser();
    if (!parser) return 0;
    auto buffer = std::make_unique<TCHAR[]>(LineBuffer);
    bool emptySeen = false;
    for (INT n = 0; n < LineCount; ++n) {
        const FString& line = Line(lines, n);
        if (line.IsEmpty()) {
            if (n == 0) return 0;
            emptySeen = true;
            continue;
        }
        if (emptySeen) return 0;
        const INT command = ParseLine(parser, line, buffer.get());
        INT page = 0, slot = 0, seconds = 0;
        if (command == -2) return 0;
        if (command == CMD_Pause) {
            if (!TokenIn(parser->GetNextToken(), 1, 0x7FFFFFFF, seconds)) return 0;
        } else if (command >= CMD_Shortcut && command <= CMD_ShortcutLast) {
            if (!TokenIn(parser->GetNextToken(), 1, 10, page) || !TokenIn(parser->GetNextToken(), 1, 12, slot)) return 0;
            KConsoleWnd* console = Console();
            const KtShortCutItem* held = console ? console->GetShortcutItem((page - 1) * 12 + (slot - 1)) : nullptr;
            if (held && held->ItemSubType == KtShortCutItem::TYPE_Macro) return 0;
        } else if (command == KConsoleCmdParser::CMD_BuilderServer || command == KConsoleCmdParser::CMD_BuilderClient) {
            if (!HasBuilderLevel()) return 0;
        } else if (command != KConsoleCmdParser::CMD_Chat && command >= CMD_FirstRefused) {
            return 0;
        }
    }
    return 1;
}

void UMacroAPI::SaveMacroFromCommandList(QxParamStack* stack, const TArray<FString>& lines) {
    KConsoleCmdParser* parser = Parser();
    if (!stack || !parser) return;
    INT leading = 0;
    while (leading < LineCount && !Line(lines, leading).IsEmpty()) ++leading;
    stack->PushBack(leading);
    auto buffer = std::make_unique<TCHAR[]>(LineBuffer);
    INT step = 0;
    for (INT n = 0; n < LineCount; ++n) {
        const FString& line = Line(lines, n);
        const INT command = line.IsEmpty() ? KConsoleCmdParser::CMD_None : ParseLine(parser, line, buffer.get());
        INT page = 0, slot = 0, seconds = 0;
        if (command == -2) continue;
        if (command == CMD_Pause) {
            ++step;
            if (TokenIn(parser->GetNextToken(), 1, 0x7FFFFFFF, seconds)) PushStep(stack, step, STEP_Wait, seconds, 0, nullptr);
        } else if (command == CMD_UseSkill) {
            FString skill;
            for (const TCHAR* token = parser->GetNextToken(); token; token = parser->GetNextToken())
                skill += skill.IsEmpty() ? FString(token) : FString(u" ") + token;
            ++step;
            const FQxMSCommandData* found = GQxGameData ? GQxGameData->GetMSCommandData(*skill) : nullptr;
            PushStep(stack, step, STEP_Skill, found ? found->SkillID : 0, found ? 1 : 0, nullptr);
        } else if (command == CMD_Shortcut) {
            ++step;
            if (TokenIn(parser->GetNextToken(), 1, 10, page) && TokenIn(parser->GetNextToken(), 1, 12, slot))
                PushStep(stack, step, STEP_Shortcut, page - 1, slot - 1, nullptr);
        } else if (command == KConsoleCmdParser::CMD_BuilderServer || command == KConsoleCmdParser::CMD_BuilderClient) {
            if (HasBuilderLevel()) PushStep(stack, ++step, STEP_Command, 0, 0, *line);
        } else if (command == KConsoleCmdParser::CMD_Chat || command < CMD_FirstRefused) {
            PushStep(stack, ++step, STEP_Command, 0, 0, *line);
        }
    }
}

// "Max" and, per held macro, its id and its texts that are not empty.
void UMacroAPI::execRequestMacroList(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KtDataManager* store = Store();
    if (!store) return;
    KtParam param;
    const INT count = store->MacroGetCount();
    param.AddParam(u"Max", count);
    auto addText = [&param](const TCHAR* key, INT i, const TCHAR* text) {
        if (text && *text) param.AddParam(FString::Printf(key, i), FString(text));
    };
    for (INT i = 0; i < count; ++i) {
        const KtMacro* macro = store->MacroGetNth(i);
        if (!macro) continue;
        param.AddParam(FString::Printf(u"ID_%d", i), macro->GetMacroID());
        addText(u"IconName_%d", i, macro->GetIconName());
        addText(u"MacroName_%d", i, macro->GetMacroName());
        addText(u"Description_%d", i, macro->GetMacroDescription());
        addText(u"TextureName_%d", i, macro->GetIconTextureName());
    }
    XMLUIManager::RaiseUIEvent(EVENT_MacroList, param.GetString());
}

// Checks in this order (the first failure shows its message and answers false): the lines,
// the name, a held macro of another id with the same name.
void UMacroAPI::execRequestMakeMacro(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(MacroID);
    P_GET_STR(Name);
    P_GET_STR(IconText);
    P_GET_INT(IconNum);
    P_GET_STR(Description);
    P_GET_TARRAY(FString, Lines);
    P_FINISH;
    *(UBOOL*)Result = 0;
    KConsoleWnd* console = Console();
    KtDataManager* store = Store();
    if (!console || !store) return;
    if (!IsSafeMacro(Lines)) {
        console->AddSystemMessage(MSG_NotSafe, MessageColour);
        return;
    }
    if (Name.IsEmpty()) {
        console->AddSystemMessage(MSG_NoName, MessageColour);
        return;
    }
    for (INT i = 0; i < store->MacroGetCount(); ++i) {
        const KtMacro* held = store->MacroGetNth(i);
        if (held && Name == FString(held->GetMacroName()) && (MacroID < 1 || held->GetMacroID() != MacroID)) {
            console->AddSystemMessage(MSG_NameTaken, MessageColour);
            return;
        }
    }
    QxParamStack stack(MakeStackCapacity);
    stack.PushBack(MacroID > 0 ? MacroID : 0);
    stack.PushBack(TextOrNull(Name));
    stack.PushBack(TextOrNull(Description));
    stack.PushBack(TextOrNull(IconText));
    stack.PushBack(IconNum);
    SaveMacroFromCommandList(&stack, Lines);
    console->RequestMakeMacro(stack);
    *(UBOOL*)Result = 1;
}

// The event follows the request at once, whether or not the server confirms.
void UMacroAPI::execRequestDeleteMacro(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(MacroID);
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) return;
    QxParamStack stack(10);
    stack.PushBack(MacroID);
    console->RequestDeleteMacro(stack);
    KtParam param;
    param.AddParam(u"MacroID", MacroID);
    XMLUIManager::RaiseUIEvent(EVENT_MacroDeleted, param.GetString());
}

void UMacroAPI::execRequestUseMacro(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(MacroID);
    P_FINISH;
    if (KtDataManager* store = Store()) store->MacroSetUsed(MacroID, 1);
}
