// KtWnd placement: positioning relative to the parent with remembered screen positions, moves
// (plain, timed, shaking), sizes (absolute, 4:3, relative to the parent), clipping to the
// parent, default positions, minimise and restore, the expandable resize frame, and the stuck
// group that re-arrangement works on.
#include "KtWnd.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtFrameWnd.h"
#include "KtPositionInfo.h"
#include "KtRelativeSize.h"
#include "KtGDevice.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "FQxGameData.h"

namespace {
// How a remembered-position code keeps one axis: the value stored from the coordinate (or the
// size) and the coordinate restored from that value, against the screen size S.
enum ERememberKind { REMEMBER_COORD, REMEMBER_FROM_END, REMEMBER_CENTRED, REMEMBER_FROM_CENTRE };
// A row says how one code is kept on one axis. Storing and restoring both look the row up, so they
// cannot disagree on the kind.
struct FRememberRule {
    INT axis;  // 0 x, 1 y
    INT code;
    ERememberKind kind;
};
// Codes 0 and 1 exist for x only, 3 and 4 for y only, 2 and 5 for both. Code 3 asked for on x
// finds no row and stores nothing.
const FRememberRule GRememberRules[] = {
    {0, 0, REMEMBER_COORD},  {0, 1, REMEMBER_FROM_END}, {0, 2, REMEMBER_CENTRED}, {0, 5, REMEMBER_FROM_CENTRE},
    {1, 3, REMEMBER_COORD},  {1, 4, REMEMBER_FROM_END}, {1, 2, REMEMBER_CENTRED}, {1, 5, REMEMBER_FROM_CENTRE},
};

const FRememberRule* FindRememberRule(INT axis, INT code) {
    for (const FRememberRule& rule : GRememberRules)
        if (rule.axis == axis && rule.code == code) return &rule;
    return nullptr;
}

INT ScreenSize(INT axis) { return axis == 0 ? GJovScreenX : GJovScreenY; }

// The value a code stores for a coordinate (size: the width or height argument).
UBOOL StoreRemembered(INT axis, INT code, INT coord, INT size, INT& out) {
    const FRememberRule* rule = FindRememberRule(axis, code);
    // out is left untouched here, so the caller's earlier value survives a code that has no row.
    if (!rule) return 0;
    const INT s = ScreenSize(axis);
    switch (rule->kind) {
    case REMEMBER_COORD: out = coord; break;
    // Keeps the distance from the far edge: 1000 on a screen of 1024 stores 24, which comes back
    // as 1256 on a screen of 1280.
    case REMEMBER_FROM_END: out = s - coord; break;
    // The size is stored in place of the coordinate, since the centred coordinate is worked out
    // again from it.
    case REMEMBER_CENTRED: out = size; break;
    case REMEMBER_FROM_CENTRE: out = s / 2 - coord; break;
    }
    return 1;
}

// The coordinate restored from a remembered value; 0 for a code that stores nothing.
UBOOL RestoreRemembered(INT axis, INT code, INT value, INT& out) {
    const FRememberRule* rule = FindRememberRule(axis, code);
    if (!rule) return 0;
    const INT s = ScreenSize(axis);
    switch (rule->kind) {
    case REMEMBER_COORD: out = value; break;
    case REMEMBER_FROM_END: out = s - value; break;
    // A stored width of 200 on a screen of 1024 gives 512 - 100 = 412.
    case REMEMBER_CENTRED: out = s / 2 - value / 2; break;
    case REMEMBER_FROM_CENTRE: out = s / 2 - value; break;
    }
    return 1;
}

// The shake steps by phase: the new step; the back step is its opposite.
const INT GShakeSteps[8][2] = {{1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {-1, 0}, {0, 1}, {0, -1}};

// Interface sound 5 (restore) and 6 (minimise) of the console's sound table.
void PlayInterfaceSound(INT index) {
    if (KConsoleServices* console = KConsoleServices::Get()) console->PlayInterfaceSound(index);
}

// Null when there is no console, so callers check the answer before using it.
KtWnd* NativeRootWnd() {
    KConsoleServices* console = KConsoleServices::Get();
    return console ? console->GetRootWnd() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading the rectangle

void KtWnd::GetClientRect(KtRect& out) const {
    // m_rect is in screen coordinates for children too. Only the position is made relative to the
    // parent; the size is copied, and without a parent the position stays as it is.
    out = m_rect;
    if (KtWnd* parent = GetParentWnd()) {
        out.position.x -= parent->m_rect.position.x;
        out.position.y -= parent->m_rect.position.y;
    }
}

void KtWnd::GetRelativePosition(KtPoint& out) const {
    KtRect r;
    GetClientRect(r);
    out = r.position;
}

// Answers 1 when the window does not intersect the root window's rectangle, and 0 when there is no
// root window to compare with.
INT KtWnd::IsOutOfRange() {
    KtWnd* root = NativeRootWnd();
    if (!root) return 0;
    return root->GetRect().Intersects(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height) ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// Positioning

void KtWnd::SetPosition(INT x, INT y, DWORD width, DWORD height, BYTE remember, INT xCode, INT yCode) {
    // x and y are relative to the parent. The children are shifted by the distance that this
    // window really moved, and clipping comes last because it works on the final rectangle.
    guard(KtWnd::SetPosition);
    // What is remembered is the position as asked for, before the parent's position is added and
    // the result is clamped.
    if (remember) {
        m_bRemembered = 1;
        m_nRememberXCode = xCode;
        m_nRememberYCode = yCode;
        StoreRemembered(0, xCode, x, (INT)width, m_nRememberX);
        StoreRemembered(1, yCode, y, (INT)height, m_nRememberY);
    }
    InitStuckState();
    // The old position has to be read before m_rect is written, as the children's shift is the
    // difference between the two.
    const INT oldX = m_rect.position.x, oldY = m_rect.position.y;
    // Positions and sizes (saved ones, definitions) stay within the coordinate range.
    SQWORD absX = x, absY = y;
    if (KtWnd* parent = GetParentWnd()) {
        absX += parent->m_rect.position.x;
        absY += parent->m_rect.position.y;
    }
    x = appClampCoord(absX);
    y = appClampCoord(absY);
    m_rect.position.x = x;
    m_rect.position.y = y;
    // A zero width or height keeps the current one, which lets a caller move the window without
    // knowing its size.
    if (width) m_rect.width = (FLOAT)Min<DWORD>(width, COORD_LIMIT);
    if (height) m_rect.height = (FLOAT)Min<DWORD>(height, COORD_LIMIT);
    NoteTopWindowChange();
    NotePaintChange();
    // Taken from the clamped coordinates, so children keep their distance from a window that was
    // stopped at the coordinate limit.
    const INT dx = x - oldX, dy = y - oldY;
    // A window without children (a page's link or field, placed before it is registered) has
    // nothing to move along.
    if (m_pChildHead) {
        TArray<KtWnd*> children;
        GetChildren(children);
        for (KtWnd* c : children)
            if (UObject::IsValidObject(c)) c->MoveWindowEX(dx, dy);
    }
    if (m_dwStyle & KWS_CLIPTOPARENT) ClipToParent();
    unguard;
}

// Cuts m_rect down to the part inside the parent and notes how many pixels were lost at the left
// and top. The cut size replaces the full one; the full size is not kept here.
void KtWnd::ClipToParent() {
    KtWnd* parent = GetParentWnd();
    if (!parent) return;
    const INT x = m_rect.position.x, y = m_rect.position.y;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    const KtRect& p = parent->m_rect;
    const INT px = p.position.x, py = p.position.y, pw = appTrunc(p.width), ph = appTrunc(p.height);
    // The comparisons are strict: a window that merely touches the parent's edge is not hidden
    // here but goes on to be cut.
    if (x > px + pw || x + w < px || y > py + ph || y + h < py) {
        HideWindow();
        return;
    }
    KtRect clipped = m_rect;
    NotePaintChange();
    // Window at 90 with width 50, parent at 100 with width 30: the offset is 10, the left cut
    // leaves 40 at x 100, and the right cut (140 - 130) leaves 30.
    if (x < px) {
        m_nClipOffsetX = px - x;
        clipped.width -= (FLOAT)m_nClipOffsetX;
        clipped.position.x = px;
    } else {
        m_nClipOffsetX = 0;
    }
    // x and w are still the values from before the left cut, so the right overhang is measured on
    // the uncut window.
    if (x + w > px + pw) clipped.width -= (FLOAT)(x + w - (px + pw));
    if (y < py) {
        m_nClipOffsetY = py - y;
        clipped.height -= (FLOAT)m_nClipOffsetY;
        clipped.position.y = py;
    } else {
        m_nClipOffsetY = 0;
    }
    if (y + h > py + ph) clipped.height -= (FLOAT)(y + h - (py + ph));
    // When nothing is left on either axis, the cut rectangle is dropped and m_rect stays as it
    // was.
    if (clipped.width == 0.f && clipped.height == 0.f) return;
    m_rect = clipped;
    NoteTopWindowChange();
}

// The common end of the move methods. Without a time it moves the window, its children and the
// windows anchored to it at once; with a time it only records the move.
void KtWnd::MoveChildWindow(INT dx, INT dy, FLOAT time) {
    guard(KtWnd::MoveChildWindow);
    dx = appClampCoord((SQWORD)dx);
    dy = appClampCoord((SQWORD)dy);
    // A timed move changes no position here: it sets target, speed and remaining time, then has
    // the tick list updated. 30 pixels in a time of 0.5 give a speed of 60.
    if (time != 0.0f) {
        m_nMoveTargetX = m_rect.position.x + dx;
        m_nMoveTargetY = m_rect.position.y + dy;
        m_fMoveSpeedX = (FLOAT)dx / time;
        m_fMoveSpeedY = (FLOAT)dy / time;
        m_fMoveTimeLeft = time;
        m_fMoveRemainX = m_fMoveRemainY = 0.f;
        UpdateTickList();
        return;
    }
    // An anchored window goes where its anchor puts it, whatever the move asked for.
    if (IsAnchored()) {
        // The move is replaced by the one that brings the window's own anchor point to the
        // target's point plus the offset. Own point 100, target point 40, offset 5: the move is
        // -55, which ends at 45.
        if (KtWnd* target = GetAnchorTarget()) {
            KtPoint own, at;
            GetAnchorPoint(m_nAnchorPoint, &own);
            target->GetAnchorPoint(m_nRelativePoint, &at);
            dx = appClampCoord((SQWORD)m_ptAnchorOffset.x - own.x + at.x);
            dy = appClampCoord((SQWORD)m_ptAnchorOffset.y - own.y + at.y);
        }
    }
    // Raised for the whole move, including the calls for children and anchored windows. The timed
    // branch returns before this line, so each raise meets its decrement.
    ++m_nPlacing;
    m_rect.position.x = appClampCoord((SQWORD)m_rect.position.x + dx);
    m_rect.position.y = appClampCoord((SQWORD)m_rect.position.y + dy);
    NoteTopWindowChange();
    NotePaintChange();
    // Children get the same shift, which for an anchored window is the one worked out above. Those
    // with KWS_SETTLED stay where they are.
    TArray<KtWnd*> children;
    GetChildren(children);
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c) && !(c->GetKWindowStyle() & KWS_SETTLED)) c->MoveChildWindow(dx, dy, 0.0f);
    // The loop runs on a copy, so a change to m_AnchorChildren during ApplyAnchor cannot disturb
    // it.
    const TArray<KtWnd*> anchored = m_AnchorChildren;
    for (KtWnd* c : anchored)
        if (UObject::IsValidObject(c)) c->ApplyAnchor();
    --m_nPlacing;
    unguard;
}

// The move that respects sticking. A zero move ends here, so a caller that wants the anchors
// applied again without a shift has to call MoveChildWindow itself.
void KtWnd::MoveWindow(INT dx, INT dy, FLOAT time) {
    guard(KtWnd::MoveWindow);
    dx = appClampCoord((SQWORD)dx);
    dy = appClampCoord((SQWORD)dy);
    if (dx == 0 && dy == 0) return;
    if (GIsStickyWindow) {
        KtPoint delta(dx, dy);
        // The difference is handed over in delta and read back, because sticking may alter it.
        StickToWindow(delta);
        dx = delta.x;
        dy = delta.y;
    }
    MoveChildWindow(dx, dy, time);
    unguard;
}

// Moves at once and skips the sticking that MoveWindow does; used where the exact distance
// matters, as for children that follow their parent.
void KtWnd::MoveWindowEX(INT dx, INT dy) { MoveChildWindow(dx, dy, 0.0f); }

void KtWnd::MoveWindowAbs(INT x, INT y, FLOAT time) {
    // The target becomes a distance from the present position: from x 100 to x 130 is a move of
    // 30. Since it passes through MoveWindow, sticking can still change where the window ends.
    MoveWindow(appClampCoord((SQWORD)x - m_rect.position.x), appClampCoord((SQWORD)y - m_rect.position.y), time);
}

// x and y count from the parent's corner. A window without a parent is not moved.
void KtWnd::MoveWindowClient(INT x, INT y) {
    if (KtWnd* parent = GetParentWnd())
        MoveWindowAbs(appClampCoord((SQWORD)parent->m_rect.position.x + x), appClampCoord((SQWORD)parent->m_rect.position.y + y), 0.0f);
}

void KtWnd::MoveWindowShake(INT amount, INT back, FLOAT time) {
    guard(KtWnd::MoveWindowShake);
    if (amount == 0) return;
    // The direction is drawn on the way out only and kept in m_nShakePhase, so that the call with
    // back set finds the same row and undoes the step.
    if (!back) m_nShakePhase = appRand() % 8;
    KtPoint step(0, 0);
    if (m_nShakePhase >= 0 && m_nShakePhase < 8) {
        const INT sign = back ? -1 : 1;
        // Amount 4 in phase 2 moves by (-4, 4), and the way back by (4, -4).
        step = KtPoint(sign * amount * GShakeSteps[m_nShakePhase][0], sign * amount * GShakeSteps[m_nShakePhase][1]);
    }
    if (GIsStickyWindow) StickToWindow(step);
    MoveChildWindow(step.x, step.y, time);
    unguard;
}

void KtWnd::MoveToOffset(INT dx, INT dy, const KtPoint& base) {
    InitStuckState();
    // The axes are moved one after the other, and the y distance is measured only after the x move
    // has taken effect.
    MoveWindowEX(appClampCoord((SQWORD)base.x + dx - m_rect.position.x), 0);
    MoveWindowEX(0, appClampCoord((SQWORD)base.y + dy - m_rect.position.y));
}

void KtWnd::CenterHorizontal() {
    InitStuckState();
    if (KtWnd* parent = GetParentWnd()) {
        const INT relX = m_rect.position.x - parent->m_rect.position.x;
        // Parent width 800, own width 200 and a relative x of 50: the centred place is 300, so the
        // move is 250.
        MoveWindowEX(appTrunc(parent->m_rect.width * 0.5f - m_rect.width * 0.5f) - relX, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Sizing

void KtWnd::SetWindowSize(FLOAT width, FLOAT height) { ResizeWindow(width, height, 0); }

void KtWnd::SetWindowSize43(FLOAT width, FLOAT height) { ResizeWindow(width, height, 1); }

// Stores the new size first, then lets everything that depends on it follow: the window's own
// anchor, the children's sizes, the anchors of children and other windows, and last the frame
// children's arrangement.
void KtWnd::ResizeWindow(FLOAT width, FLOAT height, INT fourThree) {
    guard(KtWnd::ResizeWindow);
    // A relative size overrides the arguments, and gives 0 by 0 while there is no parent to
    // measure against.
    if (m_pRelativeSize) {
        KtWnd* parent = GetParentWnd();
        width = parent ? (FLOAT)m_pRelativeSize->GetWidth(parent) : 0.f;
        height = parent ? (FLOAT)m_pRelativeSize->GetHeight(parent) : 0.f;
    }
    // A size is a number of pixels from 0 to the coordinate limit (NaN gives 0).
    width = Max(appClampCoordFloat(width), 0.f);
    height = Max(appClampCoordFloat(height), 0.f);
    // 400 by 200 becomes about 266.7 by 200, as 4 * 200 is not above 3 * 400; 200 by 200 becomes
    // 200 by 150.
    if (fourThree) {
        // The largest 4:3 box inside the size.
        if (4.f * height <= 3.f * width) width = 4.f * height / 3.f;
        else height = 3.f * width * 0.25f;
    }
    InitStuckState();
    if ((m_dwStyle & KWS_FRAME) && UObject::IsValidObject(m_pFrameCtrl))
        m_pFrameCtrl->SetWindowSize((FLOAT)appTrunc(width), m_pFrameCtrl->GetRect().height);
    // Kept for RearrangePosition at the end, which takes both the old and the new size.
    const FLOAT oldWidth = m_rect.width, oldHeight = m_rect.height;
    m_rect.width = width;
    m_rect.height = height;
    NoteTopWindowChange();
    NotePaintChange();
    ApplyAnchor();
    // Nothing follows the size of a window without children and without windows anchored to it.
    if (!m_pChildHead && m_AnchorChildren.Num() == 0) return;
    TArray<KtWnd*> children;
    GetChildren(children);
    // Each child is given its own present size. That matters for a child with a relative size,
    // which ignores the arguments and measures this window again.
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c)) c->SetWindowSize(c->m_rect.width, c->m_rect.height);
    // A second round, once every child has its size: a child anchored to a sibling that was
    // resized after it would otherwise stay at a place worked out from the old size.
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c)) c->ApplyAnchor();
    // Windows anchored to this one from elsewhere in the tree follow the new size as well.
    const TArray<KtWnd*> anchored = m_AnchorChildren;
    for (KtWnd* c : anchored)
        if (UObject::IsValidObject(c)) c->ApplyAnchor();
    TArray<KtFrameWnd*> frames;
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c))
            if (KtFrameWnd* frame = Cast<KtFrameWnd>(c)) {
                frame->ClearKWndFlags(0x3);
                frames.AddItem(frame);
            }
    // Runs as a loop of its own so that the flags of all frames are cleared before the first one
    // is rearranged.
    for (KtFrameWnd* frame : frames)
        if (UObject::IsValidObject(frame)) frame->RearrangePosition(oldWidth, oldHeight, width, height);
    unguard;
}

