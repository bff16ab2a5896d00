/*
 * Plays the input method's part against one window: it changes the window's input context record
 * first and then sends the matching message, so the handler finds the new state while it runs.
 * Methods that add text fetch the record through Begin, open a composition through StartIfNeeded,
 * fill the buffers, send, and pump messages last. The record's Composing flag carries the state
 * between calls and decides whether a start message is due and whether there is something to
 * cancel or end. Layouts, reading string and call records sit in the shared Win32ImeSettings
 * record, so drivers of different windows see the same ones.
 */
#include "ImeDriver.h"

#include "Win32Window.h"

// The window is resolved once, here; a later change of the game window does not reach an existing
// driver.
FImeDriver::FImeDriver(HWND window) : m_window(window ? window : Win32GetGameWindow())
{
}

HIMC FImeDriver::Context() const
{
    return Win32WindowAssociatedContext(m_window);
}

FInputContext* FImeDriver::State() const
{
    return Win32FindInputContext(Context());
}

// Hands out the handle beside the record, because a handler may destroy the record during a send
// and only the handle can then be looked up again.
FInputContext* FImeDriver::Begin(HIMC& himc) const
{
    himc = Context();
    return Win32FindInputContext(himc);
}

LRESULT FImeDriver::Send(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_window, msg, wParam, lParam);
}

void FImeDriver::StartIfNeeded(FInputContext& ctx)
{
    if (ctx.Composing) return;
    // Set before the send, so a handler that calls back into the driver during the start message
    // does not cause a second one.
    ctx.Composing = TRUE;
    Send(WM_IME_STARTCOMPOSITION, 0, 0);
}

void FImeDriver::Apply(FInputContext& ctx, const FImeComposition& c, DWORD& flags) const
{
    ctx.CompStr = c.Text;
    ctx.CompAttr = c.Attributes;
    if (ctx.CompAttr.Num() == 0)
        for (INT i = 0; i < c.Text.Len(); ++i) ctx.CompAttr.AddItem(ATTR_INPUT);
    ctx.CompClause = c.Clauses;
    ctx.CursorPos = c.Cursor < 0 ? c.Text.Len() : c.Cursor;
    ctx.CompReadStr = c.Reading;
    ctx.CompReadAttr = c.ReadingAttributes;
    ctx.CompReadClause = c.ReadingClauses;
    flags = c.Flags;
    // Flags given by the caller go out as they are, whatever the buffers hold.
    if (flags != 0) return;
    const UBOOL anything = !c.Text.IsEmpty() || c.Clauses.Num() || !c.Reading.IsEmpty() || c.ReadingAttributes.Num() || c.ReadingClauses.Num();
    if (!anything) return;
    // A text of one character alone gives 0x08 | 0x10 | 0x80 = 0x98, with the cursor at 1 by
    // default; a clause table adds 0x20, making 0xB8.
    flags = GCS_COMPSTR | GCS_COMPATTR | GCS_CURSORPOS;
    if (c.Clauses.Num()) flags |= GCS_COMPCLAUSE;
    if (!c.Reading.IsEmpty()) flags |= GCS_COMPREADSTR;
    if (c.ReadingAttributes.Num()) flags |= GCS_COMPREADATTR;
    if (c.ReadingClauses.Num()) flags |= GCS_COMPREADCLAUSE;
}

BOOL FImeDriver::Compose(const TCHAR* text)
{
    FImeComposition c;
    c.Text = text;
    return Compose(c);
}

BOOL FImeDriver::Compose(const FImeComposition& composition)
{
    HIMC himc;
    FInputContext* ctx = Begin(himc);
    if (!ctx) return FALSE;
    StartIfNeeded(*ctx);
    // Drops what an earlier Result left, so the handler cannot read an old result beside the new
    // composition.
    ctx->ResultStr.Empty();
    ctx->ResultClause.Empty();
    DWORD flags = 0;
    Apply(*ctx, composition, flags);
    const FString& text = ctx->CompStr;
    Send(WM_IME_COMPOSITION, text.IsEmpty() ? 0 : (WPARAM)text[text.Len() - 1], (LPARAM)flags);
    Win32PumpMessages();
    return TRUE;
}

