// KtVirtualWndMain: the root's message dispatch. Every loop over windows works on the targets as
// they stood before the first delivery, and checks that each target is still a
// registered, live window before it delivers, so that a handler may destroy windows.
#include "KtVirtualWndMain.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtChildSnapshot.h"
#include "KtWnd.h"
#include "UViewport.h"

namespace {
// Message numbers that the root looks at; every other message is left to the engine.
const UINT FilteredMessages[] = {
    WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
    WM_MOUSEMOVE, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_PAINT, WM_INPUTLANGCHANGE, WM_SYSKEYDOWN, KWM_POSTPAINT,
    WM_IME_SETCONTEXT, WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION,
    WM_IME_COMPOSITIONFULL, WM_IME_NOTIFY, WM_IME_CONTROL, WM_CREATE, WM_DESTROY, WM_TIMER, WM_MOUSEWHEEL,
    WM_MOVE, WM_SETCURSOR, KWM_LANGCHANGED,
};

UBOOL IsImeMessage(UINT msg) {
    // The two ranges also take in the messages numbered between their ends: WM_IME_ENDCOMPOSITION
    // in the first, WM_IME_NOTIFY and WM_IME_CONTROL in the second.
    return msg == WM_INPUTLANGCHANGE || (msg >= WM_IME_STARTCOMPOSITION && msg <= WM_IME_COMPOSITION) ||
           (msg >= WM_IME_SETCONTEXT && msg <= WM_IME_COMPOSITIONFULL) || msg == WM_IME_CHAR;
}

// The hit-test code of the client area in a set-cursor message.
constexpr WORD HitTestClient = 1;

// Each coordinate keeps its low 16 bits, and GET_X_LPARAM extends the sign again, so -5 is stored
// as 0xFFFB and read back as -5.
LPARAM Pack(INT x, INT y) { return MAKELPARAM(x, y); }

KConsoleServices* Console() { return KConsoleServices::Get(); }
}

