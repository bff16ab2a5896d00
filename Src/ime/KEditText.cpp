/*
 * The width overloads all end in the pointer form, so a substring or a single character is
 * measured by the same rule as a whole text. The two string builders work on any characters and
 * leave their input unchanged.
 */
#include "KEditText.h"

#include "FQxTextMetrics.h"
#include "KModuleState.h"
#include "UCanvas.h"

INT KEditText::TextWidth(const TCHAR* text) {
    if (!text || !*text) return 0;
    INT width = 0, height = 0;
    if (UCanvas* canvas = KModule().Canvas) canvas->GetTextSize(text, width, height, 0, 0, 0, 0, 0, 0);
    else FQxTextMetrics::MeasureText(nullptr, text, 0, 0, 0, width, height);
    return width;
}

INT KEditText::TextWidth(const FString& text, INT start, INT count) {
    // Only start is moved, not count: start -2 with count 5 asks for five characters from 0.
    if (start < 0) start = 0;
    if (start >= text.Len() || count <= 0) return 0;
    return TextWidth(text.Mid(start, count));
}

INT KEditText::CharWidth(TCHAR c) {
    const TCHAR text[2] = {c, 0};
    return TextWidth(text);
}

FString KEditText::PasswordString(const FString& text) {
    FString mask;
    for (INT i = 0; i < text.Len(); ++i) mask += TEXT('*');
    return mask;
}

FString KEditText::MakeCostString(const FString& digits) {
    FString out;
    const INT n = digits.Len();
    for (INT i = 0; i < n; ++i) {
        // n - i counts the characters left, this one included: "1234567" gets commas at i = 1 (6
        // left) and i = 4 (3 left).
        if (i > 0 && (n - i) % 3 == 0) out += TEXT(',');
        out += digits[i];
    }
    return out;
}
