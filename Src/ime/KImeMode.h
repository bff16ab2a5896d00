// Engine-side queries that the text-input code asks: the code of the active input method and the
// first viewport's answer that WM_IME_SETCONTEXT passes on. They belong to the console; this is
// the least of them that the input controls need.
#pragma once

#include "KWindowApi.h"
#include "CoreTypes.h"

class KWINDOW_API KImeMode {
public:
    // Code of the active input method, from the keyboard layout, the input method's file name
    // and its open and conversion status: Korean 0 (native) or 1 (alphanumeric), Japanese 2,
    // the Chinese input methods 4 to 12, Thai 13, English 1, other languages -1.
    static INT GetIMEMode();
    // The first viewport's yes-or-no query that start-up also asks (default positions); 0
    // without a console or viewport.
    static INT QueryFirstViewport();
};

inline INT GetIMEMode() { return KImeMode::GetIMEMode(); }
