/*
 * Answers the layout's questions about text size from the drawing device, so that lines are broken
 * by the same measures they are drawn with.
 */
#include "KtHtmlDeviceMetrics.h"

#include "KtGDevice.h"

INT KtHtmlDeviceMetrics::MeasureText(const TCHAR* text, INT font, INT wrapWidth, INT startX, INT& width, INT& height) {
    KtSize size;
    const INT endX = KtGDevice::GetTextSize(size, text, wrapWidth, 0, wrapWidth > 0, 0, startX, font);
    width = size.width;
    height = size.height;
    return endX;
}

void KtHtmlDeviceMetrics::CharSize(TCHAR c, INT font, INT& width, INT& height) {
    KtSize size;
    KtGDevice::GetCharSize(size, c, font);
    width = size.width;
    height = size.height;
}
