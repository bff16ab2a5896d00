/*
 * Cuts a zero-terminated page into a flat list of elements. CreateElementList walks the text once,
 * and at each "<" ParseTag looks the name up in the tag table; the kind found there decides
 * whether attributes, a whole block or the raw tag text is read. What does not parse as a tag
 * becomes text. Blanks are trimmed as the list grows, and entities and name macros are replaced in
 * a last pass. The last element's kind and the attribute buffers are members, so one parser can
 * handle just one page at a time.
 */
#include "ListParser.h"

#include "FFileManager.h"

#include <new>

namespace {

const TCHAR* SkipWhitespace(const TCHAR* p) {
    while (*p && ListParser::IsWhitespace(*p)) ++p;
    return p;
}

// Changes ASCII letters alone; other characters reach the table lookup as they were written.
TCHAR UpperAscii(TCHAR c) { return (c >= u'a' && c <= u'z') ? TCHAR(c - u'a' + u'A') : c; }

void TrimTrailingWhitespace(FString& text) {
    std::u16string& s = text.Std();
    while (!s.empty() && ListParser::IsWhitespace(s.back())) s.pop_back();
}

// No name is the start of another, so at most one entry can fit at a given "&". Note that "&gt;"
// inserts a blank after the ">".
struct FEntity {
    const TCHAR* Name;
    const TCHAR* Replacement;
};
// In the order of replacement: each one everywhere before the next.
const FEntity Entities[] = {
    {u"&nbsp;", u" "}, {u"&apos;", u"'"}, {u"&quot;", u"\""}, {u"&amp;", u"&"},
    {u"&lt;", u"<"},   {u"&gt;", u"> "},  {u"&#160;", u" "},  {u"&#10;", u"\n"},
};

// The six prefixes differ in their second character, which is all TranslateText compares once it
// stands on an "&".
struct FMacro {
    const TCHAR* Prefix;
    HtmlNameSource::EName Name;
    const TCHAR* Missing;  // what a number without a name inserts
};
const FMacro Macros[] = {
    {u"&$", HtmlNameSource::NAME_SystemString, u""}, {u"&%", HtmlNameSource::NAME_CastleName, u"-"},
    {u"&^", HtmlNameSource::NAME_CastleText2, u"-"}, {u"&*", HtmlNameSource::NAME_CastleText3, u"-"},
    {u"&@", HtmlNameSource::NAME_NpcName, u"-"},     {u"&#", HtmlNameSource::NAME_ItemName, u"-"},
};

}  // namespace

// Decides whether a "<" can open a tag: "<5" counts as one, while "<=" stays text. Latin-1
// characters above ASCII are refused, letters among them.
UBOOL ListParser::IsNameStart(TCHAR c) {
    if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return 1;
    if (c <= 0xFF) return 0;
    // Above Latin-1 every character counts as a letter except punctuation, symbols, spaces and
    // surrogate halves of the blocks below.
    if (c >= 0x2000 && c <= 0x2BFF) return 0;  // general punctuation to miscellaneous symbols
    if (c >= 0x3000 && c <= 0x303F) return 0;  // CJK symbols and punctuation
    if (c >= 0xD800 && c <= 0xDFFF) return 0;  // surrogates
    if (c >= 0xE000 && c <= 0xF8FF) return 0;  // private use
    if (c >= 0xFE30 && c <= 0xFE4F) return 0;  // CJK compatibility forms
    if (c >= 0xFF00 && c <= 0xFF0F) return 0;  // full-width punctuation
    if (c >= 0xFFF0) return 0;                 // specials
    return 1;
}

// The pointer returned belongs to m_Text and holds until the next ReadFile or FreeText. The old
// text goes first, so it is lost even when the new file cannot be read. An empty file gives an
// empty string, not null.
const TCHAR* ListParser::ReadFile(const TCHAR* name) {
    FreeText();
    if (!name || !GFileManager) return nullptr;
    const INT size = GFileManager->FileSize(name);
    if (size < 0) return nullptr;
    FArchive* reader = GFileManager->CreateFileReader(name);
    if (!reader) return nullptr;
    std::string bytes((size_t)size, '\0');
    if (size > 0) reader->Serialize(bytes.data(), size);
    // The error state must be taken before the reader is deleted.
    const UBOOL failed = reader->IsError();
    delete reader;
    if (failed) return nullptr;
    // UTF-16 little-endian; an odd last byte is no character.
    m_Text.resize(bytes.size() / 2);
    for (size_t i = 0; i < m_Text.size(); ++i)
        m_Text[i] = TCHAR((unsigned char)bytes[2 * i] | ((unsigned char)bytes[2 * i + 1] << 8));
    return m_Text.c_str();
}

