// KtFrameWnd drawers: a frame window that hangs on one side of its owner, slides out from
// behind the owner's edge when shown and back behind it when hidden, at 500 pixels a second.
// It stays anchored to the owner, so it follows the owner's moves and resizes.
#include "KtFrameWnd.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtDrawerWindowInfo.h"

namespace {
// Moves a drawer by its anchor offset alone: 0 puts it behind the owner's edge, its full width or
// height puts it beside the owner. ShowWindow_Drawer and HideWindow_Drawer only set a sliding flag
// and the clip; StepDrawer then moves the drawer at each tick until one of the two Finished
// methods clears them. At most one of the two flags is set at a time.
constexpr FLOAT GDrawerSpeed = 500.f;  // pixels per second

// The anchor points by side: the drawer's point and the owner's are the same corner.
INT DrawerAnchorPoint(INT direction) {
    // Sides 1 and 3 share the top left corner, as one slides along x and the other along y from
    // there.
    switch (direction) {
    case 2: return 3;
    case 4: return 7;
    default: return 1;
    }
}
}  // namespace

// Both animation kinds are overwritten, so a caller that wants another kind must set it after this
// call. An existing record is initialised again rather than replaced.
void KtFrameWnd::SetDrawerWnd(const FString& ownerName, INT direction, INT offset, INT directionFixed) {
    guard(KtFrameWnd::SetDrawerWnd);
    AddFrameWndStyle(KFWS_DRAWER);
    m_nShowAnimType = m_nHideAnimType = FRAMEANIM_DRAWER;
    if (m_pDrawerInfo) m_pDrawerInfo->Init(this, ownerName, direction, offset, directionFixed);
    else m_pDrawerInfo = KtDrawerWindowInfo::Create(this, ownerName, direction, offset, directionFixed);
    // A drawer is never stuckable, and passes messages to its children outside its rectangle.
    SetWindowStyle((m_dwStyle & ~KWS_STUCKABLE) | KWS_DRAWER);
    unguard;
}

void KtFrameWnd::SetDrawerWnd(KtWnd* owner, INT direction, INT offset, INT directionFixed) {
    guard(KtFrameWnd::SetDrawerWnd);
    AddFrameWndStyle(KFWS_DRAWER);
    m_nShowAnimType = m_nHideAnimType = FRAMEANIM_DRAWER;
    if (m_pDrawerInfo) m_pDrawerInfo->Init(this, owner, direction, offset, directionFixed);
    else m_pDrawerInfo = KtDrawerWindowInfo::Create(this, owner, direction, offset, directionFixed);
    AddWindowStyle(KWS_DRAWER);
    // Read after Init or Create has attached the drawer, so this is the parent it has under its
    // new owner.
    if (KtWnd* parent = GetParentWnd()) parent->AddWindowStyle(KWS_DRAWER);
    unguard;
}

// The animation kinds stay on drawer, but without a record ShowWindow_Drawer stops after the plain
// show and HideWindow falls back to the plain hide.
void KtFrameWnd::UnsetDrawerWnd() {
    RemoveFrameWndStyle(KFWS_DRAWER);
    if (m_pDrawerInfo && UObject::IsValidObject(m_pDrawerInfo)) delete m_pDrawerInfo;
    m_pDrawerInfo = nullptr;
    m_bSlidingOut = 0;
    SetSlidingIn(0);
}

void KtFrameWnd::AddDrawerChildWnd(KtWnd* drawer) {
    // A drawer attached twice is listed once, so the single removal in OnDestroy is enough.
    if (drawer) m_Drawers.AddUniqueItem(drawer);
}

INT KtFrameWnd::IsValidForParent(KtWnd* owner) {
    KtWnd* parent = GetParentWnd();
    if (!parent) return 1;
    // The climb starts at the grandparent, so the present parent is accepted as owner, and so is
    // any owner while the drawer has no parent.
    for (KtWnd* above = parent->GetParentWnd(); above; above = above->GetParentWnd())
        if (above == owner) return 0;
    return 1;
}

