// KtVirtualWndMain: the mark that a frame window holds a scroll window.
#include "KtVirtualWndMain.h"

#include "KtFrameWnd.h"
#include "KtScrollWnd.h"

void KtVirtualWndMain::MarkScrollWndHolder(KtWnd* window, KtWndHandle* parent) {
    if (!window->IsA(KtScrollWnd::StaticClass())) return;
    for (KtWnd* up = parent ? parent->window : nullptr; up; up = up->GetParentWnd()) {
        if (up->IsA(KtFrameWnd::StaticClass())) {
            up->AddWindowStyle(KWS_HASSCROLLWND);
            return;
        }
    }
}
