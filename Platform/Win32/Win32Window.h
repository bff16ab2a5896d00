// Windows of the stand-in: the game window and the input-method windows that belong to it.
// A window is a record with a handler; messages are sent (the handler runs at once) or posted
// (queued until Win32PumpMessages delivers them, in order).
#pragma once

#include "WinMessages.h"

#include <functional>

// The handler of a window: the console's message entry, or a test's recorder.
typedef std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> FWindowHandler;

// Class-word indices of Get/SetClassLongPtr.
#define GCLP_HCURSOR (-12)
#define GCLP_HICON (-14)
#define GCL_HCURSOR GCLP_HCURSOR
#define GCL_HICON GCLP_HICON

// Creates a top-level window with its own input context and its default input-method window.
WIN32_API HWND Win32CreateWindow(const TCHAR* title);
// The game window: created on first use, kept until Win32ResetState.
WIN32_API HWND Win32GetGameWindow();
// Installs the handler of a window (the game window's message entry). An empty handler
// answers every message with DefWindowProcW.
WIN32_API void SetGameWindowProc(HWND hwnd, FWindowHandler handler);

// Runs the window's handler now; 0 for a window that does not exist.
WIN32_API LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Queues the message; FALSE for a window that does not exist.
WIN32_API BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Delivers queued messages in order, including those posted while delivering, until the
// queue is empty; a message whose window was destroyed meanwhile is dropped. Answers the
// number delivered.
WIN32_API INT Win32PumpMessages();
// Number of messages waiting.
WIN32_API INT Win32PendingMessages();
// What the system does with a message the window leaves alone: a result string of the input
// method becomes WM_IME_CHAR messages (posted, one per character), WM_IME_CHAR becomes WM_CHAR
// (posted), WM_CLOSE destroys the window; everything else answers 0.
WIN32_API LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

WIN32_API BOOL IsWindow(HWND hwnd);
// Sends WM_DESTROY, then forgets the window, its input-method window and its queued messages.
WIN32_API BOOL DestroyWindow(HWND hwnd);
// Answers whether the window was visible before.
WIN32_API BOOL ShowWindow(HWND hwnd, INT cmdShow);
WIN32_API BOOL IsWindowVisible(HWND hwnd);
WIN32_API ULONG_PTR SetClassLongPtrW(HWND hwnd, INT index, LONG_PTR value);
WIN32_API ULONG_PTR GetClassLongPtrW(HWND hwnd, INT index);


// For the input-method stand-in: the input context associated with the window (may be null),
// its own context, its default input-method window; and changing the association.
HIMC Win32WindowAssociatedContext(HWND hwnd);
HIMC Win32WindowOwnContext(HWND hwnd);
HWND Win32WindowImeWindow(HWND hwnd);
// Associates himc (null detaches); answers the previous association.
HIMC Win32WindowAssociate(HWND hwnd, HIMC himc);
void Win32ResetWindows();
