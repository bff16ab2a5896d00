// The one window-manager root: the record of every registered window, the z-order of the
// top-level windows, the modal stack, the captured and stuckable lists, the drawing device
// and the mouse cursors. The console hands it every window message and, once a frame, the
// paint pass.
#pragma once

#include "KtAbstractMain.h"
#include "KtPointedWindowMemo.h"
#include "KtRect.h"
#include "KtTopWindowWalk.h"
#include "KtWndDefs.h"
#include "KtWndHandle.h"
#include "KtWndPaintCache.h"
#include "KtWndSpatialIndex.h"
#include "Win32Types.h"

#include <vector>


class KtGDevice;
class KtWnd;
class UCanvas;
class UTexture;

class KWINDOW_API KtVirtualWndMain : public KtAbstractMain {
    DECLARE_CLASS(KtVirtualWndMain, KtAbstractMain, 0, KWindow)
public:
    enum : INT { CursorCount = 9 };

    KtVirtualWndMain();
    ~KtVirtualWndMain() override;

    // Registration and lists.
    KtWndHandle* RegisterKWindow(KtWnd* window, DWORD style, KtWndHandle* parent) override;
    void UnRegisterKWindow(KtWndHandle* handle) override;
    KtWndHandle* FindKWindow(INT x, INT y) override;
    void ClearFocus() override;
    void AddModalWindow(KtWndHandle* handle) override;
    void DeleteModalWindow(KtWndHandle* handle) override;
    void AddCapturedWindow(KtWndHandle* handle) override;
    void DeleteCapturedWindow(KtWndHandle* handle) override;
    void AddStuckableWindow(KtWndHandle* handle) override;
    void DeleteStuckableWindow(KtWndHandle* handle) override;
    INT GetModalWindowCount() override { return m_ModalWnds.Num(); }
    UBOOL IsTopWindowAt(INT x, INT y, KtWndHandle* handle) override;

    void ClearCapturedWindow() { m_CapturedWnds.Empty(); }
    UBOOL IsInterfaceFocused(INT x, INT y) { return FindKWindow(x, y) != nullptr; }

    // Message dispatch.
    INT DispatchWndMsg(UINT msg, WPARAM wParam, LPARAM lParam);
    static UBOOL MessageFilter(UINT msg);
    INT DispatchWndModalMsg(KtWndHandle* modal, UINT msg, WPARAM wParam, LPARAM lParam);
    KtWndHandle* FindPointingWindow(KtWndHandle* handle, INT x, INT y, UBOOL acceptSelf);
    UBOOL IsCursoredWindow(KtWndHandle* handle, INT x, INT y);
    INT SetFocusingWindow(KtWndHandle* top, INT x, INT y, UINT msg, WPARAM wParam, LPARAM lParam);
    INT PassToFocusedWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam);
    INT PassToMouseMoveWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam, INT skip);
    INT PassToCursorWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam);
    INT PassToOneChildWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam);
    INT PassToAllChildWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam);
    LPARAM CoordCompensate(LPARAM position);

    // Paint pass and cursors.
    INT SetGDevice(UCanvas* canvas);
    void ReleaseGDevice();
    void DestroyGDevice();
    KtGDevice* GetGDevice() const { return m_pGDevice; }
    void DrawChildWindow(KtWndHandle* handle);
    // The tooltip after a top-level window's paint: the post-paint message to the nearest window
    // with the tooltip style at or above the window under the mouse. at: the window's place in
    // the pass, whose answer is kept while nothing it depends on changes (-1: searched anew).
    void PostDrawChildWindow(KtWndHandle* handle, INT at = -1);
    void DrawWindowDebugInfo(KtWndHandle* handle);
    void LoadCursors();
    void DestroyCursors();
    void SetQxCursor(INT index, UTexture* itemTexture, UTexture* overlay);
    void SetIconMoveCursor(UTexture* itemTexture, UTexture* overlay);
    static INT GetMousePosition(INT& x, INT& y);

    // What the lists hold, for the console and for tests.
    INT GetWindowCount() const { return (INT)m_nWindowCount; }
    const TArray<KtWndHandle*>& GetAllWindows() const { return m_AllWnds; }
    const TArray<KtWndHandle*>& GetTopWindows() const { return m_TopWnds; }
    const TArray<KtWndHandle*>& GetModalWindows() const { return m_ModalWnds; }
    const TArray<KtWndHandle*>& GetCapturedWindows() const { return m_CapturedWnds; }
    const TArray<KtWndHandle*>& GetStuckableWindows() const { return m_StuckableWnds; }
    INT GetCurrentCursor() const { return m_nCurrentCursor; }
    HCURSOR GetCursorHandle(INT index) const { return (index >= 0 && index < CursorCount) ? m_hCursors[index] : nullptr; }
    HCURSOR GetIconCursor() const { return m_bIconCursor ? m_hIconCursor : nullptr; }
    INT IsPointerOverInterface() const { return m_bPointerOverInterface; }
    INT IsDoubleClickPending() const { return m_bDoubleClick; }
    void GetLastMousePosition(INT& x, INT& y) const {
        x = m_nLastMouseX;
        y = m_nLastMouseY;
    }
    // The most windows that may be registered at once (KWND_MAX_WINDOWS unless a benchmark of
    // larger trees raises it).
    void SetWindowLimit(INT limit) { m_nWindowLimit = limit; }
    // True while the handle is registered with this root.
    UBOOL IsRegistered(const KtWndHandle* handle) const {
        // Handles come from the pool, which never frees them: a given-back one reads as unregistered.
        return handle && handle->Registered && handle->root == this;
    }
    // The index of the top-level windows for the mouse (KtVirtualWndMainMouseMove.cpp): a
    // top-level window's place, size, style or shown state changed (KtWnd::NoteTopWindowChange).
    void UpdateTopWindow(KtWndHandle* handle) { m_PointerIndex.Update(handle); }
    const KtWndSpatialIndex& GetPointerIndex() const { return m_PointerIndex; }
    // The paint pass's replay of unchanged top-level windows (on unless switched off).
    KtWndPaintCache& GetPaintCache() { return m_PaintCache; }

