#include "KConsoleWnd.h"

#include "KModuleState.h"
#include "KWndUtil.h"
#include "KtConsole.h"
#include "KtObject.h"
#include "KtWarningDialogBox.h"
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
    // Destroy (and with it Finalize) runs here when the engine did not destroy the console.
    ConditionalDestroy();
    // Managers that a console made without starting (a test world) go with it.
    ReleaseManagers();
    ClearLobbySelectedCharacterInfo();
    if (KModule().Console == this) KModule().Console = nullptr;
}


// ---------------------------------------------------------------------------------------------
// UI timers

INT KConsoleWnd::KSetTimer(INT id, INT intervalMs, KtObject* owner) {
    // A script that sets timers without killing them (each set adds a record, also for an id
    // its window holds already) must not make the list grow without bound.
    if (m_UITimers.Num() >= MaxUITimers) {
        if (GWarn) GWarn->Logf(NAME_Warning, u"UI timer %d not set: the console keeps %d timers already", id, (INT)MaxUITimers);
        return 0;
    }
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
    m_FiredTimers.Empty();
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
                FFiredTimer fired;
                fired.ID = t.ID;
                fired.Owner = t.Owner;
                m_FiredTimers.AddItem(fired);
            }
        }
        ++i;
    }
    // Delivery works from the collected list. A window destroyed by an earlier delivery of
    // this frame has its entries cleared by OnDestroyWnd and gets nothing more; the liveness
    // test covers an owner that went without telling the console.
    for (INT i = 0; i < m_FiredTimers.Num(); ++i) {
        const INT id = m_FiredTimers(i).ID;
        KtObject* owner = m_FiredTimers(i).Owner;
        if (!owner || !UObject::IsValidObject(owner)) continue;
        KtWnd* window = Cast<KtWnd>(owner);
        if (window)
            if (UUIScript* script = window->GetUIScript()) script->eventOnTimer(id);
        if (i >= m_FiredTimers.Num() || !m_FiredTimers(i).Owner || !UObject::IsValidObject(owner)) continue;
        if (KtCmdTarget* target = Cast<KtCmdTarget>(owner)) target->DispatchWndMsg(WM_TIMER, (WPARAM)id, 0);
    }
    m_FiredTimers.Empty();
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

NetworkInterface* KConsoleWnd::GetNetwork() const { return m_Engine ? m_Engine->Network : nullptr; }

// ---------------------------------------------------------------------------------------------
// Game-data text look-ups

void KConsoleWnd::GetNewLineString(const TCHAR* text, FString& out) { KWndUtil::GetNewLineString(FString(text), out); }

INT KConsoleWnd::IsGradeString(const FString& text) {
    static const TCHAR* const GradeWords[] = {u"graded", u"gradec", u"gradeb", u"gradea", u"grades"};
    if (text.Len() != 8) return 0;
    const FString word = text.Mid(1, 6);
    for (const TCHAR* grade : GradeWords)
        if (word.Equals(grade)) return 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Window bookkeeping

void KConsoleWnd::ShowWarningMessage(const TCHAR* Text, INT ExitFlag) {
    guard(KConsoleWnd::ShowWarningMessage);
    KtWarningDialogBox* warning = m_pConsole ? Cast<KtWarningDialogBox>(m_pConsole->GetWarningDialogBox()) : nullptr;
    if (!warning) return;
    if (ExitFlag) warning->SetExitFlag(1);
    if (Text) warning->SetWarningMessage(Text);
    warning->DoModal();
    unguard;
}

void KConsoleWnd::OnDestroyWnd(KtWnd* Window) {
    guard(KConsoleWnd::OnDestroyWnd);
    m_UIGameStateManager.UnregisterUIState(Window);
    for (FUITimer& t : m_UITimers)
        if (t.Owner == Window) t.Killed = 1;
    for (FFiredTimer& f : m_FiredTimers)
        if (f.Owner == Window) f.Owner = nullptr;
    if (m_pCurrentDraggingWnd == Window) m_pCurrentDraggingWnd = nullptr;
    if (m_pDraggingFrame == Window) m_pDraggingFrame = nullptr;
    if ((KtWnd*)m_pFishViewportWnd == Window) m_pFishViewportWnd = nullptr;
    // A drag that came from the window, or the drop target it recorded, ends with it.
    if (m_pDropTargetWnd == Window) m_pDropTargetWnd = nullptr;
    if (m_pDragSourceWnd == Window) SetDragDropState(DDS_None, nullptr, nullptr, nullptr);
    m_SavePositionWnds.RemoveItem(Window);
    m_SaveSizeWnds.RemoveItem(Window);
    if (m_pRootWnd == Window) m_pRootWnd = nullptr;
    if (m_pWordWrapperWnd == Window) m_pWordWrapperWnd = nullptr;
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
    if (m_pVirtualWndMain) m_pVirtualWndMain->SetQxCursor(index, itemTexture, overlay);
}

void KConsoleWnd::LockQxCursor() { KModule().CursorLocked = 1; }
void KConsoleWnd::UnlockQxCursor() { KModule().CursorLocked = 0; }

void KConsoleWnd::GetMousePosition(INT& x, INT& y) {
    x = y = 0;
    if (m_pVirtualWndMain) m_pVirtualWndMain->GetLastMousePosition(x, y);
}
