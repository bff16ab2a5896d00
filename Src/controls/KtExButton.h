// A button that reports both the press (event 1) and the release (event 0) to its parent and
// never clicks.
#pragma once

#include "KtButton.h"

class KWINDOW_API KtExButton : public KtButton {
    DECLARE_CLASS(KtExButton, KtButton, 0, KWindow)
public:
    static KtExButton* Make(const FString& normal, const FString& pushed, INT flags);

    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
};
