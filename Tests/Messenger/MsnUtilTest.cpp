// The messenger's helpers: client description, conversions, URL escaping, name order, text
// fitting with a glyph font, the installed program's version and the client credentials.
#include "FConfigCache.h"
#include "FileVersion.h"
#include "GlyphFileBytes.h"
#include "KEngineWorldTest.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "Registry.h"
#include "SystemInfo.h"
#include "MsnUtil.h"
#include "Win32State.h"

#include <cstring>

namespace {

class MsnUtilTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        Win32ResetState();
    }
    void TearDown() override {
        Win32ResetState();
        KWindowTest::TearDown();
    }
};

TEST_F(MsnUtilTest, LanguageIdsAreKeptOrMappedToTheKnownOnes) {
    const std::pair<LCID, const TCHAR*> cases[] = {
        {0x0412, u"0x0412"}, {0x0C04, u"0x0404"}, {0x041E, u"0x0409"}, {0x0C0A, u"0x0c0a"},
        {0x040B, u"0x040b"}, {0x00010412, u"0x0412"}, {0x0000, u"0x0409"},
    };
    for (const auto& [lcid, expected] : cases) {
        Win32SystemSettings().UserLocale = lcid;
        EXPECT_TRUE(Util::GetLanguageID().Equals(expected)) << std::hex << lcid;
    }
}

TEST_F(MsnUtilTest, SystemAndProcessorNames) {
    const std::pair<DWORD, const TCHAR*> platforms[] = {
        {0, u"win32"}, {1, u"win"}, {2, u"winnt"}, {3, u"unknown"}};
    for (const auto& [id, name] : platforms) {
        Win32SystemSettings().PlatformId = id;
        EXPECT_TRUE(Util::GetOSType().Equals(name)) << id;
    }
    const std::pair<WORD, const TCHAR*> processors[] = {
        {0, u"i386"}, {1, u"mips"}, {2, u"alpha"}, {3, u"ppc"}, {9, u"unknown"}};
    for (const auto& [id, name] : processors) {
        Win32SystemSettings().ProcessorArchitecture = id;
        EXPECT_TRUE(Util::GetCPUType().Equals(name)) << id;
    }
    Win32SystemSettings().MajorVersion = 6;
    Win32SystemSettings().MinorVersion = 1;
    EXPECT_TRUE(Util::GetOSVersion().Equals(u"6.1"));
}

TEST_F(MsnUtilTest, ConversionsRoundTripKoreanText) {
    ANSICHAR bytes[Util::ConvertCapacity] = {};
    EXPECT_EQ(Util::WideToUtf8(u"가나 a", bytes), 9);  // 3 + 3 + 1 + 1 bytes and the zero
    EXPECT_STREQ(bytes, "\xEA\xB0\x80\xEB\x82\x98 a");
    TCHAR wide[Util::ConvertCapacity] = {};
    EXPECT_EQ(Util::Utf8ToWide(bytes, wide), 4);  // the zero is not converted
    EXPECT_TRUE(FString(wide).Equals(u"가나 a"));

    ANSICHAR ansi[Util::ConvertCapacity] = {};
    EXPECT_EQ(Util::WideToAnsi(u"가", ansi), 3);  // code page 949: two bytes and the zero
    TCHAR back[Util::ConvertCapacity] = {};
    EXPECT_EQ(Util::AnsiToWide(ansi, back), 2);
    EXPECT_TRUE(FString(back).Equals(u"가"));
}