private:
    // A registered scroll window marks its nearest frame-window ancestor (style 0x20000).
    static void MarkScrollWndHolder(KtWnd* window, KtWndHandle* parent);
    INT PaintAll(WPARAM wParam, LPARAM lParam);
    INT MouseMove(UINT msg, WPARAM wParam, LPARAM lParam);
    // MouseMove's visit of the shown top-level windows, top down (KtVirtualWndMainMouseMove.cpp):
    // each gets PassToMouseMoveWindow, and one that answers 0 clears the pointer-over flag.
    void MouseMoveToTops(UINT msg, WPARAM wParam, LPARAM position, INT x, INT y);
    INT ButtonDown(UINT msg, WPARAM wParam, LPARAM position, INT x, INT y);
    INT EndDrag(LPARAM position, UBOOL modal);
    INT KeyToFocused(UINT msg, WPARAM wParam, LPARAM lParam);
    // Offers the message to the focused path of each visible top-level window, top down, until
    // one takes it (keys and the input method's messages).
    INT PassToFocusedTop(UINT msg, WPARAM wParam, LPARAM lParam);
    void ShowCursorIndex(INT index);
    // A walk over the top-level windows as they stand now (bottom up, or top down), safe against
    // handlers that change the list; each window it gives is checked alive before use.
    KtTopWindowWalk WalkTopWindows(KtTopWindowWalk::EOrder order) { return {m_pTopWalks, m_TopWnds, order}; }
    // Before the top-level list changes: the walks under way keep it as it stands.
    void KeepTopWindowsForWalks() { KtTopWindowWalk::KeepList(m_pTopWalks, m_TopWnds); }
    // PassToFocusedWindow's search below a window that is not focused (KtVirtualWndMainDispatch.cpp).
    struct FFocusSearchLevel;
    INT OfferToFocusedChild(KtWnd* w, FFocusSearchLevel* outer, UINT msg, WPARAM wParam, LPARAM lParam);
    void KeepUnvisitedChildren(FFocusSearchLevel* level);
    // PassToFocusedWindow's delivery to the focused window it has reached.
    INT PassToFocusedItself(KtWndHandle* handle, KtWnd* w, UINT msg, WPARAM wParam, LPARAM lParam);
    KtWnd* LiveWindow(KtWndHandle* handle) const {
        // A window deleted while registered empties its handle and marks it invalid, so a
        // registered valid handle holds a live window.
        return (IsRegistered(handle) && handle->valid) ? handle->window : nullptr;
    }
    // FindPointingWindow's steps for a live, switched-in window: a minimised one (its icon, then
    // itself), and one that holds the point or forwards to its children (shown and cursored
    // already asked of it).
    KtWndHandle* PointingInMinimised(KtWndHandle* handle, KtWnd* w, INT x, INT y, UBOOL acceptSelf);
    KtWndHandle* PointingInChildren(KtWndHandle* handle, KtWnd* w, INT x, INT y, UBOOL acceptSelf, UBOOL shown,
                                    UBOOL cursored);
    // The window already found alive for handle while the life generation was since; checked
    // again only when something has died since then.
    KtWnd* StillLive(KtWndHandle* handle, KtWnd* window, QWORD since) const {
        return UObject::GetLifeGeneration() == since ? window : LiveWindow(handle);
    }
    // Paints the children of w, the window of handle just found alive (null: nothing).
    // offerChildren: w is being recorded again after a change, so each of its children is
    // offered to the paint cache on its own (those unchanged replay what they recorded).
    void DrawLiveChildren(KtWndHandle* handle, KtWnd* w, bool offerChildren = false);

    KtGDevice* m_pGDevice = nullptr;
    KtWndPaintCache m_PaintCache;
    DWORD m_nWindowCount = 0;
    INT m_nWindowLimit = KWND_MAX_WINDOWS;
    TArray<KtWndHandle*> m_AllWnds;
    TArray<KtWndHandle*> m_TopWnds;
    KtTopWindowWalk* m_pTopWalks = nullptr;  // the walks over m_TopWnds under way, innermost first
    TArray<KtWndHandle*> m_ModalWnds;
    TArray<KtWndHandle*> m_CapturedWnds;
    TArray<KtWndHandle*> m_StuckableWnds;
    // The children that the focus search had still to visit when a handler ran, kept for all
    // the searches under way (each search takes its entries off at its end).
    std::vector<KtWndRef> m_FocusSearchKept;
    HCURSOR m_hCursors[CursorCount] = {};
    HCURSOR m_hSystemCursor = nullptr;
    INT m_nCurrentCursor = 0;
    HCURSOR m_hIconCursor = nullptr;
    INT m_bIconCursor = 0;
    INT m_bPointerOverInterface = 0;
    INT m_bDoubleClick = 0;
    INT m_nLastMouseX = 0;
    INT m_nLastMouseY = 0;
    KtWndSpatialIndex m_PointerIndex;
    // The window under the mouse found for each top-level window of the paint pass.
    KtPointedWindowMemo m_PointedMemo;
};
