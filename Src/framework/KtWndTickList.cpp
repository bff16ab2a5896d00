// KtWnd: the tick list. Every frame the XML UI manager sends the tick message to its definition
// windows and each window passes it to its children; most windows have nothing to do with it.
// A window whose own tick has work (a fade, a timed move, a sliding drawer, a script tick, a
// playing animation, or a class that cannot tell) is on the list, and at the start of each
// frame the list marks it and every window above it. The walk keeps its order and its checks,
// and sends the message only to marked windows: the others would have changed nothing.
//
// Marks only grow within a frame: a window that starts something joins and marks its path at
// once (so a walk that has not passed it yet still reaches it, as the full walk would), and a
// window linked under a new parent marks the new path. A window whose work ended leaves the
// list; its mark lasts until the next frame starts.
#include "KtWnd.h"

#include "KtChildSnapshot.h"

#include "KModuleState.h"

#include <vector>

namespace {

struct FTickList {
    std::vector<KtWnd*> Windows;
    // The frame of the marks; windows start unmarked (0).
    QWORD Frame = 1;
    // Set for good once a handle was linked in two windows' child lists at once, or a child
    // stayed linked while its handle went back to the pool: the marks follow one parent.
    INT Irregular = 0;

    static FTickList& Get() {
        // Never destroyed: windows may be deleted during the teardown of static objects.
        static FTickList* list = new FTickList;
        return *list;
    }
};

}  // namespace

INT KtWnd::HasTickWork() const { return IsFading() || IsMoving(); }

void KtWnd::UpdateTickList() {
    FTickList& list = FTickList::Get();
    if (!HasTickWork()) {
        LeaveTickList();
        return;
    }
    if (m_nTickListIndex < 0) {
        m_nTickListIndex = (INT)list.Windows.size();
        list.Windows.push_back(this);
    }
    MarkTickPath();
}

void KtWnd::DropFromTickList() {
    std::vector<KtWnd*>& windows = FTickList::Get().Windows;
    KtWnd* last = windows.back();
    windows[(size_t)m_nTickListIndex] = last;
    last->m_nTickListIndex = m_nTickListIndex;
    windows.pop_back();
    m_nTickListIndex = -1;
}

void KtWnd::MarkTickPath() { MarkPathUp(this, &KtWnd::m_nTickMark, FTickList::Get().Frame); }

void KtWnd::TickLinkChild(const KtWndHandle* child) {
    FTickList& list = FTickList::Get();
    if (child->Node && child->Node->owner != this) list.Irregular = 1;
    if (child->window && child->window->m_nTickMark == list.Frame) MarkTickPath();
}

void KtWnd::NoteKeptTickLink() { FTickList::Get().Irregular = 1; }

INT KtWnd::IsTickMarked() const { return m_nTickMark == FTickList::Get().Frame; }

INT KtWnd::IsTickDue() const { return IsTickMarked() || TickReachesEveryWindow(); }

INT KtWnd::BeginTickFrame() {
    FTickList& list = FTickList::Get();
    ++list.Frame;
    for (KtWnd* w : list.Windows) w->MarkTickPath();
    return (INT)list.Windows.size();
}

INT KtWnd::TickReachesEveryWindow() { return !KModule().Console || FTickList::Get().Irregular; }

INT KtWnd::HasIrregularLinks() { return FTickList::Get().Irregular; }

INT KtWnd::GetTickListNum() { return (INT)FTickList::Get().Windows.size(); }

void KtWnd::TickChildren() {
    if (!m_pChildHead) return;
    const INT every = TickReachesEveryWindow();
    if (!every && !IsTickMarked()) return;
    const KtChildSnapshot children(this, KtChildSnapshot::TopDown);
    for (INT i = 0; i < children.Num(); ++i)
        if (KtWnd* c = children.Live(i))
            if (every || c->IsTickMarked()) c->DispatchWndMsg(KWM_TICK, 0, 0);
}
