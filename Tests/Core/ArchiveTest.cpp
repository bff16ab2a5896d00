/*
 * Checks the memory archives byte by byte: what a value looks like once written, whether it reads
 * back the same, and how both directions behave after an error. Save writes one value through an
 * array writer, and the result is compared with a literal byte string. WriteEveryField is one
 * fixed sequence of writes, replayed on the writer that fills a given array and on the one with
 * its own buffer; the array's bytes serve as the reference. An error stays with its archive, so
 * each bad read or seek needs a fresh one. The log line it causes is announced with ExpectLine
 * beforehand.
 */
#include "KWindowTestEnv.h"

#include "FArchiveMemoryReader.h"
#include "FArchiveMemoryWriter.h"

namespace {

using Bytes = std::string;

// Building from a pointer range keeps zero bytes inside the data, which building from a plain C
// string would cut off.
Bytes ToBytes(const TArray<BYTE>& a) { return Bytes(a.GetData(), a.GetData() + a.Num()); }

// The value is taken as a copy because the archive operator serves reading as well as writing and
// needs something it can change; a literal could not be passed to it directly.
template <class T>
Bytes Save(T value) {
    TArray<BYTE> out;
    FArchiveMemoryWriter ar(out);
    ar << value;
    EXPECT_FALSE(ar.IsError());
    return ToBytes(out);
}

class ArchiveTest : public KWindowTest {};

struct StringCase {
    std::u16string text;
    Bytes bytes;
};

TEST_F(ArchiveTest, StringsRoundTripInTheirDecidedForm) {
    // A count includes the terminating zero, so "abc" has 4, while the empty string is a bare 0
    // with no terminator. Two Hangul syllables give -3: three units of two bytes, 10 bytes with
    // the count. Lengths are passed explicitly because the literals contain zeros. They are split
    // where a hex escape would otherwise swallow a following letter such as "a".
    const StringCase cases[] = {
        {u"", Bytes("\0\0\0\0", 4)},
        {u"abc", Bytes("\x04\0\0\0" "abc\0", 8)},
        // Latin-1 still takes one byte a character.
        {u"é\xFF", Bytes("\x03\0\0\0" "\xE9\xFF\0", 7)},
        // Anything at or above U+0100 makes the whole string UTF-16LE with a negative count.
        {u"한글", Bytes("\xFD\xFF\xFF\xFF" "\x5C\xD5\x00\xAE\0\0", 10)},
        {u"a한", Bytes("\xFD\xFF\xFF\xFF" "a\0\x5C\xD5\0\0", 10)},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(appToUtf8(c.text));
        Bytes written = Save(FString(c.text));
        EXPECT_EQ(written, c.bytes);
        FArchiveMemoryReader in(written.data(), (INT)written.size());
        // The old content proves that the read replaces the string, which matters most for the
        // empty case.
        FString back(u"stale");
        in << back;
        EXPECT_FALSE(in.IsError());
        EXPECT_TRUE(back.Equals(FString(c.text)));
        // The reader must end exactly at the end, terminator included, or the next field would
        // start at the wrong byte.
        EXPECT_EQ(in.Tell(), in.TotalSize());
    }
}

TEST_F(ArchiveTest, NumbersAndArraysAreLittleEndian) {
    EXPECT_EQ(Save<INT>(-2), Bytes("\xFE\xFF\xFF\xFF"));
    EXPECT_EQ(Save<DWORD>(0x11223344u), Bytes("\x44\x33\x22\x11"));
    EXPECT_EQ(Save<FLOAT>(1.0f), Bytes("\0\0\x80\x3F", 4));
    // 5000000000 is 0x12A05F200, so the value needs a fifth byte and would fail if only the lower
    // four were written.
    EXPECT_EQ(Save<SQWORD>(5000000000LL), Bytes("\x00\xF2\x05\x2A\x01\0\0\0", 8));
    EXPECT_EQ(Save<BYTE>(0xAB), Bytes("\xAB"));
    EXPECT_EQ(Save(TArray<INT>{1, 256}), Bytes("\x02\0\0\0" "\x01\0\0\0" "\0\x01\0\0", 12));

    TArray<BYTE> buf;
    FArchiveMemoryWriter out(buf);
    INT i = -7;
    FLOAT f = 2.5f;
    SQWORD q = -5000000000LL;
    TArray<FString> names{FString(u"x"), FString(u"창")};
    // The bytes carry no names or types, so the reads below must use the same types in the same
    // order.
    out << i << f << q << names;
    FArchiveMemoryReader in(buf);
    INT i2 = 0;
    FLOAT f2 = 0;
    SQWORD q2 = 0;
    TArray<FString> names2;
    in << i2 << f2 << q2 << names2;
    EXPECT_FALSE(in.IsError());
    EXPECT_EQ(i2, i);
    EXPECT_EQ(f2, f);
    EXPECT_EQ(q2, q);
    ASSERT_EQ(names2.Num(), 2);
    EXPECT_TRUE(names2(1).Equals(u"창"));
}

struct CorruptCase {
    const char* name;
    Bytes bytes;
    const TCHAR* line;
};

TEST_F(ArchiveTest, CorruptInputFailsClearlyAndLeavesValuesEmpty) {
    // The counts are little-endian: E8 03 is 1000, and FB FF FF FF is -5, five units that need 10
    // bytes where 6 remain. The smallest INT has no positive counterpart, so it is refused as out
    // of range before any size is worked out.
    const CorruptCase cases[] = {
        {"count cut short", Bytes("\x05\0\0", 3), u"a read of 4 bytes at offset 0 passes the end (3 bytes)"},
        {"count beyond the bytes", Bytes("\xE8\x03\0\0" "abcd", 8), u"string count 1000 does not fit in the 4 bytes left at offset 4"},
        {"wide count beyond the bytes", Bytes("\xFB\xFF\xFF\xFF" "a\0b\0\0\0", 10), u"string count 5 does not fit in the 6 bytes left"},
        {"smallest count", Bytes("\0\0\0\x80" "abcd", 8), u"string count -2147483648 is out of range"},
        {"huge count", Bytes("\xFF\xFF\xFF\x7F", 4), u"string count 2147483647 does not fit in the 0 bytes left"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log->ExpectLine(c.line);
        FArchiveMemoryReader in(c.bytes.data(), (INT)c.bytes.size());
        FString s(u"stale");
        in << s;
        EXPECT_TRUE(in.IsError());
        EXPECT_TRUE(s.IsEmpty());
        EXPECT_EQ(Log->Count(c.line), 1);
        // Once in error an archive reads zeros, and logs nothing more.
        INT after = 99;
        in << after;
        EXPECT_EQ(after, 0);
        EXPECT_EQ(Log->Count(u"Archive memory:"), 1);
        // Without this the next case would also count this one's line, and the checks for exactly
        // one would fail.
        Log->Clear();
    }
}

TEST_F(ArchiveTest, CorruptArrayCountsLeaveTheArrayEmpty) {
    // The third case reads its first element without trouble and fails in the second; the array
    // must still end empty rather than keep the one good element.
    const Bytes cases[] = {
        Bytes("\xFF\xFF\xFF\xFF", 4),              // negative count
        Bytes("\x00\x00\x00\x10" "\x01\0\0\0", 8), // 268435456 elements in 4 bytes
        Bytes("\x02\0\0\0" "\x01\0\0\0" "\x02\0", 10), // the second element is cut short
    };
    Log->ExpectLine(u"Archive memory:");
    for (const Bytes& b : cases) {
        FArchiveMemoryReader in(b.data(), (INT)b.size());
        TArray<INT> a{7};
        in << a;
        EXPECT_TRUE(in.IsError());
        EXPECT_EQ(a.Num(), 0);
    }
}

// Every kind of field a record writes, a seek back that overwrites, and strings of every form
// (empty, one byte a character, two bytes a character, longer than the stack room of one string).
void WriteEveryField(FArchive& ar) {
    BYTE b = 0xAB;
    SBYTE sb = -3;
    ANSICHAR ch = 'q';
    _WORD w = 0xBEEF;
    SWORD sw = -2;
    TCHAR t = u'한';
    DWORD d = 0x11223344u;
    INT i = -7;
    FLOAT f = 2.5f;
    QWORD q = 0x0102030405060708ull;
    SQWORD sq = -5000000000LL;
    DOUBLE db = -0.125;
    FString empty, ascii(u"Frame.TitleBar"), latin(u"é\xFF"), wide(u"창 제목"), mixed(u"a한");
    // 300 characters take these two past the small buffer, once with one byte a character and once
    // with two.
    FString longNarrow(std::u16string(300, u'x')), longWide(std::u16string(300, u'글'));
    TArray<INT> ints{1, 256, -1};
    TArray<FString> names{FString(u"x"), FString(), FString(u"창")};
    ar << b << sb << ch << w << sw << t << d << i << f << q << sq << db;
    ar << empty << ascii << latin << wide << mixed << longNarrow << longWide << ints << names;
    INT patched = 0x7F00FF01;
    // Bytes 4 to 7 lie among the small fields already written, so this overwrites and adds no
    // length.
    ar.Seek(4);
    ar << patched;
    // Back to the end, or the fields below would overwrite what follows the patch.
    ar.Seek(ar.TotalSize());
    ar << ascii << i << wide << b;
}

TEST_F(ArchiveTest, OwnBufferWritesTheBytesOfTheArrayWriterWhereverItsRoomEnds) {
    // The array writer takes every field through Serialize; the own buffer takes what fits in
    // its room straight, so each reservation puts the end of the room at another byte, inside a
    // number, a count or a string's characters.
    TArray<BYTE> slow;
    FArchiveMemoryWriter slowWriter(slow);
    WriteEveryField(slowWriter);
    ASSERT_FALSE(slowWriter.IsError());
    const Bytes expected = ToBytes(slow);
    // The range runs from no room at all through an exact fit to one byte to spare.
    for (INT room = 0; room <= (INT)expected.size() + 1; ++room) {
        SCOPED_TRACE(room);
        FArchiveMemoryWriter fast(FString(u"memory"));
        fast.Reserve(room);
        WriteEveryField(fast);
        EXPECT_FALSE(fast.IsError());
        // A mismatch ends the test at the first room that shows it, instead of repeating the
        // failure for every later one.
        ASSERT_EQ(Bytes(fast.GetData(), fast.GetData() + fast.Num()), expected);
        EXPECT_EQ(fast.Tell(), (INT)expected.size());
        EXPECT_EQ(fast.TotalSize(), (INT)expected.size());
    }
}

TEST_F(ArchiveTest, AWriterInErrorWritesNothingMore) {
    // The error comes at another place of the room each time; both writers keep exactly the bytes
    // written before it and log it once.
    Log->ExpectLine(u"Archive memory: seek to 999999 outside");
    TArray<BYTE> slow;
    FArchiveMemoryWriter slowWriter(slow);
    WriteEveryField(slowWriter);
    const INT total = slow.Num();
    for (INT room = 0; room <= total; room += 7) {
        SCOPED_TRACE(room);
        TArray<BYTE> array;
        FArchiveMemoryWriter arrayWriter(array);
        FArchiveMemoryWriter own(FString(u"memory"));
        own.Reserve(room);
        for (FArchive* ar : {(FArchive*)&arrayWriter, (FArchive*)&own}) {
            WriteEveryField(*ar);
            ar->Seek(999999);
            EXPECT_TRUE(ar->IsError());
            // This whole sequence, its seeks included, must have no effect now. If the seek to 4
            // still worked, the position checked below would no longer be the total.
            WriteEveryField(*ar);
            INT more = 5;
            *ar << more;
            ar->SerializeBytes(&more, 4);
            EXPECT_EQ(ar->Tell(), total);
        }
        EXPECT_EQ(array.Num(), total);
        EXPECT_EQ(ToBytes(array), ToBytes(slow));
        EXPECT_EQ(Bytes(own.GetData(), own.GetData() + own.Num()), ToBytes(slow));
    }
    // Each room runs two writers that log once each. Rooms go up in steps of 7 from 0, so a total
    // of 21 would give 0, 7, 14 and 21: four rooms and eight lines.
    EXPECT_EQ(Log->Count(u"Archive memory:"), 2 * (total / 7 + 1));
}

TEST_F(ArchiveTest, WriterSeeksAndOverwrites) {
    TArray<BYTE> buf;
    FArchiveMemoryWriter out(buf);
    INT a = 1, b = 2, c = 3;
    out << a << b;
    // Overwriting the first number leaves the length at 8 and the position at 4, directly behind
    // the new value.
    out.Seek(0);
    out << c;
    EXPECT_EQ(ToBytes(buf), Bytes("\x03\0\0\0\x02\0\0\0", 8));
    EXPECT_EQ(out.Tell(), 4);
    Log->ExpectLine(u"seek to 9 outside 8 bytes");
    // Position 8, the end itself, is where appending goes on; 9 is the first one refused.
    out.Seek(9);
    EXPECT_TRUE(out.IsError());
}

}  // namespace
