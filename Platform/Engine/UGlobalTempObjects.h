// Objects that the engine clears at its shut-down and whenever it flushes its temporary objects:
// they are kept from garbage collection while registered.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "UObject.h"

class ENGINE_API UGlobalTempObjects {
public:
    // Registers an object (once); it stays alive until ClearGlobalObjects.
    static void AddGlobalObject(UObject* object);
    static UBOOL IsGlobalObject(const UObject* object);
    static INT Num();
    // Deletes every registered object and empties the list; the owners' pointers are then stale,
    // so owners register a callback to forget them.
    static void ClearGlobalObjects();
    // Called by ClearGlobalObjects before anything is deleted.
    typedef void (*FClearCallback)();
    static void AddClearCallback(FClearCallback callback);
};
