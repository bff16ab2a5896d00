// The world of the bridge tests: an engine world, the test console (as the module's and the
// engine's console) with its root and native root window, the XML UI manager, probe windows,
// window scripts of the recording script class, and a helper that calls a native as the
// interpreter would.
#pragma once

#include "EngineTestWorld.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWindowWorldTest.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "ScriptCallBuilder.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "UWindowHandle.h"

#include <initializer_list>
#include <string>
#include <vector>

// The name earlier tests of this area use for the probe window (it may own a script, and the
// nearest such window answers for its children; it counts its Clear calls).
using KtBridgeWnd = KtProbeWnd;

// One call of a table of cases: the native, its values (ST_None for an omitted optional one),
// the result's type and the answer as Shown writes it.
struct FNativeCase {
    const TCHAR* Native;
    std::vector<FScriptValue> Args;
    EScriptType Result;
    const char* Expected;
};

inline FScriptValue I(INT v) { return FScriptValue::Int(v); }
inline FScriptValue S(const TCHAR* v) { return FScriptValue::String(v); }

class BridgeTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A window named name under parent (the native root window when null), created, shown.
    KtProbeWnd* MakeWnd(const char* name, KtWnd* parent = nullptr, FLOAT w = 100.f, FLOAT h = 50.f);
    // A window script of the recording class "Interface.BridgeScript" (a UUIScript).
    UUIScript* MakeScript();
    // Calls the native of that name registered for the object's class or a base, with the
    // values; result may be null for a native without one.
    FScriptCall::FOutcome Call(UObject* object, const TCHAR* native, std::initializer_list<FScriptValue> args,
                               FScriptResult* result = nullptr);
    // The same with a prepared call (out parameters).
    FScriptCall::FOutcome Invoke(UObject* object, const TCHAR* native, FScriptCall& call, FScriptResult* result);
    // Destroys a window made by MakeWnd as its parent does (message 2, then the handle freed),
    // then deletes it; the tear-down no longer holds it.
    void DestroyWnd(KtWnd* w);
    // A native's answer as a text: "none" when it wrote none, "x,y wxh" for a rectangle,
    // "true"/"false" for a flag, else the value's text.
    static std::string Text(const FScriptResult& r);
    // The answer as a table of cases writes it: "none" without one, a string as it stands, a
    // float as "%.6f", a colour as "r,g,b,a", a vector as "x,y,z" (each "%g"), a structure as
    // the FINT64 "{high,low}", the rest as Text gives them.
    static std::string Shown(const FScriptResult& r);
    // Calls the native with the values (an ST_None value stands for an omitted optional one),
    // expects every parameter read with its type, and answers what Shown writes of a result of
    // that type (an ST_Struct result is an FINT64).
    std::string Answer(UObject* object, const TCHAR* native, const std::vector<FScriptValue>& args, EScriptType type);
    // Every case of the table on the object.
    template <size_t N> void RunCases(UObject* object, const FNativeCase (&cases)[N]) {
        for (const FNativeCase& c : cases) {
            std::string args;
            for (const FScriptValue& v : c.Args) args += (args.empty() ? "" : ", ") + v.ToString().ToUtf8();
            EXPECT_EQ(Answer(object, c.Native, c.Args, c.Result), c.Expected) << FString(c.Native).ToUtf8() << "(" << args << ")";
        }
    }

    KTestConsole* Console = nullptr;
    TArray<KtWnd*> Windows;
    TArray<UObject*> Scripts;
};
