// The messenger's loading panel: a picture and one notice while the client signs in (mode 1,
// system message 1324) or out (mode 0, system message 1358).
#pragma once

#include "KtWnd.h"

class MsnWnd;
class UTexture;

class KWINDOW_API LoadingWnd : public KtWnd {
    DECLARE_CLASS(LoadingWnd, KtWnd, 0, KWindow)
public:
    LoadingWnd() = default;
    explicit LoadingWnd(MsnWnd* owner) : m_pOwner(owner) {}

    INT OnCreate() override;
    INT OnPaint(KtGDevice* device) override;

    // Keeps the mode (1 signing in, 0 signing out) and shows the panel.
    void ShowLoading(INT mode);
    INT GetMode() const { return m_nMode; }

private:
    [[maybe_unused]] MsnWnd* m_pOwner = nullptr;
    INT m_nMode = 1;
    UTexture* m_pBackTex = nullptr;
};
