// The one-line box of the simplified-Chinese input method that shows the keys typed for the
// composition with a caret, scrolled so that the part before the caret fits in 97 pixels.
#pragma once

#include "KtWnd.h"

class UTexture;

class KWINDOW_API KtCompositeBox : public KtWnd {
    DECLARE_CLASS(KtCompositeBox, KtWnd, 0, KWindow)
public:
    // The width that the part of the text before the caret may take.
    enum : INT { FitWidth = 97 };

    KtCompositeBox() = default;
    // An engine object placed at (x, y) with its size and show-cursor flag.
    static KtCompositeBox* Make(INT width, INT height, INT x, INT y, INT showCursor);

    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    void SetString(const TCHAR* text);
    FString GetString() const { return m_strText; }
    void MoveCursorRight();
    void MoveCursorLeft();
    void SetShowCursor(INT flag) { m_bShowCursor = flag; }
    INT GetShowCursor() const { return m_bShowCursor; }
    INT GetScrollStart() const { return m_nScrollStart; }
    INT GetCursor() const { return m_nCursor; }

private:
    // Scrolls until the characters from the scroll start to the cursor fit FitWidth.
    void Fit();

    UTexture* m_pBackTex = nullptr;
    FString m_strText;
    INT m_nScrollStart = 0;
    INT m_nCursor = 0;
    INT m_bShowCursor = 0;
};
