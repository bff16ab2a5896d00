// The tutorial's viewer class of the class registry: an HTML viewer and nothing more (the
// tutorial mode is the viewer's tutorial flag).
#pragma once

#include "KtHtmlViewer.h"

class KWINDOW_API KtTutorialHtmlViewer : public KtHtmlViewer {
    DECLARE_CLASS(KtTutorialHtmlViewer, KtHtmlViewer, 0, KWindow)
public:
    KtTutorialHtmlViewer() = default;
    ~KtTutorialHtmlViewer() override = default;
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override {
        return KtHtmlViewer::DispatchWndMsg(message, wParam, lParam);
    }
    INT OnCreate() override {
        KtHtmlViewer::OnCreate();
        return 1;
    }
    INT OnDestroy() override {
        KtHtmlViewer::OnDestroy();
        return 1;
    }
};
