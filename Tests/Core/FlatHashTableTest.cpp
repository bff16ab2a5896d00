#include "TFlatHashTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

using FTable = TFlatHashTable<const int*>;

std::vector<const int*> ValuesUnder(const FTable& table, size_t hash) {
    std::vector<const int*> out;
    table.ForEach(hash, [&out](const int* v) { out.push_back(v); });
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FlatHashTable, SeveralValuesUnderOneHashAreEachFoundAndRemovedAlone) {
    int values[5] = {};
    FTable table;
    EXPECT_EQ(table.FindIf(7, [](const int*) { return true; }), nullptr);
    EXPECT_FALSE(table.Remove(7, &values[0]));
    for (int& v : values) table.Add(7, &v);
    table.Add(8, &values[0]);  // the same value under another hash is another entry
    EXPECT_EQ(table.Num(), 6u);
    EXPECT_EQ(ValuesUnder(table, 7), (std::vector<const int*>{&values[0], &values[1], &values[2], &values[3], &values[4]}));
    EXPECT_EQ(table.FindIf(7, [&](const int* v) { return v == &values[3]; }), &values[3]);
    EXPECT_EQ(table.FindIf(9, [](const int*) { return true; }), nullptr);

    EXPECT_TRUE(table.Remove(7, &values[2]));
    EXPECT_FALSE(table.Remove(7, &values[2]));
    EXPECT_FALSE(table.Contains(7, &values[2]));
    EXPECT_EQ(ValuesUnder(table, 7), (std::vector<const int*>{&values[0], &values[1], &values[3], &values[4]}));
    EXPECT_TRUE(table.Contains(8, &values[0]));
    EXPECT_FALSE(table.Contains(8, &values[1]));
    EXPECT_FALSE(table.Contains(8, nullptr));

    // A value filed twice under one hash is taken off one filing at a time.
    table.Add(8, &values[0]);
    EXPECT_TRUE(table.Remove(8, &values[0]));
    EXPECT_TRUE(table.Contains(8, &values[0]));
    EXPECT_TRUE(table.Remove(8, &values[0]));
    EXPECT_FALSE(table.Contains(8, &values[0]));
    EXPECT_EQ(table.Num(), 4u);

    table.Empty();
    EXPECT_EQ(table.Num(), 0u);
    EXPECT_TRUE(ValuesUnder(table, 7).empty());
    table.Add(7, &values[1]);
    EXPECT_EQ(ValuesUnder(table, 7), (std::vector<const int*>{&values[1]}));
}

// Against a plain multimap: random adds and removes over few hashes in a small array, so that
// equal hashes, different hashes starting at one slot and runs that wrap past the array's end
// all occur, and every removal's moving back of later slots is checked by finding everything.
TEST(FlatHashTable, AddsAndRemovesAgreeWithAMultimapUnderCollidingHashes) {
    // Hashes with equal low bits, equal high bits, zero and all ones.
    const std::vector<size_t> hashes = {0, 1, 2, 3, 16, 32, 0x100000000ull, 0x200000000ull, 0x8000000000000000ull,
                                        0xC000000000000000ull, ~(size_t)0, ~(size_t)0 - 1, 0x9E3779B97F4A7C15ull,
                                        12345, 0xFFFF0000FFFF0000ull};
    std::vector<int> storage(40);
    std::mt19937 random(20261230);
    FTable table;
    std::multimap<size_t, const int*> model;
    for (int step = 0; step < 20000; ++step) {
        const size_t hash = hashes[random() % hashes.size()];
        const int* value = &storage[random() % storage.size()];
        // Keep the table small (at most 24 entries) so that its few slots stay crowded.
        if (model.size() < 24 && random() % 2 == 0) {
            table.Add(hash, value);
            model.emplace(hash, value);
        } else {
            auto range = model.equal_range(hash);
            auto it = std::find_if(range.first, range.second, [value](auto& e) { return e.second == value; });
            const bool filed = it != range.second;
            ASSERT_EQ(table.Remove(hash, value), filed) << "step " << step;
            if (filed) model.erase(it);
        }
        ASSERT_EQ(table.Num(), model.size());
        for (size_t h : hashes) {
            std::vector<const int*> expected;
            auto range = model.equal_range(h);
            for (auto it = range.first; it != range.second; ++it) expected.push_back(it->second);
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(ValuesUnder(table, h), expected) << "step " << step << ", hash " << h;
        }
    }
}

