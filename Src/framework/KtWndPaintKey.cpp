/*
 * Appends texts to the key as a length followed by packed characters, and moves the values to a
 * larger buffer when room runs out.
 */
#include "KtWndPaintKey.h"

void KtWndPaintKey::Grow(INT n) {
    const INT room = std::max({16, m_room * 2, m_num + n});
    std::unique_ptr<QWORD[]> values(new QWORD[(size_t)room]);
    if (m_num) std::memcpy(values.get(), m_values.get(), (size_t)m_num * sizeof(QWORD));
    m_values.swap(values);
    m_room = room;
}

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
    // A text of 5 characters adds 5, one full value, then a last value holding the fifth alone.
    if (len & 3) Add(packed);
}
