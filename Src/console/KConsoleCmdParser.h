// Splits a typed chat line into tokens, tells whether the line is a command and which one, and
// replaces the predefined variables ("%target", "%self", "%pet", "%party1" to "%party8") in a
// token. The chat window, the client game data store, every macro and the petition window each
// own one. Tokens point into the parser's storage and stay valid until the next call.
#pragma once

#include "FParser.h"
#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API KConsoleCmdParser {
public:
    enum : INT {
        CMD_None = -1,
        CMD_Chat = 0x20000000,          // plain chat, not a command
        CMD_BuilderServer = 0x10000000, // a line starting "//"
        CMD_BuilderClient = 0x10000001, // a line starting "///"
    };

    KConsoleCmdParser();
    ~KConsoleCmdParser();
    KConsoleCmdParser(const KConsoleCmdParser&) = delete;
    KConsoleCmdParser& operator=(const KConsoleCmdParser&) = delete;

    // -1 for a null line, plain chat unless the line begins with "/" or its full-width form;
    // otherwise the game data's number of the line's first token.
    INT GetCommandType(const TCHAR* line);
    // The first token of a new line (null when it has none).
    TCHAR* SetString(const TCHAR* line);
    // The next token of the current line; null at its end.
    TCHAR* GetNextToken();
    // The rest of the current line, unsplit; null when nothing is left.
    TCHAR* GetRemainStr();
    // Overwrites a predefined variable with its value and answers 1; 0 when the token is no
    // variable or its value is missing (then it stays, except a party variable, which becomes
    // empty). The value is cut to the parser's token storage.
    INT ReplacePredefinedVar(TCHAR* token);
    // The line with its variables replaced: tokens joined by one blank, none after a replaced
    // variable; an exact copy of the line when nothing was replaced.
    void CompleteSentence(FString& out, const TCHAR* line);

    // The variable names in table order.
    static const TCHAR* const PredefinedVars[11];

private:
    FParser* m_pParser = nullptr;
};