void ListParser::FreeText() {
    // Clearing alone would keep the buffer, so shrink_to_fit asks for the memory back. Pointers
    // from ReadFile are invalid afterwards.
    m_Text.clear();
    m_Text.shrink_to_fit();
}

// Only looks: it reads the name and leaves the attributes to the caller, with After standing right
// behind the name. ReadBlock also uses it to recognise closing tags.
ListParser::FTag ListParser::ParseTag(const TCHAR* lt) const {
    FTag tag;
    const TCHAR* q = SkipWhitespace(lt + 1);
    if (*q == u'!') {
        // A single "-" after "<!" is enough for a comment. Any other "<!" is skipped over, so
        // "<!font" is read like "<font".
        if (q[1] == u'-') {
            tag.Code = TAG_Comment;
            tag.After = q + 1;
            return tag;
        }
        q = SkipWhitespace(q + 1);
    }
    if (*q == u'/') {
        tag.Start = 0;
        q = SkipWhitespace(q + 1);
    }
    // No tag name follows, so the code stays at its initial value and After is not set.
    if (!IsNameStart(*q)) return tag;
    TCHAR name[64];
    INT len = 0;
    UBOOL tooLong = 0;
    while (*q && !IsWhitespace(*q) && *q != u'>' && *q != u'<') {
        // The buffer takes 63 characters and the terminator. A longer name is still read to its
        // end, so After is right, but it is not looked up and counts as unknown.
        if (len < 63)
            name[len++] = UpperAscii(*q);
        else
            tooLong = 1;
        ++q;
    }
    name[len] = 0;
    tag.After = q;
    const INT row = tooLong ? -1 : m_Dtdef.FindTag(name);
    tag.Code = row >= 0 ? row : TAG_Unknown;
    return tag;
}

// Takes the raw tag with its brackets. Without a ">" it stops before the next "<", so "<foo <br>"
// gives "<foo " and the "<br>" is still parsed as a tag.
const TCHAR* ListParser::ReadTagText(const TCHAR* start, FString& out) {
    const TCHAR* q = start + 1;
    while (*q && *q != u'>' && *q != u'<') ++q;
    if (*q == u'>') ++q;
    out = FString(start, (INT)(q - start));
    return q;
}

// Returns the place behind the ">", or the next "<" or the end of the page when the tag is not
// closed. Each turn of the loop consumes at least one character, so odd input cannot hold it in
// place.
const TCHAR* ListParser::ParseAttributes(const TCHAR* p, INT row, HtmlElement& element) {
    while (*p) {
        p = SkipWhitespace(p);
        if (*p == u'<') return p;
        if (*p == u'>') return p + 1;
        if (!*p) return p;
        m_AttrName.Empty();
        // A "=" or quote with no name before it still has its value read, to get past it, and the
        // value is then dropped.
        if (*p != u'=' && *p != u'"') {
            std::u16string& name = m_AttrName.Std();
            while (*p && !IsWhitespace(*p) && *p != u'=' && *p != u'>' && *p != u'<') name += UpperAscii(*p++);
            p = SkipWhitespace(p);
        }
        m_AttrValue.Empty();
        // A quote after blanks also opens a value, so WIDTH "5" works like WIDTH="5".
        if (*p == u'=' || *p == u'"') {
            if (*p == u'=') p = SkipWhitespace(p + 1);
            std::u16string& value = m_AttrValue.Std();
            // A quoted value may hold blanks, "<" and ">"; an unquoted one ends at any of them.
            if (*p == u'"') {
                ++p;
                while (*p && *p != u'"') value += *p++;
                // The closing quote is missing, so the value has taken the rest of the page. The
                // attribute is stored here because the normal storing below is not reached.
                if (!*p) {
                    if (!m_AttrName.IsEmpty()) {
                        const INT number = m_Dtdef.FindAttribute(row, *m_AttrName);
                        if (number > 0) {
                            element.m_AttrNumbers.push_back((_WORD)number);
                            element.m_AttrValues.push_back(m_AttrValue);
                        }
                    }
                    return p;
                }
                ++p;
            } else {
                while (*p && !IsWhitespace(*p) && *p != u'>' && *p != u'<') value += *p++;
            }
            p = SkipWhitespace(p);
        }
        // A name without a value is stored with an empty one, and a name the tag's row does not
        // know is dropped. A repeated attribute is added again, not replaced. Numbers and values
        // grow together so that their indices match.
        if (!m_AttrName.IsEmpty()) {
            const INT number = m_Dtdef.FindAttribute(row, *m_AttrName);
            if (number > 0) {
                element.m_AttrNumbers.push_back((_WORD)number);
                element.m_AttrValues.push_back(m_AttrValue);
            }
        }
    }
    return p;
}