TEST(FlatHashTable, GrowsByDoublingAndKeepsEveryEntry) {
    std::vector<int> storage(5000);
    FTable table;
    EXPECT_EQ(table.Capacity(), 0u);
    for (size_t i = 0; i < storage.size(); ++i) {
        table.Add(i * 0x10001, &storage[i]);
        ASSERT_GE(table.Capacity(), 2 * table.Num());
        ASSERT_EQ(table.Capacity() & (table.Capacity() - 1), 0u) << "not a power of two: " << table.Capacity();
    }
    EXPECT_EQ(table.Capacity(), 16384u);
    for (size_t i = 0; i < storage.size(); ++i) {
        ASSERT_TRUE(table.Contains(i * 0x10001, &storage[i])) << i;
        ASSERT_FALSE(table.Contains(i * 0x10001, &storage[(i + 1) % storage.size()])) << i;
    }
}

// Objects made and freed all evening: as many adds as removes leave the array at the size of the
// most entries held at once, and every entry still in it is found.
TEST(FlatHashTable, ManyAddAndRemoveCyclesKeepTheArrayBounded) {
    std::vector<int> storage(300);
    std::vector<size_t> filedUnder(storage.size());
    FTable table;
    auto hashOf = [](size_t round, size_t i) { return round * 1000003 + i * 7919; };
    for (size_t i = 0; i < storage.size(); ++i) table.Add(filedUnder[i] = hashOf(0, i), &storage[i]);
    const size_t capacity = table.Capacity();
    for (size_t round = 1; round <= 2000; ++round) {
        // Every round takes off half the entries and files them again under new hashes.
        for (size_t i = round % 2; i < storage.size(); i += 2) {
            ASSERT_TRUE(table.Remove(filedUnder[i], &storage[i])) << "round " << round << ", entry " << i;
            table.Add(filedUnder[i] = hashOf(round, i), &storage[i]);
        }
        ASSERT_EQ(table.Num(), storage.size());
        ASSERT_EQ(table.Capacity(), capacity) << "round " << round;
    }
    for (size_t i = 0; i < storage.size(); ++i) EXPECT_TRUE(table.Contains(filedUnder[i], &storage[i])) << i;
}

// A set whose hash is a function of the value alone keeps the value alone in its slots: against
// a plain multiset, with a hash that sends many values to few homes (crowded runs, wrap-around),
// random adds and removes find every value still filed and no value taken off.
struct FFewHomes {
    static const int* Base;
    size_t operator()(const int* p) const { return (size_t)(p - Base) % 5 * 0x3000000000000000ull; }
};
const int* FFewHomes::Base = nullptr;

TEST(FlatHashTable, AValueHashedSetAgreesWithAMultisetUnderCollidingHomes) {
    std::vector<int> storage(40);
    FFewHomes::Base = storage.data();
    TFlatHashTable<const int*, FFewHomes> set;
    std::multiset<const int*> model;
    std::mt19937 random(20261231);
    for (int step = 0; step < 20000; ++step) {
        const int* value = &storage[random() % storage.size()];
        if (model.size() < 24 && random() % 2 == 0) {
            set.Add(value);
            model.insert(value);
        } else {
            auto it = model.find(value);
            ASSERT_EQ(set.Remove(value), it != model.end()) << "step " << step;
            if (it != model.end()) model.erase(it);
        }
        ASSERT_EQ(set.Num(), model.size());
        for (const int& v : storage) ASSERT_EQ(set.Contains(&v), model.count(&v) > 0) << "step " << step;
    }
}

}  // namespace
