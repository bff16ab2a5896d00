// The window: every control, native window and definition window derives from it. A window
// keeps its screen rectangle, its style bits, its children in z-order (head = top) and a map
// of its children by name; the rest of the system knows it through the KtWndHandle that the
// window-manager root issues at registration.
#pragma once

#include "KtCmdTarget.h"
#include "KtRect.h"
#include "KtWndDefs.h"
#include "KtWndHandle.h"

class KtGDevice;
class KtPositionInfo;
class KtRelativeSize;
class KtTooltip;
class UUIScript;
class UWindowHandle;

// Where a composite window puts a child: its control id, its place relative to the window, its
// size and the style it is registered with.
struct KtChildPlace {
    INT Id = 0;
    INT X = 0, Y = 0, W = 0, H = 0;
    DWORD Style = KWS_VISIBLE;
};

// The two questions of KtWnd::IsStuck that are not a stuck-list entry.
inline KtWndHandle* const KWND_STUCK_ANY = reinterpret_cast<KtWndHandle*>(static_cast<PTRINT>(-1));
inline KtWndHandle* const KWND_STUCK_WINDOW = reinterpret_cast<KtWndHandle*>(static_cast<PTRINT>(-2));

class KWINDOW_API KtWnd : public KtCmdTarget {
    DECLARE_CLASS(KtWnd, KtCmdTarget, 0, KWindow)
public:
    // One node of the child list.
    using ChildNode = KtWndChildNode;

    KtWnd();
    ~KtWnd() override;

    // KtCmdTarget slots with their window meaning.
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT IsEnable() override { return m_bEnabled; }
    INT HitTest(INT x, INT y) override;
    INT IsFocused() override { return m_bFocused; }
    void SetFocus() override;
    void ReleaseFocus() override;
    void SetWindowStyle(DWORD style) override;
    DWORD GetWindowStyle() override { return m_dwStyle; }
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnLoad() override;
    INT OnTick() override;