void KtFrameWnd::SetDrawerClipRect() {
    KtWnd* owner = m_pDrawerInfo ? m_pDrawerInfo->GetOwnerWnd() : nullptr;
    if (!owner) return;
    m_bDrawerClip = 1;
    NotePaintChange();
    const KtRect& o = owner->GetRect();
    // Starts from the drawer's own rectangle and cuts the edge that faces the owner. On side 2, an
    // owner at x 100 with width 300 ends at 400; a drawer 200 wide at x 250 keeps only 400 to 450.
    INT left = m_rect.position.x, top = m_rect.position.y;
    INT right = appTrunc((FLOAT)m_rect.position.x + m_rect.width), bottom = appTrunc((FLOAT)m_rect.position.y + m_rect.height);
    switch (m_pDrawerInfo->GetDirection()) {
    case 1: right = o.position.x; break;
    case 2: left = appTrunc((FLOAT)o.position.x + o.width); break;
    case 3: bottom = o.position.y; break;
    case 4: top = appTrunc((FLOAT)o.position.y + o.height); break;
    default: break;
    }
    m_rcDrawerClip = KtRect(left, top, (FLOAT)Max(right - left, 0), (FLOAT)Max(bottom - top, 0));
}

void KtFrameWnd::ShowWindow_Drawer() {
    guard(KtFrameWnd::ShowWindow_Drawer);
    // Comes before the owner test, so a drawer without an owner is still shown, in place.
    KtWnd::ShowWindow();
    KtWnd* owner = m_pDrawerInfo ? m_pDrawerInfo->GetOwnerWnd() : nullptr;
    if (!owner) return;
    // Kept before SetSlidingIn clears it; the last step needs to know whether the drawer was on
    // its way back.
    const INT wasSlidingIn = m_bSlidingIn;
    SetSlidingIn(0);
    m_bSlidingOut = 1;
    UpdateTickList();
    SetDrawerClipRect();
    // Cleared first so that GetDirection gives the set side and the choice is made afresh at each
    // show.
    m_pDrawerInfo->SetOppositeDirection(0);
    if (!m_pDrawerInfo->IsDirectionFixed()) {
        // A drawer that would leave the screen comes out on the other side.
        const KtRect& o = owner->GetRect();
        KConsoleServices* console = KConsoleServices::Get();
        KtWnd* screen = console ? console->GetRootWnd() : nullptr;
        const KtRect s = screen ? screen->GetRect() : KtRect();
        const FLOAT w = m_rect.width, h = m_rect.height;
        UBOOL opposite = 0;
        switch (m_pDrawerInfo->GetDirection()) {
        case 1: opposite = (FLOAT)o.position.x - w < 0.f; break;
        // An owner at x 700 with width 200 and a drawer 150 wide need 1050; on a screen 1000 wide
        // the drawer comes out on side 1 instead.
        case 2: opposite = (FLOAT)o.position.x + o.width + w > s.width; break;
        case 3: opposite = (FLOAT)o.position.y - h < 0.f; break;
        case 4: opposite = (FLOAT)o.position.y + o.height + h > s.height; break;
        default: break;
        }
        if (opposite) m_pDrawerInfo->SetOppositeDirection(1);
    }
    // It starts hidden behind the owner's edge; a drawer sliding back turns round where it is.
    if (!wasSlidingIn) AnchorBesideOwner(m_pDrawerInfo->GetDirection(), 0);
    unguard;
}

void KtFrameWnd::HideWindow_Drawer() {
    if (!m_pDrawerInfo || !m_pDrawerInfo->GetOwnerWnd()) return;
    m_bSlidingOut = 0;
    // From here IsShowWindow reports hidden, though the base window stays up until
    // DrawerHideTransitionFinished.
    SetSlidingIn(1);
    UpdateTickList();
    SetDrawerClipRect();
}

void KtFrameWnd::ShowWindow_DrawerInstant() {
    KtWnd::ShowWindow();
    DrawerShowTransitionFinished();
}

