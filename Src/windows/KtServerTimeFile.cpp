/*
 * Keeps measured server times in a configuration file together with one stamp that dates them all.
 * Times and stamp share the section "Time": decimal server ids are the keys of the times, so they
 * cannot clash with "Date". SetTime does not touch the stamp; the caller writes it separately with
 * WriteStamp.
 */
#include "KtServerTimeFile.h"

#include "AppTime.h"
#include "FConfigCache.h"
#include "FString.h"

namespace {
bool IsLeapYear(INT year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

INT DaysInMonth(INT year, INT month) {
    static const INT days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[(month - 1) % 12];
}

FString ServerKey(INT serverID) { return FString::Printf(u"%d", serverID); }
}  // namespace

INT KtServerTimeFile::MakeStamp(INT year, INT month, INT day, INT hour) {
    // Whole days before the day, then hours: the count never goes back at a month's or a year's
    // end. The years before year y are counted with the leap-year rule in closed form.
    const INT y = year > 1 ? year - 1 : 0;
    // For 1 March 2024, 5 hours: 2023 full years give 738885 days, January and February add 60,
    // and 738945 x 24 + 5 = 17734685.
    INT days = y * 365 + y / 4 - y / 100 + y / 400;
    for (INT m = 1; m < month && m <= 12; ++m) days += DaysInMonth(year, m);
    days += day > 1 ? day - 1 : 0;
    return days * 24 + hour;
}

INT KtServerTimeFile::CurrentStamp() {
    INT year = 0, month = 0, dayOfWeek = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    appSystemTime(year, month, dayOfWeek, day, hour, minute, second, msec);
    // Minutes are dropped, so 10:59 and 11:00 are one hour apart.
    return MakeStamp(year, month, day, hour);
}

UBOOL KtServerTimeFile::IsStale() {
    INT date = 0;
    if (!GConfig || !GConfig->GetInt(u"Time", u"Date", date, FileName())) return 1;
    // Added in 64 bits, since a large number read from the file could overflow an INT. An age of
    // exactly StaleHours is still fresh.
    return (SQWORD)date + StaleHours < (SQWORD)CurrentStamp();
}

INT KtServerTimeFile::GetTime(INT serverID) {
    INT time = NoTime;
    if (GConfig) GConfig->GetInt(u"Time", *ServerKey(serverID), time, FileName());
    return time;
}

void KtServerTimeFile::SetTime(INT serverID, INT time) {
    if (!GConfig) return;
    GConfig->SetInt(u"Time", *ServerKey(serverID), time, FileName());
    GConfig->Flush(0, FileName());
}

void KtServerTimeFile::WriteStamp() {
    if (!GConfig) return;
    GConfig->SetInt(u"Time", u"Date", CurrentStamp(), FileName());
    GConfig->Flush(0, FileName());
}
