// The COMBOBOX of a page: a combo box filled from the tag's ";"-separated list, whose selected
// item is its value.
#pragma once

#include "KtComboBox.h"

class KWINDOW_API KtHtmlComboBox : public KtComboBox {
    DECLARE_CLASS(KtHtmlComboBox, KtComboBox, 0, KWindow)
public:
    KtHtmlComboBox() = default;
    const TCHAR* GetFormValue() override { return GetString(GetSelectedNum()); }
    // Adds the list's items (empty items between ";" skipped) and selects the item equal to the
    // selection, the first item without a selection, or none.
    void SetList(const TCHAR* list, const TCHAR* selection);
};
