/*
 * Fills, copies, measures and searches the draw items of one tooltip. Filling from a script
 * tooltip or adding an item ends in CalculateSize, which derives the full and short sizes from the
 * items, the minimum width and the line count; copying takes the sizes over as they are. The
 * record owns its items, so they are deleted in Clear, which the destructor and both replacing
 * methods call.
 */
#include "TooltipInfo.h"

#include "KWndUtil.h"
#include "KtParam.h"
#include "ScriptStructs.h"

TooltipInfo::TooltipInfo() = default;

TooltipInfo::~TooltipInfo() { Clear(); }

void TooltipInfo::Clear() {
    m_bValid = 0;
    m_rcFull = KtRect();
    m_rcShort = KtRect();
    m_nMinimumWidth = 0;
    m_nLineCount = 1;
    m_nLanguageVer = 0;
    KWndUtil::DeleteDrawItems(m_Items);
}

void TooltipInfo::CopyFrom(const TooltipInfo& other) {
    // Clear would delete the source's own items before they could be copied.
    if (&other == this) return;
    Clear();
    m_bValid = other.m_bValid;
    m_rcFull = other.m_rcFull;
    m_rcShort = other.m_rcShort;
    m_nMinimumWidth = other.m_nMinimumWidth;
    m_nLineCount = other.m_nLineCount;
    m_nLanguageVer = other.m_nLanguageVer;
    for (const KtDrawItem* item : other.m_Items) m_Items.AddItem(new KtDrawItem(*item));
}

void TooltipInfo::AddDrawItem(KtDrawItem* item) {
    m_Items.AddItem(item);
    m_bValid = 1;
    CalculateSize();
}

void TooltipInfo::SetTooltipInfo(const FCustomTooltip& tooltip) {
    guard(TooltipInfo::SetTooltipInfo);
    Clear();
    m_bValid = 1;
    for (INT i = 0; i < tooltip.DrawList.Num(); ++i) {
        KtDrawItem* item = new KtDrawItem;
        KWndUtil::DrawInfoToKtDrawItem(tooltip.DrawList(i), item);
        m_Items.AddItem(item);
    }
    // Clear left 0 and 1 here, so a Value2 of 0 or -3 keeps one line. Both must be set before
    // CalculateSize reads them.
    if (tooltip.Value1 > 0) m_nMinimumWidth = tooltip.Value1;
    if (tooltip.Value2 > 0) m_nLineCount = tooltip.Value2;
    CalculateSize();
    unguard;
}

void TooltipInfo::CalculateSize() {
    KWndUtil::CalculateDrawItemListRect(m_Items, &m_rcFull, &m_rcShort, m_nMinimumWidth, m_nLineCount);
}

void TooltipInfo::GetCustomTooltipInfo(FCustomTooltip& out) const {
    for (INT i = 0; i < m_Items.Num(); ++i) {
        FDrawItemInfo info;
        KWndUtil::KtDrawItemToDrawInfo(m_Items(i), info);
        out.DrawList.AddItem(info);
    }
}

KtDrawItem* TooltipInfo::GetDrawItem(const FString& type) const {
    for (INT i = 0; i < m_Items.Num(); ++i) {
        KtDrawItem* item = m_Items(i);
        FString value;
        if (item && KtParam(item->m_strParam).GetValue(u"Type", value) && value.Equals(type)) return item;
    }
    return nullptr;
}
