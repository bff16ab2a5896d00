#include "UrlCanonical.h"

#include <string>

namespace {

bool IsUnsafe(char16_t c)
{
    if (c < 0x21 || c == 0x7F) return true;
    switch (c) {
    case u'"': case u'#': case u'<': case u'>': case u'[': case u'\\': case u']':
    case u'^': case u'`': case u'{': case u'|': case u'}':
        return true;
    default:
        return false;
    }
}

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// The length of the UTF-8 sequence that starts bytes[i], or 0 when none starts there.
size_t Utf8SequenceAt(const std::string& bytes, size_t i, char32_t& code)
{
    const unsigned char b = (unsigned char)bytes[i];
    size_t n = 0;
    char32_t c = 0;
    if (b >= 0xC2 && b <= 0xDF) { n = 2; c = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 3; c = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 4; c = b & 0x07; }
    else return 0;
    if (i + n > bytes.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const unsigned char t = (unsigned char)bytes[i + k];
        if ((t & 0xC0) != 0x80) return 0;
        c = (c << 6) | (t & 0x3F);
    }
    const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    code = c;
    return n;
}

// Decoded bytes (each with a flag: came from an escape) back to text.
void AppendDecoded(std::u16string& out, const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const size_t n = (unsigned char)bytes[i] >= 0x80 ? Utf8SequenceAt(bytes, i, code) : 0;
        if (n == 0) {
            out += (char16_t)(unsigned char)bytes[i];
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out += (char16_t)(0xD800 + (code >> 10));
            out += (char16_t)(0xDC00 + (code & 0x3FF));
        } else {
            out += (char16_t)code;
        }
        i += n;
    }
}

std::u16string Unescape(const std::u16string& in)
{
    std::u16string out;
    std::string run;  // consecutive escaped bytes, read together as UTF-8
    for (size_t i = 0; i < in.size();) {
        if (in[i] == u'%' && i + 2 < in.size() && HexValue(in[i + 1]) >= 0 && HexValue(in[i + 2]) >= 0) {
            run += (char)(HexValue(in[i + 1]) * 16 + HexValue(in[i + 2]));
            i += 3;
            continue;
        }
        AppendDecoded(out, run);
        run.clear();
        out += in[i++];
    }
    AppendDecoded(out, run);
    return out;
}

std::u16string Escape(const std::u16string& in, const FUrlCanonicalRule& rule)
{
    static const char16_t digits[] = u"0123456789ABCDEF";
    std::u16string out;
    for (char16_t c : in) {
        bool escape = false;
        if (c == u'%') escape = rule.EscapePercent;
        else if (rule.EscapeSpacesOnly) escape = c == u' ';
        else if (rule.EscapeUnsafe) escape = IsUnsafe(c);
        if (!escape) {
            out += c;
            continue;
        }
        out += u'%';
        out += digits[(c >> 4) & 0xF];
        out += digits[c & 0xF];
    }
    return out;
}

} // namespace

bool Win32CanonicalizeUrl(LPCWSTR url, const FUrlCanonicalRule& rule, LPWSTR out, DWORD* size)
{
    std::u16string text = url;
    if (rule.Unescape) text = Unescape(text);
    if (rule.EscapeUnsafe || rule.EscapeSpacesOnly || rule.EscapePercent) text = Escape(text, rule);
    const DWORD needed = (DWORD)text.size() + 1;
    if (!out || *size < needed) {
        *size = needed;
        return false;
    }
    text.copy(out, text.size());
    out[text.size()] = 0;
    *size = (DWORD)text.size();
    return true;
}

HRESULT UrlCanonicalizeW(LPCWSTR url, LPWSTR out, DWORD* size, DWORD flags)
{
    if (!url || !size) return E_INVALIDARG;
    FUrlCanonicalRule rule;
    rule.Unescape = (flags & URL_UNESCAPE) != 0;
    rule.EscapeSpacesOnly = (flags & URL_ESCAPE_SPACES_ONLY) != 0;
    rule.EscapeUnsafe = (flags & URL_ESCAPE_UNSAFE) != 0;
    rule.EscapePercent = (flags & URL_ESCAPE_PERCENT) != 0;
    return Win32CanonicalizeUrl(url, rule, out, size) ? S_OK : E_POINTER;
}
