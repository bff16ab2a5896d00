// A radio button: a check box that, when clicked, checks itself and unchecks every other radio
// button of its group among its siblings; each reports its new state to the parent. It raises
// no script event.
#pragma once

#include "KtCheckBox.h"

class KWINDOW_API KtRadioButton : public KtCheckBox {
    DECLARE_CLASS(KtRadioButton, KtCheckBox, 0, KWindow)
public:
    // Titled "default", not checked, group -1.
    KtRadioButton();
    // Titled by a system string id, with the checked flag and the group (-1 for none).
    static KtRadioButton* Make(INT titleId, INT checked, INT groupId);

    INT OnCreate() override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;

    INT GetRadioGroupID() const { return m_nGroupID; }
    // Stores the flag and reports it to the parent.
    void SetCheck(INT checked);

private:
    INT m_nGroupID = -1;
};
