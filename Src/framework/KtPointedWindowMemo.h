// The window under the mouse that the paint pass found for each top-level window, kept while
// nothing that the search reads has changed: the pass asks for it every frame (for the tooltip),
// and in most frames neither the mouse nor any window has moved.
//
// The change count moves on with every change that can alter the search's answer: every change
// of a window's place, size, style or shown state (KtWnd::NoteTopWindowChange, which every window
// calls), of its switch state, icon or child list (KtWnd::NoteHitChange), and a frame window's
// hiding transition or drawer slide, which hide it from the mouse. A change of what a window
// shows alone (a text, a texture, a value) leaves the answer kept. A window that dies moves the object system's life generation, which the
// memo compares as well. A new reason for the search to answer otherwise must note a change.
#pragma once

#include "KWindowApi.h"
#include "CoreTypes.h"

#include <vector>

struct KtWndHandle;

class KWINDOW_API KtPointedWindowMemo {
public:
    // Something that the search for the window under a point reads has changed.
    static void NoteChange() { ++s_changes; }
    static QWORD GetChanges() { return s_changes; }

    // The slots follow the top-level windows of a pass in their order.
    void SetTopCount(INT count) {
        if ((size_t)count != m_slots.size()) m_slots.resize((size_t)count);
    }
    // The answer kept in slot at for the search under top at (x, y), when nothing has changed
    // since it was found; false when it must be searched again.
    bool Find(INT at, const KtWndHandle* top, INT x, INT y, KtWndHandle*& found) const;
    // Keeps the answer just found; changes and deaths are those of before the search.
    void Keep(INT at, const KtWndHandle* top, INT x, INT y, KtWndHandle* found, QWORD changes, QWORD lives);

private:
    struct FSlot {
        const KtWndHandle* Top = nullptr;
        KtWndHandle* Found = nullptr;
        QWORD Changes = 0;
        QWORD Lives = 0;
        INT X = 0, Y = 0;
    };
    static QWORD s_changes;
    std::vector<FSlot> m_slots;
};
