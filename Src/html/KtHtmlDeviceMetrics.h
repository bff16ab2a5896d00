// The page layout's text metrics on the drawing device: the canvas's fonts and wrapping.
#pragma once

#include "KtHtmlTextMetrics.h"

class KWINDOW_API KtHtmlDeviceMetrics : public KtHtmlTextMetrics {
public:
    INT MeasureText(const TCHAR* text, INT font, INT wrapWidth, INT startX, INT& width, INT& height) override;
    void CharSize(TCHAR c, INT font, INT& width, INT& height) override;
};
