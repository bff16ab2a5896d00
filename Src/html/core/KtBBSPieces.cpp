/*
 * Collects the numbered pieces of a board page in buffers and joins them into whole pages. Take
 * files a piece under its code and reports which group has reached its full count; the matching
 * merge then builds the page, empties the group's buffers and sets its count back to 0. Read and
 * write pages are templates whose markers are filled from a second piece holding the fields.
 */
#include "KtBBSPieces.h"

namespace {

// The order is that of the fields in the piece: field i fills marker i, and MergeWrite relies on
// the indexes 10 to 12. Write pages use the first 17 and leave out the last.
const TCHAR* const Markers[KtBBSPieces::ReadMarkers] = {
    u"<!--ROOT_BID-->",     u"<!--THREAD_ORDER-->", u"<!--BID-->",          u"<!--STEP-->",
    u"<!--PARENT_BID-->",   u"<!--CHAR_ID-->",      u"<!--CHAR_NAME-->",    u"<!--ACCOUNT_ID-->",
    u"<!--ACCOUNT_NAME-->", u"<!--WORLD_ID-->",     u"<!--WRITER-->",       u"<!--TITLE-->",
    u"<!--CONTENT-->",      u"<!--POST_DATE-->",    u"<!--MODIFY_DATE-->",  u"<!--READ_COUNT-->",
    u"<!--STATUS-->",       u"<!--IP-->",
};

const struct {
    const TCHAR* Code;
    INT Buffer;
} Codes[] = {
    {u"1", KtBBSPieces::BUF_Read1},         {u"2", KtBBSPieces::BUF_Read2},         {u"3", KtBBSPieces::BUF_Read3},
    {u"4", KtBBSPieces::BUF_Read4},         {u"1001", KtBBSPieces::BUF_Write1001}, {u"1002", KtBBSPieces::BUF_Write1002},
    {u"101", KtBBSPieces::BUF_List101},     {u"102", KtBBSPieces::BUF_List102},     {u"103", KtBBSPieces::BUF_List103},
};

constexpr TCHAR FieldSeparator = 0x0008;

FString TrimTrailingBlanks(const FString& s) {
    INT n = s.Len();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.Left(n);
}

// The next field of a U+0008-separated text from pos (trailing blanks removed); false when no
// field is left.
bool NextField(const FString& text, INT& pos, FString& field) {
    // A pos equal to the length still gives one empty field, so a text ending in a separator has
    // an empty last field. An empty text has none.
    if (text.IsEmpty() || pos > text.Len()) return false;
    INT end = pos;
    while (end < text.Len() && text[end] != FieldSeparator) ++end;
    field = TrimTrailingBlanks(text.Mid(pos, end - pos));
    pos = end + 1;
    return true;
}

}  // namespace

const TCHAR* KtBBSPieces::Marker(INT index) { return index >= 0 && index < ReadMarkers ? Markers[index] : nullptr; }

void KtBBSPieces::SplitPiece(const FString& text, FString& code, FString& body) {
    const INT at = text.InStr(FString::Chr(FieldSeparator));
    if (at < 0) {
        code = TrimTrailingBlanks(text);
        body.Empty();
        return;
    }
    code = TrimTrailingBlanks(text.Left(at));
    // Only the first separator is consumed; later ones stay in the body, where NextField splits at
    // them.
    body = text.Mid(at + 1);
}

// The comparison is with the whole code, which is why SplitPiece removes trailing blanks
// beforehand.
INT KtBBSPieces::BufferOf(const FString& code) {
    for (const auto& c : Codes)
        if (code.Equals(c.Code)) return c.Buffer;
    return -1;
}

// A single pass over the input, so the ampersands of the entities it writes are not escaped again.
FString KtBBSPieces::Escape(const FString& field) {
    FString out;
    out.Std().reserve((size_t)field.Len());
    for (INT i = 0; i < field.Len(); ++i) {
        switch (field[i]) {
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'&': out += u"&amp;"; break;
        case u'"': out += u"&quot;"; break;
        default: out += field[i]; break;
        }
    }
    return out;
}

KtBBSPieces::FMerged KtBBSPieces::Take(const FString& text) {
    FMerged merged;
    FString code, body;
    SplitPiece(text, code, body);
    const INT buffer = BufferOf(code);
    if (buffer < 0) return merged;
    m_Buffers[buffer] = body.Left(PieceChars);
    // These range tests depend on the order of EBuffer: read buffers are 0 to 3, write 4 and 5,
    // list 6 to 8. Code "1002" is buffer 5 and counts for the write group.
    if (buffer <= BUF_Read4)
        ++m_nRead;
    else if (buffer <= BUF_Write1002)
        ++m_nWrite;
    else
        ++m_nList;
    merged.List = m_nList == 3;
    merged.Read = m_nRead == 4;
    merged.Write = m_nWrite == 2;
    return merged;
}

FString KtBBSPieces::MergeList() {
    FString page = m_Buffers[BUF_List101] + m_Buffers[BUF_List102] + m_Buffers[BUF_List103];
    m_nList = 0;
    for (INT b = BUF_List101; b <= BUF_List103; ++b) m_Buffers[b].Empty();
    return page;
}

void KtBBSPieces::ReplaceFirstAfterStart(FString& page, const TCHAR* marker, const FString& with) {
    const INT at = page.InStr(marker);
    // A marker that is absent (-1) or stands at the very start (0) leaves the page unchanged.
    if (at <= 0) return;
    page = page.Left(at) + with + page.Mid(at + appStrlen(marker));
}

template <class Keep> void KtBBSPieces::FillMarkers(FString& page, const FString& fields, INT count, Keep keep) {
    INT pos = 0;
    FString field;
    for (INT i = 0; i < count && NextField(fields, pos, field); ++i) {
        if (keep(i, field)) continue;
        // Escaping also keeps a field that contains a marker's text from being filled by a later
        // field, since its "<" is already gone.
        ReplaceFirstAfterStart(page, Markers[i], Escape(field));
    }
}

FString KtBBSPieces::MergeRead() {
    FString page = m_Buffers[BUF_Read1];
    FillMarkers(page, m_Buffers[BUF_Read2], ReadMarkers, [](INT, const FString&) { return false; });
    // These two pieces go in after the fields, so field markers inside them are not filled.
    ReplaceFirstAfterStart(page, u"<!--COMMENT-->", m_Buffers[BUF_Read3]);
    ReplaceFirstAfterStart(page, u"<!--THREAD-->", m_Buffers[BUF_Read4]);
    m_nRead = 0;
    for (INT b = BUF_Read1; b <= BUF_Read4; ++b) m_Buffers[b].Empty();
    return page;
}

KtBBSPieces::FWritePage KtBBSPieces::MergeWrite() {
    FWritePage out;
    out.Page = m_Buffers[BUF_Write1001];
    FillMarkers(out.Page, m_Buffers[BUF_Write1002], WriteMarkers, [&out](INT i, const FString& field) {
        // Writer, title and content are handed back as plain text for the page's controls; their
        // markers stay in the page.
        FString* kept = i == 10 ? &out.Writer : i == 11 ? &out.Title : i == 12 ? &out.Content : nullptr;
        if (!kept) return false;
        *kept = field.Equals(u" ") ? FString() : field;
        return true;
    });
    m_nWrite = 0;
    m_Buffers[BUF_Write1001].Empty();
    m_Buffers[BUF_Write1002].Empty();
    return out;
}
