// The parameter text that numbered script events carry and that natives read: key=value pairs
// separated by single blanks. Strings and 64-bit values are wrapped in U+007F characters;
// integers and floats are written bare.
#pragma once

#include "FINT64.h"

class KWINDOW_API KtParam {
public:
    // The character that wraps string and 64-bit values.
    static constexpr TCHAR WrapChar = 0x7F;
    // The most characters a reader copies out of one value.
    static constexpr INT MaxValueLength = 4096;

    KtParam() = default;
    explicit KtParam(const FString& text) : m_text(text) {}
    ~KtParam() { Clear(); }

    void Clear() { m_text.Empty(); }
    const FString& GetString() const { return m_text; }
    const TCHAR* operator*() const { return *m_text; }

    // Appends one pair: a blank when the text is not empty, the key, "=", and the value (between
    // two wrap characters when wrap is non-zero; each wrap character inside the value is written
    // as a blank, so a wrapped value can never hold one).
    void Add(const FString& key, const FString& value, INT wrap);

    // Each writer drops a pair with an empty key; the string writer also one with an empty value.
    void AddParam(const FString& key, INT value);
    void AddParam(const FString& key, FLOAT value);
    void AddParam(const FString& key, const FString& value);
    void AddParam(const FString& key, const TCHAR* value) { AddParam(key, FString(value)); }
    void AddParam(const FString& key, const FINT64& value);
    void AddParam(const FString& key, SQWORD value);
    // A text from outside (another player's line, a server's text): the string writer, which
    // writes each wrap character of a value as a blank, so that the text cannot end its own value
    // early; Parse never looks inside a wrapped value, so a "key=" inside it is never found.
    void AddOutsideText(const FString& key, const FString& text);

    // Finds the first occurrence of key that is followed directly by "=" and stands outside every
    // wrapped value, and copies its value
    // (at most MaxValueLength characters). Answers 1 when found, also for an empty value; on 0
    // the output is left as it was.
    static UBOOL Parse(const TCHAR* text, const TCHAR* key, FString& value);

    // The readers answer 1 when the key was found; on 0 the output is unchanged.
    UBOOL GetValue(const FString& key, INT& out) const;
    UBOOL GetValue(const FString& key, FLOAT& out) const;
    UBOOL GetValue(const FString& key, FString& out) const;
    UBOOL GetValue(const FString& key, FINT64& out) const;

private:
    FString m_text;
};
