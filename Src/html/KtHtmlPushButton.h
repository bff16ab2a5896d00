// A scroll button of a page's multi-line edit: a push button drawn clipped to the nearest window
// above it that is no control, so that a scrolled page never draws it outside its viewer.
#pragma once

#include "KtPushButton.h"

class KWINDOW_API KtHtmlPushButton : public KtPushButton {
    DECLARE_CLASS(KtHtmlPushButton, KtPushButton, 0, KWindow)
public:
    KtHtmlPushButton() = default;
    // The two textures by name (foreground, background).
    static KtHtmlPushButton* Make(const FString& foreground, const FString& background);

    INT OnPaint(KtGDevice* device) override;
};