// Takes everything from the opening tag through the matching closing tag as raw text. Nesting is
// not counted: the first closing tag of the same row ends the block. Without one, the block runs
// to the end of the page.
const TCHAR* ListParser::ReadBlock(const TCHAR* start, INT row, FString& out) const {
    const TCHAR* q = start + 1;
    for (;;) {
        while (*q && *q != u'<') ++q;
        if (!*q) break;
        const FTag tag = ParseTag(q);
        if (tag.Code == row && !tag.Start) {
            const TCHAR* gt = tag.After;
            while (*gt && *gt != u'>') ++gt;
            if (!*gt) {
                q = gt;
                break;
            }
            q = gt + 1;
            out = FString(start, (INT)(q - start));
            return q;
        }
        // Steps over a "<" that did not close the block; without this the loop would find the same
        // one for ever.
        ++q;
    }
    out = FString(start, (INT)(q - start));
    return q;
}

const TCHAR* ListParser::ReadText(const TCHAR* p, bool skipFirstLt, FString& out) const {
    std::u16string& text = out.Std();
    text.clear();
    const TCHAR* q = p;
    // Keeps a "<" that opened no tag as a character. It also guarantees progress, since the loop
    // below would stop on it at once.
    if (skipFirstLt && *q == u'<') text += *q++;
    while (*q && *q != u'<') {
        if (*q != u'\r' && *q != u'\n') text += *q;
        ++q;
    }
    // Blanks at the start stay when a FONT tag came just before, so that in "a<font> b" the words
    // do not run together.
    if (m_nLastKind != HTMLKIND_Font) {
        size_t lead = 0;
        while (lead < text.size() && IsWhitespace(text[lead])) ++lead;
        text.erase(0, lead);
    }
    return q;
}

// The caller owns the list returned. Null comes back for a null text, a page over the limit or a
// lack of memory. The length is checked before anything is built.
HtmlElementList* ListParser::CreateElementList(const TCHAR* text) {
    if (!text) return nullptr;
    m_bError = 0;
    const size_t length = std::char_traits<char16_t>::length(text);
    if (length > (size_t)MaxPageLength) {
        GWarn->Logf(NAME_Warning, u"HTML page of %llu characters refused: a page holds at most %d", (unsigned long long)length,
                    MaxPageLength);
        m_bError = 1;
        return nullptr;
    }
    m_nLastKind = 0;
    HtmlElementList* list = new (std::nothrow) HtmlElementList;
    if (!list) return nullptr;
    try {
        const TCHAR* p = text;
        while (*p) {
            // Held by a unique_ptr, so an element dropped as empty or cut off by an exception is
            // freed.
            std::unique_ptr<HtmlElement> element(new HtmlElement);
            const TCHAR* start = p;
            if (*p == u'<') {
                const FTag tag = ParseTag(p);
                element->m_bStart = tag.Start;
                if (tag.Code == TAG_Comment || tag.Code == TAG_Unknown) {
                    element->m_nKind = tag.Code == TAG_Comment ? HTMLKIND_Comment : HTMLKIND_Unknown;
                    p = ReadTagText(start, element->m_Text);
                } else if (tag.Code >= 0) {
                    element->m_nKind = m_Dtdef.GetKind(tag.Code);
                    // The order of the kind numbers carries meaning: above HTMLKIND_Extend the
                    // attributes are read, at it the whole block is taken raw, and below it just
                    // the tag's own text. A new kind must be numbered to suit.
                    if (element->m_nKind > HTMLKIND_Extend)
                        p = ParseAttributes(tag.After, tag.Code, *element);
                    else if (element->m_nKind == HTMLKIND_Extend)
                        p = ReadBlock(start, tag.Code, element->m_Text);
                    else
                        p = ReadTagText(start, element->m_Text);
                }
            }
            // A title element takes the text up to the next "<" as its own, in place of anything
            // read for the tag.
            if (element->m_nKind == HTMLKIND_Title) p = ReadText(p, false, element->m_Text);
            // Nothing was consumed, so this is ordinary text or a "<" that opened no tag. ReadText
            // takes at least one character here, which keeps the outer loop moving.
            if (p == start) {
                element->m_nKind = HTMLKIND_Text;
                p = ReadText(p, true, element->m_Text);
            }
            if (element->m_nKind == HTMLKIND_Text) element->m_bStart = 1;
            // Blanks at the end of a text matter while a FONT tag follows, because the line may go
            // on. Any other element trims them, even an empty text that is itself dropped just
            // below.
            if (element->m_nKind != HTMLKIND_Font) {
                HtmlElement* last = list->Last();
                if (last && last->IsTextRun()) TrimTrailingWhitespace(last->m_Text);
            }
            if (element->IsTextRun() && element->m_Text.IsEmpty()) {
                m_nLastKind = 0;
                continue;
            }
            m_nLastKind = element->m_nKind;
            list->Add(std::move(element));
        }
        // Runs after the trimming, so blanks that come from "&nbsp;" at the edge of a text
        // survive.
        for (INT i = 0; i < list->Num(); ++i)
            if ((*list)[i]->IsTextRun()) TranslateText((*list)[i]->m_Text);
    } catch (const std::bad_alloc&) {
        m_bError = 1;
        delete list;
        return nullptr;
    }
    return list;
}

