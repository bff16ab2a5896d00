/*
 * Splits a typed line with one owned FParser and swaps variable tokens for names read from the
 * console at that moment. The token walk is shared state: a command line given to GetCommandType,
 * or a non-null line given to CompleteSentence, replaces the line that SetString loaded.
 */
#include "KConsoleCmdParser.h"

#include "AppString.h"
#include "FPetRecord.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "User.h"

const TCHAR* const KConsoleCmdParser::PredefinedVars[11] = {
    u"%target", u"%self", u"%pet", u"%party1", u"%party2", u"%party3",
    u"%party4", u"%party5", u"%party6", u"%party7", u"%party8",
};

namespace {

// Positions in PredefinedVars, so both must keep the same order. Party members count from
// VAR_Party1: "%party1" (3) asks for member 0, "%party8" (10) for member 7.
enum : INT { VAR_Target = 0, VAR_Self = 1, VAR_Pet = 2, VAR_Party1 = 3 };

// Copies the value over the token, cut to the token storage.
void Overwrite(TCHAR* token, const TCHAR* value) { appStrncpy(token, value ? value : u"", FParser::TOKEN_SIZE); }

INT IsCommandPrefix(TCHAR c) { return c == u'/' || c == 0xFF0F; }

}  // namespace

// The comma separates too, so "%self,hi" gives "%self" as a token of its own, which the
// whole-token match needs.
KConsoleCmdParser::KConsoleCmdParser() : m_pParser(new FParser) { m_pParser->SetSperator(u" ,\t\n"); }

KConsoleCmdParser::~KConsoleCmdParser() { delete m_pParser; }

INT KConsoleCmdParser::GetCommandType(const TCHAR* line) {
    if (!line) return CMD_None;
    if (!IsCommandPrefix(line[0])) return CMD_Chat;
    const TCHAR* first = m_pParser->SetString(line);
    return GQxGameData ? GQxGameData->GetCommandType(first) : CMD_None;
}

TCHAR* KConsoleCmdParser::SetString(const TCHAR* line) { return m_pParser->SetString(line); }
TCHAR* KConsoleCmdParser::GetNextToken() { return m_pParser->GetNextToken(); }
TCHAR* KConsoleCmdParser::GetRemainStr() { return m_pParser->GetRemainStr(); }

INT KConsoleCmdParser::ReplacePredefinedVar(TCHAR* token) {
    if (!token) return 0;
    INT var = -1;
    for (INT i = 0; i < 11 && var < 0; ++i)
        if (appStricmp(token, PredefinedVars[i]) == 0) var = i;
    if (var < 0) return 0;
    KConsoleWnd* console = KModule().Console;
    if (var == VAR_Target || var == VAR_Self) {
        const User* user = !console ? nullptr : var == VAR_Target ? console->GetSelectedActor() : console->GetPlayerInfo();
        if (!user) return 0;
        Overwrite(token, *user->Name);
        return 1;
    }
    if (var == VAR_Pet) {
        FPetRecord pet;
        // Without a console the record keeps its empty name, so the test below covers that case
        // too.
        if (console) console->GetPetInfo(&pet);
        if (pet.Name.IsEmpty()) return 0;
        Overwrite(token, *pet.Name);
        return 1;
    }
    const FString name = console ? console->GetPartyMemberName(var - VAR_Party1) : FString();
    Overwrite(token, *name);
    return name.IsEmpty() ? 0 : 1;
}

void KConsoleCmdParser::CompleteSentence(FString& out, const TCHAR* line) {
    if (!line) return;
    TCHAR* token = m_pParser->SetString(line);
    INT anyReplaced = 0;
    INT replaced = token ? ReplacePredefinedVar(token) : 0;
    anyReplaced |= replaced;
    FString rebuilt;
    if (line[0] == u'$')
        rebuilt = FString::Printf(replaced ? u"%s%s" : u"%s %s", u"$", token ? token : u"");
    else
        rebuilt = token ? token : u"";
    while ((token = m_pParser->GetNextToken()) != nullptr) {
        // Saved before the call overwrites it, because the blank depends on the token before this
        // one. With target Bob, "hi %target there" becomes "hi Bobthere".
        const INT previous = replaced;
        replaced = ReplacePredefinedVar(token);
        anyReplaced |= replaced;
        if (!previous) rebuilt += u" ";
        rebuilt += token;
    }
    // Rebuilding loses the separators ("a,b %self" gives "a b" and the name), so an untouched line
    // is taken from the input.
    out = anyReplaced ? rebuilt : FString(line);
}
