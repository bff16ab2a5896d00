// KtWnd: what the paint pass asks of a window beyond its paint handler.
#include "KtWnd.h"

void KtWnd::PrefetchPaintFields() const {
    // The class and table of the object at its start, then the block of paint fields.
    const char* const fields[] = {
        reinterpret_cast<const char*>(this),
        reinterpret_cast<const char*>(&m_pChildHead),
        reinterpret_cast<const char*>(&m_byAlpha),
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