BOOL FImeDriver::Result(const TCHAR* text, const TArray<DWORD>& clauses)
{
    HIMC himc;
    FInputContext* ctx = Begin(himc);
    if (!ctx) return FALSE;
    StartIfNeeded(*ctx);
    ctx->ClearComposition();
    ctx->ResultStr = text;
    ctx->ResultClause = clauses;
    const DWORD flags = GCS_RESULTSTR | (clauses.Num() ? GCS_RESULTCLAUSE : 0);
    // wParam is the first character of the result, whereas Compose passes the last one of the
    // composition. Composing is still TRUE while the handler takes the result.
    Send(WM_IME_COMPOSITION, ctx->ResultStr.IsEmpty() ? 0 : (WPARAM)ctx->ResultStr[0], (LPARAM)flags);
    // The handler may have detached or destroyed the context meanwhile.
    if (FInputContext* still = Win32FindInputContext(himc)) still->Composing = FALSE;
    // Sent even when the lookup above found nothing, so a started composition still gets its end
    // message.
    Send(WM_IME_ENDCOMPOSITION, 0, 0);
    Win32PumpMessages();
    return TRUE;
}

BOOL FImeDriver::ResultAndCompose(const TCHAR* result, const FImeComposition& next)
{
    HIMC himc;
    FInputContext* ctx = Begin(himc);
    if (!ctx) return FALSE;
    StartIfNeeded(*ctx);
    DWORD flags = 0;
    Apply(*ctx, next, flags);
    ctx->ResultStr = result;
    ctx->ResultClause.Empty();
    const FString& text = ctx->CompStr;
    // Apply assigns flags, so the result bit can only be joined afterwards: 0x98 becomes 0x898.
    // Composing stays TRUE and no end message follows, so the next Compose carries on without a
    // new start.
    Send(WM_IME_COMPOSITION, text.IsEmpty() ? 0 : (WPARAM)text[text.Len() - 1], (LPARAM)(flags | GCS_RESULTSTR));
    Win32PumpMessages();
    return TRUE;
}

BOOL FImeDriver::Cancel()
{
    HIMC himc;
    FInputContext* ctx = Begin(himc);
    if (!ctx || !ctx->Composing) return FALSE;
    ctx->ClearComposition();
    Send(WM_IME_COMPOSITION, 0, 0);
    // Checks the context afresh: if the handler ended the composition or detached the context
    // during the message above, this answers FALSE and sends no second end message.
    return EndComposition();
}

BOOL FImeDriver::EndComposition()
{
    HIMC himc;
    FInputContext* ctx = Begin(himc);
    if (!ctx || !ctx->Composing) return FALSE;
    ctx->Composing = FALSE;
    ctx->CompStr.Empty();
    ctx->CompAttr.Empty();
    ctx->CompClause.Empty();
    Send(WM_IME_ENDCOMPOSITION, 0, 0);
    Win32PumpMessages();
    return TRUE;
}

BOOL FImeDriver::SetCandidates(const FImeCandidateList* list, DWORD index, WPARAM imn)
{
    HIMC himc;
    FInputContext* ctx = Begin(himc);
    if (!ctx || index >= (DWORD)FInputContext::MaxCandidateLists) return FALSE;
    // Closing a list that is not open fails without a message; opening or changing accepts an
    // empty slot.
    if (!list && !ctx->CandidateLists[index]) return FALSE;
    if (list) ctx->CandidateLists[index] = std::make_unique<FImeCandidateList>(*list);
    else ctx->CandidateLists[index].reset();
    // The slot is updated by now, so on a close the handler no longer finds the list. lParam is a
    // bit, not the index: index 2 gives 4.
    Send(WM_IME_NOTIFY, imn, (LPARAM)(1u << index));
    Win32PumpMessages();
    return TRUE;
}

BOOL FImeDriver::OpenCandidates(const FImeCandidateList& list, DWORD index)
{
    return SetCandidates(&list, index, IMN_OPENCANDIDATE);
}

BOOL FImeDriver::ChangeCandidates(const FImeCandidateList& list, DWORD index)
{
    return SetCandidates(&list, index, IMN_CHANGECANDIDATE);
}

BOOL FImeDriver::CloseCandidates(DWORD index)
{
    return SetCandidates(nullptr, index, IMN_CLOSECANDIDATE);
}

