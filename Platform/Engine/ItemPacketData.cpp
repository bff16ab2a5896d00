/*
 * Converts an item record to and from its wire bytes. One table, GFields, drives both directions:
 * FromBytes reads each row's bytes with Get and stores them through the member pointer, and
 * ToBytes takes the same path backwards with Put, so a layout change is made in one place.
 */
#include "ItemPacketData.h"

namespace {

// Lowest byte first: the bytes 34 12 (hex) at width 2 give 0x1234. The cast to DWORD comes before
// the shift so that a top byte of 0x80 or more is not shifted into the sign of an int.
DWORD Get(const BYTE* b, INT at, INT width)
{
    DWORD v = 0;
    for (INT i = 0; i < width; ++i) v |= (DWORD)b[at + i] << (8 * i);
    return v;
}

void Put(BYTE* b, INT at, INT width, DWORD v)
{
    for (INT i = 0; i < width; ++i) b[at + i] = (BYTE)((v >> (8 * i)) & 0xFF);
}

// The fields in wire order: offset, width and member.
struct FField {
    // Exactly one of the three member pointers is set in a row, and Width must equal the size of
    // that member.
    INT Offset;
    INT Width;
    INT ItemPacketData::*Int;
    SWORD ItemPacketData::*Short;
    _WORD ItemPacketData::*Word;
};
// The rows leave no gaps: each offset is the previous offset plus its width, and the last ends at
// 56 + 4 = 60, the WireSize.
const FField GFields[] = {
    {0, 2, nullptr, &ItemPacketData::ItemType, nullptr},
    {2, 2, nullptr, &ItemPacketData::Unused2, nullptr},
    {4, 4, &ItemPacketData::ServerId, nullptr, nullptr},
    {8, 4, &ItemPacketData::ClassId, nullptr, nullptr},
    {12, 4, &ItemPacketData::Count, nullptr, nullptr},
    {16, 4, &ItemPacketData::Price, nullptr, nullptr},
    {20, 4, &ItemPacketData::Value20, nullptr, nullptr},
    {24, 4, &ItemPacketData::SlotBitType, nullptr, nullptr},
    {28, 2, nullptr, nullptr, &ItemPacketData::Blessed},
    {30, 2, nullptr, &ItemPacketData::Equipped, nullptr},
    {32, 4, &ItemPacketData::Enchanted, nullptr, nullptr},
    {36, 4, &ItemPacketData::Damaged, nullptr, nullptr},
    {40, 4, &ItemPacketData::DefaultPrice, nullptr, nullptr},
    {44, 4, &ItemPacketData::Reserved, nullptr, nullptr},
    {48, 4, &ItemPacketData::RefineryOp1, nullptr, nullptr},
    {52, 4, &ItemPacketData::RefineryOp2, nullptr, nullptr},
    {56, 4, &ItemPacketData::CurrentDurability, nullptr, nullptr},
};

} // namespace

UBOOL ItemPacketData::FromBytes(const BYTE* bytes, INT count)
{
    // Checked before the first store, so a refused call changes nothing. Bytes beyond the 60th are
    // ignored.
    if (!bytes || count < WireSize) return 0;
    for (const FField& f : GFields) {
        const DWORD v = Get(bytes, f.Offset, f.Width);
        if (f.Int) this->*f.Int = (INT)v;
        else if (f.Short) this->*f.Short = (SWORD)(_WORD)v;
        else this->*f.Word = (_WORD)v;
    }
    return 1;
}

void ItemPacketData::ToBytes(BYTE (&out)[WireSize]) const
{
    for (const FField& f : GFields) {
        // Through _WORD a SWORD of -1 becomes 0x0000FFFF without sign extension, and Put writes it
        // as FF FF.
        const DWORD v = f.Int ? (DWORD)(this->*f.Int) : f.Short ? (DWORD)(_WORD)(this->*f.Short) : (DWORD)(this->*f.Word);
        Put(out, f.Offset, f.Width, v);
    }
}
