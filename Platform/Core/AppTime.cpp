/*
 * Answers times and random numbers from one FClockState shared by the whole process. Each reader
 * looks at the fake flags or the scripted sequence on every call, so a setter takes effect at once
 * and clearing it brings the real source back. The state is created on first use and never
 * deleted. No lock guards it, so threads that share it must take turns.
 */
#include "AppTime.h"

#include <chrono>
#include <ctime>
#include <random>

namespace {

struct FClockState {
    bool FakeSeconds = false;
    DOUBLE Seconds = 0.0;
    bool FakeSystemTime = false;
    INT Time[8] = {};
    TArray<INT> RandSequence;
    INT RandNext = 0;
    // Two generators, so that draws from one do not shift the sequence of the other.
    std::mt19937 Rand{0u};
    std::mt19937 SRand{0u};
};

FClockState& State() {
    static FClockState* state = new FClockState();
    return *state;
}

DOUBLE RealSeconds() {
    using namespace std::chrono;
    return duration<DOUBLE>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DOUBLE appSeconds() {
    FClockState& s = State();
    return s.FakeSeconds ? s.Seconds : RealSeconds();
}

DOUBLE appSecondsQPC() { return appSeconds(); }

DWORD appCycles() {
    // Under a fake clock the counter runs with it, so that what is seeded from the counter
    // repeats with the clock.
    FClockState& s = State();
    // Going through 64 bits makes the counter wrap rather than overflow in the conversion: 5
    // seconds are 5000000000 ns, which wraps to 705032704.
    if (s.FakeSeconds) return (DWORD)(SQWORD)(s.Seconds * 1e9);
    using namespace std::chrono;
    return (DWORD)duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void appSystemTime(INT& year, INT& month, INT& dayOfWeek, INT& day, INT& hour, INT& min, INT& sec, INT& msec) {
    FClockState& s = State();
    if (s.FakeSystemTime) {
        year = s.Time[0], month = s.Time[1], dayOfWeek = s.Time[2], day = s.Time[3];
        hour = s.Time[4], min = s.Time[5], sec = s.Time[6], msec = s.Time[7];
        return;
    }
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0.
    year = tm.tm_year + 1900;
    month = tm.tm_mon + 1;
    dayOfWeek = tm.tm_wday;
    day = tm.tm_mday;
    hour = tm.tm_hour;
    min = tm.tm_min;
    sec = tm.tm_sec;
    msec = (INT)(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

INT appRand() {
    FClockState& s = State();
    if (s.RandSequence.Num() > 0) {
        INT v = s.RandSequence[s.RandNext];
        s.RandNext = (s.RandNext + 1) % s.RandSequence.Num();
        return v;
    }
    // Dropping one of the 32 bits keeps the result within 0 .. APP_RAND_MAX.
    return (INT)(s.Rand() >> 1);
}

// The mask clears the sign bit of a negative scripted value. A scripted 0x40000000 gives 0x800000
// / 2^24 = 0.5.
FLOAT appFrand() {
    // Keep 24 bits so that the float never rounds up to 1.
    return (FLOAT)(((DWORD)appRand() & APP_RAND_MAX) >> 7) / (FLOAT)(1 << 24);
}

void appRandInit(INT seed) { State().Rand.seed((DWORD)seed); }

FLOAT appSRand() { return (FLOAT)(State().SRand() >> 8) / (FLOAT)(1 << 24); }

void appSRandInit(INT seed) { State().SRand.seed((DWORD)seed); }

void appSetFakeSeconds(DOUBLE seconds) {
    State().FakeSeconds = true;
    State().Seconds = seconds;
}

void appAdvanceFakeSeconds(DOUBLE delta) {
    FClockState& s = State();
    if (!s.FakeSeconds) {
        s.FakeSeconds = true;
        // Starts from the real time, so that appSeconds does not jump when the fake clock takes
        // over.
        s.Seconds = RealSeconds();
    }
    s.Seconds += delta;
}

void appClearFakeSeconds() { State().FakeSeconds = false; }

void appSetFakeSystemTime(INT year, INT month, INT dayOfWeek, INT day, INT hour, INT min, INT sec, INT msec) {
    FClockState& s = State();
    s.FakeSystemTime = true;
    const INT values[8] = {year, month, dayOfWeek, day, hour, min, sec, msec};
    for (INT i = 0; i < 8; ++i) s.Time[i] = values[i];
}

void appClearFakeSystemTime() { State().FakeSystemTime = false; }

void appSetRandSequence(const TArray<INT>& values) {
    State().RandSequence = values;
    // An index left from a longer sequence could lie beyond the end of the new one.
    State().RandNext = 0;
}

void appResetClocks() {
    appClearFakeSeconds();
    appClearFakeSystemTime();
    appSetRandSequence(TArray<INT>());
    appRandInit(0);
    appSRandInit(0);
}

void appConvertIntToTime(INT seconds, INT& year, INT& month, INT& day, INT& hour, INT& minute) {
    const SQWORD t = seconds < 0 ? 0 : seconds;
    SQWORD days = t / 86400;
    const INT rest = (INT)(t % 86400);
    hour = rest / 3600;
    minute = rest % 3600 / 60;
    // Days since the epoch to a civil date (proleptic Gregorian calendar).
    days += 719468;
    // The shifted count starts at 1 March of year 0, which puts the leap day at the end of each
    // counted year; 146097 days make up 400 years.
    const SQWORD era = days / 146097;
    const SQWORD dayOfEra = days - era * 146097;
    const SQWORD yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const SQWORD dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // mp counts months from March as 0, and 153 is the number of days in five months from there.
    const SQWORD mp = (5 * dayOfYear + 2) / 153;
    day = (INT)(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = (INT)(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the counted year and so belong to the next calendar year. For 0
    // seconds, dayOfYear is 306 and mp is 10, which gives 1 January 1970.
    year = (INT)(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}
