/*
 * Models windows as records in a handle table, each with an optional handler. SendMessageW runs
 * the handler at once, while PostMessageW puts the message in one shared queue that
 * Win32PumpMessages later empties through SendMessageW. Windows without a handler fall to
 * DefWindowProcW, which may post further messages. Win32CreateWindow also makes an input-method
 * window and an input context, and DestroyWindow takes both away again.
 */
#include "Win32Window.h"

#include "Imm.h"
#include "InputContext.h"
#include "Win32Handles.h"

#include <deque>

namespace {

struct FWindowRecord {
    FString Title;
    FWindowHandler Handler;
    BOOL Visible = FALSE;
    ULONG_PTR ClassCursor = 0;
    ULONG_PTR ClassIcon = 0;
    // Made by Win32CreateWindow and deleted with the window, whatever Associated points to by
    // then.
    HIMC OwnContext = nullptr;
    // Starts as OwnContext and may be swapped or set to null. It can outlive the context it names,
    // so read it through Win32WindowAssociatedContext.
    HIMC Associated = nullptr;
    HWND ImeWindow = nullptr;
};

struct FQueuedMessage {
    HWND Window;
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
};

TWin32HandleTable<FWindowRecord> GWindows;
std::deque<FQueuedMessage> GQueue;
HWND GGameWindow = nullptr;

FWindowRecord* FindWindowRecord(HWND hwnd) { return GWindows.Find(hwnd); }

HWND AddWindow(const TCHAR* title)
{
    auto record = std::make_unique<FWindowRecord>();
    record->Title = title;
    return (HWND)GWindows.Add(std::move(record));
}

} // namespace

HWND Win32CreateWindow(const TCHAR* title)
{
    HWND hwnd = AddWindow(title);
    // The default input-method window: the system's own composition and candidate windows.
    HWND ime = AddWindow(u"Default IME");
    // This window comes from AddWindow alone, so it has no input-method window or context of its
    // own and destroying it goes no deeper.
    FindWindowRecord(ime)->Visible = TRUE;
    FWindowRecord* w = FindWindowRecord(hwnd);
    w->ImeWindow = ime;
    w->OwnContext = Win32NewInputContext();
    w->Associated = w->OwnContext;
    Win32FindInputContext(w->OwnContext)->Window = hwnd;
    return hwnd;
}

HWND Win32GetGameWindow()
{
    // Looks the handle up instead of testing for null, so a new game window is made whenever the
    // old one is gone.
    if (!FindWindowRecord(GGameWindow)) GGameWindow = Win32CreateWindow(u"Game");
    return GGameWindow;
}

void SetGameWindowProc(HWND hwnd, FWindowHandler handler)
{
    if (FWindowRecord* w = FindWindowRecord(hwnd)) w->Handler = std::move(handler);
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    if (!w) return 0;
    if (!w->Handler) return DefWindowProcW(hwnd, msg, wParam, lParam);
    // A copy, so that a handler that replaces itself or destroys its window runs to its end.
    FWindowHandler handler = w->Handler;
    return handler(hwnd, msg, wParam, lParam);
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!FindWindowRecord(hwnd)) return FALSE;
    GQueue.push_back(FQueuedMessage{hwnd, msg, wParam, lParam});
    return TRUE;
}

INT Win32PumpMessages()
{
    INT delivered = 0;
    // Messages posted by handlers during the loop are delivered in the same call, so a handler
    // that posts on every message would keep it running.
    while (!GQueue.empty()) {
        // Copied and removed before delivery, because the handler may add to the queue or, through
        // DestroyWindow, erase from it.
        FQueuedMessage m = GQueue.front();
        GQueue.pop_front();
        if (!FindWindowRecord(m.Window)) continue;
        SendMessageW(m.Window, m.Msg, m.WParam, m.LParam);
        ++delivered;
    }
    return delivered;
}

