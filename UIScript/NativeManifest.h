// The binding manifest as tables: every script class of the module with its base class and
// package, every native that a script class declares, and the classes marked complete. The data is NativeManifest.def;
// this header only expands it.
#pragma once

#include "CoreTypes.h"

struct FManifestClass {
    const char* Name;    // C++ class name, e.g. "UUIScript"
    const char* Base;    // C++ base class name; an engine class for the roots
    const char* Package; // "KWindow"
};

struct FManifestNative {
    const char* Class; // declaring class
    const char* Name;  // script function name, without "exec"
};

inline constexpr FManifestClass GManifestClasses[] = {
#define KW_CLASS(Class, Base, Package) {#Class, #Base, #Package},
#define KW_NATIVE(Class, Name)
#define KW_COMPLETE(Class)
#define KW_TEXT_ANSWER(Class, Name)
#include "NativeManifest.def"
#undef KW_CLASS
#undef KW_NATIVE
#undef KW_COMPLETE
#undef KW_TEXT_ANSWER
};

inline constexpr FManifestNative GManifestNatives[] = {
#define KW_CLASS(Class, Base, Package)
#define KW_NATIVE(Class, Name) {#Class, #Name},
#define KW_COMPLETE(Class)
#define KW_TEXT_ANSWER(Class, Name)
#include "NativeManifest.def"
#undef KW_CLASS
#undef KW_NATIVE
#undef KW_COMPLETE
#undef KW_TEXT_ANSWER
};

// The classes whose natives are all written: the module exports every native of each.
inline constexpr const char* GManifestCompleteClasses[] = {
#define KW_CLASS(Class, Base, Package)
#define KW_NATIVE(Class, Name)
#define KW_COMPLETE(Class) #Class,
#define KW_TEXT_ANSWER(Class, Name)
#include "NativeManifest.def"
#undef KW_CLASS
#undef KW_NATIVE
#undef KW_COMPLETE
#undef KW_TEXT_ANSWER
};

// The natives that answer a text (an FString result); every other native answers nothing or a
// plain value of at most 64 bytes.
inline constexpr FManifestNative GManifestTextAnswers[] = {
#define KW_CLASS(Class, Base, Package)
#define KW_NATIVE(Class, Name)
#define KW_COMPLETE(Class)
#define KW_TEXT_ANSWER(Class, Name) {#Class, #Name},
#include "NativeManifest.def"
#undef KW_CLASS
#undef KW_NATIVE
#undef KW_COMPLETE
#undef KW_TEXT_ANSWER
};

inline constexpr INT GManifestClassCount = (INT)ARRAY_COUNT(GManifestClasses);
inline constexpr INT GManifestNativeCount = (INT)ARRAY_COUNT(GManifestNatives);
inline constexpr INT GManifestCompleteClassCount = (INT)ARRAY_COUNT(GManifestCompleteClasses);
