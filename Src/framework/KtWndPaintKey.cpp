#include "KtWndPaintKey.h"

void KtWndPaintKey::AddText(const TCHAR* text) {
    INT len = 0;
    if (text)
        while (text[len]) ++len;
    AddText(text, len);
}

void KtWndPaintKey::AddText(const TCHAR* text, INT len) {
    Add((QWORD)len);
    const TCHAR* chars = text;
    QWORD packed = 0;
    for (INT i = 0; i < len; ++i) {
        packed = packed << 16 | (QWORD)(_WORD)chars[i];
        if ((i & 3) == 3) {
            Add(packed);
            packed = 0;
        }
    }
    if (len & 3) Add(packed);
}
