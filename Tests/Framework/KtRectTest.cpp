#include "KWindowTestEnv.h"
#include "KtRect.h"

namespace {
class KtRectTest : public KWindowTest {};

TEST_F(KtRectTest, EqualityIsExact) {
    EXPECT_EQ(KtRect(1, 2, 10.f, 20.f), KtRect(1, 2, 10.f, 20.f));
    EXPECT_NE(KtRect(1, 2, 10.f, 20.f), KtRect(1, 2, 10.25f, 20.f));
    EXPECT_NE(KtRect(1, 2, 10.f, 20.f), KtRect(1, 3, 10.f, 20.f));
    EXPECT_NE(KtPoint(1, 2), KtPoint(2, 1));
}

TEST_F(KtRectTest, PointAndCornerTests) {
    KtRect r(10, 10, 20.5f, 10.f);
    struct Case {
        INT x, y, inside;
    } points[] = {{10, 10, 1}, {30, 20, 1}, {31, 20, 0}, {9, 15, 0}, {20, 21, 0}};
    for (const Case& c : points) EXPECT_EQ(r.PtInRect(c.x, c.y), c.inside) << c.x << "," << c.y;

    EXPECT_TRUE(r.Intersects(25, 15, 100.f, 100.f));   // its top-left corner is inside
    EXPECT_TRUE(r.Intersects(0, 0, 10.9f, 10.9f));     // truncated corner (10,10) is inside
    EXPECT_FALSE(r.Intersects(0, 0, 9.9f, 100.f));
    // A rectangle that covers this one completely without a corner inside does not count.
    KtRect small(20, 12, 2.f, 2.f);
    EXPECT_FALSE(small.Intersects(0, 0, 100.f, 100.f));
}
}  // namespace

#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"

namespace {
TEST_F(KtRectTest, ArchiveFormIsFourValuesOfFourBytes) {
    TArray<BYTE> bytes;
    {
        FArchiveMemoryWriter w(bytes);
        KtRect r(-1, 2, 1.5f, 0.f);
        KtPoint p(3, -4);
        w << r << p;
    }
    const BYTE expected[] = {0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0,
                             3,    0,    0,    0,    0xFC, 0xFF, 0xFF, 0xFF};
    ASSERT_EQ(bytes.Num(), (INT)sizeof(expected));
    for (INT i = 0; i < bytes.Num(); ++i) EXPECT_EQ(bytes(i), expected[i]) << i;

    FArchiveMemoryReader r(bytes);
    KtRect back;
    KtPoint pt;
    r << back << pt;
    EXPECT_EQ(back, KtRect(-1, 2, 1.5f, 0.f));
    EXPECT_EQ(pt, KtPoint(3, -4));
    EXPECT_FALSE(r.IsError());
}
}  // namespace
