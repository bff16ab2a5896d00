#include "LargePages.h"

#include <cstdlib>

#include <sys/mman.h>

namespace {
[[maybe_unused]] size_t Rounded(size_t bytes) { return (bytes + LargePageSize - 1) / LargePageSize * LargePageSize; }
}  // namespace

void* appAllocLargePages(size_t bytes) {
#ifndef KW_PLAIN_HEAP
    if (bytes >= LargePageThreshold) {
        const size_t size = Rounded(bytes);
        void* block = std::aligned_alloc(LargePageSize, size);
        if (!block) throw std::bad_alloc();
        // A hint only: where large pages are not offered the block is made of small ones.
        madvise(block, size, MADV_HUGEPAGE);
        return block;
    }
#endif
    return ::operator new(bytes ? bytes : 1);
}

void appFreeLargePages(void* block, size_t bytes) noexcept {
    if (!block) return;
#ifndef KW_PLAIN_HEAP
    if (bytes >= LargePageThreshold) return std::free(block);
#endif
    ::operator delete(block);
}
