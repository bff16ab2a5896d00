// Clocks and random numbers. Each answers the real thing unless a test has set it:
// appSetFakeSeconds fixes appSeconds and appSecondsQPC, and appCycles then counts the fake
// seconds in nanoseconds; appSetFakeSystemTime fixes appSystemTime, appSetRandSequence makes
// appRand answer given values in turn.
#pragma once

#include "TArray.h"

// Seconds on a monotonic clock (the high-resolution one for appSecondsQPC).
CORE_API DOUBLE appSeconds();
CORE_API DOUBLE appSecondsQPC();
// A running counter of processor-speed ticks (nanoseconds here); wraps at 32 bits.
CORE_API DWORD appCycles();
// The local calendar time; dayOfWeek counts from 0 for Sunday, month from 1.
CORE_API void appSystemTime(INT& year, INT& month, INT& dayOfWeek, INT& day, INT& hour, INT& min, INT& sec,
                            INT& msec);

// A time in seconds since 1970-01-01 00:00 UTC split into five numbers: year, month (1-12),
// day (1-31), hour and minute, in the calendar of UTC. A negative time counts as 0.
CORE_API void appConvertIntToTime(INT seconds, INT& year, INT& month, INT& day, INT& hour, INT& minute);

enum { APP_RAND_MAX = 0x7fffffff };
// 0 .. APP_RAND_MAX.
CORE_API INT appRand();
// 0 <= value < 1, from appRand.
CORE_API FLOAT appFrand();
CORE_API void appRandInit(INT seed);
// A second generator with its own seed: 0 <= value < 1.
CORE_API FLOAT appSRand();
CORE_API void appSRandInit(INT seed);

// Test controls.
CORE_API void appSetFakeSeconds(DOUBLE seconds);
CORE_API void appAdvanceFakeSeconds(DOUBLE delta);
CORE_API void appClearFakeSeconds();
CORE_API void appSetFakeSystemTime(INT year, INT month, INT dayOfWeek, INT day, INT hour, INT min, INT sec, INT msec);
CORE_API void appClearFakeSystemTime();
// appRand answers these values in turn, starting over after the last; an empty array ends it.
CORE_API void appSetRandSequence(const TArray<INT>& values);
// Real clocks again, no rand sequence, both generators seeded with 0.
CORE_API void appResetClocks();
