/*
 * Implements three row list records that share one pattern: Process reads the XML attributes,
 * Serialize moves the fields through an archive, and Create builds the control, attaches it and
 * then runs the common Create. They differ in how they treat a missing attribute: it may fail the
 * record, be replaced by a default, or stay as a marker that Create tests.
 */
#include "XMLListBoxData.h"
#include "XMLNode.h"

#include "KtChatListBox.h"
#include "KtListBox.h"
#include "KtTextListBox.h"

INT XMLListBoxData::Process(XMLNode* node, FString parentName) {
    guard(XMLListBoxData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLListBoxData(%s):default property processing failed!!");
    const INT maxRow = node->GetAttributeInt(u"maxRow");
    if (maxRow == -9999) return Fail(u"XMLListBoxData(%s):maxRow is not defined!!");
    SetMaxRow(maxRow);
    const INT showRow = node->GetAttributeInt(u"showRow");
    // A missing showRow becomes -1, the lowest value CheckBounds allows for it; a missing maxRow
    // has already failed the record above.
    SetShowRow(showRow == -9999 ? -1 : showRow);
    const INT showLastLine = node->GetAttributeBool(u"showLastLine");
    // A missing flag reads as -1, which would count as true in a plain test, so it is turned into
    // 0.
    SetShowLastLine(showLastLine == -1 ? 0 : showLastLine);
    return 1;
    unguard;
}

void XMLListBoxData::Serialize(FArchive& ar) {
    guard(XMLListBoxData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_MaxRow << m_ShowRow << m_ShowLastLine;
    unguard;
}

INT XMLListBoxData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLListBoxData::Create);
    KtListBox* box = ConstructObjectWith<KtListBox>(m_MaxRow, m_ShowRow);
    if (!box) return Fail(u"XMLListBoxData(%s):creation failed!!");
    box->SetShowLastLine(m_ShowLastLine);
    SetWnd(box);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLListBoxData(%s):failed to create default property!!");
    return 1;
    unguard;
}

INT XMLTextListBoxData::Process(XMLNode* node, FString parentName) {
    guard(XMLTextListBoxData::Process);
    if (!XMLUIData::Process(node, std::move(parentName)))
        return Fail(u"XMLTextListBoxData(%s):default property processing failed!!");
    // Each value is stored first and tested afterwards, so after a failure the field that failed
    // holds the marker.
    m_MaxRow = node->GetAttributeInt(u"maxRow");
    if (m_MaxRow == -9999) return Fail(u"XMLTextListBoxData(%s):maxRow is not defined!!");
    m_ShowRow = node->GetAttributeInt(u"showRow");
    if (m_ShowRow == -9999) return Fail(u"XMLTextListBoxData(%s):showRow is not defined!!");
    m_LineGap = node->GetAttributeInt(u"lineGap");
    if (m_LineGap == -9999) return Fail(u"XMLTextListBoxData(%s):lineGap is not defined!!");
    m_ShowScroll = node->GetAttributeBool(u"isShowScroll");
    // Flags report a missing attribute as -1, not as -9999 like the numbers.
    if (m_ShowScroll == -1) return Fail(u"XMLTextListBoxData(%s):isShowScroll is not defined!!");
    return 1;
    unguard;
}

void XMLTextListBoxData::Serialize(FArchive& ar) {
    guard(XMLTextListBoxData::Serialize);
    XMLUIData::Serialize(ar);
    // showRow comes before maxRow here, the other way round from the plain list box. Swapping them
    // would exchange the two values in data already written.
    ar << m_ShowRow << m_MaxRow << m_LineGap << m_ShowScroll;
    unguard;
}

INT XMLTextListBoxData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLTextListBoxData::Create);
    // The constructor takes maxRow first, unlike the archive. The flag is reduced to 0 or 1 before
    // the cast because a BYTE keeps only the low eight bits: a loaded 256 would otherwise turn
    // into 0.
    KtTextListBox* box = ConstructObjectWith<KtTextListBox>(m_MaxRow, m_ShowRow, (BYTE)(m_ShowScroll ? 1 : 0), m_LineGap);
    if (!box) return Fail(u"XMLTextListBoxData(%s):creation failed!!");
    SetWnd(box);
    if (!XMLUIData::Create(nameMap, parentWnd))
        return Fail(u"XMLTextListBoxData(%s):failed to create default property!!");
    return 1;
    unguard;
}

INT XMLChatWindowData::Process(XMLNode* node, FString parentName) {
    guard(XMLChatWindowData::Process);
    if (!XMLUIData::Process(node, std::move(parentName)))
        return Fail(u"XMLChatWindowData(%s):default property processing failed!!");
    // The gap is optional, so -9999 is kept as "not given" for Create to test.
    m_LineGap = node->GetAttributeInt(u"lineGap");
    return 1;
    unguard;
}

void XMLChatWindowData::Serialize(FArchive& ar) {
    guard(XMLChatWindowData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_LineGap;
    unguard;
}

INT XMLChatWindowData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLChatWindowData::Create);
    KtChatListBox* box = ConstructObjectWith<KtChatListBox>(200, 9, 15);
    if (!box) return Fail(u"XMLChatWindowData(%s):creation failed!!");
    // Without this test the marker itself would be set as a gap of -9999; skipping the call keeps
    // the gap the box was built with.
    if (m_LineGap != -9999) box->SetLineGap(m_LineGap);
    SetWnd(box);
    if (!XMLUIData::Create(nameMap, parentWnd))
        return Fail(u"XMLChatWindowData(%s):failed to create default property!!");
    return 1;
    unguard;
}

// The checks are joined by &&, so the first one that fails ends the test and the later ones do not
// run.
UBOOL XMLListBoxData::CheckBounds(FString& reason) {
    // A box without showRow keeps -1 (the box's own count).
    return XMLUIData::CheckBounds(reason) && Within(u"maxRow", m_MaxRow, 0, KtListBox::MaxRowLimit, reason) &&
           Within(u"showRow", m_ShowRow, -1, KtListBox::MaxShownRows, reason);
}

UBOOL XMLTextListBoxData::CheckBounds(FString& reason) {
    // showRow starts at 0 here, not at -1, because Process refuses a text list box without it.
    return XMLUIData::CheckBounds(reason) && Within(u"maxRow", m_MaxRow, 0, KtListBox::MaxRowLimit, reason) &&
           Within(u"showRow", m_ShowRow, 0, KtListBox::MaxShownRows, reason) &&
           Within(u"lineGap", m_LineGap, -MaxExtent, MaxExtent, reason);
}