void KtWnd::SetWindowSizeRel(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {
    if (!SetRelativeSize(widthRate, heightRate, widthOffset, heightOffset)) return;
    // The zeros are not used as a size: m_pRelativeSize is set by now, and ResizeWindow takes the
    // size from it.
    SetWindowSize(0.f, 0.f);
}

void KtWnd::SetWindowSizeRel43(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {
    if (!SetRelativeSize(widthRate, heightRate, widthOffset, heightOffset)) return;
    SetWindowSize43(0.f, 0.f);
}

INT KtWnd::SetRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {
    // Only two negative rates together remove the relative size. The answer 0 then tells the
    // callers to leave the window's size alone.
    if (widthRate < 0.f && heightRate < 0.f) {
        delete m_pRelativeSize;
        m_pRelativeSize = nullptr;
        return 0;
    }
    if (m_pRelativeSize) m_pRelativeSize->Init(widthRate, heightRate, widthOffset, heightOffset);
    else m_pRelativeSize = new KtRelativeSize(widthRate, heightRate, widthOffset, heightOffset);
    return 1;
}

void KtWnd::SetFrameSize(FLOAT width, FLOAT height) {
    // Resizes the frame control alone, in whole pixels; the window's own rectangle does not
    // change.
    if (UObject::IsValidObject(m_pFrameCtrl)) m_pFrameCtrl->SetWindowSize((FLOAT)appTrunc(width), (FLOAT)appTrunc(height));
}

// ---------------------------------------------------------------------------------------------
// Default position

void KtWnd::SetDefaultPositionInfo(INT relativePoint, INT anchored, INT offsetX, INT offsetY, INT width, INT height) {
    guard(KtWnd::SetDefaultPositionInfo);
    // Only records the values; SetDefaultPosition applies them. An existing record is filled again
    // instead of being replaced.
    if (!m_pDefaultPosition) m_pDefaultPosition = KtPositionInfo::Create(relativePoint, anchored, offsetX, offsetY, width, height);
    else m_pDefaultPosition->Set(relativePoint, anchored, offsetX, offsetY, width, height);
    unguard;
}

// A recorded default position goes before a remembered one; with neither, the window stays in
// place. The icon and the frame children are dealt with in every case.
void KtWnd::SetDefaultPosition() {
    guard(KtWnd::SetDefaultPosition);
    if (KtPositionInfo* info = m_pDefaultPosition) {
        KtPoint offset;
        info->GetOffset(offset);
        SetAnchor(info->GetRelativePoint(), offset.x, offset.y);
        if (info->GetAnchored() == 0) SetAnchor(0, 0, 0);
        const INT width = info->GetWidth(), height = info->GetHeight();
        // -1 stands for a dimension that is to be left as it is.
        if (width != -1 || height != -1) {
            // A window with a resize frame is sent the difference instead of a size: wanted 300 at
            // a width of 250 sends 50. Directions 1 and 2 use the width, 3 and 4 the height, as in
            // ExpandWindow.
            if (m_dwStyle & KWS_RESIZEFRAME) {
                const INT dir = m_nResizeFrameDirection;
                if ((dir == 1 || dir == 2) && width != -1)
                    DispatchWndMsg(KWM_NOTIFY, (WPARAM)KWND_RESIZEFRAME_ID, (LPARAM)appTrunc((FLOAT)width - m_rect.width));
                else if ((dir == 3 || dir == 4) && height != -1)
                    DispatchWndMsg(KWM_NOTIFY, (WPARAM)KWND_RESIZEFRAME_ID, (LPARAM)appTrunc((FLOAT)height - m_rect.height));
            } else {
                SetWindowSize(width == -1 ? (FLOAT)appTrunc(m_rect.width) : (FLOAT)width,
                              height == -1 ? (FLOAT)appTrunc(m_rect.height) : (FLOAT)height);
            }
        }
    } else if (m_bRemembered) {
        KtPoint base;
        if (KtWnd* root = NativeRootWnd()) root->GetRelativePosition(base);
        // An axis whose code stores nothing keeps its current coordinate.
        INT x = m_rect.position.x - base.x, y = m_rect.position.y - base.y;
        RestoreRemembered(0, m_nRememberXCode, m_nRememberX, x);
        RestoreRemembered(1, m_nRememberYCode, m_nRememberY, y);
        // base was subtracted from the current position and is added again here, so an axis that
        // restored nothing does not move.
        MoveToOffset(x, y, base);
    }
    // A visible icon is taken to mean a minimised window. MaximizeWindow also moves the window to
    // the icon's place.
    if (UObject::IsValidObject(m_pIcon) && m_pIcon->IsShowWindow(0)) MaximizeWindow();
    TArray<KtWnd*> children;
    GetChildren(children);
    // Only frame windows among the children are reset, and each of them does the same for its own.
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c) && Cast<KtFrameWnd>(c)) c->SetDefaultPosition();
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Minimise, restore, expand

void KtWnd::MinimizeWindow() {
    guard(KtWnd::MinimizeWindow);
    PlayInterfaceSound(6);
    // If the window hangs over the left screen edge, the icon is shifted right by the hidden part:
    // x -30 moves it by 30.
    if (m_rect.position.x < 0 && UObject::IsValidObject(m_pIcon)) m_pIcon->MoveWindowEX(-m_rect.position.x, 0);
    HideWindow();
    // Without a valid icon the window is simply hidden, and nothing takes the focus here.
    if (UObject::IsValidObject(m_pIcon)) {
        m_pIcon->ShowWindow();
        m_pIcon->SetFocus();
    }
    unguard;
}

// Moves the window to the icon's place and returns the icon, or null with nothing moved, so that
// the caller can hide it afterwards.
KtWnd* KtWnd::TakeIconPlace() {
    KtWnd* icon = UObject::IsValidObject(m_pIcon) ? m_pIcon : nullptr;
    if (!icon) return nullptr;
    // SetPosition takes coordinates relative to the parent.
    KtPoint at = icon->GetRect().position;
    if (KtWnd* parent = GetParentWnd()) {
        at.x -= parent->m_rect.position.x;
        at.y -= parent->m_rect.position.y;
    }
    SetPosition(at.x, at.y, (DWORD)appTrunc(m_rect.width), (DWORD)appTrunc(m_rect.height), 0, 0, 3);
    // The icon goes to its parent's corner; the zero sizes keep its size.
    icon->SetPosition(0, 0, 0, 0, 0, 0, 3);
    return icon;
}

void KtWnd::MaximizeWindow() {
    guard(KtWnd::MaximizeWindow);
    PlayInterfaceSound(5);
    KtWnd* icon = TakeIconPlace();
    ShowWindow();
    SetFocus();
    // Hidden last, after the window is visible and has the focus.
    if (icon) icon->HideWindow();
    unguard;
}

void KtWnd::SetResizeFrameRect(const KtRect& rect) {
    m_rcResizeFrame = rect;
    // A zero delta leaves the amount unchanged but still puts the resize frame in its new place.
    if (m_pResizeFrame) ExpandWindow(0);
}

// Grows or shrinks the window along its resize direction. m_nExpandAmount stays between 0 and
// m_nExpandMax, and d is the part of delta that fits; the window changes by d, not by delta.
INT KtWnd::ExpandWindow(INT delta) {
    guard(KtWnd::ExpandWindow);
    if (!(m_dwStyle & KWS_RESIZEFRAME) || m_nExpandAmount < 0 || m_nExpandMax <= 0) return 1;
    // The amounts (a saved size, a definition's limit) stay in the coordinate range.
    delta = appClampCoord((SQWORD)delta);
    m_nExpandMax = appClampCoord((SQWORD)m_nExpandMax);
    m_nExpandAmount = Min(m_nExpandAmount, m_nExpandMax);
    INT d = 0;
    if (delta > 0) {
        if (m_nExpandAmount < m_nExpandMax) {
            d = delta;
            m_nExpandAmount += delta;
            if (m_nExpandAmount > m_nExpandMax) {
                // Amount 90, limit 100, delta 25: the sum 115 is 15 too many, so d is 10 and the
                // amount 100.
                d = delta - (m_nExpandAmount - m_nExpandMax);
                m_nExpandAmount = m_nExpandMax;
            }
        }
    } else if (delta < 0) {
        if (m_nExpandAmount > 0) {
            const INT old = m_nExpandAmount;
            d = delta;
            m_nExpandAmount += delta;
            if (m_nExpandAmount < 0) {
                // Amount 10 with delta -25 can give back only 10, so d is -10.
                d = -old;
                m_nExpandAmount = 0;
            }
        }
    }
    const KtRect& r = m_rcResizeFrame;
    KtWnd* frame = UObject::IsValidObject(m_pResizeFrame) ? m_pResizeFrame : nullptr;
    INT fx = 0, fy = 0;
    switch (m_nResizeFrameDirection) {
    case 3:
        // Growing upwards: the window moves up by d and gains d in height, which holds the bottom
        // edge in place. Direction 1 does the same with the left edge and the width.
        MoveWindow(0, -d, 0.0f);
        SetWindowSize(m_rect.width, m_rect.height + (FLOAT)d);
        fx = r.position.x;
        fy = r.position.y;
        break;
    case 4:
        SetWindowSize(m_rect.width, m_rect.height + (FLOAT)d);
        // A zero move shifts nothing by itself but applies the anchors again after the resize;
        // MoveWindow would return at once.
        MoveChildWindow(0, 0, 0.0f);
        fx = r.position.x;
        // The frame follows the moving bottom edge: a window 200 high with a frame 10 high puts it
        // at 190. Direction 2 does this at the right edge.
        fy = appTrunc(m_rect.height - r.height);
        break;
    case 2:
        SetWindowSize(m_rect.width + (FLOAT)d, m_rect.height);
        MoveChildWindow(0, 0, 0.0f);
        fx = appTrunc(m_rect.width - r.width);
        fy = r.position.y;
        break;
    case 1:
        MoveWindow(-d, 0, 0.0f);
        SetWindowSize(m_rect.width + (FLOAT)d, m_rect.height);
        fx = r.position.x;
        fy = r.position.y;
        break;
    default: return 1;
    }
    if (frame) frame->SetPosition(fx, fy, (DWORD)appTrunc(r.width), (DWORD)appTrunc(r.height), 0, 0, 3);
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// The stuck group

void KtWnd::GetStuckWndList(TArray<KtWnd*>* out) {
    check(out);
    // Ends the recursion when stuck windows refer back to each other. The window is added before
    // its partners are visited, so this test sees it.
    if (out->ContainsItem(this)) return;
    out->AddItem(this);
    for (TArray<KtWndHandle*>& list : m_StuckList) {
        const TArray<KtWndHandle*> partners = list;
        for (KtWndHandle* h : partners)
            if (h && h->valid && UObject::IsValidObject(h->window)) h->window->GetStuckWndList(out);
    }
}

// Widens the caller's rectangle until it covers the whole stuck group. rect must hold a starting
// rectangle, and the window pointers are written only when an edge moves, so the caller sets their
// first values.
void KtWnd::GetPositioningRect(KtRect* rect, KtWnd** left, KtWnd** right, KtWnd** top, KtWnd** bottom) {
    check(rect);
    TArray<KtWnd*> group;
    GetStuckWndList(&group);
    for (KtWnd* w : group) {
        check(w);
        const KtRect& r = w->m_rect;
        if (r.position.x < rect->position.x) {
            // The width grows by the shift so that the right edge stays: x 100, width 50 and a
            // window at 80 give x 80, width 70.
            rect->width += (FLOAT)(rect->position.x - r.position.x);
            rect->position.x = r.position.x;
            if (left) *left = w;
        }
        if (r.position.y < rect->position.y) {
            rect->height += (FLOAT)(rect->position.y - r.position.y);
            rect->position.y = r.position.y;
            if (top) *top = w;
        }
        // Compared after the left edge may have moved, so position and width belong together here.
        if ((FLOAT)r.position.x + r.width > (FLOAT)rect->position.x + rect->width) {
            rect->width = (FLOAT)r.position.x + r.width - (FLOAT)rect->position.x;
            if (right) *right = w;
        }
        if ((FLOAT)r.position.y + r.height > (FLOAT)rect->position.y + rect->height) {
            rect->height = (FLOAT)r.position.y + r.height - (FLOAT)rect->position.y;
            if (bottom) *bottom = w;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Tooltip settings

// A window that is not created yet has no painter and no record to clear; the setting is
// kept all the same.
void KtWnd::SetTooltipType(const FString& type) {
    if (m_pTooltip) m_pTooltip->GetTooltipInfo().Clear();
    m_strTooltipType = type;
    // The style bit follows the type: an empty type switches the tooltip off.
    if (type.IsEmpty()) m_dwStyle &= ~KWS_TOOLTIP;
    else m_dwStyle |= KWS_TOOLTIP;
    NotePaintChange();
}

void KtWnd::SetTooltipText(INT id) {
    // The built record belongs to the old setting; OnPostPaint fills it again from the new one.
    if (m_pTooltip) m_pTooltip->GetTooltipInfo().Clear();
    m_nTooltipTextID = id;
}

void KtWnd::SetTooltipText(const FString& text) {
    if (m_pTooltip) m_pTooltip->GetTooltipInfo().Clear();
    m_strTooltipText = text;
}

FString KtWnd::GetTooltipText() {
    // A positive id goes before the window's own text, and an id without a string gives an empty
    // text, not the own one.
    if (m_nTooltipTextID > 0) {
        const TCHAR* text = GQxGameData ? GQxGameData->GetSystemString(m_nTooltipTextID) : nullptr;
        return text ? FString(text) : FString();
    }
    return m_strTooltipText;
}

// Sent to the window under the mouse that shows a tooltip: the tooltip manager builds the
// record (from the text id, else from the text) and the painter draws it beside the window.
INT KtWnd::OnPostPaint(KtGDevice* device) {
    guard(KtWnd::OnPostPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    KConsoleServices* console = KConsoleServices::Get();
    KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr;
    if (manager && m_pTooltip) {
        if (m_nTooltipTextID >= 0) manager->MakeTooltipInfo(m_nTooltipTextID, &m_pTooltip->GetTooltipInfo());
        else if (!m_strTooltipText.IsEmpty()) manager->MakeTooltipInfo(m_strTooltipText, &m_pTooltip->GetTooltipInfo(), 0);
    }
    // Drawn even when no manager was there to fill the record, with whatever it holds then.
    if (m_pTooltip) m_pTooltip->DrawTooltip(device, m_pTooltip->GetTooltipInfo(), 0, 0, m_rect);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 0;
    unguard;
}
