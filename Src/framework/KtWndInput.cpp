// KtWnd: the message table, focus, Tab order, capture and dragging by the left button.
#include "KtWnd.h"

#include "KtChildSnapshot.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtAbstractMain.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

namespace {
// How often the focus may be handed on while a new window takes it before the holder is let go
// of without its own handling (a pair of windows that hand it to each other would never end).
const INT MaxFocusHandOns = 8;
// Reads the low word with its sign: 0xFFFB gives -5, not 65531. Points left of the origin and
// negative offsets in OnMove depend on it.
INT PointX(LPARAM l) { return GET_X_LPARAM(l); }
INT PointY(LPARAM l) { return GET_Y_LPARAM(l); }
}

INT KtWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtWnd::DispatchWndMsg);
    // The base class is asked first: a message it answers with nonzero never reaches the table
    // below.
    if (KtCmdTarget::DispatchWndMsg(message, wParam, lParam)) return 1;
    switch (message) {
    case WM_PAINT:
        if (m_dwStyle & KWS_VISIBLE) OnPaint(reinterpret_cast<KtGDevice*>(wParam));
        return 1;
    case KWM_POSTPAINT:
        if (m_dwStyle & KWS_VISIBLE) OnPostPaint(reinterpret_cast<KtGDevice*>(wParam));
        return 1;
    case WM_CHAR: return OnChar(wParam, lParam) != 0;
    case WM_KEYDOWN: return OnKeyDown(wParam, lParam) != 0;
    case WM_KEYUP: return OnKeyUp(wParam, lParam) != 0;
    case WM_MOUSEMOVE: return OnMouseMove(wParam, lParam) != 0;
    case WM_LBUTTONDOWN: return OnLButtonDown(wParam, lParam) != 0;
    case WM_LBUTTONUP: return OnLButtonUp(wParam, lParam) != 0;
    case WM_LBUTTONDBLCLK: return OnLButtonDblClick(wParam, lParam) != 0;
    case WM_RBUTTONDOWN: return OnRButtonDown(wParam, lParam) != 0;
    case WM_RBUTTONUP: return OnRButtonUp(wParam, lParam) != 0;
    case WM_RBUTTONDBLCLK: return OnRButtonDblClick(wParam, lParam) != 0;
    case WM_MOVE: return OnMove(wParam, lParam) != 0;
    case WM_MOUSEWHEEL: return OnMouseWheel(wParam, lParam) != 0;
    case KWM_LOAD: return OnLoad() != 0;
    case KWM_ENTERSTATE: return OnEnterState() != 0;
    case KWM_NOTIFY: return (INT)wParam == KWND_RESIZEFRAME_ID ? ExpandWindow((INT)lParam) != 0 : 0;
    case KWM_DRAGOVER: return OnDragItem(wParam, lParam) != 0;
    case KWM_DRAGEND: return OnDragItemEnd(wParam, lParam) != 0;
    case KWM_DROP: return OnDropItem(wParam, lParam) != 0;
    case KWM_DROPSOURCE: return OnDropItemSource(wParam, lParam) != 0;
    case KWM_LANGCHANGED: return OnLanguageChanged() != 0;
    case KWM_TICK: return OnTick() != 0;
    default: return 0;
    }
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Focus

void KtWnd::SetFocus() {
    guard(KtWnd::SetFocus);
    KModuleState& state = KModule();
    // Focus is kept by handle: a window that is not registered cannot hold it.
    if (!m_pHandle || state.FocusedHandle == m_pHandle) return;
    // Tested before the present holder is disturbed: a window that fails here leaves the focus
    // where it is.
    if (!IsShowWindow(1)) return;
    // Letting go of the old focus may hand it on (a window that hides itself when it loses the
    // focus passes it to the next one): whoever holds it then lets go as well, so that no window
    // keeps its focus mark without the focus (the next press and release would go to it).
    for (INT handOns = 0; state.FocusedHandle && state.FocusedHandle != m_pHandle; ++handOns) {
        KtWndHandle* old = state.FocusedHandle;
        if (KtWnd* w = old->window) {
            // Rounds 0 to 7 run the holder's own ReleaseFocus. From round 8 the qualified call
            // runs KtWnd's version, which hands the focus to no one, so the loop ends.
            if (handOns < MaxFocusHandOns) w->ReleaseFocus();
            else w->KtWnd::ReleaseFocus();
        }
        // Clears a holder that has no window or kept the handle. If the focus was handed on, the
        // new holder stays and has its turn in the next round.
        if (state.FocusedHandle == old) state.FocusedHandle = nullptr;
    }
    // Handed on to this window itself: it has the focus already.
    if (state.FocusedHandle == m_pHandle) return;
    // A window that takes no text passes the focus to the first text field below it. That field
    // runs SetFocus itself, so this window gets neither mark nor message.
    if (!IsTextInputWnd() && SetFocusToFirstTextInput()) return;
    m_bFocused = 1;
    if (state.FocusedHandle && state.FocusedHandle->window)
        state.FocusedHandle->window->DispatchWndMsg(KWM_LOSTFOCUS, 0, 0);
    // Set before KWM_GOTFOCUS goes out, so that a handler finds this window as the holder and a
    // nested SetFocus on it returns at once.
    state.FocusedHandle = m_pHandle;
    DispatchWndMsg(KWM_GOTFOCUS, 0, 0);
    KtWnd* parent = GetParentWnd();
    if (parent && !(parent->GetKWindowStyle() & KWS_ALWAYSONBACK)) parent->SetHeadWindow(m_pHandle);
    unguard;
}

