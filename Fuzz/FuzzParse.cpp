// Text parsers: any text (read as UTF-16) parses without fault, tokens always fit their
// buffers, and every token loop ends.
#include "FuzzSupport.h"

#include <cstdlib>

// One input becomes one zero-terminated text, an odd last byte dropped, and the keyed readers, the
// command matcher and both tokenizers each start from its beginning.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    std::u16string text((const TCHAR*)data, size / 2);
    const TCHAR* line = text.c_str();

    INT i = 0;
    DWORD d = 0;
    BYTE b = 0;
    FLOAT f = 0;
    FString s;
    FName n;
    UBOOL u = 0;
    Parse(line, u"Num=", i);
    Parse(line, u"Color=", d);
    Parse(line, u"A=", b);
    Parse(line, u"SPEED=", f);
    Parse(line, u"Tab=", s);
    Parse(line, u"State=", n);
    ParseUBOOL(line, u"On=", u);
    TCHAR small[8];
    // The buffer is uninitialised, so its length is taken only after a successful parse.
    if (Parse(line, u"Tab=", small, ARRAY_COUNT(small)) && appStrlen(small) >= (INT)ARRAY_COUNT(small)) std::abort();

    const TCHAR* stream = line;
    // The end itself is allowed: there the stream rests on the terminator.
    if (ParseCommand(&stream, u"re") && (stream < line || stream > line + text.size())) std::abort();

    TCHAR token[16];
    stream = line;
    for (INT steps = 0; ParseToken(stream, token, ARRAY_COUNT(token), 1); ++steps) {
        // Steps count from 0, so a text of 3 units aborts on its sixth token (5 > 4).
        if (appStrlen(token) >= (INT)ARRAY_COUNT(token) || steps > (INT)text.size() + 1) std::abort();
    }

    FParser parser;
    parser.SetSperator(u" ,\t\n");
    INT count = 0;
    for (TCHAR* t = parser.SetString(line); t; t = parser.GetNextToken()) {
        // Stricter here: 3 units allow three tokens.
        if (appStrlen(t) >= FParser::TOKEN_SIZE || ++count > (INT)text.size()) std::abort();
        parser.GetRemainStr();
    }
    return 0;
}
