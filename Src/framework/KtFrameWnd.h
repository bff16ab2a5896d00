// The frame window: the window of every "Window" definition. It owns the window's script
// object, raises the life callbacks of the window on it, shows and hides with fades and slides,
// carries drawers, paints its background texture and re-arranges itself when its parent resizes.
#pragma once

#include "KtFrameAnimInfo.h"
#include "KtPointedWindowMemo.h"
#include "KtWnd.h"

class KtDrawerWindowInfo;
class KtRadioButton;
class UTexture;
class UUIScript;

// How a frame window shows and hides.
enum EFrameAnimType : INT {
    FRAMEANIM_NONE = 0,        // plain show; plain hide (with OnHide)
    FRAMEANIM_DRAWER = 1,      // a drawer slides out from behind its owner, and back
    FRAMEANIM_INSTANT = 2,     // shown at once, a slide-out under way completed; hidden plainly
    FRAMEANIM_ALPHA = 3,       // "AlphaTransition": fade in, fade out
    FRAMEANIM_POSITION = 4,    // "PositionTransition": slide in to an edge of the parent, out past one
    FRAMEANIM_COUNT
};

// The frame-window style bit of a drawer.
constexpr DWORD KFWS_DRAWER = 0x1;

class KWINDOW_API KtFrameWnd : public KtWnd {
    DECLARE_CLASS(KtFrameWnd, KtWnd, 0, KWindow)
public:
    KtFrameWnd();
    ~KtFrameWnd() override;

    // A new frame window (made through the object system) with its background texture and
    // script object: backTex names the texture (none when empty), script the script class in
    // the package "Interface" (none when empty). The definition loader makes its windows so.
    static KtFrameWnd* CreateFrameWnd(const FString& backTex, const FString& script);
    // The same for a frame window that is already constructed; it runs once, before the
    // window is registered.
    void InitFrameWnd(const FString& backTex, const FString& script);

    // KtWnd operations.
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnTick() override;
    // The window's own tick work: a fade or move, a slide, or a loaded script (its OnTick).
    INT HasTickWork() const override;
    UUIScript* GetUIScript() override;
    // The first direct child, from the head of the child list, that is a radio button of the
    // group with its check flag set; null for none. Children's children are not searched.
    KtRadioButton* GetSelectedRadioButton(INT groupId);
    void SetDefaultPosition() override;
    FString GetParentWndName() override;
    INT IsShowWindow(INT withAncestors) override;
    void ShowWindow() override;
    void HideWindow() override;
    INT IsPassThrough() override { return (m_dwStyle & KWS_PASSTHROUGH) != 0; }
    void MinimizeWindow() override;
    void SendPacketWhenHiding() override;
    INT OnPaint(KtGDevice* device) override;
    void PositionTransitionFinished() override;
    void AlphaTransitionFinished() override;

    // Frame-window operations, in slot order.
    // The drawer style and a hiding transition hide the window from the mouse (IsShowWindow):
    // each change of them is noted for the search for the window under the mouse.
    virtual void AddFrameWndStyle(DWORD bits) { SetFrameWndStyle(m_dwFrameWndStyle | bits); }
    virtual void RemoveFrameWndStyle(DWORD bits) { SetFrameWndStyle(m_dwFrameWndStyle & ~bits); }
    virtual void SetFrameWndStyle(DWORD style) {
        m_dwFrameWndStyle = style;
        KtPointedWindowMemo::NoteChange();
    }
    virtual void ClearFrameWndStyle() { SetFrameWndStyle(0); }
    virtual DWORD GetFrameWndStyle() { return m_dwFrameWndStyle; }
    virtual void SetDrawerWnd(const FString& ownerName, INT direction, INT offset, INT directionFixed);
    virtual void SetDrawerWnd(KtWnd* owner, INT direction, INT offset, INT directionFixed);
    virtual void UnsetDrawerWnd();
    // The XML load (message 0x50F): the callbacks OnLoad and OnShow, once per window.
    virtual INT OnXMLLoad();

