// KtWnd: sticking windows together. A stuckable window (style 0x1000) that the player drags
// snaps to the screen edges and to the other shown stuckable windows within 10 pixels and stays
// there until pulled 10 pixels away. Each window keeps per side the list of what it is stuck to
// (null for the screen edge); a stick with a window is recorded on both.
#include "KtWnd.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtConsole.h"
#include "KtIcon.h"
#include "KtVirtualWndMain.h"

namespace {
// The snap distance.
constexpr INT Snap = 10;
// Directions, by the side of the moving window that touches.
enum : INT { Top = 0, Left = 1, Right = 2, Bottom = 3 };

INT Abs(INT v) { return v < 0 ? -v : v; }
}  // namespace

INT KtWnd::GetOppStickDirection(INT direction) {
    check(direction >= 0 && direction <= 3);
    return 3 - direction;
}

INT KtWnd::IsStuck(INT direction, KtWndHandle* handle) const {
    if (direction == -1) {
        for (INT d = 0; d < 4; ++d)
            if (IsStuck(d, handle)) return 1;
        return 0;
    }
    check(direction >= 0 && direction <= 3);
    const TArray<KtWndHandle*>& list = m_StuckList[direction];
    if (handle == KWND_STUCK_ANY) return list.Num() > 0;
    if (handle == KWND_STUCK_WINDOW) return list.Num() > 1 || (list.Num() == 1 && list(0) != nullptr);
    return list.ContainsItem(handle) ? 1 : 0;
}

// The partner window of an entry, when it is a live window.
static KtWnd* PartnerOf(KtWndHandle* entry) {
    return (entry && UObject::IsValidObject(entry->window)) ? entry->window : nullptr;
}

void KtWnd::AddStuckEntry(INT direction, KtWndHandle* entry) {
    m_StuckList[direction].AddItem(entry);
    m_byHeldLinks |= HeldStuck;
    if (KtWnd* partner = PartnerOf(entry)) {
        partner->m_StuckListedBy.AddItem(this);
        partner->m_byHeldLinks |= HeldStuck;
    }
}

void KtWnd::RemoveStuckEntry(INT direction, KtWndHandle* entry) {
    const INT index = m_StuckList[direction].FindItemIndex(entry);
    if (index == INDEX_NONE) return;
    m_StuckList[direction].Remove(index);
    if (KtWnd* partner = PartnerOf(entry)) {
        const INT at = partner->m_StuckListedBy.FindItemIndex(this);
        if (at != INDEX_NONE) partner->m_StuckListedBy.Remove(at);
    }
}

void KtWnd::StickWnd(INT direction, KtWndHandle* partner) {
    guard(KtWnd::StickWnd);
    check(direction >= 0 && direction <= 3);
    if (IsStuck(direction, partner)) return;
    if (partner)
        for (INT d = 0; d < 4; ++d)
            if (d != direction && IsStuck(d, partner)) UnstickWnd(d, partner);
    AddStuckEntry(direction, partner);
    if (KtWnd* other = PartnerOf(partner)) {
        const INT opposite = GetOppStickDirection(direction);
        if (!other->IsStuck(opposite, m_pHandle)) other->StickWnd(opposite, m_pHandle);
    }
    unguard;
}

void KtWnd::UnstickWnd(INT direction, KtWndHandle* partner) {
    guard(KtWnd::UnstickWnd);
    check(direction >= 0 && direction <= 3);
    if (!IsStuck(direction, partner)) return;
    RemoveStuckEntry(direction, partner);
    if (KtWnd* other = PartnerOf(partner)) {
        const INT opposite = GetOppStickDirection(direction);
        if (other->IsStuck(opposite, m_pHandle)) other->RemoveStuckEntry(opposite, m_pHandle);
    }
    unguard;
}

// Only this window's lists: a partner keeps its entry of this window until its own next drag
// lets the pair go.
void KtWnd::ClearStuckLists() {
    for (INT d = 0; d < 4; ++d)
        while (m_StuckList[d].Num() > 0) RemoveStuckEntry(d, m_StuckList[d](m_StuckList[d].Num() - 1));
    NoteStuckListsEmptied();
}

