// KtWnd anchors: one of nine points of a window tied to a point of its anchor target (by
// default its parent) at an offset. An anchored window is placed by its anchor whenever it
// moves, and placed again whenever its target moves or changes size.
#include "KtWnd.h"

#include "XMLUIManager.h"

INT KtWnd::GetAnchorPoint(INT code, KtPoint* out) const {
    if (!out || code < 1 || code > 9) return 0;
    // Codes 1-9 run left to right, then top to bottom: column (code - 1) % 3, row (code - 1) / 3.
    static const FLOAT Share[3] = {0.0f, 0.5f, 1.0f};
    const INT column = (code - 1) % 3, row = (code - 1) / 3;
    const KtRect& r = m_rect;
    out->x = column == 0 ? r.position.x : appTrunc((FLOAT)r.position.x + r.width * Share[column]);
    out->y = row == 0 ? r.position.y : appTrunc((FLOAT)r.position.y + r.height * Share[row]);
    return 1;
}

KtWnd* KtWnd::GetAnchorTarget() const {
    if (m_pAnchorTarget) return m_pAnchorTarget;
    return GetParentWnd();
}

INT KtWnd::ApplyAnchor() {
    // Inside its own move the window is being placed already (an anchor that leads back here).
    if (IsAnchored() && m_nPlacing == 0) MoveChildWindow(0, 0, 0.0f);
    return 1;
}

void KtWnd::SetAnchor(INT point, INT offsetX, INT offsetY) {
    guard(KtWnd::SetAnchor);
    ClearAnchor();
    m_nAnchorPoint = m_nRelativePoint = point;
    m_AnchorRelativeTo.Empty();
    m_pAnchorTarget = nullptr;
    SetAnchorOffset(offsetX, offsetY);
    ApplyAnchor();
    unguard;
}

void KtWnd::SetAnchor(INT point, INT relativePoint, KtWnd* target, INT offsetX, INT offsetY) {
    guard(KtWnd::SetAnchor);
    ClearAnchor();
    if (point == 0) {
        m_nAnchorPoint = m_nRelativePoint = relativePoint;
    } else {
        m_nAnchorPoint = point;
        m_nRelativePoint = relativePoint;
    }
    if (!target) target = GetParentWnd();
    m_pAnchorTarget = target;
    if (target) m_byHeldLinks |= HeldAnchor;
    m_AnchorRelativeTo.Empty();
    SetAnchorOffset(offsetX, offsetY);
    m_bOneShotAnchor = 0;
    if (!target) return;
    // Two windows are never anchored to each other.
    if (target->IsAnchored() && target->GetAnchorTarget() == this) target->ClearAnchor();
    target->AddAnchorChildWnd(this);
    ApplyAnchor();
    unguard;
}

void KtWnd::SetAnchor(INT point, INT relativePoint, const FString& relativeTo, INT offsetX, INT offsetY, INT oneShot) {
    guard(KtWnd::SetAnchor);
    check(m_AnchorRelativeTo.Len() == 0);
    ClearAnchor();
    if (point == 0 && relativePoint == 0) return;
    if (point == 0) {
        m_nAnchorPoint = m_nRelativePoint = relativePoint;
    } else {
        m_nAnchorPoint = point;
        m_nRelativePoint = relativePoint;
    }
    m_AnchorRelativeTo = relativeTo;
    SetAnchorOffset(offsetX, offsetY);
    m_bOneShotAnchor = oneShot;
    // The target is resolved at the load; until then the window is placed against its parent.
    ApplyAnchor();
    if (relativeTo.IsEmpty() && oneShot) {
        SetAnchor(0, 0, 0);
        m_bOneShotAnchor = 0;
    }
    unguard;
}

void KtWnd::SetAnchorOffset(INT x, INT y) { m_ptAnchorOffset = KtPoint(appClampCoord((SQWORD)x), appClampCoord((SQWORD)y)); }

KtPoint KtWnd::GetAnchorOffset() { return m_ptAnchorOffset; }

void KtWnd::ClearAnchor() {
    guard(KtWnd::ClearAnchor);
    if (m_pAnchorTarget) {
        if (UObject::IsValidObject(m_pAnchorTarget)) m_pAnchorTarget->RemoveAnchorChildWnd(this);
    } else if (!m_AnchorRelativeTo.IsEmpty()) {
        if (KtWnd* named = XMLUIManager::FindControl(m_AnchorRelativeTo, nullptr))
            named->RemoveAnchorChildWnd(this);
    }
    m_nAnchorPoint = m_nRelativePoint = 0;
    m_AnchorRelativeTo.Empty();
    m_pAnchorTarget = nullptr;
    m_ptAnchorOffset = KtPoint(0, 0);
    unguard;
}

void KtWnd::AddAnchorChildWnd(KtWnd* child) {
    if (!child) return;
    m_AnchorChildren.AddUniqueItem(child);
    m_byHeldLinks |= HeldAnchor;
}

void KtWnd::RemoveAnchorChildWnd(KtWnd* child) { m_AnchorChildren.RemoveItem(child); }

KtWnd* KtWnd::FindXMLControl(const FString& name) {
    return XMLUIManager::FindControl(name, GetParentWnd());
}

void KtWnd::ReleaseAnchorLinksNow() {
    // Leave the target's list, so that the target never reaches this window once it is gone.
    if (m_pAnchorTarget && UObject::IsValidObject(m_pAnchorTarget)) m_pAnchorTarget->RemoveAnchorChildWnd(this);
    m_pAnchorTarget = nullptr;
    // Windows anchored to this one keep their place and drop the anchor to it.
    const TArray<KtWnd*> anchored = m_AnchorChildren;
    m_AnchorChildren.Empty();
    for (KtWnd* c : anchored)
        if (c != this && UObject::IsValidObject(c) && c->m_pAnchorTarget == this) {
            c->m_pAnchorTarget = nullptr;
            c->m_nAnchorPoint = c->m_nRelativePoint = 0;
            c->m_ptAnchorOffset = KtPoint(0, 0);
        }
    m_byHeldLinks &= (BYTE)~HeldAnchor;
}

INT KtWnd::OnLoad() {
    guard(KtWnd::OnLoad);
    if (!m_AnchorRelativeTo.IsEmpty()) {
        KtWnd* target = FindXMLControl(m_AnchorRelativeTo);
        if (!target) {
            XMLUIManager::PrintErrorMsg(u"Anchor RelativeTo window(name=%s) not found!!", *m_AnchorRelativeTo);
        } else {
            m_pAnchorTarget = target;
            m_byHeldLinks |= HeldAnchor;
            target->AddAnchorChildWnd(this);
            ApplyAnchor();
            m_AnchorRelativeTo.Empty();
            if (m_bOneShotAnchor) {
                SetAnchor(0, 0, 0);
                m_bOneShotAnchor = 0;
            }
        }
    }
    SendToChildren(KWM_LOAD);
    return 1;
    unguard;
}
