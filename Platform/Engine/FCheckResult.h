// The result of a collision check: what was hit, where, the fraction of the way (time) and the
// primitive item. Reset gives the values a check starts from (time 1, item -1, all else zero).
// A check that can hit several actors answers its hits as a list linked through Next.
#pragma once

#include "Core.h"
#include "EngineApi.h"

class AActor;

struct ENGINE_API FCheckResult {
    AActor* Actor = nullptr;
    FVector Location;
    FVector Normal;
    FLOAT Time = 1.0f;
    INT Item = -1;
    FCheckResult* Next = nullptr;

    void Reset() { *this = FCheckResult(); }
};
