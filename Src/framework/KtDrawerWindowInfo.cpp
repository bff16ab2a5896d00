/*
 * Ties a drawer window to its owner, given either as a pointer or by name. With a pointer the link
 * is made during Init; with a name it waits for InitOwnerWnd, which must be called once the owner
 * can be found. Both routes end in AttachToOwner, which moves the drawer under the owner and
 * registers it there.
 */
#include "KtDrawerWindowInfo.h"

#include "KtFrameWnd.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtDrawerWindowInfo)

KtDrawerWindowInfo* KtDrawerWindowInfo::Create(KtFrameWnd* drawer, const FString& ownerName, INT direction, INT offset,
                                               INT directionFixed) {
    KtDrawerWindowInfo* info = ConstructObject<KtDrawerWindowInfo>();
    if (info) info->Init(drawer, ownerName, direction, offset, directionFixed);
    return info;
}

KtDrawerWindowInfo* KtDrawerWindowInfo::Create(KtFrameWnd* drawer, KtWnd* owner, INT direction, INT offset, INT directionFixed) {
    KtDrawerWindowInfo* info = ConstructObject<KtDrawerWindowInfo>();
    if (info) info->Init(drawer, owner, direction, offset, directionFixed);
    return info;
}

void KtDrawerWindowInfo::Init(KtFrameWnd* drawer, const FString& ownerName, INT direction, INT offset, INT directionFixed) {
    Set(drawer, ownerName, nullptr, direction, offset, directionFixed);
}

void KtDrawerWindowInfo::Init(KtFrameWnd* drawer, KtWnd* owner, INT direction, INT offset, INT directionFixed) {
    Set(drawer, FString(), owner, direction, offset, directionFixed);
    AttachToOwner();
}

void KtDrawerWindowInfo::Set(KtFrameWnd* drawer, const FString& ownerName, KtWnd* owner, INT direction, INT offset,
                             INT directionFixed) {
    m_pDrawer = drawer;
    m_strOwnerName = ownerName;
    m_pOwner = owner;
    m_nDirection = direction;
    m_nOffset = offset;
    m_bDirectionFixed = directionFixed;
    m_bOpposite = 0;
}

INT KtDrawerWindowInfo::InitOwnerWnd() {
    guard(KtDrawerWindowInfo::InitOwnerWnd);
    // Dropped first, so that a failed lookup leaves no earlier owner behind. A link made from a
    // pointer has an empty name, so calling this on it clears the owner and answers 0.
    m_pOwner = nullptr;
    if (!m_pDrawer || m_strOwnerName.IsEmpty()) return 0;
    KtFrameWnd* owner = Cast<KtFrameWnd>(XMLUIManager::FindControl(m_strOwnerName, nullptr));
    if (!owner) return 0;
    if (!m_pDrawer->IsValidForParent(owner)) {
        XMLUIManager::PrintErrorMsg(u"%s cannot be drawer owner of %s", *owner->GetWindowName(), *m_pDrawer->GetWindowName());
        return 0;
    }
    m_pOwner = owner;
    AttachToOwner();
    return 1;
    unguard;
}

void KtDrawerWindowInfo::AttachToOwner() {
    guard(KtDrawerWindowInfo::AttachToOwner);
    if (!m_pDrawer || !m_pOwner) return;
    KtWndHandle* handle = m_pDrawer->GetHandle();
    // The drawer hangs under its owner, so that it moves, paints and goes with it.
    if (handle && m_pDrawer->GetParentWnd() != m_pOwner && m_pOwner->GetHandle()) {
        // The old parent lets go of the handle before the new one takes it, so the drawer is not
        // listed under both.
        if (KtWnd* parent = m_pDrawer->GetParentWnd()) parent->DeleteChild(handle);
        m_pOwner->AddChild(handle);
    }
    m_pOwner->AddWindowStyle(KWS_DRAWER);
    if (KtFrameWnd* frameOwner = Cast<KtFrameWnd>(m_pOwner)) frameOwner->AddDrawerChildWnd(m_pDrawer);
    unguard;
}

// Directions pair up as 1 with 2 and 3 with 4: while m_bOpposite is set, a stored 3 is answered as
// 4. The stored direction itself does not change.
INT KtDrawerWindowInfo::GetDirection() const {
    if (!m_bOpposite) return m_nDirection;
    switch (m_nDirection) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    case 4: return 3;
    default: return m_nDirection;
    }
}
