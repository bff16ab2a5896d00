// The module-wide state of text wrapping (KtGDevice::WrapTextFirst and WrapTextNext): a copy of
// the text being wrapped, how far it has been handed out, and the line that every call answers
// (valid until the next call). It belongs to the last WrapTextFirst.
#pragma once

#include "KWindowApi.h"

struct KtTextWrapState {
    // Units of the copy and of the line, terminator included: a longer text is cut to its first
    // Capacity - 1 characters.
    enum : INT { Capacity = 2048 };

    TCHAR Text[Capacity] = {};
    INT Length = 0;
    // Source characters handed out so far.
    INT Position = 0;
    TCHAR Line[Capacity] = {};
};
