// The engine's environment manager: the time of day (in hours, 0-24) and the speed at which it
// runs. Set calls are recorded as "SetKTime h m s" and "SetKTimeRatio r".
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UObject.h"

class ENGINE_API UQxKEnvManager : public UObject {
    DECLARE_CLASS(UQxKEnvManager, UObject, 0, Engine)
public:
    FEngineCallLog Log;
    DOUBLE TimeOfDay = 12.0;
    FLOAT TimeRatio = 6.0f;

    DOUBLE GetTimeOfDay() const { return TimeOfDay; }
    virtual void SetKTime(BYTE hour, INT minute, FLOAT second);
    virtual void SetKTimeRatio(FLOAT ratio);
};
