// The tokenizer of the page dialect: turns a page's text into a flat list of element records in
// document order (text runs, tags with their known attributes, comments, unknown tags). It has
// no notion of nesting; the layout pairs start and end tags itself.
#pragma once

#include "Dtdef.h"
#include "HtmlElement.h"
#include "HtmlNameSource.h"
#include "Parser.h"

#include <string>

class KWINDOW_API ListParser : public Parser {
public:
    explicit ListParser(HtmlNameSource* names = nullptr) : m_pNames(names) {}

    // Reads a page file (UTF-16 little-endian, a byte-order mark kept) into the parser's text
    // buffer followed by a zero, and answers the buffer, or null when the file cannot be read.
    const TCHAR* ReadFile(const TCHAR* name);
    void FreeText();
    const TCHAR* GetText() const { return m_Text.empty() ? nullptr : m_Text.c_str(); }

    // Tokenizes a text up to its first zero; null for a null text or when memory runs out.
    HtmlElementList* CreateElementList(const TCHAR* text);
    static void DeleteElementList(HtmlElementList* list) { delete list; }

    // The most characters a page may hold; a longer one is refused with a log line.
    static constexpr INT MaxPageLength = 256 * 1024;

    // Entities and name macros of a text run, in one pass from the left, each decoded once.
    void TranslateText(FString& text);

    const Dtdef& GetDtdef() const { return m_Dtdef; }
    UBOOL HasError() const { return m_bError; }
    static UBOOL IsWhitespace(TCHAR c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
    // The characters that may begin a tag name.
    static UBOOL IsNameStart(TCHAR c);

private:
    // What a "<" starts: a comment, an unknown name, no tag at all, or a row of the tag table.
    enum : INT { TAG_Comment = -1, TAG_Unknown = -10, TAG_None = -100 };
    struct FTag {
        INT Code = TAG_None;
        INT Start = 1;
        const TCHAR* After = nullptr;  // behind the name
    };
    FTag ParseTag(const TCHAR* lt) const;
    const TCHAR* ParseAttributes(const TCHAR* p, INT row, HtmlElement& element);
    static const TCHAR* ReadTagText(const TCHAR* start, FString& out);
    const TCHAR* ReadBlock(const TCHAR* start, INT row, FString& out) const;
    const TCHAR* ReadText(const TCHAR* p, bool skipFirstLt, FString& out) const;

    Dtdef m_Dtdef;
    HtmlNameSource* m_pNames;
    FString m_TagName, m_AttrName, m_AttrValue;
    UBOOL m_bError = 0;
    INT m_nLastKind = 0;
    std::u16string m_Text;
};
