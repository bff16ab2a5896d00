// The engine records that arrive as bytes.
#include "ItemPacketData.h"
#include "KWindowTestEnv.h"

// Checks that an item record read from a little-endian buffer writes back the same bytes, and that
// short or null input is refused.
class EngineRecordsTest : public KWindowTest {};

TEST_F(EngineRecordsTest, ItemPacketReadsItsSixtyBytesLittleEndian)
{
    BYTE bytes[ItemPacketData::WireSize] = {};
    // Writes the lowest byte first, so put(4, 4, 1001) stores E9 03 00 00.
    auto put = [&bytes](INT at, INT width, DWORD v) {
        for (INT i = 0; i < width; ++i) bytes[at + i] = (BYTE)(v >> (8 * i));
    };
    put(0, 2, 0xFFFE);       // item type -2
    put(4, 4, 1001);         // server id
    put(8, 4, 57);           // class id
    put(12, 4, 3);
    // This field and the next have the same width but differ in sign: 0xFFFF reads as 65535,
    // 0x8000 as -32768.
    put(28, 2, 0xFFFF);      // blessed, unsigned
    put(30, 2, 0x8000);      // equipped, signed
    put(44, 4, 0xFFFFFFFF);  // reserved -1
    put(56, 4, 90);
    ItemPacketData item;
    ASSERT_TRUE(item.FromBytes(bytes, sizeof(bytes)));
    EXPECT_EQ(item.ItemType, -2);
    EXPECT_EQ(item.ServerId, 1001);
    EXPECT_EQ(item.ClassId, 57);
    EXPECT_EQ(item.Count, 3);
    EXPECT_EQ(item.Blessed, 0xFFFF);
    EXPECT_EQ(item.Equipped, -32768);
    EXPECT_EQ(item.Reserved, -1);
    EXPECT_EQ(item.CurrentDurability, 90);
    // Left uninitialised, so ToBytes has to write all sixty bytes, including those no put call
    // touched.
    BYTE back[ItemPacketData::WireSize];
    item.ToBytes(back);
    for (INT i = 0; i < ItemPacketData::WireSize; ++i) EXPECT_EQ(back[i], bytes[i]) << "byte " << i;

    // Too few bytes: refused, the record keeps its values.
    ItemPacketData fresh;
    EXPECT_FALSE(fresh.FromBytes(bytes, 59));
    EXPECT_FALSE(fresh.FromBytes(nullptr, 60));
    // These are the defaults of a new record; the buffer holds -2, 1001 and 90.
    EXPECT_EQ(fresh.ItemType, -1);
    EXPECT_EQ(fresh.ServerId, 0);
    EXPECT_EQ(fresh.CurrentDurability, -1);
}
