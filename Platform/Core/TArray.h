// The engine's dynamic array. Indexes are checked: an index outside the array asserts.
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <utility>
#include <vector>

// Does not return, and the callers rely on it: they go straight on to use the index after the
// check.
[[noreturn]] CORE_API void appArrayIndexFailed(INT index, INT num);

// A std::vector behind signed INT counts and checked indexes. Growth may move the elements, so
// references, GetData pointers and iterators do not outlast an addition. T cannot be bool, as
// std::vector<bool> has no real element references to return.
template <class T>
class TArray {
public:
    TArray() = default;
    explicit TArray(INT count) : m_v((size_t)Max(count, 0)) {}
    // Braces choose this constructor: TArray<INT>{3} holds the single element 3, while
    // TArray<INT>(3) holds three zeros.
    TArray(std::initializer_list<T> init) : m_v(init) {}

    INT Num() const { return (INT)m_v.size(); }
    UBOOL IsValidIndex(INT i) const { return i >= 0 && i < Num(); }
    T& operator()(INT i) { Check(i); return m_v[(size_t)i]; }
    const T& operator()(INT i) const { Check(i); return m_v[(size_t)i]; }
    T& operator[](INT i) { Check(i); return m_v[(size_t)i]; }
    const T& operator[](INT i) const { Check(i); return m_v[(size_t)i]; }
    // Counts back from the end: with 5 elements Last(1) is index 3. On an empty array the index
    // becomes -1 and the check fails.
    T& Last(INT fromEnd = 0) { return (*this)(Num() - 1 - fromEnd); }
    const T& Last(INT fromEnd = 0) const { return (*this)(Num() - 1 - fromEnd); }
    T* GetData() { return m_v.data(); }
    const T* GetData() const { return m_v.data(); }

    // Adds count default-constructed (zeroed for plain types) elements; returns the first index.
    INT Add(INT count = 1) {
        // The old count is the first new index: Add(2) on 3 elements returns 3. A negative count
        // adds nothing.
        INT i = Num();
        m_v.resize(m_v.size() + (size_t)Max(count, 0));
        return i;
    }
    INT AddZeroed(INT count = 1) { return Add(count); }
    INT AddItem(const T& item) {
        m_v.push_back(item);
        return Num() - 1;
    }
    INT AddUniqueItem(const T& item) {
        INT i = FindItemIndex(item);
        return i != INDEX_NONE ? i : AddItem(item);
    }
    void Insert(INT index, INT count = 1) {
        // An index equal to Num() is allowed and appends.
        if (index < 0 || index > Num()) appArrayIndexFailed(index, Num());
        m_v.insert(m_v.begin() + index, (size_t)Max(count, 0), T());
    }
    INT InsertItem(const T& item, INT index) {
        if (index < 0 || index > Num()) appArrayIndexFailed(index, Num());
        m_v.insert(m_v.begin() + index, item);
        return index;
    }
    INT InsertZeroed(INT index, INT count = 1) {
        Insert(index, count);
        return index;
    }
    void Remove(INT index, INT count = 1) {
        // Comes before the range check, so a zero or negative count is accepted with any index.
        // Otherwise, with 5 elements, Remove(3, 2) is the last pair that fits.
        if (count <= 0) return;
        if (index < 0 || index + count > Num()) appArrayIndexFailed(index, Num());
        m_v.erase(m_v.begin() + index, m_v.begin() + index + count);
    }
    // Removes every element equal to item; returns how many.
    INT RemoveItem(const T& item) {
        INT before = Num();
        // Keeps the order of the remaining elements. They shift while item is still being
        // compared, so item must not refer to an element of this array.
        m_v.erase(std::remove(m_v.begin(), m_v.end(), item), m_v.end());
        return before - Num();
    }
    UBOOL FindItem(const T& item, INT& index) const {
        // Written on failure as well: index is then INDEX_NONE.
        index = FindItemIndex(item);
        return index != INDEX_NONE;
    }
    INT FindItemIndex(const T& item) const {
        for (INT i = 0; i < Num(); ++i)
            if (m_v[(size_t)i] == item) return i;
        return INDEX_NONE;
    }
    UBOOL ContainsItem(const T& item) const { return FindItemIndex(item) != INDEX_NONE; }
    void Empty(INT slack = 0) {
        // Clearing alone keeps the storage; without slack the memory is offered back, with slack
        // room for that many elements is kept.
        m_v.clear();
        if (slack > 0) m_v.reserve((size_t)slack);
        else m_v.shrink_to_fit();
    }
    void Reserve(INT n) { m_v.reserve((size_t)Max(n, 0)); }
    void Shrink() { m_v.shrink_to_fit(); }
    void SetNum(INT n) { m_v.resize((size_t)Max(n, 0)); }

    bool operator==(const TArray& o) const { return m_v == o.m_v; }
    bool operator!=(const TArray& o) const { return m_v != o.m_v; }
    TArray& operator+=(const TArray& o) {
        m_v.insert(m_v.end(), o.m_v.begin(), o.m_v.end());
        return *this;
    }

    // Iteration and Std() bypass the index check.
    auto begin() { return m_v.begin(); }
    auto end() { return m_v.end(); }
    auto begin() const { return m_v.begin(); }
    auto end() const { return m_v.end(); }
    std::vector<T>& Std() { return m_v; }
    const std::vector<T>& Std() const { return m_v; }

private:
    void Check(INT i) const {
        if (i < 0 || i >= Num()) appArrayIndexFailed(i, Num());
    }
    std::vector<T> m_v;
};
