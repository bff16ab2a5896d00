#include "KWindowTestEnv.h"
#include "KtTextBuffer.h"

namespace {
class KtTextBufferTest : public KWindowTest {};

TEST_F(KtTextBufferTest, GrowsByBlocksOrByTheInsertion) {
    struct Case {
        INT length;
        DWORD capacity;
    } cases[] = {{1, 256}, {255, 256}, {256, 512}, {300, 556}};
    for (const Case& c : cases) {
        KtTextBuffer b;
        EXPECT_EQ(b.Append(*FString(c.length, 'a')), c.length);
        EXPECT_EQ(b.GetLength(), (DWORD)c.length);
        EXPECT_EQ(b.GetCapacity(), c.capacity) << c.length;
        EXPECT_EQ(*b.GetAt(b.GetLength()), 0);
    }
}

TEST_F(KtTextBufferTest, InsertPositionsAndBounds) {
    KtTextBuffer b(TEXT("abc"));
    EXPECT_EQ(b.Insert(TEXT("XY"), 1), 2);
    EXPECT_TRUE(FString(b.GetText()).Equals(TEXT("aXYbc")));
    EXPECT_EQ(b.Insert(TEXT("Z"), 6), 0);
    EXPECT_EQ(b.Insert(nullptr, 0), 0);
    EXPECT_EQ(b.Insert(TEXT(""), 0), 0);
    EXPECT_TRUE(FString(b.GetText()).Equals(TEXT("aXYbc")));
    EXPECT_EQ(b.Insert(TEXT("<"), 0), 1);
    EXPECT_EQ(b.Append(TEXT(">")), 1);
    EXPECT_TRUE(FString(b.GetText()).Equals(TEXT("<aXYbc>")));

    KtTextBuffer three(TEXT("abc"));
    ASSERT_NE(three.GetAt(3), nullptr);
    EXPECT_EQ(*three.GetAt(3), 0);
    EXPECT_EQ(three.GetAt(4), nullptr);
    EXPECT_EQ(KtTextBuffer().GetAt(0), nullptr);
}

TEST_F(KtTextBufferTest, GrowingInTheMiddleKeepsBothHalves) {
    KtTextBuffer b(*FString(200, 'a'));
    b.Insert(*FString(100, 'b'), 100);
    FString expected = FString(100, 'a') + FString(100, 'b') + FString(100, 'a');
    EXPECT_TRUE(FString(b.GetText()).Equals(expected));
    EXPECT_EQ(b.GetCapacity(), 512u);
}

TEST_F(KtTextBufferTest, FreeThenAppendStartsAFreshBlock) {
    KtTextBuffer b(*FString(300, 'a'));
    b.m_dwHolder1 = 7;
    b.Free();
    EXPECT_EQ(b.GetLength(), 0u);
    EXPECT_EQ(b.GetAt(0), nullptr);
    EXPECT_EQ(b.GetCapacity(), 556u);  // kept until the next allocation
    EXPECT_EQ(b.Append(TEXT("xy")), 2);
    EXPECT_EQ(b.GetCapacity(), 256u);
    EXPECT_EQ(b.m_dwHolder1, 7u);
}

TEST_F(KtTextBufferTest, CopiesAreIndependent) {
    KtTextBuffer a(TEXT("one"));
    KtTextBuffer b(a);
    b.Append(TEXT("two"));
    EXPECT_TRUE(FString(a.GetText()).Equals(TEXT("one")));
    EXPECT_TRUE(FString(b.GetText()).Equals(TEXT("onetwo")));
    KtTextBuffer c(std::move(b));
    EXPECT_EQ(b.GetText(), nullptr);
    EXPECT_TRUE(FString(c.GetText()).Equals(TEXT("onetwo")));
}
}  // namespace

#include "Memory.h"

namespace {
TEST_F(KtTextBufferTest, GrowingReleasesTheOldBlockAndFailureChangesNothing) {
    const INT before = appMallocOutstanding();
    {
        KtTextBuffer b;
        b.Append(*FString(300, 'a'));
        EXPECT_EQ(appMallocOutstanding(), before + 1);  // the first 256-character block is gone
        appFailNextMallocs(1);
        EXPECT_EQ(b.Append(*FString(300, 'b')), 0);
        EXPECT_EQ(b.GetLength(), 300u);
        EXPECT_EQ(b.GetCapacity(), 556u);
        EXPECT_EQ(*b.GetAt(299), 'a');
    }
    EXPECT_EQ(appMallocOutstanding(), before);
    KtTextBuffer fresh;
    appFailNextMallocs(1);
    EXPECT_EQ(fresh.Append(TEXT("x")), 0);
    EXPECT_EQ(fresh.GetAt(0), nullptr);
}
}  // namespace

namespace {
// Texts typed a character at a time and inserted in the middle read back as a plain string
// built the same way, with the capacity growing in blocks of 256 as before, while the memory
// behind a short text grows with it; a growth that cannot be allocated inserts nothing.
TEST_F(KtTextBufferTest, ATextGrownPieceByPieceReadsBackWholeWithItsCapacity) {
    KtTextBuffer b;
    std::u16string model;
    for (INT i = 0; i < 600; ++i) {
        const TCHAR piece[2] = {(TCHAR)(u'a' + i % 26), 0};
        const DWORD at = i % 3 == 0 ? (DWORD)model.size() / 2 : (DWORD)model.size();
        ASSERT_EQ(b.Insert(piece, at), 1) << i;
        model.insert(at, 1, piece[0]);
        ASSERT_EQ(b.GetLength(), (DWORD)model.size());
        ASSERT_EQ(std::u16string(b.GetText()), model) << i;
        // 1..255 characters fit 256, 256..511 fit 512, and so on.
        ASSERT_EQ(b.GetCapacity(), (DWORD)(model.size() / 256 + 1) * 256) << i;
    }
    KtTextBuffer small(TEXT("ab"));
    appFailNextMallocs(1);
    EXPECT_EQ(small.Append(*FString(20, 'c')), 0);  // past the first allocation, within the capacity
    EXPECT_EQ(std::u16string(small.GetText()), u"ab");
    EXPECT_EQ(small.GetCapacity(), 256u);
    EXPECT_EQ(small.Append(*FString(20, 'c')), 20);
    EXPECT_EQ(std::u16string(small.GetText()), u"ab" + std::u16string(20, u'c'));
}
}  // namespace
