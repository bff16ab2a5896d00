/*
 * Answers a repeated search from its slot only while window, point, change count and life
 * generation all match.
 */
#include "KtPointedWindowMemo.h"

#include "UObject.h"

// Starts at 1 because a fresh slot holds 0, so a slot that was never filled cannot match.
QWORD KtPointedWindowMemo::s_changes = 1;

bool KtPointedWindowMemo::Find(INT at, const KtWndHandle* top, INT x, INT y, KtWndHandle*& found) const {
    if (at < 0 || (size_t)at >= m_slots.size()) return false;
    const FSlot& slot = m_slots[(size_t)at];
    if (slot.Top != top || slot.X != x || slot.Y != y || slot.Changes != s_changes ||
        slot.Lives != UObject::GetLifeGeneration())
        return false;
    found = slot.Found;
    return true;
}

void KtPointedWindowMemo::Keep(INT at, const KtWndHandle* top, INT x, INT y, KtWndHandle* found, QWORD changes,
                               QWORD lives) {
    if (at < 0 || (size_t)at >= m_slots.size()) return;
    m_slots[(size_t)at] = {top, found, changes, lives, x, y};
}
