// The COMBOBOX of a page: a combo box filled from the tag's ";"-separated list, whose selected
// item is its value; drawn with the page's input-box pieces, clipped to its viewer while
// collapsed (to its own rectangle while the list is open), with a drop button of the page's own.
#pragma once

#include "KtComboBox.h"

class KtHtmlButton;

class KWINDOW_API KtHtmlComboBox : public KtComboBox {
    DECLARE_CLASS(KtHtmlComboBox, KtComboBox, 0, KWindow)
public:
    enum : INT { RowHeight = 17, DropButtonSize = 15 };
    enum : DWORD { TextColour = 0xFFDCDCDC, DisabledColour = 0xFF7E7E7E };
    KtHtmlComboBox() = default;

    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    const TCHAR* GetFormValue() override { return GetString(GetSelectedNum()); }
    // Adds the list's items (empty items between ";" skipped) and selects the item equal to the
    // selection, the first item without a selection, or none.
    void SetList(const TCHAR* list, const TCHAR* selection);
    KtHtmlButton* GetHtmlDropButton() const { return m_pHtmlDropButton; }

private:
    KtHtmlButton* m_pHtmlDropButton = nullptr;
};
