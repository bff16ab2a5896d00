// The multisell shop's item information: one product in detail (icon, name control, the lines of
// its kind with their labels, its weight and description) or several products as a list of rows.
// Item slots 0 to 49 exist from creation; a script fills them by index.
#pragma once

#include "KtVIPShopListWnd.h"

class KtItem;
class KtWndPaintKey;
struct FItemInfo;

class KWINDOW_API KtVIPShopItemInfoWnd : public KtVIPShopListWnd {
    DECLARE_CLASS(KtVIPShopItemInfoWnd, KtVIPShopListWnd, 0, KWindow)
public:
    enum : INT { NameWidth = 180 };

    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key (setting and clearing slots mark the
    // window). The scroll height the paint sets follows from what the key holds: the paint of
    // the recording set it already.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;

    // Shows the script's record in slot index (0 to 49; any other index changes nothing).
    void SetItemInfo(INT index, const FItemInfo& info);
    void SetItemInfo(INT index, KtItem* source);
    // Draws item at (x, y) in detail and answers the y below the last line (y for no item).
    INT DrawItemDetail(KtGDevice* device, KtItem* item, INT x, INT y);
    class FDetailOut;

    // The number of slots set since the last Clear (never above 50).
    INT GetCount() const { return m_nCount; }
    KtItem* GetSlot(INT index) const { return index >= 0 && index < MaxRows ? m_pItems[index] : nullptr; }

protected:
    UBOOL HidesNamesOutside() const override { return 1; }

private:
    // The detail of item at (x, y), its pictures and texts given to out; answers the y below it.
    INT LayItemDetail(FDetailOut& out, const KtItem* item, INT x, INT y) const;

    KtItem* m_pItems[MaxRows] = {};
    // Which slots were set since the last Clear: setting one again does not count twice.
    UBOOL m_bSet[MaxRows] = {};
    INT m_nCount = 0;
};
