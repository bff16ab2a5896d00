#include "KtWndHandle.h"

#include "TSlabPool.h"

namespace {

// Handles in blocks that live as long as the process, and the records given back. Never
// destroyed: handles may be read during the teardown of static objects.
TSlabPoolOf<KtWndHandle>& HandlePool() {
    static TSlabPoolOf<KtWndHandle>* pool = new TSlabPoolOf<KtWndHandle>;
    return *pool;
}

}  // namespace

KtWndHandle* KtWndHandle::Allocate() {
    bool fresh = false;
    void* slot = HandlePool().Take(fresh);
    KtWndHandle* h = fresh ? new (slot) KtWndHandle() : static_cast<KtWndHandle*>(slot);
    const unsigned serial = h->Serial;
    *h = KtWndHandle();
    h->Serial = serial;
    return h;
}

void KtWndHandle::Release(KtWndHandle* handle) {
    if (!handle) return;
    const unsigned serial = handle->Serial + 1;
    *handle = KtWndHandle();
    handle->Serial = serial;
    HandlePool().Give(handle);
}
