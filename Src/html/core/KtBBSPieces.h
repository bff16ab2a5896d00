// The bulletin board's pieces: the server sends a board page as numbered pieces (a code,
// U+0008, a body) that are collected per group and merged into a list, read or write page by
// filling the markers of a page template with the post's fields. The fields come from other
// players: they are escaped before they stand in a page, so that a post cannot add tags,
// links, actions or commands.
#pragma once

#include "KWindowApi.h"

class KWINDOW_API KtBBSPieces {
public:
    // A piece body holds 8191 characters; a longer one is cut.
    enum : INT { PieceChars = 8191, ReadMarkers = 18, WriteMarkers = 17 };
    enum EBuffer : INT {
        BUF_Read1, BUF_Read2, BUF_Read3, BUF_Read4, BUF_Write1001, BUF_Write1002, BUF_List101, BUF_List102,
        BUF_List103, BUF_Count
    };
    // What a taken piece completed, in the order the viewer shows them.
    struct FMerged {
        bool List = false, Read = false, Write = false;
    };
    // A merged write page and the fields that go into its controls.
    struct FWritePage {
        FString Page, Title, Content, Writer;
    };

    static const TCHAR* Marker(INT index);
    // Splits a piece into its code (trailing blanks removed) and body at the first U+0008.
    static void SplitPiece(const FString& text, FString& code, FString& body);
    // The buffer of a code, or -1 for a code outside the table.
    static INT BufferOf(const FString& code);
    // "<", ">", "&" and double quotes written as entities.
    static FString Escape(const FString& field);

    // Takes one piece (not a whole page): stores its body and counts its group. A code outside
    // the table stores and counts nothing. Answers which pages are now complete (the viewer then
    // calls the merges in the answer's order).
    FMerged Take(const FString& text);
    FString MergeList();
    FString MergeRead();
    FWritePage MergeWrite();
    void ClearCounts() { m_nRead = m_nWrite = m_nList = 0; }
    INT GetReadCount() const { return m_nRead; }
    INT GetWriteCount() const { return m_nWrite; }
    INT GetListCount() const { return m_nList; }
    const FString& GetBuffer(INT buffer) const { return m_Buffers[buffer]; }

private:
    // Fills the first occurrence of marker i (behind the page's first character) with field i
    // for i below count, while fields remain; index i is handed to keep(i, field) first, which
    // answers true when it keeps the field for itself instead.
    template <class Keep> static void FillMarkers(FString& page, const FString& fields, INT count, Keep keep);
    static void ReplaceFirstAfterStart(FString& page, const TCHAR* marker, const FString& with);
    FString m_Buffers[BUF_Count];
    INT m_nRead = 0, m_nWrite = 0, m_nList = 0;
};
