// The work record of the acquirable-skill packets: four texts and eleven numbers, which Reset
// (and the constructor) set to their starting values before each entry is filled.
#pragma once

#include "KWindowApi.h"

struct KWINDOW_API AcquireSkillInfo {
    enum : INT { TextSize = 256, DescriptionSize = 2048, ShortTextSize = 64, ValueCount = 11 };
    // The starting value of each number, in order.
    static const INT StartValues[ValueCount];

    AcquireSkillInfo() { Reset(); }
    void Reset();

    TCHAR Text1[TextSize];
    TCHAR Text2[TextSize];
    TCHAR Description[DescriptionSize];
    TCHAR ShortText[ShortTextSize];
    INT Values[ValueCount];
};
