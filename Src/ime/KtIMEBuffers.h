// The strings, attributes and clauses that an input method reads through IMM32 while the player
// composes. An input method makes them on the first composition it reads: every edit box has an
// input method, and most never compose.
#pragma once

#include "KWindowApi.h"

struct KtIMEBuffers {
    enum : INT { StrSize = 1024, ClauseCount = 256 };

    TCHAR CompStr[StrSize] = {};
    TCHAR CompReadStr[StrSize] = {};
    TCHAR ResultStr[StrSize] = {};
    TCHAR ReadingStr[StrSize] = {};
    BYTE CompAttr[StrSize] = {};
    BYTE CompReadAttr[StrSize] = {};
    DWORD CompClause[ClauseCount] = {};
    BYTE CompReadClause[StrSize] = {};
    BYTE ResultClause[StrSize] = {};
};
