// The scroll steps that the scroll window's wheel and the tree controls share: the new scroll offset of an arrow click or a
// wheel turn (0 at the top, negative when scrolled down, never above 0 nor below the minimum),
// and whether the step applied, in which case the slider follows.
#pragma once

#include "KWindowApi.h"
#include "Win32Types.h"

// Moves a tree window by the change of its control's scroll offset and keeps the tree's clip
// offset on the visible part.
template <class Tree>
void KtMoveTreeBy(Tree* tree, INT delta) {
    if (!tree) return;
    tree->MoveWindow(0, delta, 0.0f);
    tree->SetClipOffset(tree->GetClipOffset() - delta);
}

struct KtTreeScroll {
    INT offset;
    INT moved;

    static KtTreeScroll Up(INT offset, INT step) {
        if (offset >= 0) return {offset, 0};
        return {offset + step > 0 ? 0 : offset + step, 1};
    }
    static KtTreeScroll Down(INT offset, INT minOffset, INT step) {
        if (offset <= minOffset) return {offset, 0};
        return {offset - step < minOffset ? minOffset : offset - step, 1};
    }
    // Three line steps per notch of 120, the notches truncated toward zero.
    static KtTreeScroll Wheel(INT offset, INT minOffset, INT step, WPARAM wParam) {
        const INT notches = (SHORT)HIWORD(wParam) / 120;
        const SQWORD amount = (SQWORD)notches * step * 3;
        if (notches >= 1) {
            if (offset >= 0) return {offset, 0};
            return {offset + amount > 0 ? 0 : (INT)(offset + amount), 1};
        }
        if (offset <= minOffset) return {offset, 0};
        return {offset + amount < minOffset ? minOffset : (INT)(offset + amount), 1};
    }
};
