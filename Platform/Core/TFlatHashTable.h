// A hash table of values filed under hashes that the caller computes, kept in one contiguous
// array of slots: a look-up reads the slot its hash points at and the few after it, usually in
// one cache line, where a node-based table reads one separately allocated node per entry.
//
// Several values may be filed under one hash (a multimap: objects of one name in several
// outers), and different keys may share a hash; each slot keeps the whole hash, so a probe
// compares the hash first and asks the caller's match only for the values filed under it.
//
// A table whose hash is a function of the value alone (a set of addresses) names that function
// as THashOf: its slots then keep the value alone, so that a cache line holds twice as many.
//
// Values are small and trivially copyable (pointers); the value-initialised T{} (null) marks a
// free slot and may not be filed. The array's size is a power of two, at most half full; probing
// is linear, and a removal moves the later slots of its run back (no tombstones), so that a table
// that files and removes entries all evening stays as large as the most entries it held at once.
// Engine thread only.
#pragma once

#include "Check.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

template <class T, class THashOf = void>
class TFlatHashTable {
    static_assert(std::is_trivially_copyable_v<T>, "TFlatHashTable keeps small trivially copyable values");

public:
    TFlatHashTable() = default;

    // Files value under hash (several values may share a hash; the same value twice is filed twice).
    void Add(size_t hash, T value) {
        check(value != T{});
        if constexpr (!std::is_void_v<THashOf>) check(hash == THashOf{}(value));
        if ((m_num + 1) * 2 > m_slots.size()) Grow();
        Place(hash, value);
        ++m_num;
    }

    // The first value filed under hash for which match(value) is true; T{} when none is.
    template <class F>
    T FindIf(size_t hash, F&& match) const {
        if (m_num == 0) return T{};
        for (size_t i = Home(hash);; i = (i + 1) & m_mask) {
            const FSlot& slot = m_slots[i];
            if (slot.Value == T{}) return T{};
            if (slot.HashOf() == hash && match(slot.Value)) return slot.Value;
        }
    }
    // Calls visit(value) for every value filed under hash. visit must not change the table.
    template <class F>
    void ForEach(size_t hash, F&& visit) const {
        FindIf(hash, [&visit](T value) {
            visit(value);
            return false;
        });
    }
    bool Contains(size_t hash, T value) const {
        return value != T{} && FindIf(hash, [value](T v) { return v == value; }) != T{};
    }

    // Takes off one filing of value under hash; false when it is not filed there.
    bool Remove(size_t hash, T value) {
        if (m_num == 0 || value == T{}) return false;
        for (size_t i = Home(hash);; i = (i + 1) & m_mask) {
            const FSlot& slot = m_slots[i];
            if (slot.Value == T{}) return false;
            if (slot.HashOf() == hash && slot.Value == value) {
                Vacate(i);
                --m_num;
                return true;
            }
        }
    }

    // A table keyed by its values' own hash: the same operations without a hash to pass.
    void Add(T value) { Add(THashOf{}(value), value); }
    bool Contains(T value) const { return Contains(THashOf{}(value), value); }
    bool Remove(T value) { return Remove(THashOf{}(value), value); }

    // Takes off every entry; the array keeps its size.
    void Empty() {
        for (FSlot& slot : m_slots) slot = FSlot{};
        m_num = 0;
    }

    size_t Num() const { return m_num; }
    // Slots in the array (for tests and diagnostics).
    size_t Capacity() const { return m_slots.size(); }

private:
    struct FSlotWithHash {
        size_t Hash = 0;
        T Value{};
        size_t HashOf() const { return Hash; }
    };
    struct FSlotOfValue {
        T Value{};
        size_t HashOf() const { return THashOf{}(Value); }
    };
    using FSlot = std::conditional_t<std::is_void_v<THashOf>, FSlotWithHash, FSlotOfValue>;
    static FSlot MakeSlot(size_t hash, T value) {
        FSlot slot;
        if constexpr (std::is_void_v<THashOf>) slot.Hash = hash;
        slot.Value = value;
        return slot;
    }
    enum : size_t { MinSlots = 16 };

    // The slot a hash starts at: the top bits of the hash times 2^64 / phi, so that hashes that
    // differ only in their low or only in their high bits (aligned pointers) spread over the array.
    size_t Home(size_t hash) const { return (size_t)(((uint64_t)hash * 0x9E3779B97F4A7C15ull) >> m_shift); }

    void Place(size_t hash, T value) {
        size_t i = Home(hash);
        while (m_slots[i].Value != T{}) i = (i + 1) & m_mask;
        m_slots[i] = MakeSlot(hash, value);
    }

    // Empties slot hole and moves back each later slot of its run that may stand there (whose
    // home is not in the cyclic range (hole, slot]), so that every entry stays reachable from its
    // home without passing a free slot.
    void Vacate(size_t hole) {
        for (size_t i = (hole + 1) & m_mask;; i = (i + 1) & m_mask) {
            const FSlot& slot = m_slots[i];
            if (slot.Value == T{}) break;
            const size_t home = Home(slot.HashOf());
            const bool homeAfterHole = ((home - hole - 1) & m_mask) < ((i - hole) & m_mask);
            if (homeAfterHole) continue;
            m_slots[hole] = slot;
            hole = i;
        }
        m_slots[hole] = FSlot{};
    }

    void Grow() {
        std::vector<FSlot> old;
        old.swap(m_slots);
        const size_t size = old.empty() ? (size_t)MinSlots : old.size() * 2;
        m_slots.assign(size, FSlot{});
        m_mask = size - 1;
        m_shift = 64;
        for (size_t s = size; s > 1; s >>= 1) --m_shift;
        for (const FSlot& slot : old)
            if (slot.Value != T{}) Place(slot.HashOf(), slot.Value);
    }

    std::vector<FSlot> m_slots;
    size_t m_num = 0;
    size_t m_mask = 0;
    unsigned m_shift = 64;
};
