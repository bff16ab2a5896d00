// KtWnd: the paint change marks. The paint clock counts up; a change to anything a window's
// paint reads stamps the window and every window above it with the clock as it stands, and the
// paint cache moves the clock on each time it takes a key, so that a window whose stamp is not
// newer than its recording's has not changed since (the cache then skips the whole key).
//
// A path that already has this clock's stamp stops the walk: when a window took the stamp, the
// windows above it took it too, and a window linked under a new parent marks the new path.
#include "KtWnd.h"

#include "KtPointedWindowMemo.h"
#include "KtWndHandle.h"

namespace {
QWORD GPaintClock = 1;
}  // namespace

QWORD KtWnd::GetPaintClock() { return GPaintClock; }

void KtWnd::AdvancePaintClock() { ++GPaintClock; }

void KtWnd::NotePaintChange() { MarkPathUp(this, &KtWnd::m_nPaintStamp, GPaintClock); }

void KtWnd::NoteHitChange() {
    KtPointedWindowMemo::NoteChange();
    NotePaintChange();
}

void KtWnd::MarkPathUp(KtWnd* w, QWORD KtWnd::*mark, QWORD value) {
    while (w && w->*mark != value) {
        w->*mark = value;
        const KtWndHandle* h = w->m_pHandle;
        if (!h) return;
        // The walks go down the child lists: the list that holds the window's node first, and
        // the parent the handle names when that is another window (a node lost by a double link).
        KtWnd* owner = h->Node ? const_cast<KtWnd*>(h->Node->owner) : nullptr;
        KtWnd* parent = (h->parent && h->parent->Registered) ? h->parent->window : nullptr;
        if (parent && parent != owner) MarkPathUp(parent, mark, value);
        w = owner ? owner : parent;
    }
}