// The shared handle is cleared only if this window holds it, so a late call cannot take the focus
// from another window. No KWM_LOSTFOCUS is sent from here.
void KtWnd::ReleaseFocus() {
    KModuleState& state = KModule();
    if (m_pHandle && state.FocusedHandle == m_pHandle) state.FocusedHandle = nullptr;
    m_bFocused = 0;
}

void KtWnd::ReleaseFocusAll() {
    ReleaseFocus();
    // The walk runs over a list taken beforehand, since a child's ReleaseFocus may change the
    // order of the windows. Entries without a live window are skipped.
    const KtChildSnapshot children(this, KtChildSnapshot::TopDown);
    for (INT i = 0; i < children.Num(); ++i)
        if (KtWnd* c = children.Live(i)) c->ReleaseFocusAll();
}

// Searches depth first, this window before its children, and stops at the first shown text field.
// SetFocus starts this search only from windows that take no text, so the two methods do not call
// each other without end.
INT KtWnd::SetFocusToFirstTextInput() {
    if (IsTextInputWnd() && IsShowWindow(1)) {
        SetFocus();
        return 1;
    }
    // A child that can hold no text-input window is passed by, unless a handle stands in two
    // windows' lists (the marks follow one parent).
    const INT every = HasIrregularLinks();
    const KtChildSnapshot children(this, KtChildSnapshot::TopDown);
    for (INT i = 0; i < children.Num(); ++i) {
        if (!every && children.Handle(i) && children.Handle(i)->NoTextInputBelow) continue;
        if (KtWnd* c = children.Live(i); c && c->SetFocusToFirstTextInput()) return 1;
    }
    return 0;
}

void KtWnd::SetNextFocusUnderConsole(KtWndHandle* lost) {
    guard(KtWnd::SetNextFocusUnderConsole);
    KConsoleServices* console = KConsoleServices::Get();
    KtWnd* rootWnd = console ? console->GetRootWnd() : nullptr;
    KtWnd* parent = GetParentWnd();
    if (parent && parent != rootWnd && parent->IsShowWindow(1)) {
        parent->SetFocus();
        return;
    }
    KtWndHandle* top = nullptr;
    // Climbs to the ancestor directly under the root. With root > A > B and B lost, the first step
    // sees A as parent, the second sees the root, and top becomes A. A handle outside that tree
    // leaves top null.
    for (KtWndHandle* h = lost; h && h->parent; h = h->parent)
        if (h->parent->window && h->parent->window == rootWnd) {
            top = h;
            break;
        }
    if (!rootWnd || !rootWnd->IsShowWindow(0) || !top || !rootWnd->m_pChildHead) return;
    // Starts at the second node, so the head of the list is passed by. The walk must end after
    // SetFocus, which may reorder this very list through SetHeadWindow.
    for (ChildNode* n = rootWnd->m_pChildHead->next; n; n = n->next) {
        KtWnd* w = n->handle ? n->handle->window : nullptr;
        if (w && w->IsShowWindow(0) && !(w->GetKWindowStyle() & KWS_SHOWINSTATE)) {
            w->SetFocus();
            return;
        }
    }
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Tab order

void KtWnd::SetTabOrder(KtWndHandle* next, KtWndHandle* previous) {
    if (next) {
        m_pNextTab = next;
        next->TabLinked = 1;
    }
    if (previous) {
        m_pPrevTab = previous;
        previous->TabLinked = 1;
    }
}

// The Tab links carry no serial, and a record given back to the pool can be handed out for another
// window: a link left standing would then send Tab to the wrong one.
void KtWnd::ForgetTabHandle(KtWndHandle* gone) {
    if (m_pNextTab == gone) m_pNextTab = nullptr;
    if (m_pPrevTab == gone) m_pPrevTab = nullptr;
}

KtWnd* KtWnd::FindTabTarget(const FString& name) {
    // Tab targets by name are dotted window paths, looked up from this window's parent.
    return XMLUIManager::FindControl(name, GetParentWnd());
}

INT KtWnd::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    guard(KtWnd::OnKeyDown);
    KModuleState& state = KModule();
    // The flag lives in the module state, not in the window, so a held Shift keeps its effect
    // while Tab moves the focus between windows.
    if (wParam == VK_SHIFT) state.ReverseTab = 1;
    if (wParam == VK_TAB) {
        KtWndHandle* h = state.ReverseTab ? m_pPrevTab : m_pNextTab;
        const FString& name = state.ReverseTab ? m_strPrevTabName : m_strNextTabName;
        KtWnd* target = nullptr;
        // A linked handle goes before the name, even when its window is null: the name is looked
        // up only where no handle is set.
        if (h) target = h->window;
        else if (!name.IsEmpty()) target = FindTabTarget(name);
        if (target) {
            ReleaseFocus();
            target->SetFocus();
        }
    }
    if (UUIScript* script = GetUIScript()) script->eventOnKeyDown((BYTE)wParam);
    // Only a text field claims the key. In other windows even a Tab that moved the focus counts as
    // not handled.
    return IsTextInputWnd() != 0;
    unguard;
}

