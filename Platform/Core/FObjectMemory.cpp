#include "FObjectMemory.h"

#include "LargePages.h"

#include <atomic>
#include <mutex>
#include <new>
#include <thread>

namespace {

constexpr size_t BlockSize = LargePageSize;

// Size classes: steps of 16 bytes up to 512, of 64 up to 2 KB, of 256 up to 16 KB.
constexpr size_t ClassCount = 32 + 24 + 56;

[[maybe_unused]] constexpr size_t ClassOf(size_t size) {
    if (size <= 512) return (size + 15) / 16 - (size ? 1 : 0);
    if (size <= 2048) return 32 + (size - 512 + 63) / 64 - 1;
    return 56 + (size - 2048 + 255) / 256 - 1;
}

constexpr size_t SlotSize(size_t cls) {
    if (cls < 32) return (cls + 1) * 16;
    if (cls < 56) return 512 + (cls - 31) * 64;
    return 2048 + (cls - 55) * 256;
}

struct FFreeSlot {
    FFreeSlot* Next;
};

// Objects are made and freed on the engine thread; the lock only keeps a free from another
// thread sound. Taken and given back uncontended with one exchange and one store each (a
// mutex's call, checks and release cost more than the slot's own work at every object).
class FPoolLock {
public:
    void lock() noexcept {
        while (m_busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() noexcept { m_busy.clear(std::memory_order_release); }

private:
    std::atomic_flag m_busy = ATOMIC_FLAG_INIT;
};

struct FPool {
    FPoolLock Lock;
    FFreeSlot* Free[ClassCount] = {};
    unsigned char* Cursor = nullptr;
    unsigned char* End = nullptr;
    size_t Reserved = 0;

    // Never destroyed: objects deleted during the teardown of static objects give memory back.
    static FPool& Get() {
        static FPool* pool = new FPool;
        return *pool;
    }

    void NewBlock() {
        void* block = appAllocLargePages(BlockSize);
        Cursor = static_cast<unsigned char*>(block);
        End = Cursor + BlockSize;
        Reserved += BlockSize;
    }

    void* Take(size_t cls) {
        std::lock_guard<FPoolLock> guard(Lock);
        if (FFreeSlot* slot = Free[cls]) {
            Free[cls] = slot->Next;
            return slot;
        }
        const size_t size = SlotSize(cls);
        if ((size_t)(End - Cursor) < size) NewBlock();
        void* slot = Cursor;
        Cursor += size;
        return slot;
    }

    void Give(void* block, size_t cls) noexcept {
        std::lock_guard<FPoolLock> guard(Lock);
        FFreeSlot* slot = static_cast<FFreeSlot*>(block);
        slot->Next = Free[cls];
        Free[cls] = slot;
    }
};

static_assert(SlotSize(ClassCount - 1) == FObjectMemory::LargestSlot, "size classes end at the largest slot");

}  // namespace

void* FObjectMemory::Allocate(size_t size) {
#ifdef KW_PLAIN_HEAP
    return ::operator new(size);
#else
    if (size == 0 || size > LargestSlot) return ::operator new(size);
    return FPool::Get().Take(ClassOf(size));
#endif
}

void FObjectMemory::Free(void* block, size_t size) noexcept {
    if (!block) return;
#ifdef KW_PLAIN_HEAP
    ::operator delete(block);
#else
    if (size == 0 || size > LargestSlot) return ::operator delete(block);
    FPool::Get().Give(block, ClassOf(size));
#endif
}

size_t FObjectMemory::ReservedBytes() {
#ifdef KW_PLAIN_HEAP
    return 0;
#else
    FPool& pool = FPool::Get();
    std::lock_guard<FPoolLock> guard(pool.Lock);
    return pool.Reserved;
#endif
}