TEST_F(MsnUtilTest, UrlEscapingOfNamesAndTheTooLongCase) {
    const std::pair<const TCHAR*, const TCHAR*> encoded[] = {
        {u"My Friends", u"My%20Friends"}, {u"100%", u"100%25"}, {u"a<b>", u"a%3Cb%3E"}, {u"plain", u"plain"}};
    for (const auto& [text, expected] : encoded) {
        EXPECT_TRUE(Util::EncodeUrl(FString(text)).Equals(expected)) << Util::EncodeUrl(FString(text)).ToUtf8();
        EXPECT_TRUE(Util::DecodeUrl(FString(expected)).Equals(text));
    }
    EXPECT_TRUE(Util::DecodeUrl(FString(u"%ED%99%8D%20gil")).Equals(u"홍 gil"));

    // 300 blanks escape to 900 characters: the buffer form fails, the text form keeps the text.
    const FString blanks(300, u' ');
    TCHAR buffer[Util::UrlCapacity] = {};
    EXPECT_FALSE(Util::EncodeUrl(*blanks, buffer));
    Log->ExpectLine(u"too long to escape");
    EXPECT_TRUE(Util::EncodeUrl(blanks).Equals(blanks));
    const FString longName(300, u'x');
    EXPECT_TRUE(Util::DecodeUrl(longName).Equals(longName));
}

TEST_F(MsnUtilTest, NameOrder) {
    struct Case {
        const TCHAR* A;
        const TCHAR* B;
        INT Sign;
    };
    const Case cases[] = {
        {u"1abc", u"abc", -1},   {u"홍길동", u"alice", -1}, {u"_x", u"a", -1}, {u"Alice", u"alice", 0},
        {u"ALICE", u"bob", -1},  {u"bob", u"Alice", 1},     {u"al", u"alice", -1}, {u"alice", u"al", 1},
        {u"a1", u"ab", -1},      {u"", u"", 0},             {u"2", u"1", 1},
    };
    for (const Case& c : cases) {
        const INT r = Util::MsnStrcmp(c.A, c.B);
        EXPECT_EQ((r > 0) - (r < 0), c.Sign) << FString(c.A).ToUtf8() << " / " << FString(c.B).ToUtf8();
    }
    EXPECT_EQ(Util::MsnCompareFriend(u"zed", 1, u"amy", 0), -1);
    EXPECT_EQ(Util::MsnCompareFriend(u"amy", 0, u"zed", 1), 1);
    EXPECT_LT(Util::MsnCompareFriend(u"amy", 0, u"zed", 0), 0);
    EXPECT_TRUE(Util::IsAlphabet(u'z'));
    EXPECT_FALSE(Util::IsAlphabet(u'['));
    EXPECT_FALSE(Util::IsAlphabet(u'é'));
}

TEST_F(MsnUtilTest, ReplaceString) {
    struct Case {
        const TCHAR* Text;
        const TCHAR* From;
        const TCHAR* To;
        const TCHAR* Result;
    };
    const Case cases[] = {
        {u"name%20", u"%20", u" ", u"name "},
        {u"a%20b%20c", u"%20", u" ", u"a b c"},
        {u"", u"%20", u" ", u""},
        {u"aaa", u"aa", u"b", u"ba"},
        {u"%2%20", u"%20", u"_", u"%2_"},
    };
    for (const Case& c : cases) {
        FString text(c.Text);
        Util::ReplaceString(text, c.From, c.To);
        EXPECT_TRUE(text.Equals(c.Result)) << text.ToUtf8();
    }
}

TEST_F(MsnUtilTest, InstalledMessengerVersionFromTheClassRegistration) {
    FString version;
    EXPECT_FALSE(Util::GetInstalledMessengerVersion(version));
    EXPECT_TRUE(version.Equals(u"0.0.0.0"));

    const TCHAR* key = u"SOFTWARE\\Classes\\CLSID\\{F81CD990-910B-4bbf-9CB3-6A77F3D697B3}\\LocalServer32";
    Win32SetRegistryString(HKEY_LOCAL_MACHINE, key, u"", u"\"C:\\Programs\\Chat\\chat.exe\"");
    // Registered, but the file has no version.
    EXPECT_FALSE(Util::GetInstalledMessengerVersion(version));
    EXPECT_TRUE(version.Equals(u"0.0.0.0"));
    Win32SetFileVersion(u"C:\\Programs\\Chat\\chat.exe", (6u << 16) | 2u, (0u << 16) | 205u);
    EXPECT_TRUE(Util::GetInstalledMessengerVersion(version));
    EXPECT_TRUE(version.Equals(u"6.2.0.205")) << version.ToUtf8();

    DWORD high = 1, low = 1;
    EXPECT_FALSE(Util::GetFileVersion(u"C:\\none.exe", &high, &low));
    EXPECT_EQ(high, 0u);
    EXPECT_EQ(low, 0u);
}

