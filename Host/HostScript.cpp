/*
 * Adds a script class to the running module and gives it one handler for each declared script
 * event, all of them forwarding to a single receiver. Register stores the receiver and the natives
 * in a process-wide state, which the handlers read at the moment an event arrives. A handler turns
 * the arguments into text and reaction values, finds the owning window with WindowOf and then
 * calls the receiver. Unregister empties the state, and later events end in the handler.
 */
#include "HostScript.h"

#include "../UIScript/ScriptEventDecls.h"
#include "UClass.h"

namespace {

const TCHAR* const ClassName = u"UHostScript";
const TCHAR* const ScriptPackage = u"Interface";

struct FHostScriptState {
    // Not owned: the natives given to Register must live until Unregister or until another
    // Register replaces them.
    FHostNatives* Natives = nullptr;
    FHostScript::FReceiver Receiver;
};
FHostScriptState& State()
{
    // Allocated and not deleted, so no static destructor can take it away from an event raised
    // during shutdown.
    static FHostScriptState& state = *new FHostScriptState();  // used by the events to the end
    return state;
}

// An event argument as the log shows it; an object by its name.
std::string ArgText(const FScriptValue& v)
{
    // The object is checked with IsValidObject before its name is read; a null or stale one shows
    // as "None".
    if (v.Type != ST_Object) return v.ToString().ToUtf8();
    return v.ObjectValue && UObject::IsValidObject(v.ObjectValue) ? FString(v.ObjectValue->GetName()).ToUtf8() : std::string("None");
}

} // namespace

bool FHostScript::Register(FHostNatives& natives, FReceiver receiver, std::string& error)
{
    // Stored before the class lookup, so a repeated call swaps the receiver although it returns
    // early.
    State().Natives = &natives;
    State().Receiver = std::move(receiver);
    if (UObject::StaticFindObject(UClass::StaticClass(), nullptr, u"Interface.HostScript")) return true;
    UClass* base = natives.Class(u"UUIScript");
    if (!base) {
        error = "the module has no script class UIScript";
        return false;
    }
    // Size and constructor are the base's, since the class adds no properties of its own.
    UClass* cls = appRegisterNativeClass(ClassName, ScriptPackage, base, base->PropertiesSize, 0, base->ClassConstructor);
    if (!cls) {
        error = "the script class Interface.HostScript cannot be registered";
        return false;
    }
    for (const auto& e : KwScriptEventDecls::Events()) {
        TArray<FScriptParam> params;
        // An event whose parameters cannot be decoded is still declared, with an empty parameter
        // list.
        const bool decodable = KwScriptEventDecls::MakeParams(e.Params, params);
        const std::string event = FString(e.Name).ToUtf8();
        // The lambda keeps its own copy of the event name, because the loop's string is gone when
        // the event fires.
        appDeclareScriptFunction(cls, FName(e.Name), decodable ? params : TArray<FScriptParam>(),
                                 [event](UObject* self, const FScriptFunction&, const TArray<FScriptValue>& args, void*) {
                                     FHostScriptState& state = State();
                                     if (!state.Receiver || !state.Natives) return;
                                     std::string text;
                                     FScenarioEvent values;
                                     for (INT i = 0; i < args.Num(); ++i) {
                                         text += (i ? ", " : "") + ArgText(args(i));
                                         // Number comes from the first argument alone, Text from
                                         // the first non-empty string at any place: (5, "", "abc")
                                         // gives 5 and "abc".
                                         if (i == 0 && args(i).Type == ST_Int) {
                                             values.HasNumber = true;
                                             values.Number = args(i).IntValue;
                                         }
                                         if (args(i).Type == ST_String && values.Text.empty())
                                             values.Text = args(i).StrValue.ToUtf8();
                                     }
                                     const std::string window = WindowOf(*state.Natives, self);
                                     FReceiver receiver = state.Receiver;  // a reaction may replace it
                                     receiver(self, window, event, text, values);
                                 });
    }
    return true;
}

void FHostScript::Unregister()
{
    // The class stays registered; its handlers find these empty and return.
    State().Receiver = nullptr;
    State().Natives = nullptr;
}

std::string FHostScript::WindowOf(FHostNatives& natives, UObject* self)
{
    UClass* handleClass = natives.Class(u"UWindowHandle");
    if (!handleClass || !self) return std::string();
    // There is no link from script to window here, so every live object is visited and each window
    // handle is asked for its script. The first match that also yields a name wins.
    for (TObjectIterator<UObject> it; it; ++it) {
        if (!(*it)->IsA(handleClass)) continue;
        FScriptCall call;
        call.End();
        FScriptResult script(ST_Object);
        std::string error;
        // A handle whose call fails or writes no result is passed over and its error dropped, so
        // one bad handle does not end the search.
        if (!natives.Invoke(*it, u"UWindowHandle", u"GetScript", call, script, error) || !script.WroteResult() ||
            script.As<UObject*>() != self)
            continue;
        FScriptResult name(ST_String);
        if (!natives.Invoke(*it, u"UWindowHandle", u"GetWindowName", call, name, error) || !name.WroteResult()) continue;
        return name.As<FString>().ToUtf8();
    }
    return std::string();
}

bool FHostScript::IsEvent(const std::string& name)
{
    const FString wanted = FString::FromUtf8(name.c_str());
    for (const auto& e : KwScriptEventDecls::Events())
        if (appStricmp(e.Name, *wanted) == 0) return true;
    return false;
}

std::vector<std::string> FHostScript::EventNames()
{
    std::vector<std::string> names;
    for (const auto& e : KwScriptEventDecls::Events()) names.push_back(FString(e.Name).ToUtf8());
    return names;
}
