// A window script for tests: the class "Interface.TestScript" declares every script event that
// native code raises (UIScript/ManifestEvents.def) and records each call it receives, in order,
// with the object, the event name and the decoded arguments. A test may attach a handler to an
// event; it runs after the call is recorded and may call natives again, so events raised from
// inside a handler are recorded (and handled) before the outer event's handler returns.
//
// RegisterScriptClass makes further script classes "Interface.<Name>" (the script names that
// window definitions give) that record the same way; their objects are of the C++ type of the
// base class given, so that a base such as the module's script class can be used.
#pragma once

#include "Core.h"
#include "ScriptEvents.h"
#include "UClass.h"

#include <functional>

struct FScriptEventRecord {
    UObject* Object = nullptr;
    FString Event;
    TArray<FScriptValue> Args;
    // "OnEvent(5, \"a=1\")"
    FString ToString() const;
};

class UTestScript : public UObject {
    DECLARE_CLASS(UTestScript, UObject, 0, Interface)
public:
    typedef std::function<void(UObject* self, const TArray<FScriptValue>& args)> FHandler;

    // Registers "Interface.<name>" with the base class (its objects are made by the base's
    // construct function) and declares the events on it; the class already registered under
    // that name when there is one.
    static UClass* RegisterScriptClass(const FString& name, UClass* base = StaticClass());

    // Every call received by any test script object, in order.
    static const TArray<FScriptEventRecord>& Calls();
    // The calls as text, one per call (see FScriptEventRecord::ToString).
    static TArray<FString> CallTexts();
    // Forgets the calls and the handlers.
    static void Reset();
    static void SetHandler(const FString& event, FHandler handler);
    // (Re)declares the events on cls (UTestScript itself at load time). Events with a structure
    // parameter whose structure is not registered yet (appRegisterScriptStruct) are declared
    // without decoding; call again once it is.
    static void DeclareEvents(UClass* cls);
    // Names of the declared events, in order.
    static const TArray<FString>& EventNames();
};
