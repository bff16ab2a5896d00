// The lobby's menu panel at the bottom right: back, new character and delete character.
#pragma once

#include "KtWnd.h"

class KtButton;
class UTexture;

class KWINDOW_API KtLobbyFunctionWnd : public KtWnd {
    DECLARE_CLASS(KtLobbyFunctionWnd, KtWnd, 0, KWindow)
public:
    // DispatchWndMsg tells the buttons apart by these ids alone, so they must stay distinct within
    // the panel.
    enum : INT { BackButtonID = 0x100A, NewCharacterButtonID = 0x100B, DeleteButtonID = 0x100C };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;

    // These three answer what the lobby's method returns, or 0 when there is no lobby above the
    // panel.
    virtual INT OnGameCancelBtnClick();
    virtual INT OnNewCharacterBtnClick();
    virtual INT OnDelCharacterBtnClick();

    // Null before OnCreate has made the buttons, which is why the lobby tests them before use.
    KtButton* GetBackButton() const { return m_pBackButton; }
    KtButton* GetNewCharacterButton() const { return m_pNewCharacterButton; }
    KtButton* GetDeleteButton() const { return m_pDeleteButton; }

private:
    KtButton* m_pBackButton = nullptr;
    KtButton* m_pNewCharacterButton = nullptr;
    KtButton* m_pDeleteButton = nullptr;
    UTexture* m_pBackTex = nullptr;
};
