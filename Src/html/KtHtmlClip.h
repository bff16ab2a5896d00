// Where a page's control may draw: the viewer that holds it, or the nearest window above it that
// is no control, so that a scrolled page never draws a control outside its viewer.
#pragma once

#include "KtRect.h"

class KtGDevice;
class KtWnd;

namespace KtHtmlClip {
// The nearest ancestor that is an HTML viewer, or null.
KtWnd* FindViewer(const KtWnd* control);
// The nearest ancestor that is no control, or null.
KtWnd* FindNonControl(const KtWnd* control);
// The device's clip: the nearest viewer's rectangle (unchanged without a viewer).
void ClipToViewer(KtGDevice* device, const KtWnd* control);
// The nearest ancestor's rectangle that is no control (the control's own without one).
void ClipToHolder(KtGDevice* device, const KtWnd* control);
// The control's own x and width with that ancestor's y and height: text never runs out of the
// box sideways while the page's scrolling still cuts the box at the viewer's edges.
void ClipToHolderRows(KtGDevice* device, const KtWnd* control);
}  // namespace KtHtmlClip
