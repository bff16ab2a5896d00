// The benchmark result ("BenchMarkResultState"): the replay's score over a full-screen picture
// with the country's small logo and the machine's operating system, processor and video card,
// and an OK button back to the benchmark menu.
#pragma once

#include "KtWnd.h"

class KtButton;
class UTexture;

class KWINDOW_API KtBenchMarkResultWnd : public KtWnd {
    DECLARE_CLASS(KtBenchMarkResultWnd, KtWnd, 0, KWindow)
public:
    enum : INT { OKButtonID = (INT)0xaff22015, ScoreLimit = 255 };
    enum : DWORD { TextColor = 0xFFFFFFFF };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnOkBtnClick();

    const FString& GetScore() const { return m_strScore; }
    UTexture* GetMiniLogo() const { return m_pMiniLogoTex; }

private:
    UTexture* m_pBackTex = nullptr;
    UTexture* m_pMiniLogoTex = nullptr;
    KtButton* m_pOKButton = nullptr;
    FString m_strScore;
};
