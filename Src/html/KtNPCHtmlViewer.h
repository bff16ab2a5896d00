// The NPC dialog: a plain window with a title bar, a background picture and an HTML viewer
// inside, which shows the pages that the server sends for NPCs and items and hides itself when
// a page asks to close.
#pragma once

#include "KtWnd.h"

class KtHtmlViewer;
class UTexture;

class KWINDOW_API KtNPCHtmlViewer : public KtWnd {
    DECLARE_CLASS(KtNPCHtmlViewer, KtWnd, 0, KWindow)
public:
    enum : INT { TitleBarID = (INT)0xF0F01412, TitleBarHeight = 20 };

    KtNPCHtmlViewer() = default;
    ~KtNPCHtmlViewer() override = default;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    virtual INT OnHideMsg(WPARAM wParam, LPARAM lParam);

    // Shows the page text in the inner viewer; a null or empty text keeps the page.
    void LoadHtml(const TCHAR* text);
    // Loads a page file into the inner viewer; a null or empty path does nothing.
    void LoadHtmlFile(const TCHAR* path);
    void SetBackground(const TCHAR* textureName);
    KtHtmlViewer* GetViewer() const { return m_pViewer; }
    UTexture* GetBackground() const { return m_pBackTexture; }

protected:
    KtHtmlViewer* m_pViewer = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
