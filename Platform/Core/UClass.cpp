/*
 * Walks the SuperClass chain, starting at the class itself, to test ancestry and find natives.
 */
#include "UClass.h"

UBOOL UClass::IsChildOf(const UClass* someBase) const {
    for (const UClass* c = this; c; c = c->SuperClass)
        if (c == someBase) return 1;
    return 0;
}

void UClass::AddNative(FName name, Native func) {
    // Replacing in place keeps one entry per name, since FindNative stops at the first match.
    for (FNativeEntry& e : Natives)
        if (e.Name == name) {
            e.Func = func;
            return;
        }
    Natives.AddItem(FNativeEntry{name, func});
}

Native UClass::FindNative(FName name) const {
    for (const UClass* c = this; c; c = c->SuperClass)
        for (const FNativeEntry& e : c->Natives)
            if (e.Name == name) return e.Func;
    return nullptr;
}
