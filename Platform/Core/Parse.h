// The engine's text parsers.
//
// Parse(stream, "Key=", value) finds the key anywhere in the stream (letter case ignored) and
// reads the value right after it; it answers 1 when the key was found and leaves the value
// untouched otherwise. A text value runs to the first blank, tab, line break or comma, or, when
// it starts with a double quote, to the closing quote (the quotes are not copied).
#pragma once

#include "FName.h"

CORE_API UBOOL Parse(const TCHAR* stream, const TCHAR* match, INT& value);
CORE_API UBOOL Parse(const TCHAR* stream, const TCHAR* match, DWORD& value);
CORE_API UBOOL Parse(const TCHAR* stream, const TCHAR* match, BYTE& value);
CORE_API UBOOL Parse(const TCHAR* stream, const TCHAR* match, SWORD& value);
CORE_API UBOOL Parse(const TCHAR* stream, const TCHAR* match, FLOAT& value);
CORE_API UBOOL Parse(const TCHAR* stream, const TCHAR* match, FString& value);
CORE_API UBOOL Parse(const TCHAR* stream, const TCHAR* match, FName& value);
// Copies at most maxLen-1 characters and always terminates; nothing is written when maxLen < 1.
CORE_API UBOOL Parse(const TCHAR* stream, const TCHAR* match, TCHAR* value, INT maxLen);

// Reads "Key=" as a switch: "1", "True", "On" and "Yes" (any case) give 1, any other text 0.
CORE_API UBOOL ParseUBOOL(const TCHAR* stream, const TCHAR* match, UBOOL& value);

// When the stream begins (after blanks) with the keyword as a whole word, letter case ignored,
// moves the stream past it and the blanks that follow and answers 1; otherwise leaves the
// stream as it was and answers 0.
CORE_API UBOOL ParseCommand(const TCHAR** stream, const TCHAR* match);

// Reads the next token: blanks and tabs are skipped, then a token runs to the next blank or tab,
// or is a double-quoted text (with useEscape, \" and \\ inside stand for " and \). The token is
// cut to maxLen-1 characters (the rest of it is skipped). Answers 1 when a token was read, and
// moves the stream past it.
CORE_API UBOOL ParseToken(const TCHAR*& stream, TCHAR* result, INT maxLen, UBOOL useEscape);
CORE_API UBOOL ParseToken(const TCHAR*& stream, FString& result, UBOOL useEscape);
CORE_API FString ParseToken(const TCHAR*& stream, UBOOL useEscape);
