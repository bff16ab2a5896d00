// KtWnd: what the paint pass asks of a window beyond its paint handler.
#include "KtWnd.h"

void KtWnd::PrefetchPaintFields() const {
    const char* const fields[] = {
        reinterpret_cast<const char*>(this),
        reinterpret_cast<const char*>(&m_pChildTail),
        reinterpret_cast<const char*>(&m_byAlpha),
        reinterpret_cast<const char*>(&m_rect),
        reinterpret_cast<const char*>(&m_dwStyle),
        reinterpret_cast<const char*>(&m_bOutOfState),
    };
    for (const char* field : fields) __builtin_prefetch(field);
}

void KtWnd::PrefetchChildPaintFields() const {
    // Nodes and handles come from pools that are never freed: reading them is always safe, and
    // a handle that no longer stands for a window is skipped.
    for (const ChildNode* n = m_pChildHead; n; n = n->next)
        if (const KtWnd* child = KtWndRef::LiveAt(n->handle, n->handle ? n->handle->Serial : 0u))
            child->PrefetchPaintFields();
}
