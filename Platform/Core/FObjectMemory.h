// Memory for engine objects. A frame walks thousands of windows; with each object a separate
// allocator block, those objects spread over as many small pages as there are windows, and the
// walk misses the address-translation cache on nearly every one once the tree outgrows it.
// Objects are therefore cut from large blocks (2 MB, asked of the system as large pages where it
// offers them), in size classes, so that objects made one after another sit together and a
// frame touches few pages. Freed slots go back to their class's free list and are handed out
// again first; the blocks live as long as the process.
//
// Under the address sanitizer every object is a block of its own, so that use after free and
// overruns are still caught.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

struct CORE_API FObjectMemory {
    // Slots of this size or less come from the blocks; larger objects from the general heap.
    static constexpr size_t LargestSlot = 16 * 1024;
    // Answers memory for an object of size bytes (never null: throws std::bad_alloc as new does).
    static void* Allocate(size_t size);
    // Gives back memory from Allocate; size is the size asked for.
    static void Free(void* block, size_t size) noexcept;
    // Bytes held in blocks (for diagnostics and tests).
    static size_t ReservedBytes();
};
