/*
 * Raises script events from native code and keeps the table of event names. An event method packs
 * its arguments into a local struct and hands it to Raise, which finds the script function by name
 * and runs it. The name table is separate: Initialize fills it for GetEventName, while the event
 * methods use their own literals.
 */
#include "UUIScript.h"

#include "ScriptEvents.h"

IMPLEMENT_CLASS(UUIEventManager)
IMPLEMENT_CLASS(UUIScript)

namespace {
// The script events native code raises, in the order of the event table.
const TCHAR* const EventNames[] = {
#define KW_EVENT(Name, ...) TEXT(#Name),
#include "ManifestEvents.def"
#undef KW_EVENT
};
// Adding or removing an entry in the event list stops the build until EventCount is changed too.
static_assert(sizeof(EventNames) / sizeof(EventNames[0]) == UUIScript::EventCount, "the event table has 46 events");
FName GEventNames[UUIScript::EventCount];
}

void UUIScript::Initialize() {
    for (INT i = 0; i < EventCount; ++i) GEventNames[i] = FName(EventNames[i]);
}

// Indexes such as -1 or 46 get a default name instead of reading past the table.
FName UUIScript::GetEventName(INT index) {
    return (index >= 0 && index < EventCount) ? GEventNames[index] : FName();
}

// The engine reads parms as raw memory, so a struct passed here must match the script function's
// parameters in type and order.
void UUIScript::Raise(const TCHAR* name, void* parms) {
    ProcessEvent(this, FindFunctionChecked(this, FName(name)), parms);
}

namespace {
struct FPointParms {
    INT X, Y;
};
struct FHandlePointParms {
    UWindowHandle* Handle;
    INT X, Y;
};
}

void UUIScript::eventOnTimer(INT timerId) {
    struct {
        INT TimerID;
    } parms{timerId};
    Raise(TEXT("OnTimer"), &parms);
}

void UUIScript::eventOnKeyDown(BYTE key) {
    struct {
        BYTE Key;
    } parms{key};
    Raise(TEXT("OnKeyDown"), &parms);
}

void UUIScript::eventOnKeyUp(BYTE key) {
    struct {
        BYTE Key;
    } parms{key};
    Raise(TEXT("OnKeyUp"), &parms);
}

void UUIScript::eventOnLButtonDown(UWindowHandle* handle, INT x, INT y) {
    FHandlePointParms parms{handle, x, y};
    Raise(TEXT("OnLButtonDown"), &parms);
}

void UUIScript::eventOnLButtonUp(UWindowHandle* handle, INT x, INT y) {
    FHandlePointParms parms{handle, x, y};
    Raise(TEXT("OnLButtonUp"), &parms);
}

void UUIScript::eventOnLButtonDblClick(INT x, INT y) {
    FPointParms parms{x, y};
    Raise(TEXT("OnLButtonDblClick"), &parms);
}

void UUIScript::eventOnRButtonDown(INT x, INT y) {
    FPointParms parms{x, y};
    Raise(TEXT("OnRButtonDown"), &parms);
}

void UUIScript::eventOnRButtonUp(INT x, INT y) {
    FPointParms parms{x, y};
    Raise(TEXT("OnRButtonUp"), &parms);
}

void UUIScript::eventOnRButtonDblClick(INT x, INT y) {
    FPointParms parms{x, y};
    Raise(TEXT("OnRButtonDblClick"), &parms);
}
