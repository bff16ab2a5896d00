// Calls an object's script native through the real frame, as a script would: the call's values,
// its end and debug info, then the native of the object's class found by name. A native the
// class lacks fails the test and is not called.
#pragma once

#include "ScriptCallBuilder.h"
#include "UObject.h"

#include <gtest/gtest.h>

#include <vector>

inline FScriptCall::FOutcome CallNative(UObject* object, const TCHAR* native, FScriptCall& call, void* result = nullptr) {
    Native fn = object->GetClass()->FindNative(FName(native));
    EXPECT_NE(fn, nullptr) << FString(native).ToUtf8();
    if (!fn) return {};
    call.End().DebugInfo();
    return call.Invoke(object, fn, result, native);
}

inline FScriptCall::FOutcome CallNative(UObject* object, const TCHAR* native, const std::vector<FScriptValue>& args,
                                        void* result = nullptr) {
    FScriptCall call;
    for (const FScriptValue& v : args) call.Value(v);
    return CallNative(object, native, call, result);
}
