// KtWnd: the rectangle, moves and sizes, alpha, anchors and tooltip settings that the window
// tree, the dispatch and the paint pass rely on. Sticking, anchors, fades, timed moves and the
// remembered screen positions work through these operations.
#include "KtWnd.h"

#include "EngineGlobals.h"

void KtWnd::SetPosition(INT x, INT y, DWORD width, DWORD height, BYTE remember, INT xCode, INT yCode) {
    guard(KtWnd::SetPosition);
    if (remember) {
        m_bRemembered = 1;
        m_nRememberXCode = xCode;
        m_nRememberYCode = yCode;
    }
    InitStuckState();
    const INT oldX = m_rect.position.x, oldY = m_rect.position.y;
    if (KtWnd* parent = GetParentWnd()) {
        x += parent->m_rect.position.x;
        y += parent->m_rect.position.y;
    }
    m_rect.position.x = x;
    m_rect.position.y = y;
    if (width) m_rect.width = (FLOAT)width;
    if (height) m_rect.height = (FLOAT)height;
    const INT dx = x - oldX, dy = y - oldY;
    if (dx || dy) {
        TArray<KtWnd*> children;
        GetChildren(children);
        for (KtWnd* c : children)
            if (UObject::IsValidObject(c)) c->MoveWindowEX(dx, dy);
    }
    unguard;
}

void KtWnd::MoveChildWindow(INT dx, INT dy, FLOAT time) {
    guard(KtWnd::MoveChildWindow);
    if (time != 0.0f) {
        m_nMoveTargetX = m_rect.position.x + dx;
        m_nMoveTargetY = m_rect.position.y + dy;
        m_fMoveSpeedX = (FLOAT)dx / time;
        m_fMoveSpeedY = (FLOAT)dy / time;
        m_fMoveTimeLeft = time;
        m_fMoveRemainX = m_fMoveRemainY = 0.f;
        return;
    }
    m_rect.position.x += dx;
    m_rect.position.y += dy;
    TArray<KtWnd*> children;
    GetChildren(children);
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c) && !(c->GetKWindowStyle() & KWS_SETTLED)) c->MoveChildWindow(dx, dy, 0.0f);
    unguard;
}

void KtWnd::MoveWindow(INT dx, INT dy, FLOAT time) {
    if (dx == 0 && dy == 0) return;
    MoveChildWindow(dx, dy, time);
}

void KtWnd::MoveWindowEX(INT dx, INT dy) { MoveChildWindow(dx, dy, 0.0f); }

void KtWnd::MoveWindowAbs(INT x, INT y, FLOAT time) { MoveWindow(x - m_rect.position.x, y - m_rect.position.y, time); }

void KtWnd::MoveWindowClient(INT x, INT y) {
    if (KtWnd* parent = GetParentWnd())
        MoveWindowAbs(parent->m_rect.position.x + x, parent->m_rect.position.y + y, 0.0f);
}

void KtWnd::MoveWindowShake(INT amount, INT back, FLOAT time) {}

void KtWnd::CenterHorizontal() {
    InitStuckState();
    if (KtWnd* parent = GetParentWnd()) {
        const INT relX = m_rect.position.x - parent->m_rect.position.x;
        MoveWindowEX(appTrunc(parent->m_rect.width * 0.5f - m_rect.width * 0.5f) - relX, 0);
    }
}

void KtWnd::SetWindowSize(FLOAT width, FLOAT height) {
    guard(KtWnd::SetWindowSize);
    if (width < 0.f) width = 0.f;
    if (height < 0.f) height = 0.f;
    InitStuckState();
    m_rect.width = width;
    m_rect.height = height;
    TArray<KtWnd*> children;
    GetChildren(children);
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c)) c->SetWindowSize(c->m_rect.width, c->m_rect.height);
    unguard;
}

void KtWnd::SetWindowSize43(FLOAT width, FLOAT height) {
    if (4.f * height <= 3.f * width) width = 4.f * height / 3.f;
    else height = 3.f * width * 0.25f;
    SetWindowSize(width, height);
}