void KtWnd::NoteStuckListsEmptied() {
    if (m_StuckListedBy.Num() > 0) return;
    for (const TArray<KtWndHandle*>& list : m_StuckList)
        if (list.Num() > 0) return;
    m_byHeldLinks &= (BYTE)~HeldStuck;
}

// A window that leaves the tree is taken out of every partner's list as well, so that no list
// keeps the handle of a window that is gone.
void KtWnd::LeaveStuckPartnersNow() {
    while (m_StuckListedBy.Num() > 0) {
        KtWnd* other = m_StuckListedBy(m_StuckListedBy.Num() - 1);
        INT removed = 0;
        for (INT d = 0; d < 4 && m_pHandle; ++d)
            if (other->m_StuckList[d].ContainsItem(m_pHandle)) {
                other->RemoveStuckEntry(d, m_pHandle);
                removed = 1;
            }
        // An entry that no longer matches (the handle was replaced) is dropped from the record.
        if (!removed) m_StuckListedBy.Remove(m_StuckListedBy.Num() - 1);
    }
    InitStuckState();
}

void KtWnd::AddStuckableWindow() {
    if (m_pHandle && m_pHandle->root && IsShowWindow(0) && IsStuckable()) m_pHandle->root->AddStuckableWindow(m_pHandle);
    TArray<KtWnd*> children;
    GetChildren(children);
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c)) c->AddStuckableWindow();
}

void KtWnd::DeleteStuckableWindow() {
    if (m_pHandle && m_pHandle->root) m_pHandle->root->DeleteStuckableWindow(m_pHandle);
    TArray<KtWnd*> children;
    GetChildren(children);
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c)) c->DeleteStuckableWindow();
}

// ---------------------------------------------------------------------------------------------
// The correction of a drag

