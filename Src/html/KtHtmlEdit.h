// The EDIT of a page: an edit box whose value the viewer reads by its variable name, with the
// tag's action text, which Enter runs; a press reports the box's top to the viewer so that a
// box above the visible part scrolls into view.
#pragma once

#include "KtEditBox.h"

class KWINDOW_API KtHtmlEdit : public KtEditBox {
    DECLARE_CLASS(KtHtmlEdit, KtEditBox, 0, KWindow)
public:
    enum : INT { ExtraTextWidth = 100 };
    enum : DWORD { TextColour = 0xFFDCDCDC };
    KtHtmlEdit() = default;
    static KtHtmlEdit* Make(INT extraWidth, INT editType);

    // The edit box's drawing, clipped to its own x and width and to the rows of the window that
    // holds the page, every edit type in the one text colour.
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void SetAction(const TCHAR* action) { m_Action = action ? action : u""; }
    const FString& GetAction() const { return m_Action; }
    // The press notice of a page control: (top relative to the viewer × 65536) + 100.
    static INT PressNotice(const KtWnd* control);

private:
    FString m_Action;
};
