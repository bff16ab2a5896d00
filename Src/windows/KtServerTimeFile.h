// The server time file "s_info.ini": the time value last measured for each server (section
// "Time", one key per server id, 9999 for none) and the stamp of the last refresh ("Date"). The
// stamp counts whole hours since the start of the calendar, so it only grows; stored values older
// than twelve hours are stale and every server is asked again.
#pragma once

#include "KWindowApi.h"

class KWINDOW_API KtServerTimeFile {
public:
    enum : INT { NoTime = 9999, StaleHours = 12 };
    static const TCHAR* FileName() { return u"s_info.ini"; }

    // Hours since year 1, month 1, day 1, hour 0 of the proleptic calendar, for a local time.
    static INT MakeStamp(INT year, INT month, INT day, INT hour);
    // The stamp of the engine's local time now.
    static INT CurrentStamp();
    // True when "Date" is missing or more than twelve hours behind the current stamp.
    static UBOOL IsStale();
    // The stored time value of a server, or NoTime when the file has none.
    static INT GetTime(INT serverID);
    static void SetTime(INT serverID, INT time);
    // "Date" = the current stamp.
    static void WriteStamp();
};
