// Calls the module's natives, of every script class, with token streams made from arbitrary
// bytes: values of any type in any order, omitted and missing parameters, raw codes. A native
// must read its frame to the end without reading outside it, whatever the script passed; with no
// console and no windows every look-up finds nothing. Scripts that register for events receive
// them (the script base class declares every event). Each native answers into a slot of the type
// the binding manifest gives it (a text for the natives it marks, else a plain value). The file
// natives write and erase files: the run serves a scratch game folder of its own.
#include "FuzzSupport.h"
#include "NativeManifest.h"
#include "ScriptCallBuilder.h"
#include "ScriptEvents.h"
#include "UUIAPI_WINDOW.h"
#include "UUIScript.h"
#include "UWindowHandle.h"
#include "XMLUIManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
// Declares every event that native code raises on the window script base class, with empty
// bodies, as the interface scripts' base class does: every script class, the module's own
// UUIScript subclasses included, then answers each event.
void DeclareEvents() {
    UClass* cls = UUIScript::StaticClass();
    UUIScript* names = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    names->Initialize();
    for (INT i = 0; i < UUIScript::EventCount; ++i)
        appDeclareScriptFunction(cls, UUIScript::GetEventName(i), {},
                                 [](UObject*, const FScriptFunction&, const TArray<FScriptValue>&, void*) {});
    delete names;
}
UObject* Make(UClass* cls) {
    UObject* o = UObject::StaticConstructObject(cls);
    o->AddToRoot();
    return o;
}
// One object of every script class of the manifest.
TArray<UObject*> MakeObjects() {
    DeclareEvents();
    TArray<UObject*> objects;
    for (const FManifestClass& c : GManifestClasses) {
        const FString path = FString(u"KWindow.") + FString::FromUtf8(c.Name + 1);
        if (UClass* cls = UObject::StaticLoadClass(UObject::StaticClass(), nullptr, *path)) objects.AddItem(Make(cls));
    }
    return objects;
}
bool AnswersText(UClass* declaring, FName native) {
    const std::string cls = declaring->GetCppName().ToUtf8(), name = native.ToString().ToUtf8();
    const FManifestNative* n = FindManifestNative(cls.c_str(), name.c_str());
    return n && n->AnswersText();
}
struct FCandidate {
    UClass* Declaring;
    const FNativeEntry* Entry;
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    // The event registry the event natives use, made once before the first input.
    static XMLUIManager* const manager = XMLUIManager::GetInstance();
    (void)manager;
    static const std::string& folder = FuzzGameDir();
    (void)folder;
    static const TArray<UObject*> objects = MakeObjects();
    if (size < 3 || objects.Num() == 0) return 0;
    UObject* object = objects((data[0] | (data[1] << 8)) % objects.Num());
    // The natives of the object's class and its bases, with the class that declares each.
    TArray<FCandidate> natives;
    for (UClass* c = object->GetClass(); c; c = c->GetSuperClass())
        for (const FNativeEntry& e : c->Natives) natives.AddItem(FCandidate{c, &e});
    if (natives.Num() == 0) return 0;
    const FCandidate& chosen = natives(data[2] % natives.Num());
    const FNativeEntry& native = *chosen.Entry;

    FScriptCall call;
    INT outInt = 0;
    FLOAT outFloat = 0.f;
    FString outText;
    for (size_t i = 3; i < size;) {
        const uint8_t op = data[i++];
        const uint8_t arg = i < size ? data[i++] : 0;
        switch (op % 8) {
        case 0: call.Value(FScriptValue::Int((INT)(int8_t)arg * 37)); break;
        case 1: call.Value(FScriptValue::Float((FLOAT)arg / 7.f)); break;
        case 2: {
            // A text of the next bytes, as wide as arg says (bounded by what is left).
            size_t n = arg % 64;
            if (n > size - i) n = size - i;
            FString s;
            for (size_t k = 0; k < n; ++k) s += FString::Printf(u"%c", data[i + k] ? (TCHAR)data[i + k] : u'=');
            i += n;
            call.Value(FScriptValue::String(s));
            break;
        }
        case 3: call.Omitted(); break;
        case 4: call.OutRef(outInt); break;
        case 5: call.OutRef(outText); break;
        case 6: call.OutRef(outFloat); break;
        default: call.Code(arg); break;
        }
    }
    call.End().DebugInfo();
    const bool text = AnswersText(chosen.Declaring, native.Name);
    FScriptResult result(text ? ST_String : ST_Struct, text ? 0 : 64);
    call.Invoke(object, native.Func, result, *native.Name.ToString());
    return 0;
}
