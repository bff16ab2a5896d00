// The BUTTON of a page: a button with the tag's two textures that tells the viewer its action
// text when it is released over it, drawn clipped to the viewer.
#pragma once

#include "KtButton.h"

class KWINDOW_API KtHtmlButton : public KtButton {
    DECLARE_CLASS(KtHtmlButton, KtButton, 0, KWindow)
public:
    KtHtmlButton() = default;
    // A button with the foreground and background textures and the action it reports.
    static KtHtmlButton* Make(const TCHAR* foreground, const TCHAR* background, const TCHAR* action = nullptr);

    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    const FString& GetAction() const { return m_Action; }

private:
    FString m_Action;
};
