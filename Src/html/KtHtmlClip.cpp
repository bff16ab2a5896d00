/*
 * Finds the window that bounds a page's control by walking up its parents, then sets the device's
 * clip to that window's rectangle.
 */
#include "KtHtmlClip.h"

#include "KControl.h"
#include "KtGDevice.h"
#include "KtHtmlViewer.h"

namespace KtHtmlClip {

KtWnd* FindViewer(const KtWnd* control) {
    // The walk starts at the parent, so a viewer passed in is not its own answer.
    for (KtWnd* w = control ? control->GetParentWnd() : nullptr; w; w = w->GetParentWnd())
        if (Cast<KtHtmlViewer>(w)) return w;
    return nullptr;
}

KtWnd* FindNonControl(const KtWnd* control) {
    for (KtWnd* w = control ? control->GetParentWnd() : nullptr; w; w = w->GetParentWnd())
        if (!Cast<KControl>(w)) return w;
    return nullptr;
}

void ClipToViewer(KtGDevice* device, const KtWnd* control) {
    if (KtWnd* viewer = FindViewer(control)) {
        KtRect clip;
        viewer->GetWindowRect(clip);
        device->SetClip(clip.position.x, clip.position.y, appTrunc(clip.width), appTrunc(clip.height));
    }
}

void ClipToHolder(KtGDevice* device, const KtWnd* control) {
    KtRect clip;
    if (KtWnd* holder = FindNonControl(control)) holder->GetWindowRect(clip);
    else control->GetWindowRect(clip);
    device->SetClip(clip.position.x, clip.position.y, appTrunc(clip.width), appTrunc(clip.height));
}

void ClipToHolderRows(KtGDevice* device, const KtWnd* control) {
    KtRect own, rows;
    control->GetWindowRect(own);
    rows = own;
    if (KtWnd* holder = FindNonControl(control)) holder->GetWindowRect(rows);
    // A box at y 10, 100 wide, in a holder at y 30 that is 200 high, gets a clip 100 wide from y
    // 30 to 230: its first 20 rows are cut.
    device->SetClip(own.position.x, rows.position.y, appTrunc(own.width), appTrunc(rows.height));
}

}  // namespace KtHtmlClip
