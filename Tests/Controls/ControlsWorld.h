// The window world of the control tests: an engine world, the test console with its root and
// native root window, a probe window ("Host") that owns a recording window script and hears its
// controls' notifications, a paint pass over the recording canvas, frames of a given length, and
// a helper that calls a native as the interpreter would.
#pragma once

#include "EngineTestWorld.h"
#include "KWindowWorldTest.h"
#include "KtGDevice.h"
#include "NativeCall.h"
#include "ScriptCallBuilder.h"
#include "TestScript.h"
#include "UWindowHandle.h"

#include <initializer_list>
#include <string>
#include <vector>

class ControlsTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A control of class T named name at (x, y) of size w x h inside the host, registered
    // (which creates it) as a visible child.
    template <class T> T* Place(T* control, const char* name, INT x, INT y, FLOAT w, FLOAT h) {
        return KtProbeWnd::PlaceTestWnd(control, name, x, y, w, h, KWS_VISIBLE, Host);
    }
    // One paint pass of the root; answers the canvas calls of the pass, one Describe() line each,
    // joined by "; " (only those of op when given).
    std::string Paint(ECanvasOp op = CANVAS_OpCount);
    // One frame of the console of the given length, then a paint pass.
    std::string Frame(FLOAT seconds, ECanvasOp op = CANVAS_OpCount);
    // The host's notifications ("Host msg 501 <id> <event>") since the last call, then forgotten.
    std::string TakeNotes();
    // The script calls received since the last call ("OnEvent(args)"), joined by "; ", then forgotten.
    std::string TakeEvents();
    // Calls the native of that name registered for the object's class or a base.
    FScriptCall::FOutcome Call(UObject* object, const TCHAR* native, std::initializer_list<FScriptValue> args,
                               FScriptResult* result = nullptr);
    FScriptCall::FOutcome Invoke(UObject* object, const TCHAR* native, FScriptCall& call, FScriptResult* result);
    // An object of a by-name class (UUIAPI_...).
    template <class T> T* ByName() { return ConstructObject<T>(); }
    // Calls the native by handle (the control's script handle) or by name (an object of the
    // by-name class T, with the window name first); the answer lands at result.
    template <class T>
    FScriptCall::FOutcome Twin(bool byName, KtWnd* control, const TCHAR* native, const std::vector<FScriptValue>& args,
                               void* result = nullptr) {
        FScriptCall call;
        UObject* object = control->GetScriptHandle();
        if (byName) {
            object = ByName<T>();
            call.Value(FScriptValue::String(control->GetWindowName()));
        }
        for (const FScriptValue& v : args) call.Value(v);
        return CallNative(object, native, call, result);
    }
    template <class T>
    FScriptCall::FOutcome Twin(bool byName, KtWnd* control, const TCHAR* native, const std::vector<FScriptValue>& args,
                               FScriptResult* result) {
        return Twin<T>(byName, control, native, args, result ? result->Address() : static_cast<void*>(nullptr));
    }

    KTestConsole* Console = nullptr;
    KtProbeWnd* Host = nullptr;
    UUIScript* Script = nullptr;
};
