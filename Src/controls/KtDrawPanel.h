// A panel of draw items: texts, textures and gaps laid out in lines, the same lists that
// custom tooltips show. Scripts fill it item by item, ask how large the list is, and clear it.
#pragma once

#include "KControl.h"
#include "KtDrawItem.h"

struct FDrawItemInfo;
class KtWndPaintKey;

class KWINDOW_API KtDrawPanel : public KControl {
    DECLARE_CLASS(KtDrawPanel, KControl, 0, KWindow)
public:
    KtDrawPanel();
    ~KtDrawPanel() override;

    INT OnDestroy() override;
    // Deletes every item and empties the list.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key (inserting and clearing mark the
    // panel): the items, and, read outside, the system strings that texts given by number show.
    // 0 while a text item names a live condition (the paint reads the player's items for it).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    UClass* GetScriptHandleClass() override;

    // Appends an item made from the script's item.
    void InsertDrawItem(const FDrawItemInfo& info);
    // The size that the items need (width and height of out), laid out without drawing.
    void PreCheckPanelSize(KtRect* out) const;
    const TArray<KtDrawItem*>& GetDrawItems() const { return m_Items; }

    // Set from the definition; nothing of the panel reads it.
    void SetAutoSize(INT autoSize) { m_bAutoSize = autoSize; }
    INT GetAutoSize() const { return m_bAutoSize; }

private:
    TArray<KtDrawItem*> m_Items;
    INT m_bAutoSize = 0;
};
