// The MULTIEDIT of a page: a multi-line edit whose joined lines are its value; a press reports
// its top to the viewer as the edit's does.
#pragma once

#include "KtMultiEdit.h"

class KWINDOW_API KtHtmlMultiEdit : public KtMultiEdit {
    DECLARE_CLASS(KtHtmlMultiEdit, KtMultiEdit, 0, KWindow)
public:
    KtHtmlMultiEdit() = default;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    const TCHAR* GetFormValue() override { return GetString(); }
};
