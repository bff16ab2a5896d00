// KtVirtualWndMain: a mouse move's visit of the shown top-level windows, top down. Each gets
// PassToMouseMoveWindow: every captured window hears the move, then the window under the
// pointer in that top-level window does. A top-level window whose rectangle does not hold the
// pointer, and that reaches no child outside itself, has no window under the pointer: its
// visit only feeds the captured windows and clears the pointer-over flag. The pointer index
// names the windows that may hold the pointer (the candidates) and counts the shown others, so
// a move visits the candidates alone while nothing is captured, and walks the shown top-level
// windows (each visit a move for every captured window) while something is.
//
// The walk reads the index afresh after every delivery, so a handler that hides, moves, makes
// or destroys windows, or captures one, changes the rest of the walk as it changes the windows:
// a top-level window is visited when it is shown at its turn; one made during the move (a slot
// at or above the one the walk started from) is not.
#include "KtVirtualWndMain.h"

#include "KtWnd.h"

#include <vector>

void KtVirtualWndMain::MouseMoveToTops(UINT msg, WPARAM wParam, LPARAM position, INT x, INT y) {
    KtWndSpatialIndex& index = m_PointerIndex;
    index.BeginWalk();
    std::vector<int> candidates;
    uint64_t seen = index.Generation() - 1;
    size_t next = 0;
    // Slots below cur are still to visit.
    INT cur = index.SlotEnd();
    for (;;) {
        if (seen != index.Generation()) {
            seen = index.Generation();
            index.Candidates(x, y, cur, candidates);
            next = 0;
        }
        while (next < candidates.size() && candidates[next] >= cur) ++next;
        const INT candidate = next < candidates.size() ? candidates[next] : -1;
        INT slot = candidate;
        if (m_CapturedWnds.Num() > 0) {
            slot = Max(candidate, index.LastCountedBelow(cur));
        } else if (index.CountedBetween(candidate + 1, cur) > 0) {
            // Shown top-level windows passed over: none had a window under the pointer.
            m_bPointerOverInterface = 0;
        }
        if (slot < 0) break;
        cur = slot;
        KtWndHandle* h = index.HandleAt(slot);
        KtWnd* w = LiveWindow(h);
        if (!w || !w->IsShowWindow(0)) continue;
        if (!PassToMouseMoveWindow(h, msg, wParam, position, 0)) m_bPointerOverInterface = 0;
    }
    index.EndWalk();
}
