/*
 * Keeps the input contexts in one handle table and turns their contents into the byte layouts that
 * the IMM32 calls copy out. A context is reached by its own handle or, through a walk of the
 * table, by the private-data handle drawn in its constructor. Composition items are converted one
 * flag at a time, while a candidate list becomes a single block with header, offsets and texts.
 * Pointers from the look-ups last only until the context is deleted or the table is reset.
 */
#include "InputContext.h"

#include "Win32Handles.h"

#include <cstring>

namespace {
TWin32HandleTable<FInputContext> GContexts;

template <class T>
void AppendBytes(TArray<BYTE>& out, const T* data, INT count)
{
    // Add returns the old length, which is where the new bytes begin. The data pointer is taken
    // afterwards because growing may move the storage.
    INT at = out.Add(count * (INT)sizeof(T));
    if (count > 0) std::memcpy(out.GetData() + at, data, (size_t)count * sizeof(T));
}

void AppendString(TArray<BYTE>& out, const FString& s)
{
    AppendBytes(out, *s, s.Len());
}

void PutDword(TArray<BYTE>& out, size_t at, DWORD v)
{
    // Overwrites bytes that must already exist; the array is not grown here.
    std::memcpy(out.GetData() + at, &v, sizeof(v));
}
} // namespace

FInputContext::FInputContext()
{
    Record.hPrivate = (HIMCC)Win32NextHandleValue();
}

void FInputContext::ClearComposition()
{
    CompStr.Empty();
    CompAttr.Empty();
    CompClause.Empty();
    CursorPos = 0;
    DeltaStart = 0;
    CompReadStr.Empty();
    CompReadAttr.Empty();
    CompReadClause.Empty();
    ResultStr.Empty();
    ResultClause.Empty();
    ResultReadStr.Empty();
    ResultReadClause.Empty();
}

UBOOL FInputContext::ItemBytes(DWORD flag, TArray<BYTE>& out) const
{
    // Emptied first, so an unknown flag leaves no old bytes behind.
    out.Empty();
    switch (flag) {
    case GCS_COMPREADSTR: AppendString(out, CompReadStr); return 1;
    case GCS_COMPREADATTR: out = CompReadAttr; return 1;
    case GCS_COMPREADCLAUSE: AppendBytes(out, CompReadClause.GetData(), CompReadClause.Num()); return 1;
    case GCS_COMPSTR: AppendString(out, CompStr); return 1;
    case GCS_COMPATTR: out = CompAttr; return 1;
    case GCS_COMPCLAUSE: AppendBytes(out, CompClause.GetData(), CompClause.Num()); return 1;
    case GCS_RESULTREADSTR: AppendString(out, ResultReadStr); return 1;
    case GCS_RESULTREADCLAUSE: AppendBytes(out, ResultReadClause.GetData(), ResultReadClause.Num()); return 1;
    case GCS_RESULTSTR: AppendString(out, ResultStr); return 1;
    case GCS_RESULTCLAUSE: AppendBytes(out, ResultClause.GetData(), ResultClause.Num()); return 1;
    default: return 0;
    }
}

TArray<BYTE> FInputContext::CandidateListBytes(DWORD index) const
{
    TArray<BYTE> out;
    if (index >= (DWORD)MaxCandidateLists || !CandidateLists[index]) return out;
    const FImeCandidateList& list = *CandidateLists[index];
    if (list.Raw.Num() > 0) return list.Raw;
    const DWORD count = (DWORD)list.Candidates.Num();
    // Room for the header and the offset table comes first. With header size H and two candidates,
    // the texts start at H + 8.
    out.Add((INT)(CANDIDATELIST_HEADER_SIZE + count * sizeof(DWORD)));
    for (DWORD i = 0; i < count; ++i) {
        // The current size is the offset of the text about to be appended, so it must be stored
        // before the append. If "ab" comes first at H + 8, its 3 two-byte characters put the next
        // text at H + 14.
        PutDword(out, CANDIDATELIST_HEADER_SIZE + i * sizeof(DWORD), (DWORD)out.Num());
        const FString& text = list.Candidates((INT)i);
        AppendBytes(out, *text, text.Len() + 1);  // with its NUL
    }
    // Written last because its first field is the size of the whole block.
    const DWORD header[6] = {(DWORD)out.Num(), list.Style, count, list.Selection, list.PageStart, list.PageSize};
    std::memcpy(out.GetData(), header, sizeof(header));
    return out;
}

HIMC Win32NewInputContext()
{
    return (HIMC)GContexts.Add(std::make_unique<FInputContext>());
}

FInputContext* Win32FindInputContext(HIMC himc)
{
    return GContexts.Find(himc);
}

void Win32DeleteInputContext(HIMC himc)
{
    GContexts.Remove(himc);
}

FInputContext* Win32FindInputContextByPrivate(HIMCC himcc)
{
    FInputContext* found = nullptr;
    if (himcc)
        GContexts.ForEach([&](UPTRINT, FInputContext& ctx) {
            if (ctx.Record.hPrivate == himcc) found = &ctx;
        });
    return found;
}

void Win32ResetInputContexts()
{
    GContexts.Empty();
}
