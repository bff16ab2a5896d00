#include "FConfigFile.h"

#include "CodePage.h"
#include "OutputDevice.h"

namespace {

FString Trimmed(const FString& s) { return s.Trim().TrimTrailing(); }

// How many U+FFFD a text spells out itself (as the bytes EF BF BD), which a decoder's own
// replacements must not be confused with.
size_t SpelledReplacements(const char* text, size_t len) {
    size_t spelled = 0;
    for (size_t i = 0; i + 3 <= len; ++i)
        if ((BYTE)text[i] == 0xEF && (BYTE)text[i + 1] == 0xBF && (BYTE)text[i + 2] == 0xBD) ++spelled;
    return spelled;
}

size_t Replacements(const std::u16string& s) {
    size_t count = 0;
    for (TCHAR c : s) count += c == 0xFFFD;
    return count;
}

// UTF-16 units from bytes (little- or big-endian); a trailing odd byte or a lone surrogate is a
// problem.
std::u16string DecodeUtf16(const BYTE* d, INT n, bool big, FString& problem) {
    std::u16string s;
    for (INT i = 0; i + 1 < n; i += 2) s += big ? (TCHAR)((d[i] << 8) | d[i + 1]) : (TCHAR)(d[i] | (d[i + 1] << 8));
    if (n % 2) problem = u"it ends in the middle of a UTF-16 character";
    for (size_t i = 0; i < s.size() && problem.IsEmpty(); ++i) {
        if (s[i] == 0) {
            problem = FString::Printf(u"it holds a zero character at character %d", (INT)i + 1);
            break;
        }
        bool high = s[i] >= 0xD800 && s[i] < 0xDC00, low = s[i] >= 0xDC00 && s[i] < 0xE000;
        if (high && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) ++i;
        else if (high || low) problem = FString::Printf(u"it holds a lone UTF-16 surrogate in character %d", (INT)i + 1);
    }
    return s;
}

// UTF-16 without a mark gives itself away by its zero bytes: the high bytes of the ASCII
// characters that every ini file has (brackets, "=", line ends). Answers 0 for 8-bit text, 1 for
// little-endian, 2 for big-endian.
INT Utf16WithoutMark(const BYTE* d, INT n) {
    INT sample = n < 4096 ? n : 4096, even = 0, odd = 0;
    for (INT i = 0; i < sample; ++i)
        if (d[i] == 0) ++(i % 2 ? odd : even);
    if (even + odd == 0 || sample < 2) return 0;
    INT pairs = sample / 2;
    if (odd > even && odd * 4 >= pairs) return 1;
    if (even > odd && even * 4 >= pairs) return 2;
    return 0;
}

// Text of the file: UTF-16 with its mark (FF FE or FE FF) or without one, UTF-8 (with or without
// mark), else the ANSI page. problem says why the text is not exactly what the file holds
// (empty when it was decoded cleanly).
std::u16string Decode(const BYTE* d, INT n, FString& problem) {
    if (n >= 2 && d[0] == 0xFF && d[1] == 0xFE) return DecodeUtf16(d + 2, n - 2, false, problem);
    if (n >= 2 && d[0] == 0xFE && d[1] == 0xFF) return DecodeUtf16(d + 2, n - 2, true, problem);
    if (INT order = Utf16WithoutMark(d, n)) return DecodeUtf16(d, n, order == 2, problem);
    INT start = (n >= 3 && d[0] == 0xEF && d[1] == 0xBB && d[2] == 0xBF) ? 3 : 0;
    const char* text = (const char*)d + start;
    size_t len = (size_t)(n - start);
    for (size_t i = 0; i < len; ++i)
        if (text[i] == 0) {
            problem = FString::Printf(u"it holds a zero byte at offset %d", (INT)(i + start));
            break;
        }
    std::u16string s = appFromUtf8(text, len);
    // The decoder writes U+FFFD for every invalid sequence: more of them than the text spells out
    // means the text is not UTF-8.
    size_t spelled = SpelledReplacements(text, len);
    if (Replacements(s) <= spelled) return s;
    s = appFromAnsi(text, (INT)len).Std();
    if (Replacements(s) > spelled && problem.IsEmpty())
        problem = FString::Printf(u"it is neither UTF-8 nor text of code page %d", appGetAnsiCodePage());
    return s;
}

bool NeedsQuotes(const FString& v) {
    if (v.IsEmpty()) return false;
    if (appIsSpace(v[0]) || appIsSpace(v[v.Len() - 1])) return true;
    return v.Len() >= 2 && v[0] == u'"' && v[v.Len() - 1] == u'"';
}

void AppendLine(std::u16string& out, const FString& line) {
    out += line.Std();
    out += u"\r\n";
}

}  // namespace

