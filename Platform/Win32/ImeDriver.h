// Plays the input method for a window: a test (or the host) scripts what the player types,
// and the driver updates the window's input context and hands the system's messages to the
// window's handler, in the system's order. Every buffer a message announces is filled before
// the message is sent, so a handler reads it with ImmGetCompositionStringW on arrival.
//
//   FImeDriver ime;                       // the game window
//   ime.Compose(u"ㅎ"); ime.Compose(u"하"); ime.Result(u"한");
//
// gives WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION (GCS_COMPSTR | GCS_COMPATTR |
// GCS_CURSORPOS) twice, WM_IME_COMPOSITION (GCS_RESULTSTR), WM_IME_ENDCOMPOSITION, and, when the
// handler passes the result on to DefWindowProcW, WM_IME_CHAR and WM_CHAR with "한".
// While the window has no input context associated (the input method is off) the driver
// sends nothing and its actions answer FALSE.
#pragma once

#include "ImeSettings.h"
#include "InputContext.h"

// A composition as the input method reports it.
struct WIN32_API FImeComposition {
    FString Text;
    TArray<BYTE> Attributes;  // empty: ATTR_INPUT for every character
    TArray<DWORD> Clauses;    // the clause table (0, then the end of each clause); empty: none
    LONG Cursor = -1;         // -1: after the last character
    FString Reading;
    TArray<BYTE> ReadingAttributes;
    TArray<DWORD> ReadingClauses;
    // The lParam flags; 0 derives them from what is given: GCS_COMPSTR, GCS_COMPATTR and
    // GCS_CURSORPOS, with GCS_COMPCLAUSE and the reading flags for the items that are present
    // (an empty text with nothing else gives 0).
    DWORD Flags = 0;
};

class WIN32_API FImeDriver {
public:
    explicit FImeDriver(HWND window = nullptr);  // null: the game window

    HWND Window() const { return m_window; }
    // The context associated with the window now, or null when the input method is off.
    HIMC Context() const;
    UBOOL IsAttached() const { return Context() != nullptr; }
    FInputContext* State() const;

    // Composition. Each starts the composition when none is open.
    BOOL Compose(const TCHAR* text);
    BOOL Compose(const FImeComposition& composition);
    // The result string ends the composition: WM_IME_COMPOSITION with GCS_RESULTSTR (and
    // GCS_RESULTCLAUSE when clauses are given), then WM_IME_ENDCOMPOSITION.
    BOOL Result(const TCHAR* text, const TArray<DWORD>& clauses = TArray<DWORD>());
    // A finished character and the start of the next one in one message (Korean typing).
    BOOL ResultAndCompose(const TCHAR* result, const FImeComposition& next);
    // Empties the composition: WM_IME_COMPOSITION with lParam 0, then WM_IME_ENDCOMPOSITION.
    BOOL Cancel();
    BOOL EndComposition();

    // Candidate lists: WM_IME_NOTIFY with IMN_OPENCANDIDATE, IMN_CHANGECANDIDATE or
    // IMN_CLOSECANDIDATE, lParam the bit of the list index.
    BOOL OpenCandidates(const FImeCandidateList& list, DWORD index = 0);
    BOOL ChangeCandidates(const FImeCandidateList& list, DWORD index = 0);
    BOOL CloseCandidates(DWORD index = 0);
    const FImeCandidateList* CandidateList(DWORD index = 0) const;
    // The window becomes active (or not): WM_IME_SETCONTEXT (active, ISC_SHOWUIALL); answers
    // what the handler answered.
    LRESULT SetContext(BOOL active);
    // Any other notification (IMN_PRIVATE and the like).
    BOOL Notify(WPARAM imn, LPARAM lParam);

    // Status changes made by the player: the state, then IMN_SETOPENSTATUS or
    // IMN_SETCONVERSIONMODE (and IMN_SETSENTENCEMODE when that changes).
    BOOL SetOpenStatus(BOOL open);
    BOOL SetConversionStatus(DWORD conversion, DWORD sentence = IME_SMODE_NONE);

    // Keyboard layouts: registers the layout with its input method file (empty: none) and
    // makes it active; SwitchKeyboardLayout also sends WM_INPUTLANGCHANGE (charset, layout).
    void SetKeyboardLayout(HKL layout, const char* imeFileName, BOOL exportsReadingString = FALSE);
    BOOL SwitchKeyboardLayout(HKL layout, const char* imeFileName, BOOL exportsReadingString = FALSE, BYTE charset = 0);
    // Answers of the input method's "GetReadingString" export.
    void SetReadingString(const TCHAR* text, INT errorIndex, BOOL vertical = FALSE, UINT maxLength = 4);
    // The input method's private data of the window's own context (ImmLockIMCC on the
    // context record's hPrivate).
    void SetPrivateData(const TArray<BYTE>& bytes);
    // Whether imm32.dll lends ImmLockIMC and its kin through GetProcAddress.
    void SetPrivateFunctionsAvailable(BOOL available);

    // Calls the program made.
    const std::vector<FImeNotifyCall>& NotifyCalls() const;
    void ClearNotifyCalls();
    INT OutstandingContexts() const;
    INT LockCount() const;
    INT PrivateLockCount() const;

private:
    FInputContext* Begin(HIMC& himc) const;
    void StartIfNeeded(FInputContext& ctx);
    void Apply(FInputContext& ctx, const FImeComposition& c, DWORD& flags) const;
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) const;
    BOOL SetCandidates(const FImeCandidateList* list, DWORD index, WPARAM imn);

    HWND m_window;
};
