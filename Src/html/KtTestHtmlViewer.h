// The developer's NPC dialog: a file-name field and a button that loads that page from the
// test folder "..\test_html\".
#pragma once

#include "KtNPCHtmlViewer.h"

class KtButton;
class KtEditBox;

class KWINDOW_API KtTestHtmlViewer : public KtNPCHtmlViewer {
    DECLARE_CLASS(KtTestHtmlViewer, KtNPCHtmlViewer, 0, KWindow)
public:
    enum : INT { LoadButtonID = (INT)0xF0F01413 };

    KtTestHtmlViewer() = default;
    ~KtTestHtmlViewer() override = default;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    virtual INT OnTestBtnClick();
    KtEditBox* GetFileNameEdit() const { return m_pFileName; }
    KtButton* GetLoadButton() const { return m_pLoadButton; }

private:
    KtEditBox* m_pFileName = nullptr;
    KtButton* m_pLoadButton = nullptr;
};
