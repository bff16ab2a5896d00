// Saturating float-to-integer conversions and the coordinate range.
#include "KWindowTestEnv.h"

#include "CoreMath.h"

#include <limits>

namespace {
// Values outside the INT range must stop at its nearer end: 3e9 exceeds 2147483647 and gives
// INT32_MAX. 2147483520 is the largest FLOAT below 2^31 and must still convert exactly.
TEST(Numeric, FloatToIntegerConversionsSaturateAndNaNGivesZero) {
    const FLOAT nan = std::numeric_limits<FLOAT>::quiet_NaN(), inf = std::numeric_limits<FLOAT>::infinity();
    struct Case {
        FLOAT Value;
        INT Trunc, Floor, Round;
    } cases[] = {
        {nan, 0, 0, 0},
        {inf, INT32_MAX, INT32_MAX, INT32_MAX},
        {-inf, INT32_MIN, INT32_MIN, INT32_MIN},
        {3e9f, INT32_MAX, INT32_MAX, INT32_MAX},
        {-3e9f, INT32_MIN, INT32_MIN, INT32_MIN},
        {2147483520.f, 2147483520, 2147483520, 2147483520},
        {-2.5f, -2, -3, -3},
        {2.5f, 2, 2, 3},
        {-0.4f, 0, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(appTrunc(c.Value), c.Trunc) << c.Value;
        EXPECT_EQ(appFloor(c.Value), c.Floor) << c.Value;
        // Halves round away from zero here: 2.5 gives 3 and -2.5 gives -3, while -0.4 gives 0.
        EXPECT_EQ(appRound(c.Value), c.Round) << c.Value;
    }
}

// A FLOAT has a 24-bit significand, so it holds every integer up to 2^24 = 16777216 exactly;
// beyond that, neighbouring integers start to share a value.
TEST(Numeric, CoordinatesAreClampedToTwoToThe24th) {
    EXPECT_EQ(COORD_LIMIT, 16777216);
    EXPECT_EQ(appClampCoord((SQWORD)INT32_MAX), COORD_LIMIT);
    EXPECT_EQ(appClampCoord((SQWORD)INT32_MIN), -COORD_LIMIT);
    EXPECT_EQ(appClampCoord((SQWORD)-9999), -9999);
    // The cast comes before the addition, so the sum 4294967294 is formed in 64 bits and does not
    // overflow INT.
    EXPECT_EQ(appClampCoord((SQWORD)INT32_MAX + INT32_MAX), COORD_LIMIT);
    EXPECT_EQ(appClampCoord(std::numeric_limits<DOUBLE>::quiet_NaN()), 0);
    EXPECT_EQ(appClampCoord(-1e300), -COORD_LIMIT);
    // The fraction is dropped, not rounded, which would give 1235.
    EXPECT_EQ(appClampCoord(1234.9), 1234);
    EXPECT_EQ(appClampCoordFloat(std::numeric_limits<DOUBLE>::infinity()), (FLOAT)COORD_LIMIT);
    EXPECT_EQ(appClampCoordFloat(std::numeric_limits<DOUBLE>::quiet_NaN()), 0.f);
    // The FLOAT variant keeps the fraction of a value within the range.
    EXPECT_EQ(appClampCoordFloat(0.5), 0.5f);
    // Every coordinate of the range is exact as a FLOAT.
    EXPECT_EQ((INT)(FLOAT)(COORD_LIMIT - 1), COORD_LIMIT - 1);
}
}  // namespace
