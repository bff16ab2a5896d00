// The inventory weight bar: how loaded the player is, as a bar whose texture changes with the
// load percentage, a further segment for weight about to be added, the percentage in digit
// textures, and a tooltip with the current and the maximum load.
#pragma once

#include "KtWnd.h"

class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtInvenWeightWnd : public KtWnd {
    DECLARE_CLASS(KtInvenWeightWnd, KtWnd, 0, KWindow)
public:
    enum : INT { BarCount = 5, BarHeight = 12 };

    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key: the player's load is read again
    // every frame; 0 without a player (nothing is drawn).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnPostPaint(KtGDevice* device) override;

    void AddWeight(INT amount) { m_nPending += amount, NotePaintChange(); }
    void ReduceWeight(INT amount) { m_nPending -= amount, NotePaintChange(); }
    void ZeroWeight() { m_nPending = 0, NotePaintChange(); }
    INT GetPendingWeight() const { return m_nPending; }

    // The bar (0 to 4) that a load percentage shows.
    static INT BarFor(FLOAT percent);
    // The percentage text of a load: two decimals and a percent sign; "0.00%" without a maximum.
    static FString PercentText(INT current, INT maximum);

private:
    UTexture* m_pBars[BarCount] = {};
    UTexture* m_pPendingTexture = nullptr;
    INT m_nPending = 0;
};