// DispatchWndMsg drops whatever is not listed, so a new case in its switch also needs its message
// in the list.
UBOOL KtVirtualWndMain::MessageFilter(UINT msg) {
    for (UINT m : FilteredMessages)
        if (m == msg) return 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Window queries

UBOOL KtVirtualWndMain::IsCursoredWindow(KtWndHandle* handle, INT x, INT y) {
    // LiveWindow comes first, since the other questions need a window object that still exists.
    KtWnd* w = LiveWindow(handle);
    return w && w->IsCurrentState() && w->IsShowWindow(0) && !w->IsPassThrough() && w->HitTest(x, y);
}

// Searches depth first and answers the deepest window that holds the point. Children are asked
// before their parent, and acceptSelf says whether the window itself may be the answer.
KtWndHandle* KtVirtualWndMain::FindPointingWindow(KtWndHandle* handle, INT x, INT y, UBOOL acceptSelf) {
    KtWnd* w = LiveWindow(handle);
    if (!w || !w->IsCurrentState()) return nullptr;
    if ((w->GetWindowStyle() & KWS_ICONABLE) && w->IsMinimizedWindow()) return PointingInMinimised(handle, w, x, y, acceptSelf);
    const UBOOL shown = w->IsShowWindow(0);
    const UBOOL cursored = shown && !w->IsPassThrough() && w->HitTest(x, y);
    // A window that is hidden or does not hold the point is still searched if it forwards messages
    // to its children, as a child may lie outside its parent's rectangle.
    if (!cursored && !w->IsForceDispatchMessageToChild()) return nullptr;
    return PointingInChildren(handle, w, x, y, acceptSelf, shown, cursored);
}

KtWndHandle* KtVirtualWndMain::PointingInMinimised(KtWndHandle* handle, KtWnd* w, INT x, INT y, UBOOL acceptSelf) {
    // While a window is minimised its icon stands in for its children, and the icon may be the
    // answer even where acceptSelf is 0.
    if (KtWnd* icon = w->GetIcon())
        if (KtWndHandle* h = FindPointingWindow(icon->GetHandle(), x, y, 1)) return h;
    return (acceptSelf && w->IsShowWindow(0) && !w->IsPassThrough() && w->HitTest(x, y)) ? handle : nullptr;
}

KtWndHandle* KtVirtualWndMain::PointingInChildren(KtWndHandle* handle, KtWnd* w, INT x, INT y, UBOOL acceptSelf,
                                                  UBOOL shown, UBOOL cursored) {
    // Each child is looked at here first, and searched further only when it is minimised, holds
    // the point or hands the mouse to its children: most children of a large window (and every
    // child of a hidden window that does not forward) end at this look, without a call of their
    // own.
    const UBOOL childAccept = acceptSelf && shown;
    for (KtWnd::ChildNode* n = w->GetChildHead(); n; n = n->next) {
        KtWndHandle* const ch = n->handle;
        KtWnd* const c = LiveWindow(ch);
        if (!c || !c->IsCurrentState()) continue;
        KtWndHandle* found;
        // These tests repeat those of FindPointingWindow for one child, so a change to either
        // place has to be made in both.
        if ((c->GetWindowStyle() & KWS_ICONABLE) && c->IsMinimizedWindow()) {
            found = PointingInMinimised(ch, c, x, y, childAccept);
        } else {
            const UBOOL childShown = c->IsShowWindow(0);
            const UBOOL childCursored = childShown && !c->IsPassThrough() && c->HitTest(x, y);
            if (!childCursored && !c->IsForceDispatchMessageToChild()) continue;
            found = PointingInChildren(ch, c, x, y, childAccept, childShown, childCursored);
        }
        // The first match from the head of the list wins, so of two overlapping siblings the one
        // nearer the head gets the pointer.
        if (found) return found;
    }
    return (cursored && acceptSelf) ? handle : nullptr;
}

LPARAM KtVirtualWndMain::CoordCompensate(LPARAM position) {
    KConsoleServices* console = Console();
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    if (!viewport || viewport->IsDisplayModeActive()) return position;
    // The stand-in's game window sits at the screen origin: its client and screen
    // coordinates are the same.
    return Pack(GET_X_LPARAM(position), GET_Y_LPARAM(position));
}

// Mouse moves and double clicks come in client coordinates; they become screen coordinates
// when the display mode makes the two coincide.
static LPARAM MovePosition(LPARAM position) {
    KConsoleServices* console = Console();
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    if (!viewport || !viewport->IsDisplayModeActive()) return position;
    return Pack(GET_X_LPARAM(position), GET_Y_LPARAM(position));
}

// ---------------------------------------------------------------------------------------------
// Delivery helpers

INT KtVirtualWndMain::SetFocusingWindow(KtWndHandle* top, INT x, INT y, UINT msg, WPARAM wParam, LPARAM lParam) {
    guard(KtVirtualWndMain::SetFocusingWindow);
    // Finds the deepest window under the point, gives it the focus and only then delivers the
    // message, so its handler already runs as the focused window.
    KtWndHandle* h = FindPointingWindow(top, x, y, 1);
    KtWnd* w = LiveWindow(h);
    if (!w) return 0;
    w->SetFocus();
    // Taking the focus can run handlers that destroy the window, so the handle is looked up again
    // before delivery.
    if (!(w = LiveWindow(h))) return 0;
    const INT answer = w->DispatchWndMsg(msg, wParam, lParam);
    // For a single press the handler's answer decides, and 0 lets ButtonDown try the next
    // top-level window. A double click counts as taken once it was delivered.
    return (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) ? answer : 1;
    unguard;
}

// The search for the focused window asks each window only whether it is focused, so it walks
// the child lists in place and makes nothing per window. Only the focused window's handler can
// change the tree: just before it runs, every level of the search keeps aside the children it
// has still to visit, as the lists stand then, and goes on from those after the handler has
// answered 0 (each checked alive by its handle's serial before it is asked).
struct KtVirtualWndMain::FFocusSearchLevel {
    // The search level of the parent's child list. The levels live on the stack of the recursion,
    // so this chain is valid only while the search runs.
    FFocusSearchLevel* outer = nullptr;
    KtWnd::ChildNode* next = nullptr;  // the next child in the list, while walked in place
    UBOOL kept = 0;                    // the rest is m_FocusSearchKept[keptAt, keptEnd)
    // Positions rather than pointers, because the shared vector may move its storage when it
    // grows.
    size_t keptAt = 0;
    size_t keptEnd = 0;
};

INT KtVirtualWndMain::PassToFocusedWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam) {
    guard(KtVirtualWndMain::PassToFocusedWindow);
    KtWnd* w = LiveWindow(handle);
    if (!w) return 0;
    if (w->IsFocused()) return PassToFocusedItself(handle, w, msg, wParam, lParam);
    // What this search keeps aside goes when it ends, however it ends.
    struct FTakeOff {
        std::vector<KtWndRef>& kept;
        // A handler may start another search while this one is under way. That one begins at the
        // vector's present size and cuts back only to there, so the ranges of the outer search
        // stay intact.
        const size_t base;
        ~FTakeOff() { kept.resize(base); }
    } takeOff{m_FocusSearchKept, m_FocusSearchKept.size()};
    return OfferToFocusedChild(w, nullptr, msg, wParam, lParam);
    unguard;
}

