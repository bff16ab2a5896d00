// The text work of the Thai line-breaking tool, apart from its window and its connection: the
// request and the answer of the line-breaking exchange, the marks "<br1>" that an answer puts
// into a page's own text (past the A and FONT tags that stand inside the text), the FONT and A
// spans split at the marks, and the page's runs of blanks collapsed.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "TArray.h"

struct KWINDOW_API KtThaiLineBreakText {
    // The exchange's buffers hold 4096 bytes: a request of at most 2044 code units and an
    // answer of at most 2046.
    enum : INT { BufferBytes = 4096, MaxRequestUnits = (BufferBytes - 8) / 2, MaxAnswerUnits = (BufferBytes - 4) / 2 };
    static const TCHAR* Mark() { return u"<br1>"; }

    // The request: width, the text's length in code units and the text, little-endian. False
    // (nothing written) for a text longer than MaxRequestUnits.
    static bool BuildRequest(INT width, const FString& text, TArray<BYTE>& out);
    // The bytes an answer takes in all (4 + 2 m), or -1 while fewer than 4 bytes are there or for
    // a count m that is negative or above MaxAnswerUnits.
    static INT AnswerSize(const BYTE* bytes, INT size);
    // The answer's text; false for a reply that is cut short or whose count is out of bounds.
    static bool ParseAnswer(const BYTE* bytes, INT size, FString& answer);

    // Puts a mark into the page after each segment of the answer (the text before each "<br1>")
    // where the segment stands in the page from the cursor on; the cursor moves past each mark,
    // or to the page's end when a segment is not found. Answers the marks inserted.
    static INT InsertMarks(FString& page, INT& cursor, const FString& answer);
    // Splits every FONT and A span at its marks (twenty passes per kind, each at the span's next
    // mark), so that no span crosses a line break.
    static void SplitSpansAtBreaks(FString& page);
    // Two blanks in a row become one, until none stand together.
    static void CollapseBlanks(FString& page);
    // The UTF-16 little-endian text of a file's bytes (an odd last byte dropped).
    static FString FromFileBytes(const BYTE* bytes, INT size);
};
