// The work record of the henna list packets: three texts and seven numbers, emptied and zeroed
// by Reset (and the constructor) before each entry is filled.
#pragma once

#include "KWindowApi.h"

struct KWINDOW_API HennaChangeInfo {
    enum : INT { TextSize = 256, DescriptionSize = 2048, ValueCount = 7 };

    HennaChangeInfo() { Reset(); }
    void Reset();

    TCHAR Text1[TextSize];
    TCHAR Text2[TextSize];
    TCHAR Description[DescriptionSize];
    INT Values[ValueCount];
};