INT KtWnd::OnKeyUp(WPARAM wParam, LPARAM lParam) {
    if (wParam == VK_SHIFT) KModule().ReverseTab = 0;
    if (UUIScript* script = GetUIScript()) script->eventOnKeyUp((BYTE)wParam);
    return IsTextInputWnd() != 0;
}

// ---------------------------------------------------------------------------------------------
// Mouse and dragging by the left button

KtWnd* KtWnd::GetDragableParentWnd() const {
    for (KtWnd* w = GetParentWnd(); w; w = w->GetParentWnd())
        if (w->GetKWindowStyle() & KWS_DRAGGABLE) return w;
    return nullptr;
}

INT KtWnd::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtWnd::OnLButtonDown);
    m_bLButtonDown = 1;
    SetCapture();
    if (m_dwStyle & KWS_DRAGGABLE) {
        KtObject::LockQxCursor();
        m_ptLastDrag = KtPoint(PointX(lParam), PointY(lParam));
    } else if (KtWnd* dragged = GetDragableParentWnd()) {
        // The ancestor sets its own press mark, drag point and capture, its SetCapture coming
        // after this window's. Being draggable itself, it does not forward the press again.
        dragged->OnLButtonDown(wParam, lParam);
    }
    if (UUIScript* script = GetUIScript()) script->eventOnLButtonDown(m_pScriptHandle, PointX(lParam), PointY(lParam));
    return 1;
    unguard;
}

INT KtWnd::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    if (m_dwStyle & KWS_DRAGGABLE) {
        if (m_bLButtonDown) {
            const INT x = PointX(lParam), y = PointY(lParam);
            // From (100, 50) to (103, 48) the offsets are 3 and -2. They travel in a WM_MOVE
            // message, whose lParam OnMove reads as a distance, not a position.
            const INT dx = x - m_ptLastDrag.x, dy = y - m_ptLastDrag.y;
            DispatchWndMsg(WM_MOVE, 0, MAKELPARAM(dx, dy));
            // The next offset counts from this point; without this the distance already moved
            // would be added again.
            m_ptLastDrag = KtPoint(x, y);
        }
        return 1;
    }
    if (KtWnd* dragged = GetDragableParentWnd()) {
        dragged->OnMouseMove(wParam, lParam);
        return 1;
    }
    return 0;
}

INT KtWnd::OnMove(WPARAM wParam, LPARAM lParam) {
    MoveWindow(PointX(lParam), PointY(lParam), 0.0f);
    return 1;
}

INT KtWnd::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtWnd::OnLButtonUp);
    // Undoes the press: capture and mark in every window, the cursor lock only in a draggable one,
    // which may be the ancestor called below.
    ReleaseCapture();
    m_bLButtonDown = 0;
    if (m_dwStyle & KWS_DRAGGABLE) {
        KtObject::UnlockQxCursor();
        return 1;
    }
    if (KtWnd* dragged = GetDragableParentWnd()) {
        dragged->OnLButtonUp(wParam, lParam);
        return 1;
    }
    // Reached only when neither this window nor an ancestor is draggable, whereas the press is
    // told to the script in either case.
    if (UUIScript* script = GetUIScript()) script->eventOnLButtonUp(m_pScriptHandle, PointX(lParam), PointY(lParam));
    return 0;
    unguard;
}

INT KtWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    if (UUIScript* script = GetUIScript()) script->eventOnLButtonDblClick(PointX(lParam), PointY(lParam));
    return 1;
}

INT KtWnd::OnRButtonDown(WPARAM wParam, LPARAM lParam) {
    if (UUIScript* script = GetUIScript()) script->eventOnRButtonDown(PointX(lParam), PointY(lParam));
    return 1;
}

INT KtWnd::OnRButtonUp(WPARAM wParam, LPARAM lParam) {
    if (UUIScript* script = GetUIScript()) script->eventOnRButtonUp(PointX(lParam), PointY(lParam));
    return 1;
}

INT KtWnd::OnRButtonDblClick(WPARAM wParam, LPARAM lParam) {
    if (UUIScript* script = GetUIScript()) script->eventOnRButtonDblClick(PointX(lParam), PointY(lParam));
    return 1;
}
