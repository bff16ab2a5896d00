// The count of a list that a packet delivers whole: bounded by the list's limit and by the
// entries the stack holds, with a warning line when the packet is short or too long; and the
// reader of a packet's values.
#include "KPacketList.h"
#include "KWindowTestEnv.h"
#include "QxParamStack.h"

namespace {

class PacketListTest : public KWindowTest {};

TEST_F(PacketListTest, CountsAreBoundedByTheLimitAndByTheStack) {
    const struct Case {
        const char* Name;
        INT Count;       // the count the packet announces
        INT Values;      // the values that follow it on the stack
        INT PerEntry;
        INT Limit;
        INT Expected;
        const TCHAR* Line;  // the warning, or null
    } cases[] = {
        {"a whole list", 3, 6, 2, 10, 3, nullptr},
        {"an empty list", 0, 0, 2, 10, 0, nullptr},
        {"a negative count reads nothing", -5, 6, 2, 10, 0, nullptr},
        {"a short stack ends at the last whole entry", 4, 7, 2, 10, 3,
         u"Probe: the packet ends after 3 of the 4 entries it announces"},
        {"a huge count on a short stack", 2000000000, 2, 2, 2000000000, 1,
         u"Probe: the packet ends after 1 of the 2000000000 entries it announces"},
        {"beyond the limit", 12, 40, 2, 10, 10, u"Probe: a list of 12 entries is longer than its limit of 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QxParamStack stack;
        stack.PushBack(c.Count);
        for (INT i = 0; i < c.Values; ++i) stack.PushBack(i);
        if (c.Line) Log->ExpectLine(c.Line);
        const INT before = Log->Count(u"Probe: ");
        EXPECT_EQ(KPacketList::ReadCount(stack, c.PerEntry, c.Limit, u"Probe"), c.Expected);
        EXPECT_EQ(Log->Count(u"Probe: ") - before, c.Line ? 1 : 0);
        if (c.Line) {
            EXPECT_EQ(Log->Count(c.Line), 1);
        }
        // Reading the bounded entries never runs past the stack.
        for (INT i = 0; i < c.Expected * c.PerEntry; ++i) stack.TopInt();
        EXPECT_EQ(stack.GetUnderflowCount(), 0);
    }
}

// The reader: bytes and words sign-extended, texts cut to their field, and a stack that ends
// inside an entry noted, never read past.
TEST_F(PacketListTest, TheReaderNeverReadsPastTheStackAndCutsTexts) {
    const FString longName(300, u'n');
    QxParamStack stack;
    for (INT v : {0x1FF, 0x180, 0x2FFFF, 0x17FFF}) stack.PushBack(v);
    stack.PushBack(*longName);
    stack.PushBack(7);  // an integer where a text stands reads as no text
    stack.PushBack(u"Brisk");
    KPacketReader in(stack, u"Probe");
    EXPECT_EQ(in.Byte(), -1);
    EXPECT_EQ(in.Byte(), -128);
    EXPECT_EQ(in.Word(), -1);
    EXPECT_EQ(in.Word(), 32767);
    EXPECT_EQ(in.Text(), FString(KPacketReader::NameLength, u'n'));
    EXPECT_EQ(in.Text().ToUtf8(), "");
    EXPECT_EQ(in.Text(3).ToUtf8(), "Bri");
    EXPECT_FALSE(in.IsShort());
    EXPECT_FALSE(in.EndsEntry(0, 1));
    EXPECT_EQ(in.Left(), 0);
    // Past the end: 0 and an empty text, the stack untouched.
    EXPECT_EQ(in.Int(), 0);
    EXPECT_EQ(in.Text().ToUtf8(), "");
    EXPECT_TRUE(in.IsShort());
    EXPECT_EQ(stack.GetUnderflowCount(), 0);
    Log->ExpectLine(u"Probe: the packet ends after 2 of the 5 entries it announces");
    EXPECT_TRUE(in.EndsEntry(2, 5));
    EXPECT_EQ(Log->Count(u"Probe: the packet ends after 2 of the 5 entries it announces"), 1);
}

}  // namespace