void ListParser::TranslateText(FString& text) {
    // A reference to the text being translated: it must stay untouched until out is moved into
    // place at the end.
    const std::u16string& s = text.Std();
    if (s.find(u'&') == std::u16string::npos) return;
    // One pass from the left: at each "&" the entities are tried first, then the name macros;
    // what either inserts is never read again, so "&amp;lt;" shows "&lt;" and a name holding a
    // macro is shown as it is. A macro of number 0 (or no number) drops its text up to the ";"
    // and ends that macro's expansion for the rest of the run.
    std::u16string out;
    out.reserve(s.size());
    bool stopped[ARRAY_COUNT(Macros)] = {};
    size_t semi = 0;  // the first ";" at or after the position asked last, or npos
    bool semiKnown = false;
    for (size_t i = 0; i < s.size();) {
        if (s[i] != u'&') {
            out += s[i++];
            continue;
        }
        bool taken = false;
        // Must come before the macros: "&#160;" would otherwise be taken for item name number 160.
        for (const FEntity& entity : Entities) {
            const size_t n = std::char_traits<char16_t>::length(entity.Name);
            if (s.compare(i, n, entity.Name) == 0) {
                out += entity.Replacement;
                i += n;
                taken = true;
                break;
            }
        }
        for (size_t k = 0; !taken && k < ARRAY_COUNT(Macros); ++k) {
            const FMacro& macro = Macros[k];
            if (stopped[k] || i + 1 >= s.size() || s[i + 1] != macro.Prefix[1]) continue;
            // The ";" found last is used again while it still lies ahead, so a text with many "&"
            // is not searched to its end each time.
            if (!semiKnown || (semi != std::u16string::npos && semi < i + 2)) {
                semi = s.find(u';', i + 2);
                semiKnown = true;
            }
            // No ";" remains to the right, so this macro cannot be completed any more. The "&" is
            // then copied as plain text.
            if (semi == std::u16string::npos) {
                stopped[k] = true;
                continue;
            }
            // For "&#57;" at i = 0 the ";" is at 4, so two characters are taken from index 2:
            // "57".
            const std::u16string digits = s.substr(i + 2, semi - i - 2);
            const SQWORD number = digits.empty() ? 0 : appAtoi64Of(digits.c_str());
            if (number == 0) {
                stopped[k] = true;
                // Stops on the ";" and not behind it, so the ";" itself is copied: "a&#0;b"
                // becomes "a;b".
                i = semi;
                taken = true;
                break;
            }
            // A number beyond 32 bits names nothing.
            const bool fits = number >= -0x80000000LL && number <= 0x7FFFFFFFLL;
            FString name;
            // Without a name source, or for a number it does not know, "&#57;" shows "-", while a
            // system string shows nothing.
            if (!fits || !m_pNames || !m_pNames->FindName(macro.Name, (INT)number, name)) name = macro.Missing;
            out += name.Std();
            i = semi + 1;
            taken = true;
        }
        if (!taken) out += s[i++];
    }
    text.Std() = std::move(out);
}
