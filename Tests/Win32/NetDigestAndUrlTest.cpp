// The MD5 digest and the URL canonicalising of the network stand-in.
#include "Md5Digest.h"
#include "UrlCanonical.h"
#include "WinInet.h"
#include "Win32TestFixture.h"

#include <string>

namespace {

// Writes the high half of each byte first, so 0xD4 becomes "d4", and 16 bytes always give 32
// characters.
std::string Hex(const BYTE digest[16])
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0xF];
    }
    return out;
}

// The lengths matter as much as the texts. MD5 works on 64-byte blocks and appends a marker byte
// and an 8-byte length, so the 62 characters spill into a second block through padding alone, and
// the 80 digits through their own length.
TEST(Md5Digest, TheTestSuiteOfItsDefinition) {
    const struct {
        const char* Input;
        const char* Digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        BYTE digest[16];
        ASSERT_TRUE(MD5Digest(c.Input, (INT)std::strlen(c.Input), digest)) << c.Input;
        EXPECT_EQ(Hex(digest), c.Digest) << c.Input;
    }
}

TEST(Md5Digest, RefusesAMissingInput) {
    BYTE digest[16];
    EXPECT_FALSE(MD5Digest(nullptr, 3, digest));
    EXPECT_FALSE(MD5Digest("abc", -1, digest));
    // The array was never initialised, so the zeros come from the refused call: it clears the
    // digest instead of leaving it as it was.
    EXPECT_EQ(Hex(digest), std::string(32, '0'));
    // Null is accepted when the length is 0 and gives the digest of the empty input.
    EXPECT_TRUE(MD5Digest(nullptr, 0, digest));
    EXPECT_EQ(Hex(digest), "d41d8cd98f00b204e9800998ecf8427e");
}

std::u16string Shell(const std::u16string& in, DWORD flags)
{
    TCHAR out[260] = {};
    DWORD size = 260;
    EXPECT_EQ(UrlCanonicalizeW(in.c_str(), out, &size, flags), S_OK);
    // On success the size is the text's length without the terminating zero.
    EXPECT_EQ(size, std::u16string(out).size());
    return out;
}

// Works like Shell, but this function reports success as a BOOL instead of an HRESULT.
std::u16string Inet(const std::u16string& in, DWORD flags)
{
    TCHAR out[260] = {};
    DWORD size = 260;
    EXPECT_TRUE(InternetCanonicalizeUrlW(in.c_str(), out, &size, flags));
    return out;
}

TEST(UrlCanonical, EscapingUnsafeCharactersAndPercent) {
    // URL_DONT_SIMPLIFY is what keeps "../a/./b" as it is. URL_ESCAPE_PERCENT turns '%' itself
    // into "%25", so "100% sure" becomes "100%25%20sure"; the percent signs the escaping adds are
    // not escaped again.
    const DWORD flags = URL_ESCAPE_UNSAFE | URL_DONT_SIMPLIFY | URL_ESCAPE_PERCENT;  // 0x28001000
    EXPECT_EQ(flags, 0x28001000u);
    const struct {
        const char16_t* In;
        const char16_t* Out;
    } cases[] = {
        {u"Rain Walker", u"Rain%20Walker"},
        {u"100% sure", u"100%25%20sure"},
        {u"a\"b<c>d#e{f}g|h\\i^j`k[l]m", u"a%22b%3Cc%3Ed%23e%7Bf%7Dg%7Ch%5Ci%5Ej%60k%5Bl%5Dm"},
        {u"tab\tnew\r\nline", u"tab%09new%0D%0Aline"},
        {u"keep-._~!$&'()*+,;=:@/?", u"keep-._~!$&'()*+,;=:@/?"},
        {u"../a/./b", u"../a/./b"},
        {u"한글 이름", u"한글%20이름"},
        {u"", u""},
    };
    // The input is converted to UTF-8 so that a failure message shows it as readable text.
    for (const auto& c : cases) EXPECT_EQ(Shell(c.In, flags), c.Out) << (const char*)FString(c.In).ToUtf8().c_str();
    // With spaces only, the percent sign stays, and the escape of the space follows it directly:
    // "%" and "%20" give "%%20".
    EXPECT_EQ(Shell(u"50% a b", URL_ESCAPE_SPACES_ONLY), u"50%%20a%20b");
    EXPECT_EQ(Shell(u"a%20b", URL_UNESCAPE), u"a b");
}

TEST(UrlCanonical, DecodingEscapes) {
    const DWORD flags = ICU_DECODE | ICU_NO_ENCODE;  // 0x30000000
    // Only '%' followed by two hex digits is an escape. In "%zz%41" the first three characters are
    // copied and decoding goes on behind them, giving "%zzA".
    const struct {
        const char16_t* In;
        const char16_t* Out;
    } cases[] = {
        {u"My%20Group", u"My Group"},
        {u"%ED%95%9C%EA%B8%80", u"한글"},          // UTF-8 escapes become their characters
        {u"caf%E9", u"caf\u00E9"},                 // a byte that is no UTF-8 stays its value
        {u"%f0%9f%98%80!", u"\U0001F600!"},
        {u"100%", u"100%"},
        {u"%4", u"%4"},
        {u"%zz%41", u"%zzA"},
        {u"a b", u"a b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Inet(c.In, flags), c.Out) << (const char*)FString(c.In).ToUtf8().c_str();
    // Without flags spaces are encoded and existing escapes are kept.
    EXPECT_EQ(Inet(u"a b%41", 0), u"a%20b%41");
    // Decoding alone does not turn encoding off: "%20" becomes a space and is then escaped again
    // together with the other one. ICU_NO_ENCODE is needed to get plain text.
    EXPECT_EQ(Inet(u"a%20b c", ICU_DECODE), u"a%20b%20c");
}

TEST(UrlCanonical, ABufferTooSmallAnswersTheSizeNeeded) {
    TCHAR out[4] = {u'x', u'x', u'x', u'x'};
    DWORD size = 4;
    EXPECT_EQ(UrlCanonicalizeW(u"a b", out, &size, URL_ESCAPE_UNSAFE), E_POINTER);
    // "a b" becomes "a%20b", five characters, and the failure size counts the zero too, hence 6.
    // The size after a success leaves it out.
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(out[0], u'x');
    // The failed call has overwritten size with the amount needed, so it is set again before the
    // next call.
    size = 4;
    EXPECT_FALSE(InternetCanonicalizeUrlW(u"abcd", out, &size, ICU_DECODE | ICU_NO_ENCODE));
    EXPECT_EQ(size, 5u);
    size = 5;
    // Size 5 would be enough for the text, so it is the null buffer that makes this call fail.
    EXPECT_TRUE(InternetCanonicalizeUrlW(u"abcd", nullptr, &size, 0) == FALSE);
    EXPECT_EQ(UrlCanonicalizeW(nullptr, out, &size, 0), E_INVALIDARG);
}

} // namespace
