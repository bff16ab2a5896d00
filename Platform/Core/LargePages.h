// Memory for large buffers that a frame walks end to end (the canvas records, the object
// blocks): whole 2 MB blocks, asked of the system as large pages where it offers them, so that
// walking a few megabytes costs a handful of address translations instead of one per 4 KB page.
// Small requests are plain heap blocks. Under the address sanitizer every request is a plain
// heap block, so that overruns are still caught.
#pragma once

#include "CoreTypes.h"

#include <cstddef>
#include <new>

// Under the address sanitizer the pools of the object memory and the large pages hand out plain
// heap blocks, so that overruns and use after free are still caught.
#if defined(__SANITIZE_ADDRESS__)
#define KW_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KW_PLAIN_HEAP 1
#endif
#endif
#ifdef KW_PLAIN_HEAP
constexpr bool GPooledMemory = false;
#else
constexpr bool GPooledMemory = true;
#endif

// Requests of this size or more are served as large pages.
constexpr size_t LargePageThreshold = 1024 * 1024;
constexpr size_t LargePageSize = 2 * 1024 * 1024;

// Answers bytes of memory (throws std::bad_alloc when there is none, as new does).
CORE_API void* appAllocLargePages(size_t bytes);
// Gives back memory from appAllocLargePages; bytes is the size asked for.
CORE_API void appFreeLargePages(void* block, size_t bytes) noexcept;

// A standard allocator over appAllocLargePages, for containers that grow to megabytes.
template <class T>
struct TLargePageAllocator {
    using value_type = T;
    TLargePageAllocator() = default;
    template <class U>
    TLargePageAllocator(const TLargePageAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(appAllocLargePages(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { appFreeLargePages(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TLargePageAllocator<U>&) const noexcept { return true; }
};
