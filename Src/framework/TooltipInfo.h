// A tooltip record: the draw items that a tooltip shows, the size of the whole list and of its
// first lines, and the tooltip manager's language version at the time it was filled. Windows,
// list rows, tree nodes and items each keep one; the window's tooltip painter draws it.
#pragma once

#include "KtDrawItem.h"
#include "KtRect.h"
#include "TArray.h"

struct FCustomTooltip;

class KWINDOW_API TooltipInfo {
public:
    TooltipInfo();
    ~TooltipInfo();
    TooltipInfo(const TooltipInfo&) = delete;
    TooltipInfo& operator=(const TooltipInfo&) = delete;

    // No tooltip, both sizes zero, minimum width 0, line count 1, version 0, every item deleted.
    void Clear();
    INT IsExistTooltipInfo() const { return m_bValid; }
    INT GetLanguageVer() const { return m_nLanguageVer; }
    void SetLanguageVer(INT version) { m_nLanguageVer = version; }

    // Replaces everything with the script's tooltip: its items converted, its minimum width and
    // line count taken only when above 0; then the sizes are computed.
    void SetTooltipInfo(const FCustomTooltip& tooltip);
    void CalculateSize();
    // Replaces everything with a copy of the other record (its items copied one by one).
    void CopyFrom(const TooltipInfo& other);
    // Takes the item into the list (the record owns it), marks the record as holding a tooltip
    // and computes the sizes again.
    void AddDrawItem(KtDrawItem* item);
    // Appends one script item per item to out's list; out's two size values are not written.
    void GetCustomTooltipInfo(FCustomTooltip& out) const;
    // The first item whose parameter text has "Type" with exactly that value; null for none.
    KtDrawItem* GetDrawItem(const FString& type) const;

    const TArray<KtDrawItem*>& GetItems() const { return m_Items; }
    const KtRect& GetFullSize() const { return m_rcFull; }
    const KtRect& GetShortSize() const { return m_rcShort; }
    INT GetMinimumWidth() const { return m_nMinimumWidth; }
    INT GetLineCount() const { return m_nLineCount; }
    // The full size's width, as a window that measured the text itself gives it.
    void SetWidth(FLOAT width) { m_rcFull.width = width; }

private:
    INT m_bValid = 0;
    KtRect m_rcFull;
    KtRect m_rcShort;
    INT m_nMinimumWidth = 0;
    INT m_nLineCount = 1;
    TArray<KtDrawItem*> m_Items;
    INT m_nLanguageVer = 0;
};
