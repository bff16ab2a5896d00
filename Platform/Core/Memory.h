// The engine allocator. Blocks are aligned for any type; a failed allocation answers null.
#pragma once

#include "CoreTypes.h"

#include <cstring>

// tag names the caller for diagnostics (may be null).
CORE_API void* appMalloc(SIZE_T size, const TCHAR* tag = nullptr);
CORE_API void* appRealloc(void* block, SIZE_T size, const TCHAR* tag = nullptr);
CORE_API void appFree(void* block);
// Blocks allocated and not yet freed.
CORE_API INT appMallocOutstanding();
// Makes the next count allocations fail (tests of out-of-memory paths).
CORE_API void appFailNextMallocs(INT count);

inline void appMemzero(void* dest, SIZE_T count) { if (count) std::memset(dest, 0, count); }
inline void appMemset(void* dest, INT c, SIZE_T count) { if (count) std::memset(dest, c, count); }
inline void* appMemcpy(void* dest, const void* src, SIZE_T count) { return count ? std::memcpy(dest, src, count) : dest; }
inline void* appMemmove(void* dest, const void* src, SIZE_T count) { return count ? std::memmove(dest, src, count) : dest; }
inline INT appMemcmp(const void* a, const void* b, SIZE_T count) { return count ? std::memcmp(a, b, count) : 0; }
