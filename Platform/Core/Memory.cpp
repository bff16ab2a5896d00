/*
 * Wraps the C heap with a count of live blocks and a countdown of forced failures, both plain
 * globals shared by all callers.
 */
#include "Memory.h"

#include <cstdlib>

namespace {
INT GOutstanding = 0;
INT GFailNext = 0;

bool ShouldFail() {
    if (GFailNext <= 0) return false;
    --GFailNext;
    return true;
}
}  // namespace

void* appMalloc(SIZE_T size, const TCHAR*) {
    if (ShouldFail()) return nullptr;
    void* p = std::malloc(size ? size : 1);
    if (p) ++GOutstanding;
    return p;
}

void* appRealloc(void* block, SIZE_T size, const TCHAR* tag) {
    if (!block) return appMalloc(size, tag);
    if (size == 0) {
        appFree(block);
        return nullptr;
    }
    if (ShouldFail()) return nullptr;
    // One block replaces another, so the count stands. On failure the old block stays valid and
    // still has to be freed.
    return std::realloc(block, size);
}

void appFree(void* block) {
    if (!block) return;
    --GOutstanding;
    std::free(block);
}

INT appMallocOutstanding() { return GOutstanding; }

void appFailNextMallocs(INT count) { GFailNext = count > 0 ? count : 0; }