void KtWnd::StickToWindow(KtPoint& delta) {
    guard(KtWnd::StickToWindow);
    if (!IsStuckable()) return;
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) return;
    // The grab point: the icon's own press offset, or the press point of the window's frame.
    KtPoint grab;
    if (KtIcon* icon = Cast<KtIcon>(this)) {
        grab = icon->GetPressOffset();
    } else if (KtConsole* root = Cast<KtConsole>(console->GetRootWnd());
               root && UObject::IsValidObject(m_pFrameCtrl)) {
        grab = root->GetFrameClickPoint(m_pFrameCtrl);
    } else {
        return;
    }
    INT mx = 0, my = 0;
    console->GetMousePosition(mx, my);
    const INT x = m_rect.position.x, y = m_rect.position.y;
    const FLOAT w = m_rect.width, h = m_rect.height;
    const INT tw = appTrunc(w), th = appTrunc(h);
    const INT sx = GJovScreenX, sy = GJovScreenY;

    // Leaving a screen edge ends the correction.
    if (IsStuck(Left, nullptr)) {
        const INT t = mx - grab.x;
        if (Abs(t) < Snap) delta.x = 0;
        else {
            delta.x = t;
            UnstickWnd(Left, nullptr);
            return;
        }
    }
    if (IsStuck(Top, nullptr)) {
        const INT t = my - grab.y;
        if (Abs(t) < Snap) delta.y = 0;
        else {
            delta.y = t;
            UnstickWnd(Top, nullptr);
            return;
        }
    }
    if (IsStuck(Right, nullptr)) {
        const INT t = mx - x - grab.x;
        if (Abs(t) < Snap) delta.x = 0;
        else {
            delta.x = t;
            UnstickWnd(Right, nullptr);
            return;
        }
    }
    if (IsStuck(Bottom, nullptr)) {
        const INT t = my - y - grab.y;
        if (Abs(t) > Snap) {
            delta.y = t;
            UnstickWnd(Bottom, nullptr);
            return;
        }
        delta.y = 0;
    }

    // Joining a screen edge, from the position before the move.
    if (!IsStuck(Left, nullptr) && x >= -(Snap - 1) && x <= Snap - 1) {
        delta.x = -x;
        StickWnd(Left, nullptr);
    }
    if (!IsStuck(Top, nullptr) && y >= -(Snap - 1) && y <= Snap - 1) {
        delta.y = -y;
        StickWnd(Top, nullptr);
    }
    if (!IsStuck(Right, nullptr) && sx - Snap < x + tw && x + tw < sx + Snap) {
        delta.x = appTrunc((FLOAT)sx - ((FLOAT)x + w));
        StickWnd(Right, nullptr);
    }
    if (!IsStuck(Bottom, nullptr) && sy - Snap < y + th && y + th < sy + Snap) {
        delta.y = appTrunc((FLOAT)sy - ((FLOAT)y + h));
        StickWnd(Bottom, nullptr);
    }

    // The other stuckable windows, as many as the list held when the step began.
    KtVirtualWndMain* root = Cast<KtVirtualWndMain>(GetRoot());
    if (!root) return;
    const INT count = root->GetStuckableWindows().Num();
    for (INT i = 0; i < count && i < root->GetStuckableWindows().Num(); ++i) {
        KtWndHandle* other = root->GetStuckableWindows()(i);
        KtWnd* o = PartnerOf(other);
        if (!o || o == this) continue;
        // A window never sticks to windows anchored to it (its own children included).
        KtWnd* chain = o->GetAnchorTarget();
        for (INT steps = 0; chain && chain->IsAnchored() && steps < 64; ++steps) chain = chain->GetAnchorTarget();
        if (chain == this) continue;
        const INT ox = o->m_rect.position.x, oy = o->m_rect.position.y;
        const FLOAT ow = o->m_rect.width, oh = o->m_rect.height;
        const INT tow = appTrunc(ow), toh = appTrunc(oh);
        const bool vertical = y - toh <= oy && oy <= y + th;
        const bool horizontal = x - tow <= ox && ox <= x + tw;

        // Leaving O ends the work on O.
        if (IsStuck(Left, other)) {
            const FLOAT t = (FLOAT)(mx - grab.x) - ((FLOAT)ox + ow);
            if (t > -(FLOAT)Snap && t < (FLOAT)Snap && vertical) delta.x = 0;
            else { delta.x = appTrunc(t); UnstickWnd(Left, other); continue; }
        }
        if (IsStuck(Top, other)) {
            const FLOAT t = (FLOAT)(my - grab.y) - ((FLOAT)oy + oh);
            if (t > -(FLOAT)Snap && t < (FLOAT)Snap && horizontal) delta.y = 0;
            else { delta.y = appTrunc(t); UnstickWnd(Top, other); continue; }
        }
        if (IsStuck(Right, other)) {
            const INT t = mx - x - grab.x;
            if (Abs(t) < Snap && vertical) delta.x = 0;
            else { delta.x = t; UnstickWnd(Right, other); continue; }
        }
        if (IsStuck(Bottom, other)) {
            const INT t = my - y - grab.y;
            if (Abs(t) < Snap && horizontal) delta.y = 0;
            else { delta.y = t; UnstickWnd(Bottom, other); continue; }
        }

        // Joining O: the window lands exactly on O's edge.
        if (!IsStuck(Left, other) && ox + tow - Snap < x && x < ox + tow + Snap && vertical) {
            delta.x = appTrunc((FLOAT)ox + ow - (FLOAT)x);
            StickWnd(Left, other);
        }
        if (!IsStuck(Top, other) && oy + toh - Snap < y && y < oy + toh + Snap && horizontal) {
            delta.y = appTrunc((FLOAT)oy + oh - (FLOAT)y);
            StickWnd(Top, other);
        }
        if (!IsStuck(Right, other) && !IsStuck(Left, other) && ox - Snap < x + tw && x + tw < ox + Snap && vertical) {
            delta.x = appTrunc((FLOAT)ox - ((FLOAT)x + w));
            StickWnd(Right, other);
        }
        if (!IsStuck(Bottom, other) && !IsStuck(Top, other) && oy - Snap < y + th && y + th < oy + Snap && horizontal) {
            delta.y = appTrunc((FLOAT)oy - ((FLOAT)y + h));
            StickWnd(Bottom, other);
        }
    }
    unguard;
}
