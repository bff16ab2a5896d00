// The requests that the scripts send as a parameter text: shop, warehouse, parcel, exchange,
// private store and manor lists. Each is one row of keys (header values, the count key, the keys
// of one entry) with the console request it goes to; one function reads the text, builds the
// stack and sends it.
#pragma once

#include "KWindowApi.h"

class KConsoleWnd;
class QxParamStack;

class KWINDOW_API KRequestParamList {
public:
    // The most values one list request carries; a count that needs more is refused.
    enum : INT { MaxValues = 1024 };

    // Builds the list named name (a native's name, or a private store list type: "buy",
    // "buyList", "sell", "sellList"; letter case ignored) from the parameter text: the header
    // values in the row's order, then, for each index below the count, the entry's values. A key
    // that the text lacks gives 0; a count of 0 or below gives the header alone. Answers 0 and
    // leaves the stack empty for an unknown name or a count beyond MaxValues (with a warning).
    static INT Build(const TCHAR* name, const TCHAR* paramText, QxParamStack& out);
    // Build, then the row's console request with the stack; 1 when it was sent.
    static INT Send(KConsoleWnd* console, const TCHAR* name, const TCHAR* paramText);
};
