// The crest, emblem and alliance crest uploads end to end: the picture file of the game folder is
// checked, brought into the converter's shape (crests to 16 rows under four rows of palette entry
// 255), converted to DXT1 by the canvas and sent; each refusal shows its message and leaves no
// file written and nothing sent.
#include "PacketFamilyTest.h"

#include "FDxt1Converter.h"

#include <filesystem>

namespace {

// A network interface that keeps the bytes of each upload beside the recorded call.
class CrestNetwork : public RecordingNetworkInterface {
public:
    INT UploadClanCrest(INT Size, const BYTE* Data) override {
        Keep(Size, Data);
        return RecordingNetworkInterface::UploadClanCrest(Size, Data);
    }
    INT UploadClanEmblem(INT Size, const BYTE* Data) override {
        Keep(Size, Data);
        return RecordingNetworkInterface::UploadClanEmblem(Size, Data);
    }
    INT UploadAllianceCrest(INT Size, const BYTE* Data) override {
        Keep(Size, Data);
        return RecordingNetworkInterface::UploadAllianceCrest(Size, Data);
    }
    std::string Sent;

private:
    void Keep(INT size, const BYTE* data) { Sent.assign((const char*)data, (size_t)size); }
};

void Put32(std::string& b, size_t at, DWORD v) {
    for (INT i = 0; i < 4; ++i) b[at + (size_t)i] = (char)((v >> (8 * i)) & 0xFF);
}

// A bitmap file of width x height at bits per pixel: a palette of paletteEntries (entry i is
// (i, 255 - i, i / 2)), rows from the given offset, pixel (x, y) = x + y, padding to fileSize.
std::string Bitmap(INT width, INT height, INT bits, INT paletteEntries, size_t fileSize = 0) {
    const size_t offset = 54 + (size_t)paletteEntries * 4;
    const size_t stride = (((size_t)width * (size_t)bits + 31) / 32) * 4;
    const size_t natural = offset + stride * (size_t)height;
    std::string b(Max(natural, fileSize), '\0');
    b[0] = 'B', b[1] = 'M';
    Put32(b, 2, (DWORD)b.size());
    Put32(b, 10, (DWORD)offset);
    Put32(b, 14, 40);
    Put32(b, 18, (DWORD)width);
    Put32(b, 22, (DWORD)height);
    b[26] = 1;
    b[28] = (char)bits;
    Put32(b, 34, (DWORD)(stride * (size_t)height));
    for (INT i = 0; i < paletteEntries; ++i) {
        b[54 + (size_t)i * 4] = (char)i;
        b[55 + (size_t)i * 4] = (char)(255 - i);
        b[56 + (size_t)i * 4] = (char)(i / 2);
    }
    for (INT y = 0; y < height; ++y)
        for (INT x = 0; x < width; ++x) {
            const INT value = (x + y) & ((1 << Min(bits, 8)) - 1);
            char* row = &b[offset + stride * (size_t)y];
            if (bits == 8) row[x] = (char)value;
            else if (bits == 4) row[x / 2] = (char)(row[x / 2] | (x % 2 ? value : value << 4));
            else if (bits == 24) row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = (char)value;
        }
    return b;
}

DWORD Get32(const std::string& b, size_t at) {
    return (DWORD)(BYTE)b[at] | ((DWORD)(BYTE)b[at + 1] << 8) | ((DWORD)(BYTE)b[at + 2] << 16) |
           ((DWORD)(BYTE)b[at + 3] << 24);
}

class CrestUploadTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        Listen({580});
        FGameDataBuilder(*GQxGameData)
            .SystemMsg(211, u"The clan crest was refused.")
            .SystemMsg(528, u"The file cannot be opened.")
            .SystemMsg(529, u"The alliance crest was refused.")
            .SystemMsg(1478, u"The clan emblem was refused.");
        m_previous = World->Engine->Network;
        World->Engine->Network = &Net;
        m_oldDir = std::filesystem::current_path();
        std::filesystem::current_path(GameDir() + "/System");
    }
    void TearDown() override {
        std::filesystem::current_path(m_oldDir);
        World->Engine->Network = m_previous;
        PacketFamilyTest::TearDown();
    }
    // Writes the picture as a file of the game folder and uploads it as the kind (0 crest, 1
    // emblem, 2 alliance crest).
    void Upload(INT kind, const std::string& picture) {
        WriteGameFile("System/crest/mine.bmp", picture);
        // Each case starts without the converter's files.
        std::filesystem::remove(GameDir() + "/crest/bmp_crest.bmp");
        std::filesystem::remove(GameDir() + "/crest/dxt1_crest.dds");
        QxParamStack stack = Stack({u"crest\\mine.bmp", 0});
        if (kind == 0) Console->RequestClanRegisterCrest(stack);
        if (kind == 1) Console->RequestClanRegisterEmblem(stack);
        if (kind == 2) Console->RequestRegisterAllianceCrest(stack);
    }
    bool Exists(const char* file) const { return std::filesystem::exists(GameDir() + "/crest/" + file); }
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (INT i = 0; i < Net.Recorder.GetCalls().Num(); ++i) out.push_back(Net.Recorder.GetCalls()(i).ToString().ToUtf8());
        Net.Recorder.ClearCalls();
        return out;
    }
    CrestNetwork Net;

