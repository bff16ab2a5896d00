// The object memory and the slab pool: every live block is its own (no two overlap, whatever
// the sizes), a freed slot serves the next request of its size class only, a subclass deleted
// through the base gives back the slot of its own size, and a slab slot keeps its bytes while
// it waits to be handed out again.
#include "FObjectMemory.h"
#include "LargePages.h"
#include "ObjectTestClasses.h"
#include "TSlabPool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct FBlock {
    unsigned char* Data;
    size_t Size;
};

TEST(ObjectMemory, LiveBlocksOfEverySizeNeverOverlapAndKeepTheirBytes) {
    // Sizes across every class boundary, past the largest slot, and a few odd ones.
    std::vector<size_t> sizes = {1, 15, 16, 17, 31, 32, 33, 511, 512, 513, 575, 576, 577, 2047, 2048, 2049,
                                 2303, 2304, 2305, 8000, 16383, 16384, 16385, 40000, 824, 1320, 1240};
    std::vector<FBlock> live;
    for (int round = 0; round < 3; ++round)
        for (size_t s : sizes) {
            auto* p = static_cast<unsigned char*>(FObjectMemory::Allocate(s));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << s;
            std::memset(p, (int)(live.size() & 0xFF), s);
            live.push_back({p, s});
        }
    for (size_t i = 0; i < live.size(); ++i) {
        const FBlock& b = live[i];
        EXPECT_TRUE(std::all_of(b.Data, b.Data + b.Size, [&](unsigned char c) { return c == (i & 0xFF); }))
            << "block " << i << " of " << b.Size << " bytes was overwritten";
    }
    std::vector<FBlock> sorted = live;
    std::sort(sorted.begin(), sorted.end(), [](const FBlock& a, const FBlock& b) { return a.Data < b.Data; });
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GE(sorted[i].Data, sorted[i - 1].Data + sorted[i - 1].Size) << "blocks overlap";
    for (const FBlock& b : live) FObjectMemory::Free(b.Data, b.Size);
}

TEST(ObjectMemory, AFreedSlotServesTheNextRequestOfItsClassOnly) {
    if (!GPooledMemory) GTEST_SKIP() << "every object is a heap block of its own under the address sanitizer";
    void* a = FObjectMemory::Allocate(100);  // the 112-byte class
    FObjectMemory::Free(a, 100);
    void* other = FObjectMemory::Allocate(200);  // another class: not the freed slot
    EXPECT_NE(other, a);
    void* again = FObjectMemory::Allocate(112);  // the same class: the freed slot first
    EXPECT_EQ(again, a);
    FObjectMemory::Free(other, 200);
    FObjectMemory::Free(again, 112);
    EXPECT_GE(FObjectMemory::ReservedBytes(), LargePageSize);
}

// A probe in a size class well above the plain probe's.
class KBigProbe : public KProbeWnd {
    DECLARE_CLASS(KBigProbe, KProbeWnd, 0, KWindow)
public:
    char Payload[3000] = {};
};
IMPLEMENT_CLASS(KBigProbe)

class ObjectMemoryObjects : public ObjectTestBase {};

TEST_F(ObjectMemoryObjects, ASubclassDeletedThroughTheBaseGivesBackItsOwnSlot) {
    if (!GPooledMemory) GTEST_SKIP() << "every object is a heap block of its own under the address sanitizer";
    static_assert(sizeof(KBigProbe) > sizeof(KProbeWnd) + 2048, "the probes are in different size classes");
    UObject* big = ConstructObject<KBigProbe>();
    delete big;  // through the base: the sized delete must see the subclass's size
    KProbeWnd* small = ConstructObject<KProbeWnd>();
    EXPECT_NE(static_cast<UObject*>(small), big) << "a small object took the big one's slot";
    UObject* bigAgain = ConstructObject<KBigProbe>();
    EXPECT_EQ(bigAgain, big);
    delete bigAgain;
    delete small;
}

TEST(SlabPool, SlotsAreFreshOnceAndKeepTheirBytesWhenGivenBack) {
    struct FRec {
        unsigned Serial;
        void* Link;
    };
    TSlabPoolOf<FRec> pool;
    std::vector<FRec*> recs;
    bool fresh = false;
    for (unsigned i = 0; i < 3; ++i) {
        recs.push_back(new (pool.Take(fresh)) FRec{i + 7, nullptr});
        EXPECT_TRUE(fresh);
    }
    // Made one after another, side by side.
    EXPECT_EQ(reinterpret_cast<char*>(recs[1]) - reinterpret_cast<char*>(recs[0]),
              (std::ptrdiff_t)TSlabPoolOf<FRec>::SlotSize);
    pool.Give(recs[1]);
    void* again = pool.Take(fresh);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(again, recs[1]);
    EXPECT_EQ(static_cast<FRec*>(again)->Serial, 8u) << "a slot given back keeps its bytes";
    // A full block moves on to the next one.
    for (size_t i = 3; i < TSlabPoolOf<FRec>::SlotsPerBlock + 1; ++i) pool.Take(fresh);
    EXPECT_TRUE(fresh);
}

}  // namespace
