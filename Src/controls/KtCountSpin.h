// A label and a number between a minimum and a maximum, with two small repeating buttons that
// step the number up and down and tell the parent of every step (event 1 up, 2 down). Made
// through its class only: the class default is the range 0 to 100 and the label "Default".
#pragma once

#include "KControl.h"

class KtPushButton;
class UTexture;

class KWINDOW_API KtCountSpin : public KControl {
    DECLARE_CLASS(KtCountSpin, KControl, 0, KWindow)
public:
    enum : INT { UpButtonID = 0x100A, DownButtonID = 0x100B, NumberTextSize = 16, AutoHitTime = 180 };

    KtCountSpin();
    // value = minimum; a null or empty label shows "Default".
    KtCountSpin(INT minimum, INT maximum, const TCHAR* label);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // One step up or down within the range, then the change notification; both answer 1.
    virtual INT StepUp();
    virtual INT StepDown();

    INT GetValue() const { return m_nValue; }
    const TCHAR* GetNumberText() const { return m_szNumber; }
    const FString& GetLabel() const { return m_strLabel; }
    KtPushButton* GetUpButton() const { return m_pUpButton; }
    KtPushButton* GetDownButton() const { return m_pDownButton; }

private:
    void WriteNumber();

    TCHAR m_szNumber[NumberTextSize] = {};
    FString m_strLabel;
    INT m_nTextX = 5;
    INT m_nTextY = 5;
    UTexture* m_pBackTexture = nullptr;
    INT m_nMin = 0;
    INT m_nMax = 100;
    INT m_nValue = 0;
    KtPushButton* m_pUpButton = nullptr;
    KtPushButton* m_pDownButton = nullptr;
};
