// The scrolling text panel of the licence and warning windows: the text on striped lines, its
// scroll range following the text's wrapped height.
#pragma once

#include "KtScrollWnd.h"

class UTexture;

class KWINDOW_API KtNoticeInfoWnd : public KtScrollWnd {
    DECLARE_CLASS(KtNoticeInfoWnd, KtScrollWnd, 0, KWindow)
public:
    enum : INT { TextLimit = 65535 };
    enum : DWORD { TextColor = 0xFFDCDCDC };

    // Clears the panel, then takes a non-empty text, cut to 65,535 characters.
    void SetText(const TCHAR* text);
    void Clear() override;
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;

    const FString& GetText() const { return m_strText; }

private:
    UTexture* m_pBandTex = nullptr;
    FString m_strText;
};