void KtWnd::SetWindowSizeRel(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {}
void KtWnd::SetWindowSizeRel43(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {}
void KtWnd::SetFrameSize(FLOAT width, FLOAT height) {}
void KtWnd::SetDefaultPosition() {}
void KtWnd::SetDefaultPositionInfo(INT relativePoint, INT anchored, INT offsetX, INT offsetY, INT width, INT height) {}
void KtWnd::MaximizeWindow() {}
void KtWnd::MinimizeWindow() {}

INT KtWnd::ExpandWindow(INT delta) { return 1; }

// ---------------------------------------------------------------------------------------------
// Anchors: the values are kept; resolving them belongs to the anchor step of loading.

void KtWnd::SetAnchor(INT point, INT offsetX, INT offsetY) {
    m_nAnchorPoint = point;
    m_ptAnchorOffset = KtPoint(offsetX, offsetY);
}

void KtWnd::SetAnchor(INT point, INT relativePoint, KtWnd* target, INT offsetX, INT offsetY) {
    m_nAnchorPoint = point;
    m_nRelativePoint = relativePoint;
    m_pAnchorTarget = target;
    m_ptAnchorOffset = KtPoint(offsetX, offsetY);
}

void KtWnd::SetAnchor(INT point, INT relativePoint, const FString& relativeTo, INT offsetX, INT offsetY,
                      INT oneShot) {
    m_nAnchorPoint = point;
    m_nRelativePoint = relativePoint;
    m_strAnchorRelativeTo = relativeTo;
    m_ptAnchorOffset = KtPoint(offsetX, offsetY);
    m_bOneShotAnchor = oneShot;
}

void KtWnd::SetAnchorOffset(INT x, INT y) { m_ptAnchorOffset = KtPoint(x, y); }
KtPoint KtWnd::GetAnchorOffset() { return m_ptAnchorOffset; }

void KtWnd::ClearAnchor() {
    m_nAnchorPoint = m_nRelativePoint = 0;
    m_pAnchorTarget = nullptr;
    m_strAnchorRelativeTo.Empty();
}

// ---------------------------------------------------------------------------------------------
// Alpha and tooltip settings

void KtWnd::SetAlpha(BYTE alpha, FLOAT time, INT reset) {
    if (time != 0.0f) {
        m_fFadeSpeed = ((FLOAT)alpha - (FLOAT)m_byAlpha) / time;
        m_fFadeTimeLeft = time;
        m_byFadeTarget = alpha;
        return;
    }
    m_byAlpha = alpha;
    if (reset) {
        m_fFadeSpeed = m_fFadeTimeLeft = 0.f;
        m_byFadeTarget = 0;
    }
    TArray<KtWnd*> children;
    GetChildren(children);
    for (KtWnd* c : children)
        if (UObject::IsValidObject(c)) c->SetAlpha(alpha, 0.0f, 1);
}

void KtWnd::SetTooltipType(const FString& type) {
    m_strTooltipType = type;
    if (type.IsEmpty()) m_dwStyle &= ~KWS_TOOLTIP;
    else m_dwStyle |= KWS_TOOLTIP;
}

void KtWnd::SetTooltipText(INT id) { m_nTooltipTextID = id; }
void KtWnd::SetTooltipText(const FString& text) { m_strTooltipText = text; }
FString KtWnd::GetTooltipText() { return m_strTooltipText; }

INT KtWnd::OnPostPaint(KtGDevice* device) { return 0; }

// ---------------------------------------------------------------------------------------------
// Item drag and drop: the script events come with the item records.

INT KtWnd::OnDragItem(WPARAM wParam, LPARAM lParam) { return 0; }
INT KtWnd::OnDragItemEnd(WPARAM wParam, LPARAM lParam) { return 0; }
INT KtWnd::OnDropItem(WPARAM wParam, LPARAM lParam) { return 0; }
INT KtWnd::OnDropItemSource(WPARAM wParam, LPARAM lParam) { return 0; }