    // Show and hide kinds. A kind outside 0..4 (from a definition file) is refused with a log
    // line and the kind stays as it was.
    INT GetShowAnimType() const { return m_nShowAnimType; }
    INT GetHideAnimType() const { return m_nHideAnimType; }
    void SetShowAnimType(INT kind);
    void SetHideAnimType(INT kind);
    void SetShowAnimType(INT kind, const KtFrameAnimInfo& info);
    void SetHideAnimType(INT kind, const KtFrameAnimInfo& info);
    const KtFrameAnimInfo* GetShowAnimInfo() const { return m_pShowAnimInfo; }
    const KtFrameAnimInfo* GetHideAnimInfo() const { return m_pHideAnimInfo; }
    void SetShowHideTransitionState(INT state) {
        m_nTransitionState = state;
        KtPointedWindowMemo::NoteChange();
    }
    INT GetShowHideTransitionState() const { return m_nTransitionState; }

    // Keeps the window and its stuck group in proportion when the parent changes size.
    void RearrangePosition(FLOAT oldWidth, FLOAT oldHeight, FLOAT newWidth, FLOAT newHeight);

    // Drawers.
    void AddDrawerChildWnd(KtWnd* drawer);
    const TArray<KtWnd*>& GetDrawers() const { return m_Drawers; }
    KtDrawerWindowInfo* GetDrawerInfo() const { return m_pDrawerInfo; }
    // Asked of the drawer: false when the owner is its grandparent or any window above it.
    INT IsValidForParent(KtWnd* owner);
    void SetDrawerClipRect();
    void ShowWindow_Drawer();
    void HideWindow_Drawer();
    void ShowWindow_DrawerInstant();
    void DrawerShowTransitionFinished();
    void DrawerHideTransitionFinished();
    INT IsSlidingOut() const { return m_bSlidingOut; }
    INT IsSlidingIn() const { return m_bSlidingIn; }
    INT IsDrawerClipped() const { return m_bDrawerClip; }
    const KtRect& GetDrawerClipRect() const { return m_rcDrawerClip; }

    // Fades and slides of showing and hiding.
    void ShowWindow_AlphaTransition();
    void HideWindow_AlphaTransition();
    void ShowWindow_PositionTransition();
    void HideWindow_PositionTransition();

    UTexture* GetBackTexture() const { return m_pBackTexture; }
    INT IsXMLLoaded() const { return m_bLoaded; }
    FLOAT GetHorizontalRatio() const { return m_fHorzRatio; }
    FLOAT GetVerticalRatio() const { return m_fVertRatio; }

    // The script class name for a script name under the engine's language setting
    // ("Interface.<script>_<suffix>"); empty for a language without a suffix.
    static FString MakeScriptClassName(const FString& script, INT language);

protected:
    // One step of a sliding drawer by the frame time.
    void StepDrawer();
    // Anchors the drawer on the side's corner of the owner, along: the offset along the
    // side's axis (x for left and right, y for up and down).
    void AnchorBesideOwner(INT direction, INT along);
    // The target and time of a slide of showing (1) or hiding (0); 0 for a direction that
    // moves nothing.
    UBOOL GetSlide(const KtFrameAnimInfo& info, INT showing, INT& tx, INT& ty, FLOAT& moveTime);
    void DeleteScript();
    // The end of a fade or slide of the given animation type: a showing one that used it is
    // done; a hiding one that used it hides the window and is done.
    void FinishTransition(INT animType);
    // A drawer sliding back behind its owner counts as hidden.
    void SetSlidingIn(INT sliding) {
        m_bSlidingIn = sliding;
        KtPointedWindowMemo::NoteChange();
    }

    INT m_bDrawerClip = 0;
    KtRect m_rcDrawerClip;
    UTexture* m_pBackTexture = nullptr;
    UUIScript* m_pScript = nullptr;
    DWORD m_dwFrameWndStyle = 0;
    INT m_nShowAnimType = FRAMEANIM_NONE;
    INT m_nHideAnimType = FRAMEANIM_NONE;
    KtFrameAnimInfo* m_pShowAnimInfo = nullptr;
    KtFrameAnimInfo* m_pHideAnimInfo = nullptr;
    INT m_nTransitionState = 0;
    INT m_bSlidingOut = 0;
    INT m_bSlidingIn = 0;
    FLOAT m_fSlideRemainder = 0.f;
    KtDrawerWindowInfo* m_pDrawerInfo = nullptr;
    TArray<KtWnd*> m_Drawers;
    INT m_bLoaded = 0;
    FLOAT m_fHorzRatio = 0.f;
    FLOAT m_fVertRatio = 0.f;
};
