// A grid of small icons in rows: the buffs and debuffs of the player, the pet or the party. It
// lays the icons out left to right and top to bottom and takes their size, counts every
// remaining time down once a second, blinks icons whose time is nearly up, draws the seconds
// over the icon, marks debuffs with a frame and shows the tooltip of the icon under the mouse.
#pragma once

#include "KControl.h"
#include "KtStatusIconTable.h"

struct FStatusIconInfo;
class KtStatusIconItem;

class KtWndPaintKey;

class KWINDOW_API KtStatusIconCtrl : public KControl {
    DECLARE_CLASS(KtStatusIconCtrl, KControl, 0, KWindow)
public:
    enum : INT { TIMER_Countdown = 505, TIMER_Blink = 489, CountdownMs = 1000, BlinkMs = 100, BlinkStep = 25 };

    KtStatusIconCtrl() = default;
    KtStatusIconCtrl(INT noClip, INT noTooltip) : m_bNoClip(noClip), m_bNoTooltip(noTooltip) {}

    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key (the table's changes, the timers'
    // countdown and blink and the mouse's moves mark the control).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnPostPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;

    void AddRow(INT index) { m_Table.AddRow(index); }
    void AddCol(INT row, const FStatusIconInfo& info);
    void AddCol(INT row, INT col, const FStatusIconInfo& info);
    INT GetRowCount() const { return m_Table.GetRowCount(); }
    INT GetColCount(INT row) const { return m_Table.GetColCount(row); }
    // Leaves out as it was for a missing item.
    void GetItem(INT row, INT col, FStatusIconInfo& out) const;
    // Refills an existing item; the layout waits for the next change.
    void SetItem(INT row, INT col, const FStatusIconInfo& info);
    void SetIconSize(INT size);
    // Deletes the icon; a row that the deletion empties goes with it.
    void DelItem(INT row, INT col);
    // Lays the icons out and takes the grid's size when it changed.
    void CalculateSize();

    KtStatusIconTable& GetTable() { return m_Table; }
    KtStatusIconItem* GetHoverItem() const { return m_pHoverItem; }
    INT GetNoClip() const { return m_bNoClip; }
    INT GetNoTooltip() const { return m_bNoTooltip; }

private:
    void AddItem(INT row, INT col, const FStatusIconInfo& info);
    void Blink(KtStatusIconItem& item);
    // The remaining seconds the paint draws over an icon (the last minute), or -1.
    INT DrawnSeconds(const KtStatusIconItem& item) const;

    INT m_bNoClip = 0;
    INT m_bNoTooltip = 0;
    KtStatusIconTable m_Table;
    INT m_nTotalHeight = 0;
    INT m_nTotalWidth = 0;
    KtStatusIconItem* m_pHoverItem = nullptr;
    INT m_nMouseX = -1, m_nMouseY = -1;
    INT m_nCountdownTimer = 0, m_nBlinkTimer = 0;
    UTexture* m_pDebuffTexture = nullptr;
};
