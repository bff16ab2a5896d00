// The server information page under the server list: an HTML help page on its background.
#pragma once

#include "KtWnd.h"

class KtHtmlViewer;
class UTexture;

class KWINDOW_API KtServerInfoWnd : public KtWnd {
    DECLARE_CLASS(KtServerInfoWnd, KtWnd, 0, KWindow)
public:
    static const TCHAR* HelpPage() { return u"..\\qxtext\\server_help.htm"; }

    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    KtHtmlViewer* GetViewer() const { return m_pViewer; }

private:
    UTexture* m_pBackTex = nullptr;
    KtHtmlViewer* m_pViewer = nullptr;
};
