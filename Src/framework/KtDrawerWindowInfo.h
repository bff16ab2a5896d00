// The drawer record of a frame window: the owner the drawer hangs on (by name until the load
// resolves it), the side it comes out on and its offset along that side.
#pragma once

#include "KtObject.h"

class KtFrameWnd;
class KtWnd;

class KWINDOW_API KtDrawerWindowInfo : public KtObject {
    DECLARE_CLASS(KtDrawerWindowInfo, KtObject, 0, KWindow)
public:
    KtDrawerWindowInfo() = default;
    // A record made through the object system, then initialised by name or with the owner.
    static KtDrawerWindowInfo* Create(KtFrameWnd* drawer, const FString& ownerName, INT direction, INT offset, INT directionFixed);
    static KtDrawerWindowInfo* Create(KtFrameWnd* drawer, KtWnd* owner, INT direction, INT offset, INT directionFixed);

    // By name: the owner is resolved at the load (InitOwnerWnd).
    void Init(KtFrameWnd* drawer, const FString& ownerName, INT direction, INT offset, INT directionFixed);
    // With the owner: the drawer is attached to it at once.
    void Init(KtFrameWnd* drawer, KtWnd* owner, INT direction, INT offset, INT directionFixed);
    // Resolves the owner name; 1 when the drawer is attached to a frame window of that name.
    INT InitOwnerWnd();

    KtWnd* GetOwnerWnd() const { return m_pOwner; }
    KtFrameWnd* GetDrawerWnd() const { return m_pDrawer; }
    FString GetOwnerName() const { return m_strOwnerName; }
    INT GetOffset() const { return m_nOffset; }
    INT IsDirectionFixed() const { return m_bDirectionFixed; }
    void SetOppositeDirection(INT opposite) { m_bOpposite = opposite; }
    INT IsOppositeDirection() const { return m_bOpposite; }
    // The side (1 left, 2 right, 3 up, 4 down), swapped with its opposite while the opposite
    // flag is set.
    INT GetDirection() const;
    // Forgets an owner that is going away.
    void ForgetOwner(KtWnd* owner) {
        if (m_pOwner == owner) m_pOwner = nullptr;
    }

private:
    void Set(KtFrameWnd* drawer, const FString& ownerName, KtWnd* owner, INT direction, INT offset, INT directionFixed);
    // Moves the drawer under the owner and enters it in the owner's drawers.
    void AttachToOwner();

    FString m_strOwnerName;
    KtWnd* m_pOwner = nullptr;
    KtFrameWnd* m_pDrawer = nullptr;
    INT m_nOffset = 0;
    INT m_bOpposite = 0;
    INT m_nDirection = 0;
    INT m_bDirectionFixed = 0;
};