private:
    NetworkInterface* m_previous = nullptr;
    std::filesystem::path m_oldDir;
};

TEST_F(CrestUploadTest, AClanCrestIsWidenedToSixteenRowsConvertedAndSent) {
    const std::string picture = Bitmap(16, 12, 8, 256);
    ASSERT_EQ(picture.size(), 1270u);
    Upload(0, picture);
    ASSERT_TRUE(Exists("bmp_crest.bmp"));
    EXPECT_FALSE(Exists("dxt1_crest.dds"));
    const std::string written = ReadGameFile("crest/bmp_crest.bmp");
    ASSERT_EQ(written.size(), 1334u);
    EXPECT_EQ(Get32(written, 2), 1334u);
    EXPECT_EQ(Get32(written, 18), 16u);
    EXPECT_EQ(Get32(written, 22), 16u);
    EXPECT_EQ(Get32(written, 34), 256u);
    // Every other header byte, the palette and the twelve rows are the picture's; the last four
    // rows are palette entry 255.
    for (size_t i = 0; i < 1270; ++i) {
        const bool changed = (i >= 2 && i < 6) || (i >= 22 && i < 26) || (i >= 34 && i < 38);
        if (!changed) {
            ASSERT_EQ(written[i], picture[i]) << i;
        }
    }
    EXPECT_EQ(written.substr(1270), std::string(64, '\xFF'));

    // What was sent is the DXT1 conversion of the written bitmap.
    INT w = 0, h = 0;
    TArray<BYTE> pixels;
    ASSERT_TRUE(FDxt1Converter::DecodeBmp(written, w, h, pixels));
    EXPECT_EQ(Net.Sent, FDxt1Converter::EncodeDds(16, 16, pixels));
    EXPECT_EQ(Calls(), std::vector<std::string>{"UploadClanCrest(256, ptr)"});
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    // The canvas was asked with the kind's arguments and the caller's value.
    const FCanvasCallList& canvas = World->Canvas->Calls;
    ASSERT_GE(canvas.Num(), 1);
    EXPECT_EQ(canvas[canvas.Num() - 1].Describe().ToUtf8(),
              "MakeBMPToDXT1 ..\\crest\\bmp_crest.bmp -> ..\\crest\\dxt1_crest.dds args=1,0,0");
}

