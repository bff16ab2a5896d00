// The warning dialog: one warning text beside a warning icon and a single OK button, shown
// modally. With the exit flag set, OK ends the application; otherwise it closes the dialog.
#pragma once

#include "KtDialogBox.h"

class KtButton;
class UTexture;

class KWINDOW_API KtWarningDialogBox : public KtDialogBox {
    DECLARE_CLASS(KtWarningDialogBox, KtDialogBox, 0, KWindow)
public:
    enum : INT { OKButtonID = 4100 };

    KtWarningDialogBox();

    // After the control base, the OK button's notification runs OnOKBtnClick.
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnOKBtnClick();

    void SetWarningMessage(const TCHAR* text) { m_strText = text ? FString(text) : FString(); }
    const FString& GetWarningMessage() const { return m_strText; }
    void SetExitFlag(INT flag) { m_bExit = flag; }
    INT GetExitFlag() const { return m_bExit; }
    KtButton* GetOKButton() const { return m_pOKButton; }

private:
    UTexture* m_pBackTex = nullptr;
    UTexture* m_pIconTex = nullptr;
    KtButton* m_pOKButton = nullptr;
    FString m_strText;
    INT m_bExit = 0;
};
