// The IMM32 functions over the stand-in's input contexts.
#include "Imm.h"

#include "ImeSettings.h"
#include "InputContext.h"
#include "Win32Window.h"

#include <cstring>

namespace {

// The window that receives the input method's messages for this context: the one it is
// associated with, or none when it was detached.
HWND TargetWindow(HIMC himc, const FInputContext& ctx)
{
    // The window may have been given another context since ctx.Window was set. Comparing handles
    // keeps messages of the old context away from it.
    return Win32WindowAssociatedContext(ctx.Window) == himc ? ctx.Window : nullptr;
}

void PostToContext(HIMC himc, const FInputContext& ctx, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Posting queues the message, so the caller returns before the window sees it. Without a
    // target the change to the context still stands, but nothing is reported.
    if (HWND hwnd = TargetWindow(himc, ctx)) PostMessageW(hwnd, msg, wParam, lParam);
}

// What the input method does when asked to cancel or complete its composition: the change
// is reported later, through the message queue, as the system's input methods do.
BOOL NotifyComposition(HIMC himc, FInputContext& ctx, DWORD how)
{
    // A second request after the composition has ended returns FALSE and posts nothing.
    if (!ctx.Composing) return FALSE;
    if (how == CPS_CANCEL) {
        ctx.ClearComposition();
        ctx.Composing = FALSE;
        PostToContext(himc, ctx, WM_IME_COMPOSITION, 0, 0);
        PostToContext(himc, ctx, WM_IME_ENDCOMPOSITION, 0, 0);
        return TRUE;
    }
    if (how == CPS_COMPLETE) {
        // The text is copied first because ClearComposition empties both CompStr and ResultStr.
        // For the same reason ResultStr is filled only after the clearing.
        FString result = ctx.CompStr;
        ctx.ClearComposition();
        ctx.ResultStr = result;
        ctx.Composing = FALSE;
        // wParam holds just the first character: for "ab" it is 'a', and the window reads the rest
        // through ImmGetCompositionStringW. An empty composition ends without a result message.
        if (!result.IsEmpty()) PostToContext(himc, ctx, WM_IME_COMPOSITION, (WPARAM)result[0], GCS_RESULTSTR);
        PostToContext(himc, ctx, WM_IME_ENDCOMPOSITION, 0, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL NotifyCandidates(HIMC himc, FInputContext& ctx, DWORD action, DWORD index, DWORD value)
{
    // The range test must come first, as it guards the array access. The index is unsigned, so no
    // test for negative values is needed.
    if (index >= (DWORD)FInputContext::MaxCandidateLists || !ctx.CandidateLists[index]) return FALSE;
    FImeCandidateList& list = *ctx.CandidateLists[index];
    // A record handed out as it stands cannot be changed; only closing it works.
    if (list.Raw.Num() > 0 && action != NI_CLOSECANDIDATE) return FALSE;
    switch (action) {
    case NI_CLOSECANDIDATE:
        ctx.CandidateLists[index].reset();
        // lParam is a bit mask of lists, not an index: closing list 2 posts 1 << 2, which is 4.
        PostToContext(himc, ctx, WM_IME_NOTIFY, IMN_CLOSECANDIDATE, (LPARAM)(1u << index));
        return TRUE;
    case NI_SETCANDIDATE_PAGESTART:
        // With 20 candidates the starts 0 to 19 are accepted and 20 is refused. 0 is also accepted
        // for an empty list.
        if (value >= (DWORD)list.Candidates.Num() && value != 0) return FALSE;
        // The page the list already starts at: nothing changes, nothing is reported.
        if (list.PageStart == value) return TRUE;
        list.PageStart = value;
        break;
    case NI_SETCANDIDATE_PAGESIZE:
        list.PageSize = value;
        break;
    case NI_SELECTCANDIDATESTR:
        // Unlike the page start, an empty list refuses even 0, since there is no candidate to
        // select.
        if (value >= (DWORD)list.Candidates.Num()) return FALSE;
        list.Selection = value;
        break;
    default:
        return FALSE;
    }
    // Reached only by the cases that break, after the list has been changed. Closing posts its own
    // message and returns above.
    PostToContext(himc, ctx, WM_IME_NOTIFY, IMN_CHANGECANDIDATE, (LPARAM)(1u << index));
    return TRUE;
}

} // namespace

HIMC ImmGetContext(HWND hwnd)
{
    HIMC himc = Win32WindowAssociatedContext(hwnd);
    // Counted only when a context is really handed out, so a null answer needs no release. The
    // count is one total for all windows.
    if (himc) ++Win32ImeSettings().OutstandingContexts;
    return himc;
}

BOOL ImmReleaseContext(HWND hwnd, HIMC himc)
{
    // A refused release leaves the count as it was.
    if (!IsWindow(hwnd) || !Win32FindInputContext(himc)) return FALSE;
    --Win32ImeSettings().OutstandingContexts;
    return TRUE;
}

HIMC ImmCreateContext()
{
    return Win32NewInputContext();
}

BOOL ImmDestroyContext(HIMC himc)
{
    if (!Win32FindInputContext(himc)) return FALSE;
    Win32DeleteInputContext(himc);
    return TRUE;
}

HIMC ImmAssociateContext(HWND hwnd, HIMC himc)
{
    // Null skips the look-up because it stands for detaching. Any other handle must name an
    // existing context, or the association stays unchanged.
    if (himc && !Win32FindInputContext(himc)) return nullptr;
    return Win32WindowAssociate(hwnd, himc);
}

HWND ImmGetDefaultIMEWnd(HWND hwnd)
{
    return Win32WindowImeWindow(hwnd);
}

LONG ImmGetCompositionStringW(HIMC himc, DWORD index, LPVOID buf, DWORD bufLen)
{
    const FInputContext* ctx = Win32FindInputContext(himc);
    if (!ctx) return IMM_ERROR_GENERAL;
    // The two positions are the return value itself and ignore the buffer. They must be answered
    // before ItemBytes, which would reject their flags.
    if (index == GCS_CURSORPOS) return ctx->CursorPos;
    if (index == GCS_DELTASTART) return ctx->DeltaStart;
    TArray<BYTE> bytes;
    if (!ctx->ItemBytes(index, bytes)) return IMM_ERROR_GENERAL;
    // A size query answers in bytes without a NUL: three 2-byte characters give 6.
    if (bufLen == 0 || !buf) return bytes.Num();
    // A short buffer gets the part that fits: 6 bytes into room for 4 copies 4 and returns 4. The
    // caller has to add its own terminator.
    const DWORD n = Min((DWORD)bytes.Num(), bufLen);
    if (n > 0) std::memcpy(buf, bytes.GetData(), n);
    return (LONG)n;
}

DWORD ImmGetCandidateListW(HIMC himc, DWORD index, LPCANDIDATELIST list, DWORD bufLen)
{
    const FInputContext* ctx = Win32FindInputContext(himc);
    if (!ctx) return 0;
    TArray<BYTE> bytes = ctx->CandidateListBytes(index);
    if (bytes.Num() == 0) return 0;
    if (bufLen == 0 || !list) return (DWORD)bytes.Num();
    // A candidate list is refused rather than cut, because the offsets inside it would point past
    // the end of a shorter copy.
    if (bufLen < (DWORD)bytes.Num()) return 0;
    std::memcpy(list, bytes.GetData(), (size_t)bytes.Num());
    return (DWORD)bytes.Num();
}

BOOL ImmNotifyIME(HIMC himc, DWORD action, DWORD index, DWORD value)
{
    // Recorded before the look-up, so calls with an unknown handle are kept too.
    Win32ImeSettings().NotifyCalls.push_back(FImeNotifyCall{himc, action, index, value});
    FInputContext* ctx = Win32FindInputContext(himc);
    if (!ctx) return FALSE;
    if (action == NI_COMPOSITIONSTR) return NotifyComposition(himc, *ctx, index);  // CPS_ in the index
    return NotifyCandidates(himc, *ctx, action, index, value);
}

UINT ImmGetIMEFileNameA(HKL hkl, LPSTR buf, UINT bufLen)
{
    const FImeLayout* layout = Win32ImeSettings().FindLayout(hkl);
    if (!layout || layout->FileName.empty()) return 0;
    const UINT len = (UINT)layout->FileName.size();
    if (bufLen == 0 || !buf) return len;
    // One byte is kept for the NUL: a name of 10 characters with bufLen 8 copies 7 and returns 7.
    // The size query above returns 10, so a full copy needs a buffer of 11. bufLen is not 0 here,
    // so the subtraction cannot wrap.
    const UINT n = Min(len, bufLen - 1);
    std::memcpy(buf, layout->FileName.data(), n);
    buf[n] = 0;
    return n;
}

BOOL ImmIsIME(HKL hkl)
{
    const FImeLayout* layout = Win32ImeSettings().FindLayout(hkl);
    return layout && !layout->FileName.empty();
}

BOOL ImmGetConversionStatus(HIMC himc, LPDWORD conversion, LPDWORD sentence)
{
    const FInputContext* ctx = Win32FindInputContext(himc);
    if (!ctx) return FALSE;
    // Either output pointer may be null when the caller wants only the other value.
    if (conversion) *conversion = ctx->Conversion;
    if (sentence) *sentence = ctx->Sentence;
    return TRUE;
}

BOOL ImmSetConversionStatus(HIMC himc, DWORD conversion, DWORD sentence)
{
    FInputContext* ctx = Win32FindInputContext(himc);
    if (!ctx) return FALSE;
    // Both comparisons must come before the assignments, which would make the values equal and
    // silence the notifications.
    const BOOL conversionChanged = ctx->Conversion != conversion;
    const BOOL sentenceChanged = ctx->Sentence != sentence;
    ctx->Conversion = conversion;
    ctx->Sentence = sentence;
    if (conversionChanged) PostToContext(himc, *ctx, WM_IME_NOTIFY, IMN_SETCONVERSIONMODE, 0);
    if (sentenceChanged) PostToContext(himc, *ctx, WM_IME_NOTIFY, IMN_SETSENTENCEMODE, 0);
    return TRUE;
}

BOOL ImmGetOpenStatus(HIMC himc)
{
    const FInputContext* ctx = Win32FindInputContext(himc);
    return ctx && ctx->Open;
}

BOOL ImmSetOpenStatus(HIMC himc, BOOL open)
{
    FInputContext* ctx = Win32FindInputContext(himc);
    if (!ctx) return FALSE;
    // Reduced to TRUE or FALSE so that the comparison works for any non-zero argument: passing 5
    // to an open context changes and posts nothing.
    const BOOL now = open ? TRUE : FALSE;
    if (ctx->Open != now) {
        ctx->Open = now;
        PostToContext(himc, *ctx, WM_IME_NOTIFY, IMN_SETOPENSTATUS, 0);
    }
    return TRUE;
}

LPINPUTCONTEXT ImmLockIMC(HIMC himc)
{
    FInputContext* ctx = Win32FindInputContext(himc);
    if (!ctx) return nullptr;
    // These four fields are refreshed at each lock, and unlocking copies nothing back. A nested
    // lock therefore overwrites what a borrower wrote into them.
    ctx->Record.hWnd = ctx->Window;
    ctx->Record.fOpen = ctx->Open;
    ctx->Record.fdwConversion = ctx->Conversion;
    ctx->Record.fdwSentence = ctx->Sentence;
    ++ctx->LockCount;
    return &ctx->Record;
}

// Counts one unlock; FALSE when the context is gone or was not locked.
static BOOL Unlock(FInputContext* ctx, INT FInputContext::*count)
{
    // The member pointer lets both unlock functions share this code. The null test has to come
    // first, and the count never drops below 0.
    if (!ctx || ctx->*count <= 0) return FALSE;
    --(ctx->*count);
    return TRUE;
}

BOOL ImmUnlockIMC(HIMC himc)
{
    return Unlock(Win32FindInputContext(himc), &FInputContext::LockCount);
}

LPVOID ImmLockIMCC(HIMCC himcc)
{
    FInputContext* ctx = Win32FindInputContextByPrivate(himcc);
    // With no private data nothing is lent and no lock is counted, so no unlock is due.
    if (!ctx || ctx->PrivateData.Num() == 0) return nullptr;
    ++ctx->PrivateLockCount;
    return ctx->PrivateData.GetData();
}

BOOL ImmUnlockIMCC(HIMCC himcc)
{
    return Unlock(Win32FindInputContextByPrivate(himcc), &FInputContext::PrivateLockCount);
}

DWORD ImmGetIMCCSize(HIMCC himcc)
{
    FInputContext* ctx = Win32FindInputContextByPrivate(himcc);
    return ctx ? (DWORD)ctx->PrivateData.Num() : 0;
}

HKL GetKeyboardLayout(DWORD threadId)
{
    // One layout serves all threads; threadId has no effect.
    return Win32ImeSettings().Layout;
}
