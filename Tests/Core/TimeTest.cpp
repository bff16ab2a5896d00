/*
 * Checks the clocks, the random numbers and the split of epoch seconds into a date. Most of these
 * can be set by a test: a fake time or a fixed random sequence replaces the real source until it
 * is cleared, and that state is shared by the whole process. The tests therefore switch from fake
 * to real within one body, and the fixture resets the clocks afterwards.
 */
#include "KWindowTestEnv.h"

namespace {

class Clocks : public KWindowTest {
protected:
    // Runs even when an assertion has ended the test early, so a fake clock does not leak into the
    // next test.
    void TearDown() override {
        appResetClocks();
        KWindowTest::TearDown();
    }
};

TEST_F(Clocks, FakeSecondsAndSystemTimeUntilCleared) {
    appSetFakeSeconds(100.25);
    EXPECT_DOUBLE_EQ(appSeconds(), 100.25);
    EXPECT_DOUBLE_EQ(appSecondsQPC(), 100.25);
    appAdvanceFakeSeconds(0.5);
    EXPECT_DOUBLE_EQ(appSecondsQPC(), 100.75);
    appClearFakeSeconds();
    DOUBLE a = appSeconds();
    DOUBLE b = appSeconds();
    EXPECT_GE(b, a);  // the real clock is monotonic

    // The order is year, month, weekday, day, hour, minute, second, millisecond. The 4 is
    // Thursday, counted from Sunday as 0, and 29 February 2024 was one.
    appSetFakeSystemTime(2024, 2, 4, 29, 23, 59, 58, 999);
    INT v[8];
    appSystemTime(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    const INT expected[8] = {2024, 2, 4, 29, 23, 59, 58, 999};
    for (INT i = 0; i < 8; ++i) EXPECT_EQ(v[i], expected[i]) << i;
    appClearFakeSystemTime();
    appSystemTime(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    EXPECT_GE(v[0], 2024);
    EXPECT_TRUE(v[1] >= 1 && v[1] <= 12 && v[2] >= 0 && v[2] <= 6 && v[3] >= 1 && v[3] <= 31);
    EXPECT_TRUE(v[4] >= 0 && v[4] <= 23 && v[5] >= 0 && v[5] <= 59 && v[7] >= 0 && v[7] <= 999);
}

TEST_F(Clocks, TheCycleCounterRunsWithTheFakeClock) {
    // 1000.25 s is 1000250000000 ns, which wraps at 32 bits to 3817587328.
    appSetFakeSeconds(1000.25);
    EXPECT_EQ(appCycles(), 3817587328u);
    EXPECT_EQ(appCycles(), 3817587328u);  // it stands still with the clock
    appAdvanceFakeSeconds(0.5);
    // The value is now smaller than before, yet the unsigned difference still comes out right:
    // 22620032 - 3817587328 wraps to 500000000 ns, the half second added.
    EXPECT_EQ(appCycles(), 22620032u);  // 1000750000000 ns, wrapped
}

TEST_F(Clocks, RandSequenceThenSeededGenerator) {
    // The sequence starts over when it is used up: the fourth call answers 3 again.
    appSetRandSequence(TArray<INT>{3, 1, 4});
    const INT expected[] = {3, 1, 4, 3, 1};
    for (INT e : expected) EXPECT_EQ(appRand(), e);
    appSetRandSequence(TArray<INT>{0, APP_RAND_MAX});
    EXPECT_FLOAT_EQ(appFrand(), 0.0f);
    EXPECT_LT(appFrand(), 1.0f);  // the largest value stays below 1

    // An empty sequence gives control back to the generator; without it the seeds below would have
    // nothing to act on.
    appSetRandSequence(TArray<INT>());
    appRandInit(42);
    TArray<INT> first;
    for (INT i = 0; i < 20; ++i) first.AddItem(appRand());
    appRandInit(42);
    for (INT i = 0; i < 20; ++i) {
        INT r = appRand();
        EXPECT_EQ(r, first[i]);
        EXPECT_GE(r, 0);
    }
    for (INT i = 0; i < 1000; ++i) {
        FLOAT f = appFrand();
        FLOAT s = appSRand();
        ASSERT_TRUE(f >= 0.0f && f < 1.0f);
        ASSERT_TRUE(s >= 0.0f && s < 1.0f);
    }
    // appSRand has a seed call of its own, apart from appRandInit.
    appSRandInit(7);
    FLOAT s1 = appSRand();
    appSRandInit(7);
    EXPECT_FLOAT_EQ(appSRand(), s1);
}

TEST(TimeSplit, SecondsSinceTheEpochBecomeTheCalendarDateAndTimeOfUTC) {
    struct Case {
        // No seconds are answered: 86399 is 23:59:59 and comes out as 23:59.
        INT Seconds, Year, Month, Day, Hour, Minute;
    } cases[] = {
        {0, 1970, 1, 1, 0, 0},
        {86399, 1970, 1, 1, 23, 59},
        {951782400, 2000, 2, 29, 0, 0},     // a leap day
        {1709251199, 2024, 2, 29, 23, 59},
        {2147483647, 2038, 1, 19, 3, 14},   // the largest time
        {-5, 1970, 1, 1, 0, 0},             // a negative time counts as 0
    };
    for (const Case& c : cases) {
        INT year, month, day, hour, minute;
        appConvertIntToTime(c.Seconds, year, month, day, hour, minute);
        EXPECT_EQ(year, c.Year) << c.Seconds;
        EXPECT_EQ(month, c.Month) << c.Seconds;
        EXPECT_EQ(day, c.Day) << c.Seconds;
        EXPECT_EQ(hour, c.Hour) << c.Seconds;
        EXPECT_EQ(minute, c.Minute) << c.Seconds;
    }
}

}  // namespace
