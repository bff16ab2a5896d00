#include "KtWndHandle.h"

#include <memory>
#include <vector>

namespace {

// Handles in blocks that live as long as the process, and the records given back.
struct FHandlePool {
    static constexpr size_t BlockSize = 1024;
    std::vector<std::unique_ptr<KtWndHandle[]>> Blocks;
    std::vector<KtWndHandle*> Free;
    size_t UsedInLast = BlockSize;

    static FHandlePool& Get() {
        // Never destroyed: handles may be read during the teardown of static objects.
        static FHandlePool* pool = new FHandlePool;
        return *pool;
    }
};

}  // namespace

KtWndHandle* KtWndHandle::Allocate() {
    FHandlePool& pool = FHandlePool::Get();
    KtWndHandle* h;
    if (!pool.Free.empty()) {
        h = pool.Free.back();
        pool.Free.pop_back();
    } else {
        if (pool.UsedInLast == FHandlePool::BlockSize) {
            pool.Blocks.emplace_back(new KtWndHandle[FHandlePool::BlockSize]);
            pool.UsedInLast = 0;
        }
        h = &pool.Blocks.back()[pool.UsedInLast++];
    }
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
    FHandlePool::Get().Free.push_back(handle);
}
