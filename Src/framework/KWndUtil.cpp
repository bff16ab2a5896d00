#include "KWndUtil.h"

void KWndUtil::Int64ToStruct(SQWORD value, FINT64& out) {
    const QWORD bits = (QWORD)value;
    out.high = (INT)(DWORD)(bits >> 32);
    out.low = (INT)(DWORD)(bits & 0xFFFFFFFFull);
}

SQWORD KWndUtil::StructToInt64(const FINT64& value) {
    return (SQWORD)(((QWORD)(DWORD)value.high << 32) | (QWORD)(DWORD)value.low);
}
