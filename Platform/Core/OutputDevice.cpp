/*
 * Formats log lines and passes them to the attached devices. Logf and debugf expand their
 * arguments first and hand the finished text to Serialize, debugf always through GLog. A
 * redirector calls the hook if it is GLog or GWarn, then forwards the line to its list, which
 * holds plain pointers it does not own.
 */
#include "OutputDevice.h"

#include <algorithm>
#include <cstdio>

const TCHAR* appEventName(EName event) {
    // Indexed by the enum value, so the order must follow EName; an entry left out at the end
    // would be a null pointer.
    static const TCHAR* const names[NAME_MaxEvent] = {
        u"None", u"Log", u"Warning", u"Error", u"Critical", u"Init", u"Exit", u"Cmd",
        u"Title", u"ScriptWarning", u"ScriptLog", u"DevNet", u"Heading", u"SubHeading"};
    return (event >= 0 && event < NAME_MaxEvent) ? names[event] : u"Unknown";
}

void FOutputDevice::Logf(const TCHAR* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FString s = FString::VPrintf(fmt, args);
    va_end(args);
    Serialize(*s, NAME_Log);
}

void FOutputDevice::Logf(EName event, const TCHAR* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FString s = FString::VPrintf(fmt, args);
    va_end(args);
    Serialize(*s, event);
}

// Counts lines, not occurrences: a line that holds the text twice adds one.
INT FOutputDeviceCapture::Count(const FString& text) const {
    INT n = 0;
    for (auto& l : Lines)
        if (l.Text.InStr(text) != INDEX_NONE) ++n;
    return n;
}

FLogHook GLogHook2 = nullptr;

void FOutputDeviceRedirector::Serialize(const TCHAR* text, EName event) {
    // The test is by address, so a redirector other than these two, GError included, skips the
    // hook.
    if (GLogHook2 && (this == GLog || this == GWarn)) GLogHook2(text, event);
    // A device may detach itself while it writes: iterate over a copy.
    auto devices = m_devices;
    // A device attached during this loop first sees the next line.
    for (FOutputDevice* d : devices) d->Serialize(text, event);
}

void FOutputDeviceRedirector::Flush() {
    for (FOutputDevice* d : m_devices) d->Flush();
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* d) {
    // A device listed twice would write each line twice, so a repeated attach is ignored, as is
    // null.
    if (d && std::find(m_devices.begin(), m_devices.end(), d) == m_devices.end()) m_devices.push_back(d);
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* d) {
    m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), d), m_devices.end());
}

void FOutputDeviceStdErr::Serialize(const TCHAR* text, EName event) {
    std::fprintf(stderr, "%s: %s\n", appToUtf8(appEventName(event)).c_str(), appToUtf8(text).c_str());
}

static FOutputDeviceRedirector GLogDevice, GWarnDevice, GErrorDevice;
static FOutputDeviceNull GNullDevice;
FOutputDeviceRedirector* GLog = &GLogDevice;
FOutputDeviceRedirector* GWarn = &GWarnDevice;
FOutputDeviceRedirector* GError = &GErrorDevice;
FOutputDeviceNull* GNull = &GNullDevice;

void debugf(const TCHAR* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FString s = FString::VPrintf(fmt, args);
    va_end(args);
    GLog->Serialize(*s, NAME_Log);
}

void debugf(EName event, const TCHAR* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FString s = FString::VPrintf(fmt, args);
    va_end(args);
    GLog->Serialize(*s, event);
}