INT KtVirtualWndMain::OfferToFocusedChild(KtWnd* w, FFocusSearchLevel* outer, UINT msg, WPARAM wParam,
                                          LPARAM lParam) {
    FFocusSearchLevel level;
    level.outer = outer;
    level.next = w->GetChildHead();
    for (;;) {
        KtWndHandle* ch;
        KtWnd* c;
        if (level.kept) {
            if (level.keptAt == level.keptEnd) return 0;
            // Copied out of the vector, since a nested search started by a handler may add to it
            // and move its storage.
            const KtWndRef ref = m_FocusSearchKept[level.keptAt++];
            ch = ref.handle;
            c = IsRegistered(ch) ? ref.Live() : nullptr;
        } else {
            if (!level.next) return 0;
            ch = level.next->handle;
            // Moves on before the child is asked, so that what KeepUnvisitedChildren stores starts
            // after the child now being handled.
            level.next = level.next->next;
            c = LiveWindow(ch);
        }
        if (!c) continue;
        INT answer;
        if (c->IsFocused()) {
            // Has to happen before the handler runs: afterwards the list nodes may no longer be
            // the ones this search was walking.
            KeepUnvisitedChildren(&level);
            answer = PassToFocusedItself(ch, c, msg, wParam, lParam);
        } else {
            // An unfocused child is not sent the message itself; only its descendants are
            // searched. This level goes along so that a focused window further down can keep its
            // rest as well.
            answer = OfferToFocusedChild(c, &level, msg, wParam, lParam);
        }
        if (answer) return answer;
    }
}

void KtVirtualWndMain::KeepUnvisitedChildren(FFocusSearchLevel* level) {
    // The outer levels of a level that kept its rest kept theirs at the same time.
    for (; level && !level->kept; level = level->outer) {
        // The innermost level is stored first. If the focused child has siblings B and C still to
        // visit and its parent has sibling D, the vector gains B, C, D: this level holds [0, 2)
        // and the outer one [2, 3) when the vector was empty.
        level->kept = 1;
        level->keptAt = m_FocusSearchKept.size();
        for (KtWnd::ChildNode* n = level->next; n; n = n->next) m_FocusSearchKept.emplace_back(n->handle);
        level->keptEnd = m_FocusSearchKept.size();
        level->next = nullptr;
    }
}

