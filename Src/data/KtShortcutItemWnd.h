// The button that shows one quick slot: its icon, the toggle and automatic-use glow, the recipe
// mark and the cool-time overlay. A click uses the slot; dragging it away over no window removes
// it, onto another quick-slot button moves or swaps it; an inventory item, a skill, an action, a
// macro or a recipe dropped on it asks the server to register it there. The scripts bind the
// button to a slot index.
#pragma once

#include "KtButton.h"

class KtShortCutItem;
class KtWndPaintKey;
struct FDelayInfo;

class KWINDOW_API KtShortcutItemWnd : public KtButton {
    DECLARE_CLASS(KtShortcutItemWnd, KtButton, 0, KWindow)
public:
    // A release this far beside the button, on each axis outside it, still counts as on it.
    enum : INT { DragKeepMargin = 30 };

    KtShortcutItemWnd();

    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key; 0 while a cool time or a macro's
    // text is drawn.
    UBOOL AddPaintKey(KtWndPaintKey& key);
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnDropItem(WPARAM wParam, LPARAM lParam) override;
    INT OnClickButton() override;
    INT OnDragButton(INT x, INT y) override;

    // Binds the button to a slot; false (and the delay kept) when the slot does not exist.
    UBOOL SetItem(INT slot);
    void Clear() override;
    INT GetShortcutID() const { return m_nSlot; }
    KtShortCutItem* GetShortcutItem() const { return m_pItem; }
    // The player removes the slot (a locked quick-slot window keeps it).
    UBOOL DeleteItem();
    UBOOL SetAlwaysShowOutline(INT on) {
        m_bAlwaysShowOutline = on;
        NotePaintChange();
        return 1;
    }
    INT IsAlwaysShowOutline() const { return m_bAlwaysShowOutline; }

private:
    // Sends one registration of the quick slot: kind, slot, id, and the last value.
    static void Register(INT kind, INT slot, INT id, INT last);
    static void RequestAutoUse(INT classID, INT on);

    INT m_nSlot = -1;
    KtShortCutItem* m_pItem = nullptr;
    FDelayInfo* m_pDelay = nullptr;
    UTexture* m_pIconFront = nullptr;
    UTexture* m_pIconToggle = nullptr;
    UTexture* m_pIconRecipe = nullptr;
    INT m_bAlwaysShowOutline = 0;
};
