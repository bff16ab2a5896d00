// The module's console: the engine's console object, created through the class registry as
// "ConsoleWnd". This is its window-service side: the UI timers, the cursor lock, the drag and
// drop state, the window bookkeeping and the window-manager root with the native root window.
#pragma once

#include "KWindowApi.h"
#include "UQxConsoleWnd.h"

class KtObject;
class KtVirtualWndMain;
class KtWnd;
class KtItem;
class UTexture;
class UViewport;

class KWINDOW_API KConsoleWnd : public UQxConsoleWnd {
    DECLARE_CLASS(KConsoleWnd, UQxConsoleWnd, 0, KWindow)
public:
    // One UI timer record.
    struct FUITimer {
        INT ID = 0;
        INT Interval = 0;  // milliseconds, read as unsigned
        INT Killed = 0;
        FLOAT Elapsed = 0.f;
        KtObject* Owner = nullptr;
    };

    KConsoleWnd();
    ~KConsoleWnd() override;

    // The frame tick: the engine's base tick, the frame time, then the UI timers.
    void Tick(FLOAT DeltaTime) override;
    FLOAT GetDeltaTime() const { return m_fDeltaTime; }

    // UI timers.
    INT KSetTimer(INT id, INT intervalMs, KtObject* owner);
    INT KKillTimer(INT id, KtObject* owner);
    // Steps every timer by the frame time and delivers the fired ones (OnTimer on the window's
    // script, then message 0x113 to the window).
    void TickUITimers(FLOAT deltaTime);
    const TArray<FUITimer>& GetUITimers() const { return m_UITimers; }
    void ClearUITimers() { m_UITimers.Empty(); }

    // Forgets a window that is being destroyed.
    void OnDestroyWnd(KtWnd* Window) override;

    // Cursor.
    void SetQxCursor(INT index, UTexture* itemTexture, UTexture* overlay);
    void LockQxCursor();
    void UnlockQxCursor();
    void GetMousePosition(INT& x, INT& y);

    // Drag and drop state: 0 none, 1 an item is dragged, 2 part of a stack.
    INT GetDragDropState(KtItem** item, KtWnd** source);
    void SetDragDropState(INT state, KtItem* item, UTexture* icon, KtWnd* source);
    void SetDropTargetWnd(KtWnd* window);
    KtWnd* GetDropTargetWnd() const { return m_pDropTargetWnd; }
    void SetCurrentDraggingWnd(KtWnd* window);
    KtWnd* GetCurrentDraggingWnd() const { return m_pDraggingWnd; }

    // Windows whose position or size is saved.
    void AddSavePositionWnd(KtWnd* window);
    void AddSaveSizeWnd(KtWnd* window);
    const TArray<KtWnd*>& GetSavePositionWnds() const { return m_SavePositionWnds; }
    const TArray<KtWnd*>& GetSaveSizeWnds() const { return m_SaveSizeWnds; }

    // The engine's first viewport, or null without an engine.
    UViewport* GetFirstViewport() const;
    // True while the first viewport's player controller suspends the hover handling (its flag
    // bit 0x2): the root then skips mouse moves and the tooltip pass.
    UBOOL IsHoverSuspended() const;

    // The crest texture of a clan, from the engine's network interface; null without one.
    UTexture* GetCrestTexture(INT clanId) const;

    // The window-manager root and the native root window.
    KtVirtualWndMain* GetWndMain() const { return m_pWndMain; }
    void SetWndMain(KtVirtualWndMain* root) { m_pWndMain = root; }
    KtWnd* GetRootWnd() const { return m_pRootWnd; }
    void SetRootWnd(KtWnd* window) { m_pRootWnd = window; }

private:
    TArray<FUITimer> m_UITimers;
    FLOAT m_fDeltaTime = 0.f;
    KtVirtualWndMain* m_pWndMain = nullptr;
    KtWnd* m_pRootWnd = nullptr;
    INT m_nDragDropState = 0;
    KtItem* m_pDragItem = nullptr;
    KtWnd* m_pDragSourceWnd = nullptr;
    KtWnd* m_pDropTargetWnd = nullptr;
    KtWnd* m_pDraggingWnd = nullptr;
    TArray<KtWnd*> m_SavePositionWnds;
    TArray<KtWnd*> m_SaveSizeWnds;
};
