// The engine's log devices. GLog takes plain lines, GWarn warnings, GError fatal errors; GNull
// discards. A log hook (GLogHook2) sees every line with its event name.
#pragma once

#include "FString.h"

#include <vector>

// Event names of log lines.
enum EName {
    NAME_None = 0,
    NAME_Log,
    NAME_Warning,
    NAME_Error,
    NAME_Critical,
    NAME_Init,
    NAME_Exit,
    NAME_Cmd,
    NAME_Title,
    NAME_ScriptWarning,
    NAME_ScriptLog,
    NAME_DevNet,
    NAME_Heading,
    NAME_SubHeading,
    NAME_MaxEvent
};

// The text of an event name ("Log", "Warning", "ScriptWarning", ...).
CORE_API const TCHAR* appEventName(EName event);

class CORE_API FOutputDevice {
public:
    virtual ~FOutputDevice() = default;
    virtual void Serialize(const TCHAR* text, EName event) = 0;
    virtual void Flush() {}
    void Log(const TCHAR* text) { Serialize(text, NAME_Log); }
    void Log(EName event, const TCHAR* text) { Serialize(text, event); }
    void Log(const FString& text) { Serialize(*text, NAME_Log); }
    void Logf(const TCHAR* fmt, ...);
    void Logf(EName event, const TCHAR* fmt, ...);
};

// Writes nothing.
class CORE_API FOutputDeviceNull : public FOutputDevice {
public:
    void Serialize(const TCHAR*, EName) override {}
};

// Keeps every line; tests read them back.
class CORE_API FOutputDeviceCapture : public FOutputDevice {
public:
    struct Line {
        EName Event;
        FString Text;
    };
    void Serialize(const TCHAR* text, EName event) override { Lines.push_back(Line{event, text}); }
    void Clear() { Lines.clear(); }
    // Number of lines that contain the text (case-sensitive).
    INT Count(const FString& text) const;
    std::vector<Line> Lines;
};

// Broadcasts to a list of devices; the engine's GLog, GWarn and GError are of this kind, so that
// tests and the host can attach their own devices.
class CORE_API FOutputDeviceRedirector : public FOutputDevice {
public:
    void Serialize(const TCHAR* text, EName event) override;
    void Flush() override;
    void AddOutputDevice(FOutputDevice* d);
    void RemoveOutputDevice(FOutputDevice* d);
    void RemoveAll() { m_devices.clear(); }

private:
    std::vector<FOutputDevice*> m_devices;
};

// The log hook: called with every line of GLog and GWarn before the devices see it.
typedef void (*FLogHook)(const TCHAR* text, EName event);

CORE_API extern FOutputDeviceRedirector* GLog;
CORE_API extern FOutputDeviceRedirector* GWarn;
CORE_API extern FOutputDeviceRedirector* GError;
CORE_API extern FOutputDeviceNull* GNull;
CORE_API extern FLogHook GLogHook2;

// Writes to standard error; the host attaches it.
class CORE_API FOutputDeviceStdErr : public FOutputDevice {
public:
    void Serialize(const TCHAR* text, EName event) override;
};

CORE_API void debugf(const TCHAR* fmt, ...);
CORE_API void debugf(EName event, const TCHAR* fmt, ...);
