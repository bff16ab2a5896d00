// Fixed-size slots for small records made and freed by the thousand (window handles, child-list
// nodes), cut from large-page blocks that live as long as the process: records made one after
// another sit side by side, a walk over them touches few pages, and a record given back keeps
// its bytes until it is handed out again (first), so a stale pointer still reads a record of
// the right type (the window tree's pools are never destroyed; destroying a pool frees its
// blocks). Not thread-safe: the window tree is used from one thread.
#pragma once

#include "LargePages.h"

#include <cstddef>
#include <new>
#include <vector>

template <size_t SlotBytes, size_t SlotAlign>
class TSlabPool {
public:
    static constexpr size_t SlotSize = (SlotBytes + SlotAlign - 1) / SlotAlign * SlotAlign;
    static constexpr size_t SlotsPerBlock = LargePageSize / SlotSize;

    TSlabPool() = default;
    TSlabPool(const TSlabPool&) = delete;
    TSlabPool& operator=(const TSlabPool&) = delete;
    ~TSlabPool() {
        for (unsigned char* block : m_blocks) appFreeLargePages(block, LargePageSize);
    }

    // A slot given back earlier (fresh false: its bytes as they were left) or a new one (fresh
    // true: raw memory).
    void* Take(bool& fresh) {
        if (!m_free.empty()) {
            void* slot = m_free.back();
            m_free.pop_back();
            fresh = false;
            return slot;
        }
        if (m_usedInLast == SlotsPerBlock) {
            m_blocks.reserve(m_blocks.size() + 1);
            m_last = static_cast<unsigned char*>(appAllocLargePages(LargePageSize));
            m_blocks.push_back(m_last);
            m_usedInLast = 0;
        }
        fresh = true;
        return m_last + SlotSize * m_usedInLast++;
    }
    void Give(void* slot) { m_free.push_back(slot); }

private:
    unsigned char* m_last = nullptr;
    size_t m_usedInLast = SlotsPerBlock;
    std::vector<void*> m_free;
    std::vector<unsigned char*> m_blocks;
};

// The pool of one record type.
template <class T>
using TSlabPoolOf = TSlabPool<sizeof(T), alignof(T)>;

// The process's one pool of a record type. Never destroyed: records deleted or read during the
// teardown of static objects still find it.
template <class T>
TSlabPoolOf<T>& ProcessSlabPool() {
    static TSlabPoolOf<T>* pool = new TSlabPoolOf<T>;
    return *pool;
}

// A class's operator new and delete over its pool: raw storage, which the new-expression
// constructs; a request of another size (a derived class) goes to the heap.
template <class T>
void* SlabNew(size_t size) {
    if (size != sizeof(T)) return ::operator new(size);
    bool fresh = false;
    return ProcessSlabPool<T>().Take(fresh);
}

template <class T>
void SlabDelete(void* record, size_t size) noexcept {
    if (!record) return;
    if (size != sizeof(T)) return ::operator delete(record);
    ProcessSlabPool<T>().Give(record);
}
