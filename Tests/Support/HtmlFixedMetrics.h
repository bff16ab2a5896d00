// Text metrics for the page layout without a canvas: the canvas stand-in's fixed metrics (a
// character 6 pixels wide, 12 for full-width ones, every line 12 high). Shared by the HTML tests,
// the benchmark and the fuzz target.
#pragma once

#include "FQxTextMetrics.h"
#include "KtHtmlTextMetrics.h"

class FixedHtmlMetrics : public KtHtmlTextMetrics {
public:
    INT MeasureText(const TCHAR* text, INT, INT wrapWidth, INT startX, INT& width, INT& height) override {
        return FQxTextMetrics::MeasureText(nullptr, text, wrapWidth, wrapWidth > 0, startX, width, height);
    }
    void CharSize(TCHAR c, INT, INT& width, INT& height) override { FQxTextMetrics::CharSize(nullptr, c, width, height); }
};
