// One element of a tokenized page, and the ordered list that owns them.
#pragma once

#include "Dtdef.h"

#include <memory>
#include <vector>

class KWINDOW_API HtmlElement {
public:
    INT m_nKind = 0;
    // 1 for a start tag and for every text run, 0 for an end tag.
    INT m_bStart = 1;
    // A text run's text; the raw tag text of unknown tags, comments, "TEXTCODE" and titles (a
    // title's text after the tag); the verbatim block of "EXTEND"; empty for other tags.
    FString m_Text;
    // Attribute numbers and their values, in the order in which they stand in the tag.
    std::vector<_WORD> m_AttrNumbers;
    std::vector<FString> m_AttrValues;

    UBOOL HasAttribute(INT number) const;
    // The value of the first occurrence of the attribute, or null.
    const TCHAR* GetAttribute(INT number) const;
    UBOOL IsTextRun() const { return m_nKind == 1; }
    // A number of a page's attribute for the layout (decimal, leading blanks and a sign
    // allowed), held to +-1048576 so that no sum of sizes overflows.
    static INT LayoutNumber(const TCHAR* value);
};

class KWINDOW_API HtmlElementList {
public:
    INT Num() const { return (INT)m_Elements.size(); }
    HtmlElement* operator[](INT i) const { return m_Elements[(size_t)i].get(); }
    void Add(std::unique_ptr<HtmlElement> element) { m_Elements.push_back(std::move(element)); }
    HtmlElement* Last() const { return m_Elements.empty() ? nullptr : m_Elements.back().get(); }

private:
    std::vector<std::unique_ptr<HtmlElement>> m_Elements;
};
