// Where a page's control may draw: the viewer that holds it, or the nearest window above it that
// is no control, so that a scrolled page never draws a control outside its viewer.
#pragma once

#include "KtRect.h"

class KtWnd;

namespace KtHtmlClip {
// The nearest ancestor that is an HTML viewer, or null.
KtWnd* FindViewer(const KtWnd* control);
// The nearest ancestor that is no control, or null.
KtWnd* FindNonControl(const KtWnd* control);
}  // namespace KtHtmlClip
