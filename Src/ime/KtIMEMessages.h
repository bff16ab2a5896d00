// The private messages between a language IME, its IME manager and the edit control. All travel
// upward (IME -> manager -> edit control) except KIME_CANDPOS, which the edit control sends
// down to the IME that asked.
#pragma once

#include "Win32Types.h"

enum EKtIMEMessage : UINT {
    KIME_COMPSTR = 0xF0000012,       // composition changed: last character (or 0 / 1 at the end)
    KIME_RESULTSTR = 0xF0000013,     // a result string is ready
    KIME_RESERVED = 0xF0000014,      // never sent; accepted and ignored
    KIME_CANDCURSORPOS = 0xF0000015, // where is the caret? wParam: the IME's window handle
    KIME_CANDPOS = 0xF0000016,       // the answer: x, y for the candidate box
    KIME_ENDCOMPOSITION = 0xF0000017,
    KIME_CANDSTR = 0xF0000018,       // candidate and composition state (0/1, 0/1)
    KIME_CURSORPOS = 0xF0000019,     // caret inside the composition
    KIME_BOPOMOFOSTR = 0xF000001A,   // reading string changed: length, error index
    KIME_STARTCOMPOSITION = 0xF000001B,
};

// The event the input method's switching raises.
constexpr INT KIME_UIEVENT_IMECHANGED = 1500;

// Hands one of the reports that travel up from the IME (every message above but KIME_CANDPOS)
// to the receiver's handler of it (the IME manager and the edit control both take them).
// Answers 1 when the handler did; 0 when it did not or the message is not such a report.
template <class Receiver>
INT DispatchKIMEReport(Receiver& receiver, UINT message, WPARAM wParam, LPARAM lParam) {
    INT result = 0;
    switch (message) {
    case KIME_COMPSTR: result = receiver.OnKIMECompStr(wParam, lParam); break;
    case KIME_RESULTSTR: result = receiver.OnKIMEResultStr(wParam, lParam); break;
    case KIME_CANDSTR: result = receiver.OnKIMECandStr(wParam, lParam); break;
    case KIME_BOPOMOFOSTR: result = receiver.OnKIMEBopomofoStr(wParam, lParam); break;
    case KIME_RESERVED: result = receiver.OnKIMEReserved(wParam, lParam); break;
    case KIME_CANDCURSORPOS: result = receiver.OnKIMECandCursorPos(wParam, lParam); break;
    case KIME_ENDCOMPOSITION: result = receiver.OnKIMEEndComposition(wParam, lParam); break;
    case KIME_CURSORPOS: result = receiver.OnKIMECursorPos(wParam, lParam); break;
    case KIME_STARTCOMPOSITION: result = receiver.OnKIMEStartComposition(wParam, lParam); break;
    default: return 0;
    }
    return result ? 1 : 0;
}