INT KtVirtualWndMain::PassToFocusedItself(KtWndHandle* handle, KtWnd* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    guard(KtVirtualWndMain::PassToFocusedItself);
    // The wheel is offered to the focused window, then to its descendants, then to its parents
    // from the nearest up, until one answers non-zero.
    if (msg == WM_MOUSEWHEEL) {
        INT answer = w->DispatchWndMsg(msg, wParam, lParam);
        if (answer) return answer;
        if (!LiveWindow(handle)) return 0;
        answer = PassToOneChildWindow(handle, msg, wParam, lParam);
        if (answer) return answer;
        // Nobody below took it: it bubbles up through the parents.
        TArray<KtWndHandle*> chain;
        // The chain is written down before the first parent hears the message, because a handler
        // may change the tree on the way.
        for (KtWndHandle* p = handle->parent; p; p = p->parent) chain.AddItem(p);
        for (KtWndHandle* p : chain) {
            KtWnd* pw = LiveWindow(p);
            // A dead parent ends the climb; the windows above it are not asked.
            if (!pw) break;
            answer = pw->DispatchWndMsg(msg, wParam, lParam);
            if (answer) return answer;
        }
        return answer;
    }
    if (IsImeMessage(msg)) {
        // A focused window that takes no text gets the input method message itself. For a text
        // input window it goes to the grandchildren gathered below instead.
        if (!w->IsTextInputWnd()) return w->DispatchWndMsg(msg, wParam, lParam) ? 1 : 0;
        const LPARAM imeParam = (msg == WM_IME_NOTIFY && w->IsEnglishIMEOnly()) ? (LPARAM)0xFFFFFFFF : lParam;
        // Targets are gathered in full before the first delivery, so a handler cannot disturb the
        // two nested list walks. Only children that answer ReservedQuery contribute their own
        // children.
        TArray<KtWndHandle*> targets;
        for (KtWnd::ChildNode* n = w->GetChildHead(); n; n = n->next) {
            KtWnd* child = LiveWindow(n->handle);
            if (!child || !child->ReservedQuery()) continue;
            for (KtWnd::ChildNode* m = child->GetChildHead(); m; m = m->next) targets.AddItem(m->handle);
        }
        // Every target hears the message, even after one has answered; the result says whether at
        // least one did.
        INT any = 0;
        for (KtWndHandle* t : targets)
            if (KtWnd* ime = LiveWindow(t))
                if (ime->DispatchWndMsg(msg, wParam, imeParam)) any = 1;
        return any;
    }
    return w->DispatchWndMsg(msg, wParam, lParam) ? 1 : 0;
    unguard;
}

// Offers the message to the descendants but not to the window itself. Each child is asked before
// its own children, and the first non-zero answer stops the search.
INT KtVirtualWndMain::PassToOneChildWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam) {
    KtWnd* w = LiveWindow(handle);
    if (!w) return 0;
    // The children as they stand now (on the stack for most windows): a handler may change the list.
    const KtChildSnapshot children(w, KtChildSnapshot::TopDown);
    for (INT i = 0; i < children.Num(); ++i) {
        KtWndHandle* const c = children.Handle(i);
        KtWnd* child = LiveWindow(c);
        if (!child) continue;
        if (child->DispatchWndMsg(msg, wParam, lParam)) return 1;
        // The child may have been destroyed by its own handler, so it is checked again before its
        // children are searched.
        if (LiveWindow(c) && PassToOneChildWindow(c, msg, wParam, lParam)) return 1;
    }
    return 0;
}

// Unlike PassToOneChildWindow this reaches the whole subtree, children before their parent, and no
// answer stops it. The result is the answer of the window itself.
INT KtVirtualWndMain::PassToAllChildWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam) {
    KtWnd* w = LiveWindow(handle);
    if (!w) return 0;
    const KtChildSnapshot children(w, KtChildSnapshot::TopDown);
    for (INT i = 0; i < children.Num(); ++i) PassToAllChildWindow(children.Handle(i), msg, wParam, lParam);
    w = LiveWindow(handle);
    return w ? w->DispatchWndMsg(msg, wParam, lParam) : 0;
}

INT KtVirtualWndMain::PassToCursorWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The point is read from lParam, so this suits only messages that carry a packed position
    // there, such as the KWM_DROP from EndDrag.
    KtWndHandle* h = FindPointingWindow(handle, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 1);
    KtWnd* w = LiveWindow(h);
    return w ? w->DispatchWndMsg(msg, wParam, lParam) : 0;
}