INT Win32PendingMessages()
{
    return (INT)GQueue.size();
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_IME_COMPOSITION:
        if ((lParam & GCS_RESULTSTR) != 0) {  // a result string: one WM_IME_CHAR per character
            // With no handler set, a posted composition message with a two-character result queues
            // two WM_IME_CHAR, and each of those queues a WM_CHAR, so one pump delivers five
            // messages with the characters in order.
            if (FInputContext* ctx = Win32FindInputContext(Win32WindowAssociatedContext(hwnd)))
                for (INT i = 0; i < ctx->ResultStr.Len(); ++i) PostMessageW(hwnd, WM_IME_CHAR, (WPARAM)ctx->ResultStr[i], 1);
        }
        return 0;
    case WM_IME_CHAR:
        PostMessageW(hwnd, WM_CHAR, wParam, lParam);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    default:
        return 0;
    }
}

BOOL IsWindow(HWND hwnd)
{
    return FindWindowRecord(hwnd) != nullptr;
}

BOOL DestroyWindow(HWND hwnd)
{
    if (!FindWindowRecord(hwnd)) return FALSE;
    // Sent while the record still exists, so the handler can go on using the window.
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    FWindowRecord* w = FindWindowRecord(hwnd);  // the handler may have destroyed it already
    if (!w) return TRUE;
    // Both handles are copied out because Remove frees the record.
    HWND ime = w->ImeWindow;
    HIMC own = w->OwnContext;
    GWindows.Remove(hwnd);
    if (ime) DestroyWindow(ime);
    if (own) Win32DeleteInputContext(own);
    // Also drops what the WM_DESTROY handler posted to this window.
    std::erase_if(GQueue, [hwnd](const FQueuedMessage& m) { return m.Window == hwnd; });
    if (hwnd == GGameWindow) GGameWindow = nullptr;
    return TRUE;
}

BOOL ShowWindow(HWND hwnd, INT cmdShow)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    if (!w) return FALSE;
    BOOL was = w->Visible;
    w->Visible = cmdShow != SW_HIDE;
    return was;
}

BOOL IsWindowVisible(HWND hwnd)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    return w && w->Visible;
}

ULONG_PTR SetClassLongPtrW(HWND hwnd, INT index, LONG_PTR value)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    if (!w) return 0;
    // Only the cursor and icon slots are kept; another index changes nothing and answers 0.
    ULONG_PTR* slot = index == GCLP_HCURSOR ? &w->ClassCursor : index == GCLP_HICON ? &w->ClassIcon : nullptr;
    if (!slot) return 0;
    ULONG_PTR old = *slot;
    *slot = (ULONG_PTR)value;
    return old;
}

ULONG_PTR GetClassLongPtrW(HWND hwnd, INT index)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    if (!w) return 0;
    return index == GCLP_HCURSOR ? w->ClassCursor : index == GCLP_HICON ? w->ClassIcon : 0;
}

HIMC Win32WindowAssociatedContext(HWND hwnd)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    // The look-up turns a context that has since been deleted into null.
    return w && Win32FindInputContext(w->Associated) ? w->Associated : nullptr;
}

HIMC Win32WindowOwnContext(HWND hwnd)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    return w ? w->OwnContext : nullptr;
}

HWND Win32WindowImeWindow(HWND hwnd)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    return w && FindWindowRecord(w->ImeWindow) ? w->ImeWindow : nullptr;
}

HIMC Win32WindowAssociate(HWND hwnd, HIMC himc)
{
    FWindowRecord* w = FindWindowRecord(hwnd);
    if (!w) return nullptr;
    // Read before the change and checked for life, so the caller never gets back a deleted
    // context. A null himc leaves the window without one.
    HIMC old = Win32WindowAssociatedContext(hwnd);
    w->Associated = himc;
    if (FInputContext* ctx = Win32FindInputContext(himc)) ctx->Window = hwnd;
    return old;
}

void Win32ResetWindows()
{
    // No WM_DESTROY is sent and input contexts are left alone; Win32ResetState resets those right
    // after.
    GWindows.Empty();
    GQueue.clear();
    GGameWindow = nullptr;
}
