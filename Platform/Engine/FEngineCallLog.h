// The list of calls that an engine stand-in (render device, audio, viewport, actors, replay
// manager) records: one text line per call, e.g. "SetRes 1024x768 bytes=4 rate=60 full=0".
#pragma once

#include "Core.h"
#include "EngineApi.h"

class ENGINE_API FEngineCallLog {
public:
    TArray<FString> Lines;

    void Note(const TCHAR* fmt, ...);
    void Clear() { Lines.Empty(); }
    // Number of lines that start with prefix (exact case).
    INT Count(const TCHAR* prefix) const;
    // The last line, empty when none.
    FString LastLine() const { return Lines.Num() ? Lines.Last() : FString(); }
    // The lines joined by "; ", for test messages and comparisons.
    FString Joined() const;
};
