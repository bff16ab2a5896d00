#include "KtHtmlClip.h"

#include "KControl.h"
#include "KtHtmlViewer.h"

namespace KtHtmlClip {

KtWnd* FindViewer(const KtWnd* control) {
    for (KtWnd* w = control ? control->GetParentWnd() : nullptr; w; w = w->GetParentWnd())
        if (Cast<KtHtmlViewer>(w)) return w;
    return nullptr;
}

KtWnd* FindNonControl(const KtWnd* control) {
    for (KtWnd* w = control ? control->GetParentWnd() : nullptr; w; w = w->GetParentWnd())
        if (!Cast<KControl>(w)) return w;
    return nullptr;
}

}  // namespace KtHtmlClip
