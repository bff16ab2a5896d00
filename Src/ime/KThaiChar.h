// Thai character classes and display-cell counts, shared by the edit controls' Thai rules.
#pragma once

#include "KWindowApi.h"
#include "FString.h"

class KWINDOW_API KThaiChar {
public:
    // Class 0 to 9 of a UTF-16 unit while the engine language type is 5 (Thai); 0 otherwise.
    //   1 space; 2 consonants U+0E01-U+0E2F; 3 SARA AM U+0E33; 4 vowels and marks above or below
    //   (U+0E31, U+0E34-U+0E3A, U+0E47, U+0E4D); 5 vowels before or after (U+0E30, U+0E32,
    //   U+0E40-U+0E45); 6 U+0E3F, U+0E46; 7 Thai digits; 8 tone marks U+0E48-U+0E4B; 9 U+0E4C.
    static INT GetThaiCharClass(TCHAR c);
    // Display cells of the text under the Thai language type, else its length.
    static INT GetCharacterCount(const FString& text);
    static INT IsThaiLanguage();
};

// The free forms the edit controls call.
inline INT GetThaiCharClass(TCHAR c) { return KThaiChar::GetThaiCharClass(c); }
inline INT GetCharacterCount(const FString& text) { return KThaiChar::GetCharacterCount(text); }
