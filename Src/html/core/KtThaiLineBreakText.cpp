/*
 * Packs page text into a byte request, reads the reply, and carries the reply's line breaks back
 * into the marked-up page. InsertMarks finds each reply segment in the page and puts a mark behind
 * it, and SplitSpansAtBreaks then closes and reopens the FONT and A spans that a mark cuts. The
 * functions keep no state: the page is edited in place, and the caller holds the cursor that links
 * one InsertMarks call to the next.
 */
#include "KtThaiLineBreakText.h"

#include <cstring>

namespace {
void PutInt(TArray<BYTE>& out, INT value) {
    // Shifting as DWORD keeps negative values well defined. Low byte first: 258 is written as 2,
    // 1, 0, 0.
    for (INT i = 0; i < 4; ++i) out.AddItem((BYTE)(((DWORD)value >> (8 * i)) & 0xFF));
}

// Reads four bytes unchecked, so the caller must have made sure of the size.
INT GetInt(const BYTE* bytes) {
    return (INT)((DWORD)bytes[0] | (DWORD)bytes[1] << 8 | (DWORD)bytes[2] << 16 | (DWORD)bytes[3] << 24);
}

TCHAR Lower(TCHAR c) { return c >= u'A' && c <= u'Z' ? (TCHAR)(c + 32) : c; }

// True when the text at i starts with word, letter case aside.
bool StartsAt(const FString& text, INT i, const TCHAR* word) {
    const INT length = text.Len();
    for (INT k = 0; word[k]; ++k)
        if (i + k >= length || Lower(text[i + k]) != Lower(word[k])) return false;
    return true;
}

// A "<" at i that opens or closes an A or FONT tag.
bool IsSpanTag(const FString& page, INT i) {
    return i < page.Len() && page[i] == u'<' &&
           (StartsAt(page, i + 1, u"a ") || StartsAt(page, i + 1, u"font") || StartsAt(page, i + 1, u"/a") ||
            StartsAt(page, i + 1, u"/f"));
}

INT FindFrom(const FString& text, const TCHAR* word, INT from) {
    for (INT i = from < 0 ? 0 : from; i < text.Len(); ++i)
        if (StartsAt(text, i, word)) return i;
    return -1;
}

// The end of the match of segment at p (the index after its last character), or -1.
INT MatchAt(const FString& page, INT p, const FString& segment) {
    // Reads both first characters unchecked: p must lie inside the page and the segment must not
    // be empty. InsertMarks sees to both.
    if (page[p] != segment[0]) return -1;
    INT at = p;
    for (INT k = 1; k < segment.Len(); ++k) {
        ++at;
        // Tags are absent from the answer, so one between two characters is stepped over: segment
        // "ab" matches "a<font color=x>b" and the returned end lies behind the "b".
        if (IsSpanTag(page, at)) {
            const INT close = FindFrom(page, u">", at);
            if (close < 0) return -1;
            at = close + 1;
        }
        if (at >= page.Len() || page[at] != segment[k]) return -1;
    }
    return at + 1;
}

// Turns "<font x>ab<br1>cd</font>" into "<font x>ab</font><br1><font x>cd</font>". The reopened
// tag is a copy of the original one, so its attributes carry over.
void SplitPairs(FString& page, const TCHAR* open, const TCHAR* close) {
    const INT closeLength = FString(close).Len();
    const INT markLength = FString(KtThaiLineBreakText::Mark()).Len();
    // A pass cuts each span at its next mark and moves on, so a span with three marks needs three
    // passes.
    for (INT pass = 0; pass < 20; ++pass) {
        INT pos = 0;
        for (;;) {
            const INT o = FindFrom(page, open, pos);
            if (o < 0) break;
            const INT gt = FindFrom(page, u">", o);
            if (gt < 0) break;
            const INT br = FindFrom(page, KtThaiLineBreakText::Mark(), gt + 1);
            if (br < 0) break;
            const INT c = FindFrom(page, close, gt + 1);
            // The span closes before the next mark, so nothing crosses it and the search goes on
            // behind the closing tag.
            if (c >= 0 && c < br) {
                pos = c + closeLength;
                continue;
            }
            const FString tag = page.Mid(o, gt + 1 - o);
            page = page.Left(br) + close + page.Mid(br, markLength) + tag + page.Mid(br + markLength);
            // The span opened again after the mark waits for the next pass.
            pos = br + closeLength + markLength + tag.Len();
        }
    }
}
}  // namespace

