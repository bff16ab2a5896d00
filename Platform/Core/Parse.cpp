#include "Parse.h"

namespace {

const TCHAR* FindValue(const TCHAR* stream, const TCHAR* match) {
    if (!stream || !match || !*match) return nullptr;
    const TCHAR* found = appStrfind(stream, match);
    return found ? found + appStrlen(match) : nullptr;
}

bool EndsPlainValue(TCHAR c) {
    return c == 0 || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u',';
}

// The value text after the key: quoted or plain.
FString ReadValueText(const TCHAR* start) {
    FString out;
    if (*start == u'"') {
        for (const TCHAR* p = start + 1; *p && *p != u'"'; ++p) out += *p;
    } else {
        for (const TCHAR* p = start; !EndsPlainValue(*p); ++p) out += *p;
    }
    return out;
}

bool IsWordChar(TCHAR c) { return appIsAlpha(c) || appIsDigit(c) || c == u'_'; }
bool IsBlank(TCHAR c) { return c == u' ' || c == u'\t'; }

}  // namespace

namespace {

// Reads the number after the key with convert; the value is left as it was without the key.
template <class T, class FConvert>
UBOOL ParseNumber(const TCHAR* stream, const TCHAR* match, T& value, FConvert convert) {
    const TCHAR* v = FindValue(stream, match);
    if (!v) return 0;
    value = (T)convert(v);
    return 1;
}

}  // namespace

UBOOL Parse(const TCHAR* stream, const TCHAR* match, INT& value) { return ParseNumber(stream, match, value, appAtoi); }
UBOOL Parse(const TCHAR* stream, const TCHAR* match, DWORD& value) { return ParseNumber(stream, match, value, appAtoi64); }
UBOOL Parse(const TCHAR* stream, const TCHAR* match, BYTE& value) { return ParseNumber(stream, match, value, appAtoi); }
UBOOL Parse(const TCHAR* stream, const TCHAR* match, SWORD& value) { return ParseNumber(stream, match, value, appAtoi); }
UBOOL Parse(const TCHAR* stream, const TCHAR* match, FLOAT& value) { return ParseNumber(stream, match, value, appAtof); }

UBOOL Parse(const TCHAR* stream, const TCHAR* match, FString& value) {
    const TCHAR* v = FindValue(stream, match);
    if (!v) return 0;
    value = ReadValueText(v);
    return 1;
}

UBOOL Parse(const TCHAR* stream, const TCHAR* match, FName& value) {
    FString text;
    if (!Parse(stream, match, text)) return 0;
    value = FName(text);
    return 1;
}

UBOOL Parse(const TCHAR* stream, const TCHAR* match, TCHAR* value, INT maxLen) {
    if (!value || maxLen < 1) return 0;
    FString text;
    if (!Parse(stream, match, text)) return 0;
    appStrncpy(value, *text, maxLen);
    return 1;
}

UBOOL ParseUBOOL(const TCHAR* stream, const TCHAR* match, UBOOL& value) {
    FString text;
    if (!Parse(stream, match, text)) return 0;
    value = (text == u"1" || text == u"True" || text == u"On" || text == u"Yes") ? 1 : 0;
    return 1;
}

UBOOL ParseCommand(const TCHAR** stream, const TCHAR* match) {
    if (!stream || !*stream || !match || !*match) return 0;
    const TCHAR* p = *stream;
    while (IsBlank(*p)) ++p;
    INT len = appStrlen(match);
    if (appStrnicmp(p, match, len) != 0 || IsWordChar(p[len])) return 0;
    p += len;
    while (IsBlank(*p)) ++p;
    *stream = p;
    return 1;
}

UBOOL ParseToken(const TCHAR*& stream, TCHAR* result, INT maxLen, UBOOL useEscape) {
    if (!result || maxLen < 1) return 0;
    result[0] = 0;
    if (!stream) return 0;
    FString token;
    if (!ParseToken(stream, token, useEscape)) return 0;
    appStrncpy(result, *token, maxLen);
    return 1;
}

UBOOL ParseToken(const TCHAR*& stream, FString& result, UBOOL useEscape) {
    result.Empty();
    if (!stream) return 0;
    const TCHAR* p = stream;
    while (IsBlank(*p)) ++p;
    bool quoted = *p == u'"';
    if (quoted) {
        ++p;
        while (*p && *p != u'"') {
            if (useEscape && *p == u'\\' && (p[1] == u'"' || p[1] == u'\\')) ++p;
            result += *p++;
        }
        if (*p == u'"') ++p;
    } else {
        while (*p && !IsBlank(*p)) result += *p++;
    }
    stream = p;
    return quoted || !result.IsEmpty();
}

FString ParseToken(const TCHAR*& stream, UBOOL useEscape) {
    FString token;
    ParseToken(stream, token, useEscape);
    return token;
}
