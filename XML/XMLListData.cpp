/*
 * Reads, stores and builds a list control with its columns. Process takes the list settings and
 * one Column for each ListColumn child, Serialize moves them through an archive with a column
 * count in front, and Create makes the control and inserts the columns in their stored order.
 */
#include "XMLListData.h"
#include "XMLNode.h"
#include "XMLUIManager.h"

#include "KtLVColumn.h"
#include "KtListCtrl.h"

INT XMLListData::Process(XMLNode* node, FString parentName) {
    guard(XMLListData::Process);
    if (!XMLUIData::Process(node, std::move(parentName))) return Fail(u"XMLListData(%s):default property processing failed!!");
    m_MaxRow = node->GetAttributeInt(u"maxRow");
    // Some settings get a default when missing: 100 rows here, the scroll bar on and a header
    // height of 19 below.
    if (m_MaxRow == -9999) m_MaxRow = 100;
    m_ShowRow = node->GetAttributeInt(u"showRow");
    m_UseScroll = node->GetAttributeBool(u"useScroll");
    if (m_UseScroll == -1) m_UseScroll = 1;
    m_ContentsHeight = node->GetAttributeInt(u"contentsHeight");
    m_HeaderHeight = node->GetAttributeInt(u"headerHeight");
    if (m_HeaderHeight == -9999) m_HeaderHeight = 19;
    TArray<XMLNode*> children;
    if (!node->GetChildNodeList(u"ListColumn", &children)) return Fail(u"XMLListCtrlData(%s):failed to get child node list");
    for (XMLNode* child : children) {
        Column column;
        column.String = child->GetAttributeInt(u"string");
        column.Width = child->GetAttributeInt(u"width");
        column.Number = child->GetAttributeBool(u"bNumber");
        column.Ascend = child->GetAttributeBool(u"bAscend");
        column.ClickEnable = child->GetAttributeBool(u"bClickEnable");
        m_columnData.AddItem(column);
    }
    return 1;
    unguard;
}

void XMLListData::Serialize(FArchive& ar) {
    guard(XMLListData::Serialize);
    XMLUIData::Serialize(ar);
    ar << m_MaxRow << m_ShowRow << m_UseScroll << m_ContentsHeight << m_HeaderHeight;
    // On saving this is the real count; on loading the archive replaces it, and it then says how
    // many columns follow.
    INT count = m_columnData.Num();
    ar << count;
    if (ar.IsSaving()) {
        // The fields go out in a different order from the one Process reads them in. The loading
        // loop below must use exactly this order.
        for (Column& c : m_columnData) ar << c.String << c.Width << c.Ascend << c.ClickEnable << c.Number;
        return;
    }
    // Loading appends, so the record must have no columns yet, or old and loaded ones would be
    // mixed.
    check(m_columnData.Num() == 0);
    // Five fields of four bytes make 20 bytes a column, so a count of 3 stands for 60. The count
    // is checked before the loop uses it, and zero or a negative number leaves the list without
    // columns.
    if (count <= 0 || ar.IsError() || !ar.CheckCount(count, 5 * 4, u"list columns")) return;
    for (INT i = 0; i < count && !ar.IsError(); ++i) {
        Column c;
        ar << c.String << c.Width << c.Ascend << c.ClickEnable << c.Number;
        // The error state is tested again after the read, so a column that was cut short is not
        // added.
        if (!ar.IsError()) m_columnData.AddItem(c);
    }
    unguard;
}

INT XMLListData::Create(XMLWindowMap* nameMap, KtWnd* parentWnd) {
    guard(XMLListData::Create);
    // The record says whether to use the scroll bar, the control whether to leave it out, so the
    // value is inverted: useScroll 0 gives 1, and anything else gives 0.
    const INT noScroll = m_UseScroll == 0 ? 1 : 0;
    KtListCtrl* list = ConstructObjectWith<KtListCtrl>(m_MaxRow, m_ShowRow, 0, 0, noScroll, m_ContentsHeight);
    if (!list) return Fail(u"XMLListData(%s):creation failed!!");
    SetWnd(list);
    if (!XMLUIData::Create(nameMap, parentWnd)) return Fail(u"XMLListData(%s):failed to create default property!!");
    // Columns are inserted only after the common Create has succeeded. They all get the one header
    // height of the record, while the width and flags are their own.
    for (const Column& c : m_columnData) {
        KtLVColumn column;
        column.m_nWidth = c.Width;
        column.m_nHeight = m_HeaderHeight;
        column.SetSysStringID(c.String);
        column.m_bClickEnable = c.ClickEnable;
        column.m_bNumber = c.Number;
        column.m_bAscend = c.Ascend;
        list->InsertColumn(column);
    }
    return 1;
    unguard;
}

UBOOL XMLListData::CheckBounds(FString& reason) {
    if (!XMLUIData::CheckBounds(reason)) return 0;
    if (!Within(u"maxRow", m_MaxRow, 0, KtListCtrl::MaxRecordLimit, reason) ||
        !Within(u"showRow", m_ShowRow, 0, KtListCtrl::MaxShownRecords, reason) ||
        !Within(u"contentsHeight", m_ContentsHeight, -MaxExtent, MaxExtent, reason) ||
        !Within(u"headerHeight", m_HeaderHeight, -MaxExtent, MaxExtent, reason))
        return 0;
    // Of the column fields only the width is range checked; one bad column rejects the whole
    // record.
    for (const Column& column : m_columnData)
        if (!Within(u"width", column.Width, -MaxExtent, MaxExtent, reason)) return 0;
    return 1;
}
