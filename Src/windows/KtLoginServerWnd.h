// The server select screen: a container of the server select window (top, 316 x 330) and the
// server information page under it (316 x 205).
#pragma once

#include "KtWnd.h"

class KtServerInfoWnd;
class KtServerSelectWnd;

class KWINDOW_API KtLoginServerWnd : public KtWnd {
    DECLARE_CLASS(KtLoginServerWnd, KtWnd, 0, KWindow)
public:
    INT OnCreate() override;
    INT OnDestroy() override;
    // Clears the server select window.
    void Clear() override;

    KtServerSelectWnd* GetServerSelectWnd() const { return m_pServerSelectWnd; }
    KtServerInfoWnd* GetServerInfoWnd() const { return m_pServerInfoWnd; }

private:
    KtServerSelectWnd* m_pServerSelectWnd = nullptr;
    KtServerInfoWnd* m_pServerInfoWnd = nullptr;
};
