// KtWnd: a top-level window tells its root's pointer index that its place, size, style or
// shown state changed.
#include "KtPointedWindowMemo.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"

void KtWnd::NoteTopWindowChange() {
    KtPointedWindowMemo::NoteChange();
    // Only the window-manager root gives handles a slot, so a handle with one has that root.
    if (m_pHandle && !m_pHandle->parent && m_pHandle->TopSlot >= 0 && m_pHandle->root)
        static_cast<KtVirtualWndMain*>(m_pHandle->root)->UpdateTopWindow(m_pHandle);
}
