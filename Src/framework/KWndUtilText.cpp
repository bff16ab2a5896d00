// KWndUtil: text helpers, the macro icon text and key names.
#include "KWndUtil.h"

#include "EInputKey.h"
#include "KtGDevice.h"

void KWndUtil::GetNewLineString(const FString& in, FString& out) { out = in.Replace(u"\\n", u"\r\n"); }

FString KWndUtil::GetPasswordString(const FString& text) { return FString(text.Len(), u'*'); }

// Cuts the next piece off in place by writing a terminator over the separator, and answers where
// the following call should start. For "ab", two spaces, the separator and "cd", piece becomes
// "ab" and the answer points at "cd". At the end of the text piece is not set.
TCHAR* KWndUtil::GetLeftString(TCHAR* text, TCHAR** piece) {
    constexpr TCHAR separator = 0x08;
    if (!text) return text;
    if (*text == separator) ++text;
    if (!*text) return text;
    if (piece) *piece = text;
    TCHAR* end = text;
    while (*end && *end != separator) ++end;
    TCHAR* next = end;
    if (*end == separator) {
        *end = 0;
        next = end + 1;
    }
    // Stops at the first character, so a piece made only of spaces keeps one.
    for (TCHAR* last = end - 1; last > text && *last == u' '; --last) *last = 0;
    return next;
}

INT KWndUtil::GetNativeStrLen(const FString& text) {
    INT width = 0;
    for (INT i = 0; i < text.Len(); ++i) {
        const TCHAR c = text[i];
        const UBOOL half = (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFFDC) || (c >= 0xFFE8 && c <= 0xFFEE);
        width += half ? 1 : 2;
    }
    return width;
}

UBOOL KWndUtil::Han_ChongSung_AType_Check(TCHAR c) {
    if (c < 0xAC00 || c > 0xD7A3) return 1;
    // Precomposed Hangul syllables run in groups of 28, the first of each having no final
    // consonant: 0xAC00 answers 1 and 0xAC01 answers 0.
    return (c - 0xAC00) % 28 == 0 ? 1 : 0;
}

void KWndUtil::DrawMacroText(KtGDevice* device, INT x, INT y, DWORD colour, const TCHAR* text) {
    if (!device || !text) return;
    const INT length = appStrlen(text);
    if (length < 1 || length > 4) return;
    // The centres of the four cells inside the 32-pixel icon.
    static constexpr INT centres[4][2] = {{10, 11}, {23, 11}, {10, 24}, {23, 24}};
    for (INT i = 0; i < length; ++i) {
        const TCHAR one[2] = {text[i], 0};
        KtSize size;
        KtGDevice::GetTextSize(size, one);
        // Half the measured size is taken off so that the character sits centred: one 10 pixels
        // wide in the first cell starts at x + 5.
        device->DrawTextW(x + centres[i][0] - size.width / 2, y + centres[i][1] - size.height / 2, colour, one, 32);
    }
}

UBOOL KWndUtil::IsTypingKey(INT key) {
    if (key >= 112 && key <= 123) return 0;
    return key != 9 && key != 27 && key != 144;
}

FString KWndUtil::GetKeyStringFromInputKey(BYTE key) {
    static const FEngineEnum* m_pInputKey = appFindEngineEnum(u"Interactions", u"EInputKey");
    check(m_pInputKey);
    if (key >= m_pInputKey->ValueNames.Num()) return FString();
    return m_pInputKey->ValueNames(key).Mid(3).Caps();
}
