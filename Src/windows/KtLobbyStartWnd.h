// The lobby's start panel at the bottom centre: the start button on its background.
#pragma once

#include "KtWnd.h"

class KtButton;
class UTexture;

class KWINDOW_API KtLobbyStartWnd : public KtWnd {
    DECLARE_CLASS(KtLobbyStartWnd, KtWnd, 0, KWindow)
public:
    enum : INT { StartButtonID = 0x1009 };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnGameStartBtnClick();

    KtButton* GetStartButton() const { return m_pStartButton; }

private:
    KtButton* m_pStartButton = nullptr;
    UTexture* m_pBackTex = nullptr;
};
