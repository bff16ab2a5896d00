// Free utility operations of the window framework.
#pragma once

#include "FINT64.h"

class KWINDOW_API KWndUtil {
public:
    // Splits a 64-bit value into its high and low 32-bit halves (the low half keeps the bit
    // pattern of the low word, so it may read negative).
    static void Int64ToStruct(SQWORD value, FINT64& out);
    // Joins the halves again; the low half is taken unsigned.
    static SQWORD StructToInt64(const FINT64& value);
};
