#include "KtParam.h"

#include "KWndUtil.h"

#include <algorithm>

void KtParam::Add(const FString& key, const FString& value, INT wrap) {
    if (!m_text.IsEmpty()) m_text += TEXT(" ");
    m_text += key;
    m_text += TEXT("=");
    if (wrap) {
        // A wrapped value never holds the wrap character: each one becomes a blank, so that no
        // text (a name, a title, a line from the server) can end its value early and start pairs
        // of its own.
        m_text += WrapChar;
        const INT at = m_text.Len();
        m_text += value;
        std::replace(m_text.Std().begin() + at, m_text.Std().end(), WrapChar, u' ');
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

void KtParam::AddOutsideText(const FString& key, const FString& text) { AddParam(key, text); }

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
    // The key is compared only where an "=" stands, with the characters just before it; one pass,
    // whatever the lengths of key and text. A key is never found across the end of a wrapped
    // value (its start must stand after the value's closing character).
    const TCHAR* at = nullptr;
    const TCHAR* free = text;  // the first character outside every wrapped value seen so far
    for (const TCHAR* p = text; *p && !at; ++p) {
        if (*p != '=') continue;
        if (p - free >= keyLen && appStrnicmp(p - keyLen, key, keyLen) == 0) {
            at = p - keyLen;
        } else if (p[1] == WrapChar) {
            // A wrapped value: skipped to its closing character.
            p += 2;
            while (*p && *p != WrapChar) ++p;
            if (!*p) break;
            free = p + 1;
        }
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