void KtFrameWnd::DrawerShowTransitionFinished() {
    guard(KtFrameWnd::DrawerShowTransitionFinished);
    KtWnd* owner = m_pDrawerInfo ? m_pDrawerInfo->GetOwnerWnd() : nullptr;
    // Without a slide-out under way nothing is left to complete, so ShowWindow_DrawerInstant is
    // then a plain show.
    if (!owner || !m_bSlidingOut) return;
    // Fully beside the owner.
    switch (m_pDrawerInfo->GetDirection()) {
    // Sets the exact end position, whatever the last step overshot: -200 for a drawer 200 wide on
    // the left.
    case 1: AnchorBesideOwner(1, appTrunc(-m_rect.width)); break;
    case 2: AnchorBesideOwner(2, appTrunc(m_rect.width)); break;
    case 3: AnchorBesideOwner(3, appTrunc(-m_rect.height)); break;
    case 4: AnchorBesideOwner(4, appTrunc(m_rect.height)); break;
    default: break;
    }
    m_bDrawerClip = 0;
    NotePaintChange();
    m_bSlidingOut = 0;
    SetFocus();
    unguard;
}

void KtFrameWnd::DrawerHideTransitionFinished() {
    // The base method is called directly, since the window's own HideWindow would return early
    // while the drawer slides in. The flag is cleared last, so the window does not count as shown
    // in between.
    KtWnd::HideWindow();
    m_bDrawerClip = 0;
    NotePaintChange();
    SetSlidingIn(0);
}

void KtFrameWnd::StepDrawer() {
    guard(KtFrameWnd::StepDrawer);
    KtWnd* owner = m_pDrawerInfo ? m_pDrawerInfo->GetOwnerWnd() : nullptr;
    if (!owner || !(m_bSlidingOut || m_bSlidingIn)) return;
    const FLOAT travel = GDrawerSpeed * GetDeltaTime() + m_fSlideRemainder;
    const INT step = appTrunc(travel);
    // The fraction is carried over, so the speed does not depend on the frame rate. At 0.025
    // seconds a frame the travel is 12.5: this step is 12, and the next is 13.
    m_fSlideRemainder = travel - (FLOAT)step;
    const INT d = m_pDrawerInfo->GetDirection();
    if (d < 1 || d > 4) return;
    // Along the side's axis: outward is negative for left and up, positive for right and down.
    const INT sign = (d == 1 || d == 3) ? -1 : 1;
    // The progress is read back from the anchor offset, so a slide that reverses goes on from
    // where the drawer is.
    const INT along = (d == 1 || d == 2) ? m_ptAnchorOffset.x : m_ptAnchorOffset.y;
    const FLOAT extent = (d == 1 || d == 2) ? m_rect.width : m_rect.height;
    if (m_bSlidingOut) {
        const INT n = along + sign * step;
        // sign * n is the distance out. On side 1 with width 200, -195 and a step of 12 give -207;
        // 207 is past 200, so the slide ends.
        if ((FLOAT)(sign * n) > extent) return DrawerShowTransitionFinished();
        AnchorBesideOwner(d, n);
    } else {
        const INT n = along - sign * step;
        // On side 1, -8 and a step of 12 give 4, a distance of -4, so the drawer is fully back and
        // gets hidden.
        if (sign * n <= 0) return DrawerHideTransitionFinished();
        AnchorBesideOwner(d, n);
    }
    // The clip depends on the drawer's position, so it is worked out again after each move.
    SetDrawerClipRect();
    unguard;
}

void KtFrameWnd::AnchorBesideOwner(INT direction, INT along) {
    KtWnd* owner = m_pDrawerInfo ? m_pDrawerInfo->GetOwnerWnd() : nullptr;
    if (!owner) return;
    const INT point = DrawerAnchorPoint(direction), off = m_pDrawerInfo->GetOffset();
    // The sliding distance goes on the side's axis and the fixed offset on the other: x and y for
    // left and right, exchanged for up and down.
    if (direction == 1 || direction == 2) SetAnchor(point, point, owner, along, off);
    else if (direction == 3 || direction == 4) SetAnchor(point, point, owner, off, along);
}
