// The engine's line tokenizer. It keeps a copy of the line given to SetString and a read
// position; tokens are runs of characters that are not separators. A '$' that begins the line
// (the chat prefix) is not part of the first token. Tokens are handed out in the parser's own
// storage of TOKEN_SIZE characters (a longer token is cut), valid until the next call.
#pragma once

#include "FString.h"

class CORE_API FParser {
public:
    enum { TOKEN_SIZE = 1024 };

    FParser() { m_token[0] = 0; }

    // The separator characters (for example " ,\t\n"). The spelling is the engine's.
    void SetSperator(const TCHAR* separators);
    // Keeps the line and answers its first token (null for a null line or one without tokens).
    TCHAR* SetString(const TCHAR* line);
    // The next token, or null at the end of the line.
    TCHAR* GetNextToken();
    // The rest of the line after the last token handed out, without the separators that follow
    // it, unsplit; null when nothing is left. Does not move the read position.
    TCHAR* GetRemainStr();

private:
    bool IsSeparator(TCHAR c) const { return c && m_separators.Std().find(c) != std::u16string::npos; }
    FString m_separators;
    FString m_line;
    INT m_pos = 0;
    TCHAR m_token[TOKEN_SIZE];
};
