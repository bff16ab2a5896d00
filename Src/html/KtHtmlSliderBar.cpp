/*
 * Paints the slider's thumb in the bar's own coordinates under the holder's clip, then puts the
 * device's origin back to zero.
 */
#include "KtHtmlSliderBar.h"

#include "KtGDevice.h"
#include "KtHtmlClip.h"

IMPLEMENT_CLASS(KtHtmlSliderBar)

INT KtHtmlSliderBar::OnPaint(KtGDevice* device) {
    guard(KtHtmlSliderBar::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    KtHtmlClip::ClipToHolder(device, this);
    PaintThumb(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