TEST_F(CrestUploadTest, AnAllianceCrestAndEmblemsOfEightAndFourBitsAreSent) {
    Upload(2, Bitmap(8, 12, 8, 256));
    EXPECT_EQ(ReadGameFile("crest/bmp_crest.bmp").size(), 1206u);
    EXPECT_EQ(Calls(), std::vector<std::string>{"UploadAllianceCrest(192, ptr)"});

    // An emblem is written as read, whatever its size field says.
    std::string emblem = Bitmap(64, 64, 8, 256);
    Put32(emblem, 2, 99999);
    Upload(1, emblem);
    EXPECT_EQ(ReadGameFile("crest/bmp_crest.bmp"), emblem);
    EXPECT_EQ(Calls(), std::vector<std::string>{"UploadClanEmblem(2176, ptr)"});

    // A 4-bit emblem reads its pixels through its sixteen palette entries.
    const std::string small = Bitmap(64, 64, 4, 16);
    Upload(1, small);
    EXPECT_EQ(Calls(), std::vector<std::string>{"UploadClanEmblem(2176, ptr)"});
    INT w = 0, h = 0;
    TArray<BYTE> pixels;
    ASSERT_TRUE(FDxt1Converter::DecodeBmp(small, w, h, pixels));
    // The bottom row (the file's first) is 0, 1, 2 ... 15, 0 ...: entry 3 is (3, 252, 1) as blue, green, red.
    const size_t at = ((size_t)63 * 64 + 3) * 4;
    EXPECT_EQ(pixels(at + 0), 3);
    EXPECT_EQ(pixels(at + 1), 252);
    EXPECT_EQ(pixels(at + 2), 1);
    EXPECT_EQ(pixels(at + 3), 255);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
}

TEST_F(CrestUploadTest, EachRefusedPictureShowsItsMessageAndLeavesNothingWritten) {
    std::string bigField = Bitmap(16, 12, 8, 256);
    Put32(bigField, 2, 3073);
    std::string notBitmap = Bitmap(16, 12, 8, 256);
    notBitmap[0] = 'X';
    const struct {
        const char* Label;
        INT Kind;
        std::string Picture;
        INT Message;
    } cases[] = {
        {"a 24-bit crest", 0, Bitmap(16, 12, 24, 0, 1270), 211},
        {"a crest whose size field is 3073", 0, bigField, 211},
        {"a crest too short for its rows", 0, Bitmap(16, 12, 8, 256).substr(0, 1269), 211},
        {"a crest of 16 x 13", 0, Bitmap(16, 13, 8, 256), 211},
        {"no bitmap signature", 0, notBitmap, 211},
        {"a file shorter than its headers", 0, std::string("BM"), 211},
        {"an alliance crest of 16 x 12", 2, Bitmap(16, 12, 8, 256), 529},
        {"an emblem of 64 x 63", 1, Bitmap(64, 63, 8, 256), 1478},
        {"a 24-bit emblem", 1, Bitmap(64, 64, 24, 0), 1478},
        {"an emblem file larger than any picture", 1, Bitmap(64, 64, 8, 256, 65537), 1478},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        Upload(c.Kind, c.Picture);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(580, FString::Printf(u"Index=%d", c.Message))});
        EXPECT_FALSE(Exists("bmp_crest.bmp"));
        EXPECT_FALSE(Exists("dxt1_crest.dds"));
        EXPECT_EQ(Calls(), std::vector<std::string>{});
    }
}

TEST_F(CrestUploadTest, AFileThatCannotBeOpenedOrLiesOutsideTheGameFolderShowsMessage528) {
    Log->ExpectLine(u"refused the file name");
    for (const TCHAR* name : {u"crest\\none.bmp", u"..\\..\\outside.bmp", u""}) {
        QxParamStack stack = Stack({name, 0});
        Console->RequestClanRegisterCrest(stack);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(580, u"Index=528")});
        EXPECT_FALSE(Exists("bmp_crest.bmp"));
        EXPECT_EQ(Calls(), std::vector<std::string>{});
    }
}

}  // namespace
