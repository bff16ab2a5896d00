/*
 * Checks the lifetime of a TSingleton instance and the engine allocator beneath it. A probe counts
 * its constructions and destructions in static members, and appMallocOutstanding() shows whether
 * each block came from the allocator and went back. Because counters and instance outlive a test,
 * tests reset the counters they read and TearDown removes the instance.
 */
#include "KWindowTestEnv.h"

namespace {

class KProbeManager : public TSingleton<KProbeManager> {
public:
    KProbeManager() { ++Constructed; }
    ~KProbeManager() override { ++Destructed; }
    INT Value = 5;
    static inline INT Constructed = 0;
    static inline INT Destructed = 0;
};

class Singleton : public KWindowTest {
protected:
    // Cancels any failure still armed by appFailNextMallocs before the base fixture tears down, so
    // that it cannot hit a later allocation.
    void TearDown() override {
        KProbeManager::DestroyInstance();
        appFailNextMallocs(0);
        KWindowTest::TearDown();
    }
};

TEST_F(Singleton, CreatedOnFirstUseWithTheEngineAllocatorAndDestroyed) {
    KProbeManager::Constructed = KProbeManager::Destructed = 0;
    INT blocks = appMallocOutstanding();
    EXPECT_FALSE(KProbeManager::HasInstance());
    KProbeManager* m = KProbeManager::GetInstance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(KProbeManager::GetInstance(), m);
    EXPECT_EQ(KProbeManager::Constructed, 1);
    EXPECT_EQ(appMallocOutstanding(), blocks + 1);
    KProbeManager::DestroyInstance();
    EXPECT_FALSE(KProbeManager::HasInstance());
    EXPECT_EQ(KProbeManager::Destructed, 1);
    EXPECT_EQ(appMallocOutstanding(), blocks);
    KProbeManager::DestroyInstance();  // nothing left to delete
    EXPECT_EQ(KProbeManager::Destructed, 1);

    // Deleting the instance directly clears the pointer too.
    delete KProbeManager::GetInstance();
    EXPECT_FALSE(KProbeManager::HasInstance());
    // The first instance was already destroyed, so the GetInstance() inside the delete made a
    // second one.
    EXPECT_EQ(KProbeManager::Constructed, 2);
}

TEST_F(Singleton, FailedAllocationLeavesNoInstance) {
    KProbeManager::Constructed = 0;
    appFailNextMallocs(1);
    EXPECT_EQ(KProbeManager::GetInstance(), nullptr);
    // The allocation fails before the constructor runs, so no half-made object is counted.
    EXPECT_EQ(KProbeManager::Constructed, 0);
    EXPECT_NE(KProbeManager::GetInstance(), nullptr);  // the next use succeeds
}

TEST_F(Singleton, AllocatorBlocks) {
    INT blocks = appMallocOutstanding();
    BYTE* p = static_cast<BYTE*>(appMalloc(16, u"test"));
    ASSERT_NE(p, nullptr);
    appMemzero(p, 16);
    const BYTE bytes[4] = {1, 2, 3, 4};
    appMemcpy(p, bytes, 4);
    p = static_cast<BYTE*>(appRealloc(p, 4096));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(appMemcmp(p, bytes, 4), 0);
    // Byte 5 lies inside the old 16 bytes but past the four copied ones: its zero comes from
    // appMemzero and has to survive the move.
    EXPECT_EQ(p[5], 0);
    EXPECT_EQ(appMallocOutstanding(), blocks + 1);
    appFailNextMallocs(1);
    EXPECT_EQ(appRealloc(p, 1 << 20), nullptr);  // a failed grow keeps the old block
    // The old pointer is still the valid one here, so a caller must not overwrite it with the null
    // answer.
    EXPECT_EQ(p[3], 4);
    EXPECT_EQ(appRealloc(p, 0), nullptr);  // frees
    EXPECT_EQ(appMallocOutstanding(), blocks);
    appFree(nullptr);
    EXPECT_EQ(appMallocOutstanding(), blocks);
}

}  // namespace
