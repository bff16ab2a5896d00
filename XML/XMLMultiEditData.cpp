/*
 * Carries two row counts from a definition node through the archive and the bounds check into a
 * new multi-line edit. A count the definition leaves out is held as -9999 until Create replaces
 * it.
 */
#include "XMLMultiEditData.h"
#include "XMLNode.h"

#include "KtMultiEdit.h"

INT XMLMultiEditData::Process(XMLNode* node, FString parentName) {
    guard(XMLMultiEditData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLMultiEditData(%s):default property processing failed!!");
    m_MaxRow = node->GetAttributeInt(u"maxRow");
    m_ShowRow = node->GetAttributeInt(u"showRow");
    return 1;
    unguard;
}

void XMLMultiEditData::Serialize(FArchive& ar) {
    guard(XMLMultiEditData::Serialize);
    XMLUIData::Serialize(ar);
    // The order is the archive's layout: the common settings, then maxRow, then showRow.
    ar << m_MaxRow << m_ShowRow;
    unguard;
}

INT XMLMultiEditData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLMultiEditData::Create);
    // One count left out makes both 1.
    const UBOOL both = m_MaxRow != -9999 && m_ShowRow != -9999;
    // With maxRow 5 and no showRow, the control gets 1 and 1, not 5 and 1.
    KtMultiEdit* edit = ConstructObjectWith<KtMultiEdit>(both ? m_MaxRow : 1, both ? m_ShowRow : 1, 16);
    if (!edit) return Fail(u"XMLMultiEditData(%s):creation failed!!");
    SetWnd(edit);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLMultiEditData(%s):failed to create default property!!");
    return 1;
    unguard;
}

UBOOL XMLMultiEditData::CheckBounds(FString& reason) {
    // The chain stops at the first failed check, so showRow is tested only when the common
    // settings and maxRow have passed.
    return XMLUIData::CheckBounds(reason) && Within(u"maxRow", m_MaxRow, 0, KtMultiEdit::MaxRowLimit, reason) &&
           Within(u"showRow", m_ShowRow, 0, KtMultiEdit::MaxShownRows, reason);
}
