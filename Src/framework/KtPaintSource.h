// A change number of something outside the windows that a paint reads (the console's drag
// state): whoever changes the source calls NoteChange, and a key part that reads only that
// source (KtWndPaintKey::ReadsOutside with the source) is known unchanged while the number
// stands, instead of being taken again every frame. The numbers come from one clock for all
// sources, so a source never shows a number that another (or an earlier one at its address)
// has shown.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class KWINDOW_API KtPaintSource {
public:
    KtPaintSource() { NoteChange(); }
    KtPaintSource(const KtPaintSource&) = delete;
    KtPaintSource& operator=(const KtPaintSource&) = delete;

    void NoteChange();
    QWORD GetChange() const { return m_nChange; }
    // The clock the numbers come from: it stands while no source changes.
    static QWORD GetClock() { return s_nClock; }

    // The console's drag-and-drop state (state, dragged item, source window): an item grid
    // reads it to leave out the item being dragged.
    static KtPaintSource& DragState();

private:
    static inline QWORD s_nClock = 0;
    QWORD m_nChange = 0;
};