    // Window slots, in slot order.
    virtual void SetFrameSize(FLOAT width, FLOAT height);
    virtual void SetTooltipType(const FString& type);
    virtual void SetTooltipText(INT id);
    virtual void SetTooltipText(const FString& text);
    virtual FString GetTooltipText();
    virtual void MoveChildWindow(INT dx, INT dy, FLOAT time);
    virtual void SetPosition(INT x, INT y, DWORD width, DWORD height, BYTE remember, INT xCode, INT yCode);
    virtual UUIScript* GetUIScript();
    virtual void SetDefaultPosition();
    virtual void SetDefaultPositionInfo(INT relativePoint, INT anchored, INT offsetX, INT offsetY, INT width,
                                        INT height);
    virtual void SetAnchor(INT point, INT offsetX, INT offsetY);
    virtual void SetAnchor(INT point, INT relativePoint, KtWnd* target, INT offsetX, INT offsetY);
    virtual void SetAnchor(INT point, INT relativePoint, const FString& relativeTo, INT offsetX, INT offsetY,
                           INT oneShot);
    virtual void SetAnchorOffset(INT x, INT y);
    virtual KtPoint GetAnchorOffset();
    virtual void ClearAnchor();
    virtual void SetAlpha(BYTE alpha, FLOAT time, INT reset);
    virtual BYTE GetAlpha() { return m_byAlpha; }
    virtual FString GetParentWndName();
    virtual KtWnd* FindChildWnd(const FString& name, INT recursive);
    virtual INT IsChildHead(KtWndHandle* child);
    virtual INT IsShowWindow(INT withAncestors);
    virtual INT IsInclude(INT x, INT y) { return IsPointInRect(x, y, m_rect); }
    virtual INT IsPointInRect(INT x, INT y, const KtRect& rect);
    virtual INT IsTopWindowAt(INT x, INT y);
    virtual void SetTabOrder(KtWndHandle* next, KtWndHandle* previous);
    virtual void SetTabPreOrderWnd(const FString& name) { m_strPrevTabName = name; }
    virtual void SetTabPostOrderWnd(const FString& name) { m_strNextTabName = name; }
    virtual void SetEnable(INT enable);
    virtual void ReleaseFocusAll();
    virtual void AddWindowStyle(DWORD bits) { SetWindowStyle(m_dwStyle | bits); }
    virtual void RemoveWindowStyle(DWORD bits) { SetWindowStyle(m_dwStyle & ~bits); }
    virtual void SetWindowSize(FLOAT width, FLOAT height);
    virtual void SetWindowSize43(FLOAT width, FLOAT height);
    virtual void SetWindowSizeRel(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset);
    virtual void SetWindowSizeRel43(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset);
    virtual void ShowWindow();
    virtual void HideWindow();
    virtual INT IsPassThrough() { return (m_dwStyle & KWS_PASSTHROUGH) != 0; }
    virtual void MoveWindowAbs(INT x, INT y, FLOAT time);
    virtual void MoveWindow(INT dx, INT dy, FLOAT time);
    virtual void MoveWindowEX(INT dx, INT dy);
    virtual void MoveWindowShake(INT amount, INT back, FLOAT time);
    virtual void MoveWindowClient(INT x, INT y);
    virtual void MaximizeWindow();
    virtual void MinimizeWindow();
    virtual void CenterHorizontal();
    virtual void SetWindowTitle(INT id);
    virtual void SetWindowTitle(const TCHAR* text);
    virtual void SetCapture();
    virtual void ReleaseCapture();
    virtual void Clear() {}
    virtual INT IsForceDispatchMessageToChild();
    virtual void NotifyAlarm();
    virtual void SendPacketWhenHiding() {}
    virtual void AddModalWindow(KtWndHandle* handle);
    virtual void DeleteModalWindow(KtWndHandle* handle);
    virtual INT OnPaint(KtGDevice* device) { return 0; }
    virtual INT OnPostPaint(KtGDevice* device);
    virtual INT OnChar(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual INT OnKeyDown(WPARAM wParam, LPARAM lParam);
    virtual INT OnKeyUp(WPARAM wParam, LPARAM lParam);
    virtual INT OnMouseMove(WPARAM wParam, LPARAM lParam);
    virtual INT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    virtual INT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    virtual INT OnRButtonDown(WPARAM wParam, LPARAM lParam);
    virtual INT OnRButtonUp(WPARAM wParam, LPARAM lParam);
    virtual INT OnEnterState() { return 1; }
    virtual INT OnMove(WPARAM wParam, LPARAM lParam);
    virtual INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam);
    virtual INT OnRButtonDblClick(WPARAM wParam, LPARAM lParam);
    virtual INT OnMouseWheel(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual INT ExpandWindow(INT delta);
    virtual INT OnLanguageChanged() { return 1; }
    virtual INT OnGotFocus() { return 1; }
    virtual INT OnLostFocus() { return 1; }
    // Item drag and drop (KtWndItemDrag.cpp): 0x503 (item, source), 0x504, 0x505 (item, drop
    // point) and 0x506 (item, target window) tell the window's script what happened.
    virtual INT OnDragItem(WPARAM wParam, LPARAM lParam);
    virtual INT OnDragItemEnd(WPARAM wParam, LPARAM lParam);
    virtual INT OnDropItem(WPARAM wParam, LPARAM lParam);
    virtual INT OnDropItemSource(WPARAM wParam, LPARAM lParam);
    virtual void PositionTransitionFinished() {}
    virtual void AlphaTransitionFinished() {}
    // Makes the window's script handle: one object of GetScriptHandleClass in the transient
    // package, rooted and pointed at the window. Every window and control shares this body.
    virtual void CreateScriptHandle();
    // The class of the window's script handle (a subclass of UWindowHandle): the plain window's
    // handle class here; a control with a handle class of its own answers that one.
    virtual UClass* GetScriptHandleClass();

    // The colour of an amount in item and price texts (KWndUtil::GetNumericColor's rule).
    static DWORD GetNumericColor(const TCHAR* text);
    // Tree and registration.
    // Makes a child of class T (through T::Make when the class has one for the arguments, else
    // through one of its constructors), gives it its control id, places and sizes it relative to
    // this window, registers it and sets its handle. Answers the child, or null when it could
    // not be made or registered (a child the root refuses is deleted again).
    template <class T, class... TArgs>
    T* MakeChild(const KtChildPlace& place, TArgs&&... args) {
        T* child = nullptr;
        if constexpr (requires { T::Make(static_cast<TArgs&&>(args)...); })
            child = T::Make(static_cast<TArgs&&>(args)...);
        else
            child = ConstructObjectWith<T>(static_cast<TArgs&&>(args)...);
        return static_cast<T*>(AdoptChild(child, place));
    }
    // MakeChild's steps after the construction: answers the child, or null for a null child and
    // for one that cannot be registered, which is deleted (it has no owner to free it).
    KtWnd* AdoptChild(KtWnd* child, const KtChildPlace& place);
    // Registers child under this window with the style and sets its handle. A child the tree
    // refuses (the root's window table is full, which the root logs) is deleted and child is set
    // to null: the answer is false then, and the caller goes on without it.
    template <class T> bool AttachChild(T*& child, DWORD style) {
        child = static_cast<T*>(AttachChildWnd(child, style));
        return child != nullptr;
    }
    // AttachChild's step: answers the child, or null for a null or refused child (deleted).
    KtWnd* AttachChildWnd(KtWnd* child, DWORD style);
    KtWndHandle* RegisterChildWindow(KtWnd* child, DWORD style);
    void SetHandle(KtWndHandle* handle);
    INT AddChild(KtWndHandle* child);
    void DeleteChild(KtWndHandle* child);
    void UnRegisterChildWindow(KtWndHandle* child);
    void UnRegisterAllChildWindows();
    KtWndHandle* GetHandle() const { return m_pHandle; }
    KtWnd* GetParentWnd() const;
    KtAbstractMain* GetRoot() const { return m_pHandle ? m_pHandle->root : nullptr; }
    KtWnd* GetChildWindowWithClassName(const FString& name, INT recursive);
    KtWndHandle* FindKWindow(INT x, INT y);
    // Head (top of the z-order) and tail of the child list.
    ChildNode* GetChildHead() const { return m_pChildHead; }
    ChildNode* GetChildTail() const { return m_pChildTail; }
    // The child windows from the head of the list to the tail, as a list taken now: a caller
    // that delivers to them checks each is still a live object before use.
    void GetChildren(TArray<KtWnd*>& out) const;
    // Sends the message (0, 0) to every child window, from the head of the child list; each
    // child is checked to be alive before it gets it.
    void SendToChildren(UINT message);
    // The child window registered under the name in the child-name map, or null.
    KtWnd* FindChildByMap(const FString& name) const;

    // Z-order.
    void SetHeadWindow(KtWndHandle* child);
    void ForceSetHeadWindow(KtWndHandle* child);

    // Names, saving, definition flag, script handle.
    FString GetWindowName() const { return m_strWindowName; }
    void SetWindowName(const FString& name) { m_strWindowName = name; }
    void SetSaveWnd(INT savePosition, INT saveSize);
    INT GetSaveWndID() const { return m_nSaveID; }
    INT GetSavePosition() const { return m_bSavePosition; }
    INT GetSaveSize() const { return m_bSaveSize; }
    void SetXMLWnd(INT xml) { m_bXMLWnd = xml; }
    INT IsXMLWnd() const { return m_bXMLWnd; }
    UWindowHandle* GetScriptHandle() const { return m_pScriptHandle; }
    // The tooltip painter, made when the window is created; null before and after.
    KtTooltip* GetTooltip() const { return m_pTooltip; }

    // Visibility, style and flags.
    INT IsMinimizedWindow();
    DWORD GetKWindowStyle() const { return m_dwStyle; }
    void SetKWndFlags(DWORD bits) { m_dwFlags |= bits; }
    void ClearKWndFlags(DWORD bits) { m_dwFlags &= ~bits; }
    DWORD GetKWndFlags() const { return m_dwFlags; }
    // The icon that stands for the window while it is minimised, or null.
    KtWnd* GetIcon() const { return m_pIcon; }
    // Back from the minimised form: the window moves to its icon's place keeping its size, and the
    // icon goes back to (0, 0). Answers the icon, or null when the window has none.
    KtWnd* TakeIconPlace();
    void SetIcon(KtWnd* icon) { m_pIcon = icon; NoteHitChange(); }

    // UI states: the console's "HideAllWindow" takes a window out of painting and hit tests.
    void EnterState() { m_bOutOfState = 0; NoteHitChange(); }
    void ExitState() { m_bOutOfState = 1; NoteHitChange(); }
    INT IsCurrentState() const { return m_bOutOfState == 0; }

    // Frame settings.
    void SetFrameSize(INT size) { m_nFrameSize = size; NotePaintChange(); }
    INT GetFrameSize() const { return m_nFrameSize; }
    void SetFrameDirection(INT direction) { m_nFrameDirection = direction; NotePaintChange(); }
    INT GetFrameDirection() const { return m_nFrameDirection; }
    void SetResizeFrameDirection(INT direction) { m_nResizeFrameDirection = direction; }
    INT GetResizeFrameDirection() const { return m_nResizeFrameDirection; }
    void SetResizeMaxValue(INT value) { m_nExpandMax = value; }
    void GetResizeFrameRect(KtRect& out) const { out = m_rcResizeFrame; }
    // Stores the rectangle and, with a resize frame, places the frame there again.
    void SetResizeFrameRect(const KtRect& rect);
    INT GetExpandAmount() const { return m_nExpandAmount; }
    void SetExpandAmount(INT amount) { m_nExpandAmount = amount; }
    KtWnd* GetResizeFrame() const { return m_pResizeFrame; }
    void SetResizeFrame(KtWnd* frame) { m_pResizeFrame = frame; }
    KtWnd* GetFrameCtrl() const { return m_pFrameCtrl; }
    // A title bar that the window makes itself (a native window's child table).
    void SetFrameCtrl(KtWnd* frame) { m_pFrameCtrl = frame; }

    // Placement.
    void GetWindowRect(KtRect& out) const { out = m_rect; }
    const KtRect& GetRect() const { return m_rect; }
    // The position relative to the parent (the screen position without one), and the size.
    void GetClientRect(KtRect& out) const;
    void GetRelativePosition(KtPoint& out) const;
    // Empties the stuck lists and moves to (base + d), horizontally first.
    void MoveToOffset(INT dx, INT dy, const KtPoint& base);
    // True when no corner of the window lies on the native root window.
    INT IsOutOfRange();
    KtRelativeSize* GetRelativeSize() const { return m_pRelativeSize; }
    KtPositionInfo* GetDefaultPositionInfo() const { return m_pDefaultPosition; }
    INT IsPositionRemembered() const { return m_bRemembered; }
    void GetRememberedPosition(INT& xCode, INT& yCode, INT& xValue, INT& yValue) const {
        xCode = m_nRememberXCode;
        yCode = m_nRememberYCode;
        xValue = m_nRememberX;
        yValue = m_nRememberY;
    }
    INT GetClipOffsetX() const { return m_nClipOffsetX; }
    INT GetClipOffsetY() const { return m_nClipOffsetY; }
    INT GetShakePhase() const { return m_nShakePhase; }
    // A timed move (MoveChildWindow with a time) or a fade under way.
    INT IsMoving() const { return m_fMoveTimeLeft > 0.f; }
    INT IsFading() const { return m_fFadeTimeLeft > 0.f; }

    // Anchors: the point (1-9) of a rectangle; 0 for a code outside 1..9 or a missing output.
    INT GetAnchorPoint(INT code, KtPoint* out) const;
    INT IsAnchored() const { return m_nAnchorPoint != 0; }
    INT GetAnchorPointCode() const { return m_nAnchorPoint; }
    INT GetRelativePointCode() const { return m_nRelativePoint; }
    FString GetAnchorRelativeTo() const { return m_AnchorRelativeTo; }
    INT IsOneShotAnchor() const { return m_bOneShotAnchor; }
    // The anchor target, else the parent, else null.
    KtWnd* GetAnchorTarget() const;
    // Places an anchored window by its anchor.
    INT ApplyAnchor();
    void AddAnchorChildWnd(KtWnd* child);
    void RemoveAnchorChildWnd(KtWnd* child);
    const TArray<KtWnd*>& GetAnchorChildren() const { return m_AnchorChildren; }
    // A window by dotted name, searched from the parent through the XML UI manager.
    KtWnd* FindXMLControl(const FString& name);

    // Focus and Tab order.
    INT SetFocusToFirstTextInput();
    // Called by the constructor of a class whose IsTextInputWnd is 0 for good, before the window
    // is linked: the search for the first text field then passes by it and the children it makes
    // of such classes.
    void SetNeverTextInput() { m_bNeverTextInput = 1; }
    void SetNextFocusUnderConsole(KtWndHandle* lost);
    KtWndHandle* GetNextOrder() const { return m_pNextTab; }
    KtWndHandle* GetPreOrder() const { return m_pPrevTab; }
    // The first ancestor, going up, that the left button drags (style 0x400000).
    KtWnd* GetDragableParentWnd() const;
    INT IsLButtonDown() const { return m_bLButtonDown; }

    // Stuck lists (one per stick direction), emptied when the window moves by placement. A
    // window that never took part in a stick has nothing to empty and reads none of its lists.
    void InitStuckState() {
        if (m_byHeldLinks & HeldStuck) ClearStuckLists();
    }
    void AddStuckableWindow();
    void DeleteStuckableWindow();
    // The stuck list of one side (0-3); a null entry stands for the screen edge.
    const TArray<KtWndHandle*>& GetStuckList(INT side) const { return m_StuckList[side & 3]; }
    INT IsStuckable() const { return (m_dwStyle & KWS_STUCKABLE) != 0; }
    // 0<->3, 1<->2; another direction fails the check.
    static INT GetOppStickDirection(INT direction);
    // Direction -1 asks all four. The handle KWND_STUCK_ANY asks whether the list holds anything,
    // KWND_STUCK_WINDOW whether it holds a window; any other value (null: the screen edge) whether
    // it holds that entry.
    INT IsStuck(INT direction, KtWndHandle* handle) const;
    // Records the stick on both windows (the partner on the opposite side); a window sticks to
    // one partner on one side only.
    void StickWnd(INT direction, KtWndHandle* partner);
    void UnstickWnd(INT direction, KtWndHandle* partner);
    // The connected group of windows stuck to each other, this one first, each once.
    void GetStuckWndList(TArray<KtWnd*>* out);
    // Grows rect to the whole stuck group; the out windows are those that extend it.
    void GetPositioningRect(KtRect* rect, KtWnd** left, KtWnd** right, KtWnd** top, KtWnd** bottom);
    // Corrects a move delta by the sticking rules: snaps to the screen edges and to the other
    // shown stuckable windows within 10 pixels, and lets go when pulled 10 pixels away.
    void StickToWindow(KtPoint& delta);
    // The frame control's title and expand button (a window with style 0x80).
    void CreateExpandBtn(INT collapsedHeight, INT expandedHeight);

    // Called by the root when it frees this window's handle.
    void DetachHandle() { m_pHandle = nullptr; }
    // Tells the root that this top-level window's place, size, style or shown state changed
    // (the root keeps an index of its top-level windows for the mouse); nothing for another.
    void NoteTopWindowChange();

    // Paint pass (KtWndPaintPrefetch.cpp): asks the processor to bring in the fields the paint
    // walk reads first (the object's start, child list, alpha and rectangle, style, state), so
    // that the children of one window arrive together instead of one miss after another.
    void PrefetchPaintFields() const;
    // The same for every live child.
    void PrefetchChildPaintFields() const;
    // Paint change marks (KtWndPaintMarks.cpp): a setter of anything the window's paint reads
    // calls NotePaintChange, which stamps the window and the windows above it with the paint
    // clock; the paint cache replays a window whose stamp is not newer than its recording.
    void NotePaintChange();
    // A paint change of something that the search for the window under the mouse also reads
    // beyond the place, size and style (which NoteTopWindowChange notes): the icon, the switch
    // state, the child list. The paint pass keeps that search's answer until such a change.
    void NoteHitChange();
    QWORD GetPaintStamp() const { return m_nPaintStamp; }
    // The stamp the next change takes; Advance makes later changes newer than every recording.
    static QWORD GetPaintClock();
    static void AdvancePaintClock();
    // 1 once a handle was linked in two windows' child lists at once (the marks follow one).
    static INT HasIrregularLinks();
    // Sets the mark to the value on the window and on every window above it, up the child lists
    // that hold it (and the parent its handle names, when another), until one has it already.
    static void MarkPathUp(KtWnd* window, QWORD KtWnd::*mark, QWORD value);
    // Drops a Tab-order handle of a window that is going away.
    void ForgetTabHandle(KtWndHandle* gone);

    // The tick list (KtWndTickList.cpp). The frame's tick reaches only the windows that have
    // something running, and the windows above them: a window is on the list while its own tick
    // has work (HasTickWork), and the list marks, for each frame, every window on it and every
    // window above it. The tick walk keeps its tree order and passes by what is not marked.
    //
    // Whether this window's own tick has something to do now. A class that overrides OnTick or
    // handles the tick message answers for its own work, or 1 when that cannot be known.
    virtual INT HasTickWork() const;
    // Puts the window on the list or takes it off after what HasTickWork answers may have
    // changed (the starts call it; a window's own tick calls it when it ends).
    void UpdateTickList();
    // Whether this frame's tick must reach the window: it, or a window below it, is on the list
    // (or every window ticks, see TickReachesEveryWindow).
    INT IsTickDue() const;
    // The first half of IsTickDue: the window is marked for this frame.
    INT IsTickMarked() const;
    // Starts the marks of a frame from the list; answers the number of windows on it.
    static INT BeginTickFrame();
    // 1 when the tick must reach every window as a full walk would: without a console (each
    // frame window's tick then reports it) or after a child link the marks cannot follow.
    static INT TickReachesEveryWindow();
    static INT GetTickListNum();

protected:
    // What the paint walk reads of every window, side by side at the start of the window's
    // fields, which fill the cache line after the object's header (64 bytes): on a large
    // interface one frame's walk then reads two cache lines of each window, the header (class
    // and table) and this one, instead of five or six spread over the whole object.
    ChildNode* m_pChildHead = nullptr;
    ChildNode* m_pChildTail = nullptr;

private:
    QWORD m_nPaintStamp = 0;

protected:
    KtRect m_rect;
    DWORD m_dwStyle = 0;
    INT m_bOutOfState = 0;
    INT m_nClipOffsetX = 0, m_nClipOffsetY = 0;
    BYTE m_byAlpha = 255;
    // Which of the window's records of other windows may hold something (HeldStuck: its stuck
    // lists or the record of who lists it; HeldAnchor: its anchor target or anchored windows).
    // Set when an entry is added, cleared once they are all empty: the steps that let go of other
    // windows (placement, destruction) read those lists, far down the object, only when set.
    BYTE m_byHeldLinks = 0;
    enum : BYTE { HeldStuck = 1, HeldAnchor = 2 };
    // 1 for a class that never answers IsTextInputWnd with 1 (KtWndHandle::NoTextInputBelow).
    BYTE m_bNeverTextInput = 0;
    // Read outside the walk, or by it only for a minimised window (the icon) and for the context
    // of a window the paint cache keeps (the handle, for the parent).
    INT m_bEnabled = 1;
    KtWndHandle* m_pHandle = nullptr;
    KtWnd* m_pIcon = nullptr;

private:
    // The tick message to the children that are due, from the head of the child list.
    void TickChildren();
    // Marks this window and the windows above it for the current frame.
    void MarkTickPath();
    void LeaveTickList() {
        if (m_nTickListIndex >= 0) DropFromTickList();
    }
    void DropFromTickList();
    // A child about to be linked under this window: its marks reach this window's path.
    void TickLinkChild(const KtWndHandle* child);
    // A child node that outlives its handle's registration (keep-linked style).
    static void NoteKeptTickLink();
    // The place on the tick list (-1: not on it) and the frame of the last mark.
    INT m_nTickListIndex = -1;
    QWORD m_nTickMark = 0;

protected:
    TMap<FString, KtWnd*> m_mapChildren;
    INT m_nFrameSize = 0;
    INT m_nFrameDirection = 0;
    INT m_nResizeFrameDirection = 0;
    KtRect m_rcResizeFrame;
    INT m_nExpandAmount = 0;
    INT m_nExpandMax = 0;
    INT m_bFocused = 0;
    INT m_nShakePhase = 0;
    INT m_nRememberXCode = 0, m_nRememberYCode = 0;
    INT m_nRememberX = 0, m_nRememberY = 0;
    BYTE m_bRemembered = 0;
    KtPositionInfo* m_pDefaultPosition = nullptr;
    INT m_bLButtonDown = 0;
    DWORD m_dwFlags = 0;
    KtWnd* m_pFrameCtrl = nullptr;
    KtWnd* m_pResizeFrame = nullptr;
    INT m_nFrameCtrlID = 0;
    KtPoint m_ptLastDrag;
    KtTooltip* m_pTooltip = nullptr;
    KtWndHandle* m_pNextTab = nullptr;
    KtWndHandle* m_pPrevTab = nullptr;
    FString m_strPrevTabName;
    FString m_strNextTabName;
    INT m_nSaveID = 0;
    INT m_bSavePosition = 0;
    INT m_bSaveSize = 0;
    TArray<KtWndHandle*> m_StuckList[4];
    INT m_nAnchorPoint = 0, m_nRelativePoint = 0;
    FString m_AnchorRelativeTo;
    KtWnd* m_pAnchorTarget = nullptr;
    KtPoint m_ptAnchorOffset;
    INT m_bOneShotAnchor = 0;
    KtRelativeSize* m_pRelativeSize = nullptr;
    FString m_strTooltipType;
    INT m_nTooltipTextID = -1;
    FString m_strTooltipText;
    FString m_strWindowName;
    INT m_bXMLWnd = 0;
    UWindowHandle* m_pScriptHandle = nullptr;
    TArray<KtWnd*> m_AnchorChildren;
    FLOAT m_fFadeSpeed = 0.f, m_fFadeTimeLeft = 0.f;
    BYTE m_byFadeTarget = 0;
    FLOAT m_fMoveSpeedX = 0.f, m_fMoveSpeedY = 0.f, m_fMoveTimeLeft = 0.f;
    FLOAT m_fMoveRemainX = 0.f, m_fMoveRemainY = 0.f;
    INT m_nMoveTargetX = 0, m_nMoveTargetY = 0;

private:
    // OnCreate's children that the style asks for: the frame control (0x80), the resize grip
    // (0x8000000) and the icon (0x2000).
    void CreateStyleChildren();
    // The window leaves every stuck list it is in, its partners' included, and empties its own.
    void LeaveStuckPartners() {
        if (m_byHeldLinks & HeldStuck) LeaveStuckPartnersNow();
    }
    void LeaveStuckPartnersNow();
    // InitStuckState's work for a window that took part in a stick.
    void ClearStuckLists();
    // Drops HeldStuck once the stuck lists and the record of who lists this window are empty.
    void NoteStuckListsEmptied();
    // Adds or removes one entry of a stuck list, keeping the partner's record of who lists it.
    void AddStuckEntry(INT direction, KtWndHandle* entry);
    void RemoveStuckEntry(INT direction, KtWndHandle* entry);
    // The windows whose stuck lists hold this window's handle, once per entry.
    TArray<KtWnd*> m_StuckListedBy;
    // Clips the rectangle to the parent's (style 0x100000), or hides a window wholly outside it.
    void ClipToParent();
    // SetWindowSize and SetWindowSize43 (fourThree 1).
    void ResizeWindow(FLOAT width, FLOAT height, INT fourThree);
    // Creates, updates or (both rates negative: answers 0) drops the relative size.
    INT SetRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset);
    // Drops the anchor relations with other windows when this one goes.
    void ReleaseAnchorLinks() {
        if (m_byHeldLinks & HeldAnchor) ReleaseAnchorLinksNow();
    }
    void ReleaseAnchorLinksNow();
    // Above 0 while this window places itself and its children: an anchor that leads back
    // here does not place it again inside its own move.
    INT m_nPlacing = 0;
    // The window of a Tab target name, looked up from this window's parent.
    KtWnd* FindTabTarget(const FString& name);
    ChildNode* FindNode(KtWndHandle* child) const;
    static void FreeNode(ChildNode* node);
    void Unlink(ChildNode* node);
    void LinkAtHead(ChildNode* node);
    void LinkAtTail(ChildNode* node);
    void LinkBefore(ChildNode* node, ChildNode* before);
    void LinkAfter(ChildNode* node, ChildNode* after);
    // A new ordinary child goes before the first child of the back style (KWS_ALWAYSONBACK).
    // m_nBackChildren is never below the number of such children while m_nBackCountGeneration
    // is the process's count of windows that took that style, so a list that has none is not
    // walked for one; a window taking the style makes every list count again at its next add.
    void CountBackChild(const ChildNode* node, INT delta);
    bool MayHaveBackChild();
    INT m_nBackChildren = 0;
    QWORD m_nBackCountGeneration = 0;
};
