/*
 * Finds attributes by number in two parallel vectors and bounds numbers for the layout.
 */
#include "HtmlElement.h"

UBOOL HtmlElement::HasAttribute(INT number) const {
    for (_WORD n : m_AttrNumbers)
        if (n == number) return 1;
    return 0;
}

const TCHAR* HtmlElement::GetAttribute(INT number) const {
    for (size_t i = 0; i < m_AttrNumbers.size(); ++i)
        if (m_AttrNumbers[i] == number) return *m_AttrValues[i];
    return nullptr;
}

INT HtmlElement::LayoutNumber(const TCHAR* value) {
    constexpr SQWORD Bound = 1 << 20;
    // Clamped in 64 bits before the cast: 5000000000 gives 1048576.
    const SQWORD n = appAtoi64Of(value);
    return (INT)(n > Bound ? Bound : n < -Bound ? -Bound : n);
}
