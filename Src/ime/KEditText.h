// Text measures and text forms of the edit controls: widths in the default canvas font, the
// password mask and the thousands-comma form of a number.
#pragma once

#include "KWindowApi.h"
#include "FString.h"

class KWINDOW_API KEditText {
public:
    // Drawn width of a text in font 0 of the module's canvas (fixed metrics without one); 0
    // for an empty or null text.
    static INT TextWidth(const TCHAR* text);
    static INT TextWidth(const FString& text) { return TextWidth(*text); }
    // Width of the first count characters of text from start on (clamped to the text).
    static INT TextWidth(const FString& text, INT start, INT count);
    static INT CharWidth(TCHAR c);
    // One '*' per character.
    static FString PasswordString(const FString& text);
    // The characters with ',' inserted every three characters from the right ("1234567" gives
    // "1,234,567").
    static FString MakeCostString(const FString& digits);
};
