/*
 * Logs each clock setting, then stores it as given; the time becomes fractional hours, so 13, 30,
 * 0 gives 13.5.
 */
#include "UQxKEnvManager.h"

IMPLEMENT_CLASS(UQxKEnvManager)

void UQxKEnvManager::SetKTime(BYTE hour, INT minute, FLOAT second) {
    Log.Note(u"SetKTime %d %d %.2f", hour, minute, second);
    TimeOfDay = hour + minute / 60.0 + second / 3600.0;
}

void UQxKEnvManager::SetKTimeRatio(FLOAT ratio) {
    Log.Note(u"SetKTimeRatio %.2f", ratio);
    TimeRatio = ratio;
}