void FConfigFile::Parse(const BYTE* data, INT size, const FString& fileName) {
    m_preamble.clear();
    m_sections.clear();
    m_decodeProblem = FString();
    Dirty = 0;
    if (!data || size <= 0) return;
    std::u16string text = Decode(data, size, m_decodeProblem);
    if (!m_decodeProblem.IsEmpty())
        GWarn->Logf(NAME_Warning, u"Config %s: not read cleanly (%s); the file will not be written", *fileName, *m_decodeProblem);
    // A mark repeated by a careless editor would hide the first section: drop every leading one.
    text.erase(0, text.find_first_not_of(u'\xFEFF'));
    size_t pos = 0;
    INT lineNo = 0;
    while (pos < text.size()) {
        size_t end = text.find(u'\n', pos);
        if (end == std::u16string::npos) end = text.size();
        FString raw(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (raw.Len() > 0 && raw[raw.Len() - 1] == u'\r') raw = raw.LeftChop(1);
        FString line = Trimmed(raw);

        bool bad = false;
        if (line.IsEmpty() || line[0] == u';' || line[0] == u'#') {
            // kept below as it is
        } else if (line[0] == u'[') {
            FString name = Trimmed(line.Mid(1, line.Len() - 2));
            if (line[line.Len() - 1] == u']' && line.Len() > 2 && !name.IsEmpty()) {
                m_sections.push_back(Section{name, {}});
                continue;
            }
            bad = true;
        } else {
            INT eq = line.InStr(u"=");
            FString key = eq == INDEX_NONE ? FString() : Trimmed(line.Left(eq));
            if (!key.IsEmpty() && !m_sections.empty()) {
                FString value = Trimmed(line.Mid(eq + 1));
                if (value.Len() >= 2 && value[0] == u'"' && value[value.Len() - 1] == u'"') value = value.Mid(1, value.Len() - 2);
                m_sections.back().Lines.push_back(Line{1, key, value, FString()});
                continue;
            }
            bad = true;
        }
        if (bad)
            GWarn->Logf(NAME_Warning, u"Config %s: line %d is not understood and is skipped: %s", *fileName, lineNo,
                        *raw.Left(80));
        if (m_sections.empty()) m_preamble.push_back(raw);
        else m_sections.back().Lines.push_back(Line{0, FString(), FString(), raw});
    }
}

std::string FConfigFile::Write() const {
    std::u16string out;
    for (const FString& raw : m_preamble) AppendLine(out, raw);
    for (const Section& s : m_sections) {
        AppendLine(out, FString(u"[") + s.Name + u"]");
        for (const Line& l : s.Lines) {
            if (!l.IsEntry) AppendLine(out, l.Raw);
            else if (NeedsQuotes(l.Value)) AppendLine(out, l.Key + u"=\"" + l.Value + u"\"");
            else AppendLine(out, l.Key + u"=" + l.Value);
        }
    }
    // A lone surrogate (a value set from a damaged text) has no UTF-8 form: it becomes U+FFFD, so
    // that the written file stays valid UTF-8 and reads back as such.
    for (size_t i = 0; i < out.size(); ++i) {
        bool high = out[i] >= 0xD800 && out[i] < 0xDC00, low = out[i] >= 0xDC00 && out[i] < 0xE000;
        if (high && i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] < 0xE000) ++i;
        else if (high || low) out[i] = 0xFFFD;
    }
    return appToUtf8(out);
}

UBOOL FConfigFile::HasSection(const FString& section) const {
    for (const Section& s : m_sections)
        if (s.Name == section) return 1;
    return 0;
}

const FString* FConfigFile::Find(const FString& section, const FString& key) const {
    const FString* found = nullptr;
    for (const Section& s : m_sections)
        if (s.Name == section)
            for (const Line& l : s.Lines)
                if (l.IsEntry && l.Key == key) found = &l.Value;
    return found;
}

UBOOL FConfigFile::FindAll(const FString& section, const FString& key, TArray<FString>& values) const {
    UBOOL any = 0;
    for (const Section& s : m_sections)
        if (s.Name == section) {
            any = 1;
            for (const Line& l : s.Lines)
                if (l.IsEntry && l.Key == key) values.AddItem(l.Value);
        }
    return any;
}

UBOOL FConfigFile::GetSection(const FString& section, TArray<FString>& keys, TArray<FString>& values) const {
    UBOOL any = 0;
    for (const Section& s : m_sections)
        if (s.Name == section) {
            any = 1;
            for (const Line& l : s.Lines)
                if (l.IsEntry) {
                    keys.AddItem(l.Key);
                    values.AddItem(l.Value);
                }
        }
    return any;
}

UBOOL FConfigFile::Set(const FString& section, const FString& key, const FString& value) {
    Line* last = nullptr;
    Section* lastSection = nullptr;
    for (Section& s : m_sections)
        if (s.Name == section) {
            lastSection = &s;
            for (Line& l : s.Lines)
                if (l.IsEntry && l.Key == key) last = &l;
        }
    if (last) {
        if (last->Value.Equals(value)) return 0;
        last->Value = value;
        Dirty = 1;
        return 1;
    }
    if (!lastSection) {
        m_sections.push_back(Section{section, {}});
        lastSection = &m_sections.back();
    }
    // A new key goes after the last line of the section that is not blank.
    auto& lines = lastSection->Lines;
    size_t at = lines.size();
    while (at > 0 && !lines[at - 1].IsEntry && Trimmed(lines[at - 1].Raw).IsEmpty()) --at;
    lines.insert(lines.begin() + (long)at, Line{1, key, value, FString()});
    Dirty = 1;
    return 1;
}