bool KtThaiLineBreakText::BuildRequest(INT width, const FString& text, TArray<BYTE>& out) {
    out.Empty();
    const INT n = text.Len();
    // The limit fits the buffer exactly: 8 + 2 * 2044 = 4096 bytes. A refused text leaves out
    // empty, not with its former content.
    if (n > MaxRequestUnits) return false;
    PutInt(out, width);
    PutInt(out, n);
    for (INT i = 0; i < n; ++i) {
        out.AddItem((BYTE)(text[i] & 0xFF));
        out.AddItem((BYTE)(text[i] >> 8));
    }
    return true;
}

INT KtThaiLineBreakText::AnswerSize(const BYTE* bytes, INT size) {
    if (!bytes || size < 4) return -1;
    const INT m = GetInt(bytes);
    // Checking the count before it is doubled keeps a wild value from overflowing the sum.
    if (m < 0 || m > MaxAnswerUnits) return -1;
    return 4 + 2 * m;
}

bool KtThaiLineBreakText::ParseAnswer(const BYTE* bytes, INT size, FString& answer) {
    answer = FString();
    const INT total = AnswerSize(bytes, size);
    // Extra bytes after the counted text are accepted and ignored. A count of 0 is a valid, empty
    // answer.
    if (total < 0 || size < total) return false;
    TArray<TCHAR> units;
    for (INT i = 4; i + 1 < total; i += 2) units.AddItem((TCHAR)(bytes[i] | bytes[i + 1] << 8));
    units.AddItem(0);
    answer = FString(units.GetData());
    return true;
}

INT KtThaiLineBreakText::InsertMarks(FString& page, INT& cursor, const FString& answer) {
    const FString mark(Mark());
    FString rest = answer;
    INT inserted = 0;
    // Text behind the answer's last mark is not looked for and gets no mark.
    for (INT at = rest.InStr(mark); at != INDEX_NONE; at = rest.InStr(mark)) {
        const FString segment = rest.Left(at);
        rest = rest.Mid(at + mark.Len());
        // MatchAt reads the segment's first character, so an empty segment must not reach it.
        if (segment.IsEmpty()) continue;
        INT end = -1;
        for (INT p = cursor < 0 ? 0 : cursor; p < page.Len() && end < 0; ++p) end = MatchAt(page, p, segment);
        if (end < 0) {
            // With the cursor at the end, the remaining segments find nothing either, so no mark
            // lands out of order.
            cursor = page.Len();
            continue;
        }
        page = page.Left(end) + mark + page.Mid(end);
        cursor = end + mark.Len();
        ++inserted;
    }
    return inserted;
}

void KtThaiLineBreakText::SplitSpansAtBreaks(FString& page) {
    // FONT goes first so that a FONT span inside an A span stays nested after the cut:
    // "</font></a><br1><a ...><font ...>".
    SplitPairs(page, u"<font ", u"</font>");
    SplitPairs(page, u"<a ", u"</a>");
}

void KtThaiLineBreakText::CollapseBlanks(FString& page) {
    TArray<TCHAR> units;
    // Compares with the last unit kept, not the last one read, so a run of any length shrinks to
    // one blank in a single pass.
    for (INT i = 0; i < page.Len(); ++i)
        if (!(page[i] == u' ' && units.Num() && units.Last() == u' ')) units.AddItem(page[i]);
    units.AddItem(0);
    page = FString(units.GetData());
}

// Null bytes give an empty text. Units other than zero pass unchanged, a leading byte order mark
// included.
FString KtThaiLineBreakText::FromFileBytes(const BYTE* bytes, INT size) {
    TArray<TCHAR> units;
    for (INT i = 0; bytes && i + 1 < size; i += 2) {
        const TCHAR c = (TCHAR)(bytes[i] | bytes[i + 1] << 8);
        // A zero unit would end the text early; it is kept out.
        if (c) units.AddItem(c);
    }
    units.AddItem(0);
    return FString(units.GetData());
}
