/*
 * Empties each text through its first character alone; whatever followed the terminator stays in
 * the buffer.
 */
#include "AcquireSkillInfo.h"

const INT AcquireSkillInfo::StartValues[ValueCount] = {0, -1, -1, -1, 0, 0, 0, -1, 0, 0, -1};

void AcquireSkillInfo::Reset() {
    Text1[0] = Text2[0] = Description[0] = ShortText[0] = 0;
    for (INT i = 0; i < ValueCount; ++i) Values[i] = StartValues[i];
}
