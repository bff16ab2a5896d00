// The MULTIEDIT of a page: a multi-line edit whose joined lines are its value, drawn inside a
// nine-piece border (one set of pieces focused, another not) and clipped so that a scrolled page
// never draws it outside its viewer; its scroll buttons and slider are the page's own clipped
// kinds, which the multi-line edit's scrolling moves; a press reports its top to the viewer as
// the edit's does.
#pragma once

#include "KtMultiEdit.h"

class KWINDOW_API KtHtmlMultiEdit : public KtMultiEdit {
    DECLARE_CLASS(KtHtmlMultiEdit, KtMultiEdit, 0, KWindow)
public:
    enum : INT { BorderPieces = 9, Corner = 4, ScrollPart = 15, RepeatInterval = 200 };
    KtHtmlMultiEdit() = default;

    // The page's own creation in place of the multi-line edit's: its border pieces, the input
    // method, the caret, rows measured by "A" over the whole height, and its scroll parts.
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    const TCHAR* GetFormValue() override { return GetString(); }

    KtPushButton* GetUpButton() const { return m_pUpButton; }
    KtPushButton* GetDownButton() const { return m_pDownButton; }
    // Piece i (0 top-left corner ... 8 bottom-right corner) of the focused or the unfocused set.
    UTexture* GetBorderPiece(INT i, INT focused) const;
    // What the paint reads, for the paint cache: both sets of border pieces, then what the
    // multi-line edit's drawing reads.
    UBOOL AddPaintKey(KtWndPaintKey& key);

private:
    UTexture* m_pBorder[BorderPieces] = {};
    UTexture* m_pBorderDisabled[BorderPieces] = {};
};