// The context keeps ownership; the pointer dies when that slot is next replaced or closed.
const FImeCandidateList* FImeDriver::CandidateList(DWORD index) const
{
    FInputContext* ctx = State();
    if (!ctx || index >= (DWORD)FInputContext::MaxCandidateLists) return nullptr;
    return ctx->CandidateLists[index].get();
}

LRESULT FImeDriver::SetContext(BOOL active)
{
    return Send(WM_IME_SETCONTEXT, active ? TRUE : FALSE, (LPARAM)ISC_SHOWUIALL);
}

BOOL FImeDriver::Notify(WPARAM imn, LPARAM lParam)
{
    if (!State()) return FALSE;
    Send(WM_IME_NOTIFY, imn, lParam);
    Win32PumpMessages();
    return TRUE;
}

BOOL FImeDriver::SetOpenStatus(BOOL open)
{
    FInputContext* ctx = State();
    if (!ctx) return FALSE;
    ctx->Open = open ? TRUE : FALSE;
    return Notify(IMN_SETOPENSTATUS, 0);
}

BOOL FImeDriver::SetConversionStatus(DWORD conversion, DWORD sentence)
{
    FInputContext* ctx = State();
    if (!ctx) return FALSE;
    // Compared before the fields are overwritten. Both are stored ahead of the first notification,
    // so its handler already sees the new sentence mode too.
    const UBOOL sentenceChanged = ctx->Sentence != sentence;
    ctx->Conversion = conversion;
    ctx->Sentence = sentence;
    Notify(IMN_SETCONVERSIONMODE, 0);
    if (sentenceChanged) Notify(IMN_SETSENTENCEMODE, 0);
    return TRUE;
}

void FImeDriver::SetKeyboardLayout(HKL layout, const char* imeFileName, BOOL exportsReadingString)
{
    FImeSettings& s = Win32ImeSettings();
    FImeLayout& entry = s.Layouts[(UPTRINT)layout];
    // A null name becomes an empty one, since std::string cannot be assigned from a null pointer.
    entry.FileName = imeFileName ? imeFileName : "";
    entry.ExportsReadingString = exportsReadingString;
    s.Layout = layout;
}

BOOL FImeDriver::SwitchKeyboardLayout(HKL layout, const char* imeFileName, BOOL exportsReadingString, BYTE charset)
{
    // Done before the window check, so the layout is switched even when the answer is FALSE.
    SetKeyboardLayout(layout, imeFileName, exportsReadingString);
    if (!IsWindow(m_window)) return FALSE;
    Send(WM_INPUTLANGCHANGE, charset, (LPARAM)(UPTRINT)layout);
    Win32PumpMessages();
    return TRUE;
}

void FImeDriver::SetReadingString(const TCHAR* text, INT errorIndex, BOOL vertical, UINT maxLength)
{
    FImeSettings& s = Win32ImeSettings();
    s.ReadingString = text;
    s.ReadingErrorIndex = errorIndex;
    s.ReadingVertical = vertical;
    s.ReadingMaxLength = maxLength;
}

// Uses the window's own context, not the associated one that Context answers; LockCount and
// PrivateLockCount do the same.
void FImeDriver::SetPrivateData(const TArray<BYTE>& bytes)
{
    if (FInputContext* ctx = Win32FindInputContext(Win32WindowOwnContext(m_window))) ctx->PrivateData = bytes;
}

void FImeDriver::SetPrivateFunctionsAvailable(BOOL available)
{
    Win32ImeSettings().PrivateFunctionsAvailable = available;
}

const std::vector<FImeNotifyCall>& FImeDriver::NotifyCalls() const
{
    return Win32ImeSettings().NotifyCalls;
}

void FImeDriver::ClearNotifyCalls()
{
    Win32ImeSettings().NotifyCalls.clear();
}

INT FImeDriver::OutstandingContexts() const
{
    return Win32ImeSettings().OutstandingContexts;
}

INT FImeDriver::LockCount() const
{
    FInputContext* ctx = Win32FindInputContext(Win32WindowOwnContext(m_window));
    return ctx ? ctx->LockCount : 0;
}

INT FImeDriver::PrivateLockCount() const
{
    FInputContext* ctx = Win32FindInputContext(Win32WindowOwnContext(m_window));
    return ctx ? ctx->PrivateLockCount : 0;
}
