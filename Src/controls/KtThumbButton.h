// The thumb of a slider: while the left button is held it reports the mouse's x to its parent
// with every move. A disabled thumb ignores the mouse.
#pragma once

#include "KtButton.h"

class KWINDOW_API KtThumbButton : public KtButton {
    DECLARE_CLASS(KtThumbButton, KtButton, 0, KWindow)
public:
    static KtThumbButton* Make(const FString& normal, const FString& pushed, INT flags);

    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
};
