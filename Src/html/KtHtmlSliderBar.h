// The slider of a page's multi-line edit: the slider bar's thumb drawn clipped to the nearest
// window above it that is no control, so that a scrolled page never draws it outside its viewer.
#pragma once

#include "KtSliderBar.h"

class KWINDOW_API KtHtmlSliderBar : public KtSliderBar {
    DECLARE_CLASS(KtHtmlSliderBar, KtSliderBar, 0, KWindow)
public:
    KtHtmlSliderBar() = default;
    // The thumb's top, centre and bottom textures by name.
    KtHtmlSliderBar(const FString& top, const FString& centre, const FString& bottom) : KtSliderBar(top, centre, bottom) {}

    INT OnPaint(KtGDevice* device) override;
};
