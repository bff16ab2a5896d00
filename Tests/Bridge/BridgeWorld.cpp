/*
 * Builds and dismantles the world the bridge tests share, and turns native calls into texts they
 * can compare. Windows and scripts made by the helpers are entered in Windows and Scripts, which
 * TearDown empties of live objects. Answer ties the call helpers together: it builds the call,
 * runs it through Invoke, checks how the parameters were read and formats the result with Shown.
 */
#include "BridgeWorld.h"

#include "FINT64.h"
#include "NativeCall.h"

#include <cstdio>
#include "ScriptStructs.h"
#include "XMLUIManager.h"

void BridgeTest::SetUp() {
    KWindowTest::SetUp();
    // Drops an instance left from before, so that GetInstance below makes a new one with this
    // test's console already in place.
    TSingleton<XMLUIManager>::DestroyInstance();
    Console = StartConsoleWorld();
    GQxConsole = Console;
    XMLUIManager::GetInstance();
}

void BridgeTest::TearDown() {
    TSingleton<XMLUIManager>::DestroyInstance();
    // Children first: the list holds windows in the order they were made.
    for (INT i = Windows.Num() - 1; i >= 0; --i) {
        KtWnd* w = Windows(i);
        // Skips a window that was destroyed during the test but is still listed.
        if (!UObject::IsValidObject(w)) continue;
        if (w->GetHandle() && w->GetParentWnd()) w->GetParentWnd()->UnRegisterChildWindow(w->GetHandle());
        delete w;
    }
    DestroyWindowRoot();
    // Cleared before the console is dropped, so the global does not point at a console that is
    // gone.
    GQxConsole = nullptr;
    DropConsole(Console);
    for (UObject* s : Scripts)
        if (UObject::IsValidObject(s)) delete s;
    delete World;
    ResetModule();
    KWindowTest::TearDown();
}

KtProbeWnd* BridgeTest::MakeWnd(const char* name, KtWnd* parent, FLOAT w, FLOAT h) {
    KtProbeWnd* wnd = KtProbeWnd::Make(name, 0, 0, w, h, KWS_VISIBLE, parent ? parent : RootWnd);
    // Listing the window hands its deletion to TearDown, unless DestroyWnd takes it out first.
    Windows.AddItem(wnd);
    return wnd;
}

void BridgeTest::DestroyWnd(KtWnd* w) {
    Windows.RemoveItem(w);
    if (w->GetParentWnd()) w->GetParentWnd()->UnRegisterChildWindow(w->GetHandle());
    delete w;
}

std::string BridgeTest::Text(const FScriptResult& r) {
    if (!r.WroteResult()) return "none";
    if (r.Type() == ST_Struct) {
        // A structure is read as an FRect here but as an FINT64 in Shown, so the caller must
        // choose the helper that fits the native's result.
        const FRect& rect = r.As<FRect>();
        return std::to_string(rect.X) + "," + std::to_string(rect.Y) + " " + std::to_string(rect.Width) + "x" +
               std::to_string(rect.Height);
    }
    if (r.Type() == ST_Bool) return r.As<UBOOL>() ? "true" : "false";
    return r.Value().ToString().ToUtf8();
}

std::string BridgeTest::Shown(const FScriptResult& r) {
    if (!r.WroteResult()) return "none";
    // Ample for each format below: the longest float in "%.6f" takes 47 characters, with 39 digits
    // before the point and a sign.
    char text[96];
    switch (r.Type()) {
    // The bare string, whereas Text puts quotation marks around it.
    case ST_String: return r.As<FString>().ToUtf8();
    case ST_Float: std::snprintf(text, sizeof(text), "%.6f", r.As<FLOAT>()); return text;
    case ST_Color: {
        const FColor& c = r.As<FColor>();
        std::snprintf(text, sizeof(text), "%d,%d,%d,%d", c.R, c.G, c.B, c.A);
        return text;
    }
    case ST_Vector: {
        const FVector& v = r.As<FVector>();
        std::snprintf(text, sizeof(text), "%g,%g,%g", v.X, v.Y, v.Z);
        return text;
    }
    case ST_Struct: {
        const FINT64& v = r.As<FINT64>();
        std::snprintf(text, sizeof(text), "{%d,%d}", v.high, v.low);
        return text;
    }
    default: return Text(r);
    }
}

std::string BridgeTest::Answer(UObject* object, const TCHAR* native, const std::vector<FScriptValue>& args,
                               EScriptType type) {
    FScriptCall call;
    for (const FScriptValue& v : args) {
        // ST_None marks an optional parameter left out, which is not the same as passing a zero or
        // an empty text.
        if (v.Type == ST_None) call.Omitted();
        else call.Value(v);
    }
    // Only a structure needs its size given; for the other types it is passed as 0.
    FScriptResult result(type, type == ST_Struct ? sizeof(FINT64) : 0);
    const auto outcome = Invoke(object, native, call, &result);
    // These checks do not stop the test, so the answer is still compared, and the native's name
    // tells which call failed.
    EXPECT_TRUE(outcome.ConsumedAll()) << FString(native).ToUtf8();
    EXPECT_EQ(outcome.TypeMismatches, 0) << FString(native).ToUtf8();
    return Shown(result);
}

UUIScript* BridgeTest::MakeScript() {
    // The qualifier is needed: this class's own MakeScript hides the base's, and it takes no name.
    UUIScript* script = KWindowWorldTest::MakeScript("BridgeScript");
    script->Initialize();
    Scripts.AddItem(script);
    return script;
}

FScriptCall::FOutcome BridgeTest::Invoke(UObject* object, const TCHAR* native, FScriptCall& call, FScriptResult* result) {
    return CallNative(object, native, call, result ? result->Address() : nullptr);
}

FScriptCall::FOutcome BridgeTest::Call(UObject* object, const TCHAR* native, std::initializer_list<FScriptValue> args,
                                       FScriptResult* result) {
    return CallNative(object, native, args, result ? result->Address() : nullptr);
}
