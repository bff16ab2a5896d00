#include "ScriptEvents.h"

#include "Check.h"
#include "OutputDevice.h"
#include "TMap.h"

#include <map>
#include <memory>
#include <vector>

namespace {
// Script functions per class, in declaration order.
std::map<const UClass*, std::vector<std::unique_ptr<FScriptFunction>>>& Functions() {
    static std::map<const UClass*, std::vector<std::unique_ptr<FScriptFunction>>> functions;
    return functions;
}
TMap<FString, FScriptParam>& Structs() {
    static TMap<FString, FScriptParam> structs;
    return structs;
}
} // namespace

TArray<FScriptValue> FScriptFunction::DecodeParms(const void* parms) const {
    TArray<FScriptValue> args;
    for (const FScriptParam& p : Params) args.AddItem(parms && p.Read ? p.Read((const BYTE*)parms + p.Offset) : FScriptValue());
    return args;
}

FScriptFunction* appDeclareScriptFunction(UClass* cls, FName name, const TArray<FScriptParam>& params, FScriptBody body) {
    check(cls);
    auto fn = std::make_unique<FScriptFunction>();
    fn->Name = name;
    fn->OwnerClass = cls;
    fn->Params = params;
    fn->Body = std::move(body);
    SIZE_T offset = 0, align = 1;
    for (FScriptParam& p : fn->Params) {
        SIZE_T a = p.Align ? p.Align : 1;
        offset = (offset + a - 1) / a * a;
        p.Offset = offset;
        offset += p.Size;
        align = Max(align, a);
    }
    fn->ParmsSize = (offset + align - 1) / align * align;
    auto& list = Functions()[cls];
    for (auto& existing : list)
        if (existing->Name == name) {
            existing = std::move(fn);
            return existing.get();
        }
    list.push_back(std::move(fn));
    return list.back().get();
}

void appForgetScriptFunctions(UClass* cls) { Functions().erase(cls); }

FScriptFunction* FindFunction(UObject* object, FName name) {
    if (!object) return nullptr;
    auto& all = Functions();
    for (UClass* c = object->GetClass(); c; c = c->GetSuperClass()) {
        auto it = all.find(c);
        if (it == all.end()) continue;
        for (auto& fn : it->second)
            if (fn->Name == name) return fn.get();
    }
    return nullptr;
}

FScriptFunction* FindFunctionChecked(UObject* object, FName name, UBOOL) {
    FScriptFunction* fn = FindFunction(object, name);
    if (!fn)
        appErrorf(u"Failed to find function %s in %s", *name, object ? *object->GetFullName() : u"None");
    return fn;
}

void ProcessEvent(UObject* object, FScriptFunction* function, void* parms, void* result) {
    guard(UObject::ProcessEvent);
    if (!object || !function || !function->Body) return;
    // The body may raise further events; the arguments are decoded first so that it sees the
    // values as they were passed.
    TArray<FScriptValue> args = function->DecodeParms(parms);
    function->Body(object, *function, args, parms);
    unguard;
}

void appRegisterScriptStruct(const TCHAR* name, const FScriptParam& layout) { Structs().Set(FString(name), layout); }

const FScriptParam* appFindScriptStruct(const TCHAR* name) { return Structs().Find(FString(name)); }

namespace {
TMap<FString, FScriptStructReader>& StructReaders() {
    static TMap<FString, FScriptStructReader> readers;
    return readers;
}
} // namespace

void appRegisterScriptStructReader(const TCHAR* name, FScriptStructReader reader) { StructReaders().Set(FString(name), reader); }

FScriptStructReader appFindScriptStructReader(const TCHAR* name) {
    FScriptStructReader* found = StructReaders().Find(FString(name));
    return found ? *found : nullptr;
}
