// The messenger's version panel: three notices about the messenger program's version and a
// button back to the sign-in panel.
#pragma once

#include "KtWnd.h"

class KtButton;
class MsnWnd;
class UTexture;

class KWINDOW_API VersionWnd : public KtWnd {
    DECLARE_CLASS(VersionWnd, KtWnd, 0, KWindow)
public:
    enum : INT { ReturnButtonID = 2644 };

    VersionWnd() = default;
    explicit VersionWnd(MsnWnd* owner) : m_pOwner(owner) {}

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    // Hides the panel and shows the sign-in panel.
    virtual INT OnOKClick();
    // System messages 1310, 1311 and 1312, each of the first two followed by three line breaks.
    static FString MakeNoticeText();

private:
    MsnWnd* m_pOwner = nullptr;
    KtButton* m_pReturnButton = nullptr;
    UTexture* m_pBackTex = nullptr;
};
