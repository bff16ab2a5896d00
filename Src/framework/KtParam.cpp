#include "KtParam.h"

#include "KWndUtil.h"

#include <algorithm>

void KtParam::Add(const FString& key, const FString& value, INT wrap) {
    if (!m_text.IsEmpty()) m_text += TEXT(" ");
    m_text += key;
    m_text += TEXT("=");
    if (wrap) {
        m_text += WrapChar;
        m_text += value;
        m_text += WrapChar;
    } else {
        m_text += value;
    }
}

void KtParam::AddParam(const FString& key, INT value) {
    if (key.IsEmpty()) return;
    Add(key, FString::Printf(TEXT("%d"), value), 0);
}

void KtParam::AddParam(const FString& key, FLOAT value) {
    if (key.IsEmpty()) return;
    Add(key, FString::Printf(TEXT("%f"), (DOUBLE)value), 0);
}

void KtParam::AddParam(const FString& key, const FString& value) {
    if (key.IsEmpty() || value.IsEmpty()) return;
    Add(key, value, 1);
}

void KtParam::AddOutsideText(const FString& key, const FString& text) {
    FString value(text);
    std::replace(value.Std().begin(), value.Std().end(), WrapChar, u' ');
    AddParam(key, value);
}

void KtParam::AddParam(const FString& key, const FINT64& value) {
    if (key.IsEmpty()) return;
    Add(key, FString::Printf(TEXT("%d/%d"), value.high, value.low), 1);
}

void KtParam::AddParam(const FString& key, SQWORD value) {
    FINT64 halves;
    KWndUtil::Int64ToStruct(value, halves);
    AddParam(key, halves);
}

UBOOL KtParam::Parse(const TCHAR* text, const TCHAR* key, FString& value) {
    guard(KtParam::Parse);
    // An empty key would match at every position; it names no pair.
    if (!text || !key || !*key) return 0;
    const INT keyLen = appStrlen(key);
    // A wrapped value is opaque: a "key=" that a text from outside carries inside its value is
    // never taken for a pair, wherever that value stands.
    const TCHAR* at = nullptr;
    UBOOL wrapped = 0;
    for (const TCHAR* p = text; *p && !at; ++p) {
        if (wrapped) {
            if (*p == WrapChar) wrapped = 0;
            continue;
        }
        if (appStrnicmp(p, key, keyLen) == 0 && p[keyLen] == '=') at = p;
        else if (*p == '=' && p[1] == WrapChar) wrapped = 1, ++p;
    }
    if (!at) return 0;

    const TCHAR* v = at + keyLen + 1;
    TCHAR end = ' ';
    if (*v == WrapChar) {
        ++v;
        end = WrapChar;
    }
    INT n = 0;
    while (n < MaxValueLength && v[n] && v[n] != end) ++n;
    value = FString(v, n);
    return 1;
    unguard;
}

UBOOL KtParam::GetValue(const FString& key, FString& out) const {
    if (key.IsEmpty() || m_text.IsEmpty()) return 0;
    return Parse(*m_text, *key, out);
}

UBOOL KtParam::GetValue(const FString& key, INT& out) const {
    FString v;
    if (!GetValue(key, v)) return 0;
    out = appAtoi(*v);
    return 1;
}

UBOOL KtParam::GetValue(const FString& key, FLOAT& out) const {
    FString v;
    if (!GetValue(key, v)) return 0;
    out = appAtof(*v);
    return 1;
}

UBOOL KtParam::GetValue(const FString& key, FINT64& out) const {
    FString v;
    if (!GetValue(key, v)) return 0;
    const INT slash = v.InStr(TEXT("/"));
    if (slash == INDEX_NONE) {
        out.high = 0;
        out.low = appAtoi(*v);
    } else {
        out.high = appAtoi(*v.Left(slash));
        out.low = appAtoi(*v.Mid(slash + 1));
    }
    return 1;
}
