// How the page layout measures text: the one question it asks of a font. The viewer answers
// through the drawing device; tests answer with fixed metrics.
#pragma once

#include "KWindowApi.h"

class KWINDOW_API KtHtmlTextMetrics {
public:
    virtual ~KtHtmlTextMetrics() = default;
    // Measures a text in a font slot. With wrapWidth > 0 the text breaks into lines of that
    // width, the first line starting at startX and later lines at 0. Fills the widest line and
    // the height of all lines, and answers the x at which the last line ends.
    virtual INT MeasureText(const TCHAR* text, INT font, INT wrapWidth, INT startX, INT& width, INT& height) = 0;
    // The size of one character in a font slot.
    virtual void CharSize(TCHAR c, INT font, INT& width, INT& height) = 0;
    // The height of the letter "A", the layout's line unit.
    INT LineHeight(INT font) {
        INT w = 0, h = 0;
        CharSize(u'A', font, w, h);
        return h;
    }
};