INT KtVirtualWndMain::PassToMouseMoveWindow(KtWndHandle* handle, UINT msg, WPARAM wParam, LPARAM lParam, INT skip) {
    guard(KtVirtualWndMain::PassToMouseMoveWindow);
    if (skip) return 0;
    // Works on a copy, as a handler may capture or release windows. Captured windows hear the move
    // wherever the pointer is, and one that is also under the pointer hears it twice.
    TArray<KtWndHandle*> captured = m_CapturedWnds;
    for (KtWndHandle* c : captured) {
        check(c);  // hCapturedWnd
        if (KtWnd* w = LiveWindow(c)) w->DispatchWndMsg(msg, wParam, lParam);
    }
    KtWndHandle* h = FindPointingWindow(handle, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 1);
    KtWnd* w = LiveWindow(h);
    if (!w) return 0;
    // With the left button held, the window under the pointer gets no plain move. It gets
    // KWM_DRAGOVER if a drag is under way and nothing otherwise.
    if (wParam & MK_LBUTTON) {
        KConsoleServices* console = Console();
        KtItem* item = nullptr;
        KtWnd* source = nullptr;
        if (!console || console->GetDragDropState(&item, &source) == 0) return 0;
        return w->DispatchWndMsg(KWM_DRAGOVER, (WPARAM)item, (LPARAM)source) ? 1 : 0;
    }
    w->DispatchWndMsg(msg, wParam, lParam);
    // The handler's answer is ignored: 1 means that a window under the pointer was found.
    // MouseMoveToTops clears the pointer-over flag on a 0.
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// The entry

INT KtVirtualWndMain::DispatchWndMsg(UINT msg, WPARAM wParam, LPARAM lParam) {
    guard(KtVirtualWndMain::DispatchWndMsg);
    if (!MessageFilter(msg)) return 0;
    // While a modal window is open the newest one takes every listed message except WM_PAINT. The
    // entry answers 1 even if that window did nothing with it.
    if (msg != WM_PAINT && m_ModalWnds.Num() > 0) {
        DispatchWndModalMsg(m_ModalWnds.Last(), msg, wParam, lParam);
        return 1;
    }
    switch (msg) {
    case WM_PAINT: return PaintAll(wParam, lParam);
    case WM_MOUSEMOVE: return MouseMove(msg, wParam, lParam);
    case WM_LBUTTONDOWN:
        // Between a double click and the next button release, further left presses are swallowed.
        if (m_bDoubleClick) return 1;
        // A new press ends any earlier capture before a handler can start its own.
        ClearCapturedWindow();
        {
            const LPARAM p = CoordCompensate(lParam);
            return ButtonDown(msg, wParam, p, GET_X_LPARAM(p), GET_Y_LPARAM(p));
        }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: {
        // Set before delivery. The release that follows a double click finds the flag, clears it
        // and leaves the cursor lock and any drag alone.
        m_bDoubleClick = 1;
        const LPARAM p = MovePosition(lParam);
        return ButtonDown(msg, wParam, p, GET_X_LPARAM(p), GET_Y_LPARAM(p));
    }
    case WM_RBUTTONDOWN: {
        const LPARAM p = CoordCompensate(lParam);
        return ButtonDown(msg, wParam, p, GET_X_LPARAM(p), GET_Y_LPARAM(p));
    }
    case WM_LBUTTONUP:
        if (m_bDoubleClick) {
            m_bDoubleClick = 0;
        } else {
            KtObject::UnlockQxCursor();
            // The drag is finished before the focused window hears of the release.
            EndDrag(CoordCompensate(lParam), 0);
        }
        if (m_bDoubleClick) m_bDoubleClick = 0;
        if (wParam == VK_CONTROL) return 0;
        return KeyToFocused(msg, wParam, lParam);
    case WM_RBUTTONUP:
        if (m_bDoubleClick) m_bDoubleClick = 0;
        if (wParam == VK_CONTROL) return 0;
        return KeyToFocused(msg, wParam, lParam);
    case WM_KEYDOWN:
    case WM_CHAR:
        // A press of the Ctrl key stops here, while its release is passed on by the next case.
        if (wParam == VK_CONTROL) return 0;
        return KeyToFocused(msg, wParam, lParam);
    case WM_KEYUP:
    case WM_MOVE:
    case WM_MOUSEWHEEL: return KeyToFocused(msg, wParam, lParam);
    case KWM_LANGCHANGED: {
        const KtTopWindowWalk tops = WalkTopWindows(KtTopWindowWalk::BottomUp);
        for (INT i = 0; i < tops.Num(); ++i) PassToAllChildWindow(tops[i], msg, wParam, lParam);
        return 0;
    }
    case WM_SETCURSOR:
        if (GQxUseColorCursor && LOWORD(lParam) == HitTestClient) {
            // Windows asks again on pointer moves, so the current cursor is set anew. Answering 1
            // claims the message; outside the client area the 0 leaves it unclaimed.
            SetQxCursor(m_nCurrentCursor, nullptr, nullptr);
            return 1;
        }
        return 0;
    default:
        // These go straight to PassToFocusedTop, since their lParam is not a position to convert.
        if (IsImeMessage(msg)) return PassToFocusedTop(msg, wParam, lParam);
        return 0;
    }
    unguard;
}

INT KtVirtualWndMain::MouseMove(UINT msg, WPARAM wParam, LPARAM lParam) {
    KConsoleServices* console = Console();
    if (console && console->IsHoverSuspended()) return 0;
    const LPARAM p = MovePosition(lParam);
    const INT x = GET_X_LPARAM(p), y = GET_Y_LPARAM(p);
    // A repeated position is dropped, so a move message without movement does not make the windows
    // work again.
    if (x == m_nLastMouseX && y == m_nLastMouseY) return 0;
    m_nLastMouseX = x;
    m_nLastMouseY = y;
    // Assumed true before the walk; MouseMoveToTops clears it where a top-level window turns out
    // to have nothing under the pointer.
    m_bPointerOverInterface = 1;
    MouseMoveToTops(msg, wParam, p, x, y);
    return 0;
}

INT KtVirtualWndMain::ButtonDown(UINT msg, WPARAM wParam, LPARAM position, INT x, INT y) {
    // From the top down, so the uppermost visible window that takes the press hides it from those
    // below.
    const KtTopWindowWalk tops = WalkTopWindows(KtTopWindowWalk::TopDown);
    for (INT i = 0; i < tops.Num(); ++i) {
        KtWndHandle* const h = tops[i];
        KtWnd* w = LiveWindow(h);
        if (w && (w->GetWindowStyle() & KWS_VISIBLE) && SetFocusingWindow(h, x, y, msg, wParam, position)) return 1;
    }
    if (msg == WM_RBUTTONDOWN && GQxUseColorCursor) {
        KtObject::UnlockQxCursor();
        ShowCursorIndex(0);
    }
    KModuleState& state = KModule();
    // Nobody took the press, so the focus is given up. The handle is cleared even if its window
    // has already died.
    if (KtWnd* focused = state.FocusedHandle ? LiveWindow(state.FocusedHandle) : nullptr) focused->ReleaseFocus();
    state.FocusedHandle = nullptr;
    return 0;
}

// Answers 1 if a drag was under way, whether or not a window took the item, and 0 if there was
// nothing to end.
INT KtVirtualWndMain::EndDrag(LPARAM position, UBOOL modal) {
    KConsoleServices* console = Console();
    if (!console) return 0;
    KtItem* item = nullptr;
    KtWnd* source = nullptr;
    if (console->GetDragDropState(&item, &source) == 0) return 0;
    const KtTopWindowWalk tops = WalkTopWindows(KtTopWindowWalk::TopDown);
    UBOOL taken = 0;
    for (INT i = 0; i < tops.Num(); ++i) {
        KtWndHandle* const h = tops[i];
        KtWnd* w = LiveWindow(h);
        if (!w || !w->IsShowWindow(0)) continue;
        // In a modal drag the loop goes on after an accepted drop and the source is not told.
        // Otherwise the first window that accepts ends it.
        if (!PassToCursorWindow(h, KWM_DROP, (WPARAM)item, position) || modal) continue;
        taken = 1;
        // The drop handler may have ended the drag or destroyed the source, so the state is read
        // again and the object checked before the source is told.
        if (console->GetDragDropState(&item, &source) != 0 && UObject::IsValidObject(source))
            source->DispatchWndMsg(KWM_DROPSOURCE, (WPARAM)item, (LPARAM)console->GetDropTargetWnd());
        break;
    }
    // Nobody accepted the item: the source hears of the drop with the root window as its target.
    if (!taken && !modal && UObject::IsValidObject(source))
        source->DispatchWndMsg(KWM_DROPSOURCE, (WPARAM)item, (LPARAM)console->GetRootWnd());
    // Cleared last, because the messages above still read the drag state.
    console->SetDragDropState(0, nullptr, nullptr, nullptr);
    return 1;
}

INT KtVirtualWndMain::KeyToFocused(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Key messages pass through the conversion too. It returns both 16-bit halves as they were, so
    // the repeat count and flags in a key's lParam survive.
    return PassToFocusedTop(msg, wParam, CoordCompensate(lParam));
}

INT KtVirtualWndMain::PassToFocusedTop(UINT msg, WPARAM wParam, LPARAM lParam) {
    const KtTopWindowWalk tops = WalkTopWindows(KtTopWindowWalk::TopDown);
    for (INT i = 0; i < tops.Num(); ++i) {
        KtWndHandle* const h = tops[i];
        KtWnd* w = LiveWindow(h);
        // Asks the visible top-level windows in turn, as the focused window may be in any of them;
        // an answer of 0 moves on to the next.
        if (w && (w->GetWindowStyle() & KWS_VISIBLE) && PassToFocusedWindow(h, msg, wParam, lParam)) return 1;
    }
    return 0;
}

INT KtVirtualWndMain::DispatchWndModalMsg(KtWndHandle* modal, UINT msg, WPARAM wParam, LPARAM lParam) {
    guard(KtVirtualWndMain::DispatchWndModalMsg);
    KtWnd* mw = LiveWindow(modal);
    // A modal window that is dead or hidden gets nothing, yet it still keeps the message from the
    // other windows, because DispatchWndMsg has already chosen this path.
    const UBOOL usable = mw && (mw->GetWindowStyle() & KWS_VISIBLE);
    switch (msg) {
    case WM_MOUSEMOVE:
        if (usable) PassToMouseMoveWindow(modal, msg, wParam, MovePosition(lParam), 0);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
        const LPARAM p = CoordCompensate(lParam);
        const INT answer = usable ? SetFocusingWindow(modal, GET_X_LPARAM(p), GET_Y_LPARAM(p), msg, wParam, p) : 0;
        if (msg == WM_RBUTTONDOWN) {
            // A right press that the modal window did not take puts the first cursor back, as
            // ButtonDown does, but here the focus is kept.
            if (!answer && GQxUseColorCursor) {
                KtObject::UnlockQxCursor();
                ShowCursorIndex(0);
            }
            return 0;
        }
        return answer ? 1 : 0;
    }
    case WM_LBUTTONUP: {
        const LPARAM p = CoordCompensate(lParam);
        if (m_bDoubleClick) {
            m_bDoubleClick = 0;
        } else {
            KtObject::UnlockQxCursor();
            // The 1 marks the drag as modal, so EndDrag offers the drop without telling the
            // source, and then clears the drag state.
            EndDrag(p, 1);
        }
        return usable ? (PassToFocusedWindow(modal, WM_LBUTTONUP, wParam, p) ? 1 : 0) : 0;
    }
    case WM_RBUTTONUP: {
        const LPARAM p = CoordCompensate(lParam);
        return usable ? (PassToFocusedWindow(modal, msg, wParam, p) ? 1 : 0) : 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_MOVE:
    // Unlike in KeyToFocused, lParam goes through without conversion.
    case WM_MOUSEWHEEL: return usable ? (PassToFocusedWindow(modal, msg, wParam, lParam) ? 1 : 0) : 0;
    // Claims the message without setting a cursor, so the one now shown stays.
    case WM_SETCURSOR: return (GQxUseColorCursor && LOWORD(lParam) == HitTestClient) ? 1 : 0;
    default:
        if (IsImeMessage(msg)) return usable ? (PassToFocusedWindow(modal, msg, wParam, lParam) ? 1 : 0) : 0;
        return 0;
    }
    unguard;
}
