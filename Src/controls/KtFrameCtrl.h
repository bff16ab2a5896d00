// The title bar of a framed window (style 0x80): draws the bar and the window's title, holds the
// minimise and close buttons and, on request, an expand button, and drags the whole window.
// Each mouse move moves the window at once; the console's next tick lets the grab point catch
// up with the mouse (ProcessDragMove), so that a move corrected by sticking is made good.
#pragma once

#include "KControl.h"
#include "KtPoint.h"

class KtButton;
class KtGDevice;
class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtFrameCtrl : public KControl {
    DECLARE_CLASS(KtFrameCtrl, KControl, 0, KWindow)
public:
    // Control ids of the frame's buttons.
    enum : INT { MinimizeBtnID = 0xF0F0, CloseBtnID = 0xF0F1, ExpandBtnID = 0xF0F2 };
    // The notification values of the expand button: now expanded, now collapsed.
    enum : INT { ExpandedEvent = 0xFFFF, CollapsedEvent = 0xFFFE };

    // Kind 1, along the top, normal size.
    KtFrameCtrl();
    // Kind 0 creates no buttons and draws nothing; vertical 1 is a strip down the left side;
    // frame size 1 a small (12-pixel) bar, 0 a normal (20-pixel) one.
    static KtFrameCtrl* Make(INT kind, INT vertical, INT frameSize);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key (a new title marks the bar); a title
    // by id is the game's string, read each time; 0 while the paint would place the title.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;

    // The window size with integer arguments.
    virtual void SetControlSize(INT width, INT height);
    virtual INT OnCloseBtnClick();
    virtual INT OnMinimizeBtnClick();
    virtual INT OnExpandBtnClick();

    // A non-null text becomes the title (measured again at the next paint); the id is dropped.
    void InsertTitle(const TCHAR* text);
    // The title becomes that system string, looked up at every paint.
    void InsertTitle(INT id);
    // Stores the owner heights; the first call makes the expand button.
    void CreateExpandBtn(INT collapsedHeight, INT expandedHeight);
    // At the engine tick after a drag move: the owner moves so that the grab point is under the
    // mouse again.
    void ProcessDragMove();
    // The owner's SendPacketWhenHiding and HideWindow, then the frame lets go of the focus.
    void CloseOwner();

    const FString& GetTitle() const { return m_strTitle; }
    INT GetTitleID() const { return m_nTitleID; }
    KtPoint GetTitlePosition() const { return m_ptTitle; }
    // The title drawn: the text, else the system string of the id.
    FString GetDrawnTitle() const;
    KtButton* GetCloseButton() const { return m_pCloseBtn; }
    KtButton* GetMinimizeButton() const { return m_pMinimizeBtn; }
    KtButton* GetExpandButton() const { return m_pExpandBtn; }
    INT IsExpanded() const { return m_bExpanded; }
    INT IsDragPending() const { return m_bDragPending; }
    KtPoint GetGrabOffset() const { return m_ptGrab; }
    INT GetKind() const { return m_nKind; }
    INT IsVertical() const { return m_bVertical; }
    INT GetBarSize() const { return m_nBarSize; }

protected:
    // The window that the frame belongs to (its parent), or null.
    KtWnd* GetOwner() const { return GetParentWnd(); }
    // The press handling shared with the resize grip.
    INT PressFrame(WPARAM wParam, LPARAM lParam);
    INT ReleaseFrame(WPARAM wParam, LPARAM lParam);

    FString m_strTitle;
    INT m_nTitleID = -1;
    UTexture* m_pBarTex[3] = {};
    KtButton* m_pCloseBtn = nullptr;
    KtButton* m_pMinimizeBtn = nullptr;
    UTexture* m_pSmallBarH[3] = {};
    UTexture* m_pSmallBarV[3] = {};
    KtPoint m_ptLastMouse;
    KtPoint m_ptTitle;
    INT m_bVertical = 0;
    INT m_nBarSize = 0;
    KtButton* m_pExpandBtn = nullptr;
    INT m_nCollapsedHeight = 0;
    INT m_nExpandedHeight = 0;
    INT m_bExpanded = 0;
    KtPoint m_ptGrab;
    INT m_nKind = 1;
    INT m_bDragPending = 0;
};
