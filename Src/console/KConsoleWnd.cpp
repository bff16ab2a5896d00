#include "KConsoleWnd.h"

#include "KModuleState.h"
#include "KtObject.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "AActor.h"
#include "NetworkInterface.h"
#include "UEngine.h"
#include "UUIScript.h"
#include "UViewport.h"

IMPLEMENT_CLASS(KConsoleWnd)

KConsoleWnd::KConsoleWnd() {}

KConsoleWnd::~KConsoleWnd() {
    if (KModule().Console == this) KModule().Console = nullptr;
}

void KConsoleWnd::Tick(FLOAT DeltaTime) {
    guard(KConsoleWnd::Tick);
    Super::Tick(DeltaTime);
    m_fDeltaTime = DeltaTime;
    TickUITimers(DeltaTime);
    unguard;
}

// ---------------------------------------------------------------------------------------------
// UI timers

INT KConsoleWnd::KSetTimer(INT id, INT intervalMs, KtObject* owner) {
    FUITimer t;
    t.ID = id;
    t.Interval = intervalMs;
    t.Owner = owner;
    m_UITimers.AddItem(t);
    return id;
}

INT KConsoleWnd::KKillTimer(INT id, KtObject* owner) {
    for (FUITimer& t : m_UITimers)
        if (!t.Killed && t.ID == id && t.Owner == owner) {
            t.Killed = 1;
            return 1;
        }
    return 0;
}

void KConsoleWnd::TickUITimers(FLOAT deltaTime) {
    guard(KConsoleWnd::TickUITimers);
    TArray<INT> ids;
    TArray<KtObject*> owners;
    for (INT i = 0; i < m_UITimers.Num();) {
        FUITimer& t = m_UITimers(i);
        if (t.Killed) {
            m_UITimers.Remove(i);
            continue;
        }
        t.Elapsed += deltaTime;
        const FLOAT due = (FLOAT)((DOUBLE)(DWORD)t.Interval / 1000.0);
        if (t.Elapsed > due) {
            t.Elapsed -= due;
            if (t.Owner) {
                ids.AddItem(t.ID);
                owners.AddItem(t.Owner);
            }
        }
        ++i;
    }
    // Delivery works from the collected lists; an owner destroyed by an earlier delivery of
    // this frame is no longer a live object and gets nothing.
    for (INT i = 0; i < ids.Num(); ++i) {
        KtObject* owner = owners(i);
        if (!UObject::IsValidObject(owner)) continue;
        KtWnd* window = Cast<KtWnd>(owner);
        if (window)
            if (UUIScript* script = window->GetUIScript()) script->eventOnTimer(ids(i));
        if (!UObject::IsValidObject(owner)) continue;
        if (KtCmdTarget* target = Cast<KtCmdTarget>(owner)) target->DispatchWndMsg(WM_TIMER, (WPARAM)ids(i), 0);
    }
    unguard;
}

UViewport* KConsoleWnd::GetFirstViewport() const {
    if (!m_Engine || !m_Engine->Client || m_Engine->Client->Viewports.Num() == 0) return nullptr;
    return m_Engine->Client->Viewports(0);
}

UBOOL KConsoleWnd::IsHoverSuspended() const {
    UViewport* viewport = GetFirstViewport();
    return viewport && viewport->Actor && (viewport->Actor->PlayerFlags & 0x2) != 0;
}

UTexture* KConsoleWnd::GetCrestTexture(INT clanId) const {
    if (!m_Engine || !m_Engine->Network) return nullptr;
    return m_Engine->Network->GetCrestTexture(clanId);
}

// ---------------------------------------------------------------------------------------------
// Window bookkeeping

void KConsoleWnd::OnDestroyWnd(KtWnd* Window) {
    guard(KConsoleWnd::OnDestroyWnd);
    for (FUITimer& t : m_UITimers)
        if (t.Owner == Window) t.Killed = 1;
    if (m_pDraggingWnd == Window) m_pDraggingWnd = nullptr;
    // A drag that came from the window, or the drop target it recorded, ends with it.
    if (m_pDropTargetWnd == Window) m_pDropTargetWnd = nullptr;
    if (m_pDragSourceWnd == Window) SetDragDropState(0, nullptr, nullptr, nullptr);
    m_SavePositionWnds.RemoveItem(Window);
    m_SaveSizeWnds.RemoveItem(Window);
    if (m_pRootWnd == Window) m_pRootWnd = nullptr;
    unguard;
}

void KConsoleWnd::AddSavePositionWnd(KtWnd* window) {
    if (window) m_SavePositionWnds.AddUniqueItem(window);
}

void KConsoleWnd::AddSaveSizeWnd(KtWnd* window) {
    if (window) m_SaveSizeWnds.AddUniqueItem(window);
}

// ---------------------------------------------------------------------------------------------
// Cursor

void KConsoleWnd::SetQxCursor(INT index, UTexture* itemTexture, UTexture* overlay) {
    if (KModule().CursorLocked) return;
    if (m_pWndMain) m_pWndMain->SetQxCursor(index, itemTexture, overlay);
}

void KConsoleWnd::LockQxCursor() { KModule().CursorLocked = 1; }
void KConsoleWnd::UnlockQxCursor() { KModule().CursorLocked = 0; }

void KConsoleWnd::GetMousePosition(INT& x, INT& y) {
    x = y = 0;
    if (m_pWndMain) m_pWndMain->GetLastMousePosition(x, y);
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

INT KConsoleWnd::GetDragDropState(KtItem** item, KtWnd** source) {
    if (item) *item = m_pDragItem;
    if (source) *source = m_pDragSourceWnd;
    return m_nDragDropState;
}

void KConsoleWnd::SetDragDropState(INT state, KtItem* item, UTexture* icon, KtWnd* source) {
    guard(KConsoleWnd::SetDragDropState);
    m_nDragDropState = state;
    m_pDragItem = item;
    m_pDragSourceWnd = source;
    if (state == 1 || state == 2) {
        UnlockQxCursor();
        SetQxCursor(4, icon, nullptr);
        LockQxCursor();
    } else {
        m_pDragItem = nullptr;
        m_pDragSourceWnd = nullptr;
        m_pDropTargetWnd = nullptr;
        UnlockQxCursor();
    }
    unguard;
}

void KConsoleWnd::SetDropTargetWnd(KtWnd* window) {
    if (m_nDragDropState != 0) m_pDropTargetWnd = window;
}

void KConsoleWnd::SetCurrentDraggingWnd(KtWnd* window) {
    if (m_pDraggingWnd && m_pDraggingWnd != window && UObject::IsValidObject(m_pDraggingWnd))
        m_pDraggingWnd->DispatchWndMsg(0x504, 0, 0);
    m_pDraggingWnd = window;
}
