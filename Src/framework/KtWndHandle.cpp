#include "KtWndHandle.h"

#include "TSlabPool.h"

// Handles live in the process's pool of them, which is never destroyed: handles may be read
// during the teardown of static objects.
KtWndHandle* KtWndHandle::Allocate() {
    bool fresh = false;
    void* slot = ProcessSlabPool<KtWndHandle>().Take(fresh);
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
    ProcessSlabPool<KtWndHandle>().Give(handle);
}
