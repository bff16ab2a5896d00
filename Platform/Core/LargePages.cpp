#include "LargePages.h"

#include <cstdlib>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define KW_LARGE_PAGES_PLAIN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KW_LARGE_PAGES_PLAIN 1
#endif
#endif

namespace {
size_t Rounded(size_t bytes) { return (bytes + LargePageSize - 1) / LargePageSize * LargePageSize; }
}  // namespace

void* appAllocLargePages(size_t bytes) {
#ifndef KW_LARGE_PAGES_PLAIN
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
#ifndef KW_LARGE_PAGES_PLAIN
    if (bytes >= LargePageThreshold) return std::free(block);
#endif
    ::operator delete(block);
}
