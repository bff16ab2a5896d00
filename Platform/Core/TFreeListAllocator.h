// An allocator for the nodes of the object system's hash tables and sets: a node given back is
// kept on a free list of its type and handed out again, so that filing an object and taking it
// off again costs no trip to the general heap once as many objects have lived at once. Arrays
// (a table's buckets) come from the general heap as usual. Engine thread only, like the object
// system it serves; the kept nodes live as long as the process.
#pragma once

#include <cstddef>
#include <new>

template <class T>
class TFreeListAllocator {
public:
    using value_type = T;

    TFreeListAllocator() noexcept = default;
    template <class U>
    TFreeListAllocator(const TFreeListAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        FNode*& head = Head();
        if (FNode* node = head) {
            head = node->Next;
            return reinterpret_cast<T*>(node);
        }
        return reinterpret_cast<T*>(::operator new(sizeof(FNode)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) return ::operator delete(p);
        FNode* node = reinterpret_cast<FNode*>(p);
        node->Next = Head();
        Head() = node;
    }

    template <class U>
    bool operator==(const TFreeListAllocator<U>&) const noexcept { return true; }

private:
    union FNode {
        FNode* Next;
        alignas(T) unsigned char Storage[sizeof(T)];
    };
    static FNode*& Head() {
        static FNode* head = nullptr;
        return head;
    }
};