TEST_F(MsnUtilTest, ClientCredentialsAreSettings) {
    FString id, key;
    Util::GetClientCredentials(id, key);
    EXPECT_TRUE(id.Equals(Util::DefaultProductId()));
    EXPECT_TRUE(key.Equals(Util::DefaultProductKey()));
    ASSERT_NE(GConfig, nullptr);
    GConfig->SetString(u"Messenger", u"ProductId", u"PID-OWN");
    GConfig->SetString(u"Messenger", u"ProductKey", u"KEY-OWN");
    Util::GetClientCredentials(id, key);
    EXPECT_TRUE(id.Equals(u"PID-OWN"));
    EXPECT_TRUE(key.Equals(u"KEY-OWN"));
}

// Text fitting with a glyph font under slot 0: every printable character 10 pixels wide and
// 12 high; the character '~' has no glyph.
class MsnTextFitTest : public KEngineWorldTest {
protected:
    void SetUp() override {
        KEngineWorldTest::SetUp();
        KModule().Canvas = World->Canvas;
        FGlyphFileBytes f;
        f.Tag("v1.0").Int(12).Int(10).Int(1);
        f.Int(0x20).Int(0x5E);
        for (int c = 0x20; c < 0x7E; ++c) f.Glyph(0, 10, 0, 12);
        WriteGameFile("System/fit.gly", f.Text());
        ASSERT_EQ(KtGDevice::RegisterFont(0, TEXT("Fonts.None"), TEXT("fit.gly")), 1);
    }
    void TearDown() override {
        KtGDevice::UnregisterFont(0);
        KModule().Canvas = nullptr;
        KEngineWorldTest::TearDown();
    }
};

TEST_F(MsnTextFitTest, FitTextLineCutsWithAndWithoutReserve) {
    struct Case {
        const TCHAR* Source;
        INT Width;
        INT Reserve;
        const TCHAR* Copied;
        INT Consumed;
    };
    const Case cases[] = {
        {u"abcd", 40, 12, u"abcd", 4},          // fits: whole, no "..."
        {u"abcdefgh", 50, 12, u"abc...", 3},    // 3 * 10 <= 38 < 40
        {u"abcdefgh", 50, 0, u"abcde", 5},
        {u"ab~cdefgh", 50, 0, u"abcde", 6},     // no glyph: consumed, dropped
        {u"ab\ncdefghij", 50, 0, u"ab\n", 3},   // the line feed ends the line
    };
    for (const Case& c : cases) {
        FString out;
        EXPECT_EQ(Util::FitTextLine(c.Source, out, c.Width, c.Reserve), c.Consumed) << FString(c.Source).ToUtf8();
        EXPECT_TRUE(out.Equals(c.Copied)) << out.ToUtf8();
    }
    // A cut with the reserve stays within the width, "..." included (three 10-pixel dots).
    FString out;
    Util::FitTextLine(u"abcdefghijkl", out, 60, 30);
    KtSize size;
    KtGDevice::GetTextSize(size, *out);
    EXPECT_LE(size.width, 60);
}

TEST_F(MsnTextFitTest, WrapTextAppendsTheLinesThatFitAndEndsTheLastWithDots) {
    FString out;
    // Two lines of 50 pixels fit into a box 24 high; the text needs three, so the second is cut.
    Util::WrapText(u"aaaaabbbbbccccc", out, 50, 24);
    EXPECT_TRUE(out.Equals(u"aaaaabbb...")) << out.ToUtf8();
    // A line feed ends the first line; the next continues after it.
    FString lf;
    Util::WrapText(u"ab\ncd", lf, 50, 36);
    EXPECT_TRUE(lf.Equals(u"ab\ncd")) << lf.ToUtf8();
}

} // namespace
