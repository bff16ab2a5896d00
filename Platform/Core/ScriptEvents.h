// Script functions as the object system sees them, and script events raised from native code.
//
// A script function record names a function of a script class, its parameters in declaration
// order and the body that runs when the function is processed. Native code raises an event by
// copying its arguments, in declaration order, into a parameter block (a plain struct of those
// members) and processing the function found by name:
//
//   struct { INT EventID; FString Param; } parms{id, text};
//   ProcessEvent(script, FindFunctionChecked(script, FName(u"OnEvent")), &parms);
//
// The parameter block's layout is that of such a struct: each parameter at the next offset
// aligned for its type.
#pragma once

#include "ScriptFrame.h"
#include "UClass.h"

#include <functional>

// One parameter of a script function.
struct CORE_API FScriptParam {
    FString Name;
    EScriptType Type = ST_None;
    SIZE_T Size = 0;
    SIZE_T Align = 1;
    SIZE_T Offset = 0; // in the parameter block; set when the function is declared
    // Reads the parameter's value out of its place in a parameter block.
    FScriptValue (*Read)(const void* addr) = nullptr;

    template <class T> static FScriptParam Of(const TCHAR* name) {
        FScriptParam p;
        p.Name = name;
        p.Type = TScriptTypeOf<T>::Value;
        p.Size = sizeof(T);
        p.Align = alignof(T);
        p.Read = [](const void* addr) { return FScriptValue::Of(*(const T*)addr); };
        return p;
    }
};

class FScriptFunction;
// The body of a script function: the object it runs on, the function, its decoded arguments
// and the parameter block itself.
typedef std::function<void(UObject* self, const FScriptFunction& function, const TArray<FScriptValue>& args, void* parms)>
    FScriptBody;

class CORE_API FScriptFunction {
public:
    FName Name;
    UClass* OwnerClass = nullptr;
    TArray<FScriptParam> Params;
    SIZE_T ParmsSize = 0;
    FScriptBody Body;
    // Decodes the arguments of a parameter block of this function.
    TArray<FScriptValue> DecodeParms(const void* parms) const;
};

// Declares a script function of the class (replacing one of the same name). Computes the
// offsets of the parameters.
CORE_API FScriptFunction* appDeclareScriptFunction(UClass* cls, FName name, const TArray<FScriptParam>& params,
                                                   FScriptBody body);
// Removes every script function declared for the class.
CORE_API void appForgetScriptFunctions(UClass* cls);
// The function of that name on the object's class or its nearest super class; null when none
// declares it.
CORE_API FScriptFunction* FindFunction(UObject* object, FName name);
// As FindFunction, but a missing function fails the engine's assertion (the script classes
// declare every event that native code raises).
CORE_API FScriptFunction* FindFunctionChecked(UObject* object, FName name, UBOOL global = 0);
// Runs the function on the object with the parameter block. result is the address of the
// function's return value, if any (events have none).
CORE_API void ProcessEvent(UObject* object, FScriptFunction* function, void* parms, void* result = nullptr);

// Script structures known by name (for declaring parameters of a structure type before the
// structure's own code is loaded): the module registers each structure it passes to events.
CORE_API void appRegisterScriptStruct(const TCHAR* name, const FScriptParam& layout);
CORE_API const FScriptParam* appFindScriptStruct(const TCHAR* name);
template <class T> void appRegisterScriptStruct(const TCHAR* name) { appRegisterScriptStruct(name, FScriptParam::Of<T>(name)); }

// Readers of a structure value from a parameter text ("Key=value" pairs), for callers that
// cannot build the module's structures themselves (the host's scenario): the module registers
// one per structure that its natives take and that such callers need. Null for a name without.
typedef FScriptValue (*FScriptStructReader)(const FString& text);
CORE_API void appRegisterScriptStructReader(const TCHAR* name, FScriptStructReader reader);
CORE_API FScriptStructReader appFindScriptStructReader(const TCHAR* name);
