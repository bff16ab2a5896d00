// The multisell shop's list of the items that a trade consumes: per entry its icon box, icon,
// name control and the needed count under the name. The list has room for 50 entries.
#pragma once

#include "KtVIPShopListWnd.h"

class KtWndPaintKey;
class UTexture;

// One needed item, as a script's parameter text describes it.
struct KWINDOW_API MultiSellNeededItemRecord {
    enum : INT { NameSize = 256, TextSize = 128 };
    INT ID = 0;
    TCHAR Name[NameSize] = {};
    INT Count = 0;
    UTexture* Icon = nullptr;
    TCHAR Text[TextSize] = {};
    INT Enchant = 0;
    INT CrystalType = 0;
    INT ItemType = 0;
};

class KWINDOW_API KtVIPShopNeededItemWnd : public KtVIPShopListWnd {
    DECLARE_CLASS(KtVIPShopNeededItemWnd, KtVIPShopListWnd, 0, KWindow)
public:
    enum : INT { NameWidth = 170 };

    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key (adding and clearing entries mark the
    // window). The scroll height the paint sets follows from the entries: the paint of the
    // recording set it already.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;

    // Loads the icon (black fallback) into the record and appends it; 0 when the list is full.
    INT AddData(MultiSellNeededItemRecord& record, const FString& iconName);
    // Appends a copy of the record with its name control; 0 (nothing added) once 50 are held.
    INT AppendEntry(const MultiSellNeededItemRecord& record);
    // A record from a parameter text (keys "Name", "ID", "Num", "Icon", "Enchant",
    // "CrystalType", "ItemType"); a missing number is 0, the icon name lands in iconName.
    static MultiSellNeededItemRecord ParseRecord(const FString& param, FString& iconName);

    INT GetEntryCount() const { return m_Entries.Num(); }
    const MultiSellNeededItemRecord* GetEntry(INT i) const {
        return i >= 0 && i < m_Entries.Num() ? m_Entries(i) : nullptr;
    }

private:
    TArray<MultiSellNeededItemRecord*> m_Entries;
};
