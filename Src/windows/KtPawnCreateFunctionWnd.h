// The creation screen's menu panel at the bottom right: the create and cancel buttons.
#pragma once

#include "KtWnd.h"

class KtButton;
class UTexture;

class KWINDOW_API KtPawnCreateFunctionWnd : public KtWnd {
    DECLARE_CLASS(KtPawnCreateFunctionWnd, KtWnd, 0, KWindow)
public:
    // The child rows and the route table share these ids, which is what ties a button to its
    // handler.
    enum : INT { CreateButtonID = 0x1009, CancelButtonID = 0x100A };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;

    // Both handlers return the parent screen's result, or 0 without such a parent.
    virtual INT OnGameCancelClick();
    virtual INT OnAccountClick();

    KtButton* GetCreateButton() const { return m_pCreateButton; }
    KtButton* GetCancelButton() const { return m_pCancelButton; }

private:
    UTexture* m_pBackTex = nullptr;
    // Both buttons are null until OnCreate has run its child table.
    KtButton* m_pCreateButton = nullptr;
    KtButton* m_pCancelButton = nullptr;
};
