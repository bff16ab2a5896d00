// The binding manifest as tables: every script class of the module with its base class and
// package, every native that a script class declares (with its answer type and its parameters),
// and the classes marked complete. The data is NativeManifest.def; this header only expands it.
#pragma once

#include "CoreTypes.h"

#include <cstring>

struct FManifestClass {
    const char* Name;    // C++ class name, e.g. "UUIScript"
    const char* Base;    // C++ base class name; an engine class for the roots
    const char* Package; // "KWindow"
};

struct FManifestNative {
    const char* Class;  // declaring class
    const char* Name;   // script function name, without "exec"
    const char* Answer; // the result's type: "none", "int", "string", "FINT64", ...
    // The parameters as the manifest writes them: "(int ID, optional string Param)", "()".
    const char* Params;

    // A text answer (an FString result): its caller needs a text result slot.
    bool AnswersText() const { return std::strcmp(Answer, "string") == 0; }
};

inline constexpr FManifestClass GManifestClasses[] = {
#define KW_CLASS(Class, Base, Package) {#Class, #Base, #Package},
#define KW_NATIVE(Class, Name, Answer, Params)
#define KW_COMPLETE(Class)
#include "NativeManifest.def"
#undef KW_CLASS
#undef KW_NATIVE
#undef KW_COMPLETE
};

inline constexpr FManifestNative GManifestNatives[] = {
#define KW_CLASS(Class, Base, Package)
#define KW_NATIVE(Class, Name, Answer, Params) {#Class, #Name, #Answer, #Params},
#define KW_COMPLETE(Class)
#include "NativeManifest.def"
#undef KW_CLASS
#undef KW_NATIVE
#undef KW_COMPLETE
};

// The classes whose natives are all written: the module exports every native of each.
inline constexpr const char* GManifestCompleteClasses[] = {
#define KW_CLASS(Class, Base, Package)
#define KW_NATIVE(Class, Name, Answer, Params)
#define KW_COMPLETE(Class) #Class,
#include "NativeManifest.def"
#undef KW_CLASS
#undef KW_NATIVE
#undef KW_COMPLETE
};

inline constexpr INT GManifestClassCount = (INT)ARRAY_COUNT(GManifestClasses);
inline constexpr INT GManifestNativeCount = (INT)ARRAY_COUNT(GManifestNatives);
inline constexpr INT GManifestCompleteClassCount = (INT)ARRAY_COUNT(GManifestCompleteClasses);

// The native of the manifest declared by cppClass under name, or null.
inline const FManifestNative* FindManifestNative(const char* cppClass, const char* name) {
    for (const FManifestNative& n : GManifestNatives)
        if (std::strcmp(n.Class, cppClass) == 0 && std::strcmp(n.Name, name) == 0) return &n;
    return nullptr;
}
