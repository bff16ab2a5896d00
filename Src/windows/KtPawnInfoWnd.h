// The creation screen's description panel: the description of the chosen class over a striped
// background, wrapped to the panel.
#pragma once

#include "KtWnd.h"

class UTexture;

class KWINDOW_API KtPawnInfoWnd : public KtWnd {
    DECLARE_CLASS(KtPawnInfoWnd, KtWnd, 0, KWindow)
public:
    // The description holds at most this many characters; a longer one is cut to fit.
    enum : INT { TextCapacity = 512, FirstDescription = 6000 };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    // Empties the description.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // A non-empty text becomes the description; an empty or null one is ignored.
    void SetText(const TCHAR* text);
    const FString& GetText() const { return m_strText; }

private:
    UTexture* m_pBackTex = nullptr;
    UTexture* m_pStripeTex = nullptr;
    FString m_strText;
};
