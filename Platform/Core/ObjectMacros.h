// Flags and the class declaration macros of the object system.
//
//   class KProbeWnd : public UObject {
//       DECLARE_CLASS(KProbeWnd, UObject, 0, KWindow)
//       ...
//   };
//   IMPLEMENT_CLASS(KProbeWnd)   // in one .cpp: registers "KWindow.ProbeWnd" at load time
//
// A class is registered under its C++ name without the first letter, in the package named
// in DECLARE_CLASS, with its super class and a construct function (none for an abstract
// class or one without a public default constructor).
#pragma once

#include "CoreTypes.h"

#include <type_traits>

class UObject;
class UClass;
struct FFrame;

// Object flags (UObject::GetFlags).
enum EObjectFlags : DWORD {
    RF_Unreachable = 0x00000002,  // marked unreachable during a garbage collection
    RF_RootSet = 0x00000100,      // in the root set: never collected (AddToRoot)
    RF_Intrinsic = 0x00000200,    // registered at load time (classes, their packages): never collected or reset
    RF_Destroyed = 0x00000800,    // Destroy has run
    RF_NotForGC = 0x04000000,     // the keep flag: never collected while set
};

// Class flags (UClass::ClassFlags). Flag values other than these are stored as given.
enum EClassFlags : DWORD {
    CLASS_Abstract = 0x00000001,  // StaticConstructObject refuses it
};

// Load flags are handed to the registered loaders unchanged; the object system itself reads only
// LOAD_Quiet: an object that no loader has is then answered null without the log line.
enum ELoadFlags : DWORD {
    LOAD_None = 0x00000000,
    LOAD_Quiet = 0x00002000,
};

// A native function of a script class: a member taking the script frame and the result address.
typedef void (UObject::*Native)(FFrame& Stack, void* Result);

// Construct function stored in a class: creates one object with plain new.
typedef UObject* (*FClassConstructor)();

// Registers a native class (used by IMPLEMENT_CLASS). cppName is the C++ name ("KConsoleWnd");
// the class object is named without the first letter ("ConsoleWnd") inside the package.
CORE_API UClass* appRegisterNativeClass(const TCHAR* cppName, const TCHAR* packageName, UClass* superClass,
                                        DWORD size, DWORD classFlags, FClassConstructor constructor);

template <class T>
UObject* appNewObject() {
    return new T();
}
// The construct function of a class: none for an abstract class or one without a public
// default constructor.
template <class T>
constexpr FClassConstructor appClassConstructor() {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) return &appNewObject<T>;
    else return nullptr;
}

#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TPackage)                      \
public:                                                                                 \
    typedef TSuperClass Super;                                                          \
    typedef TClass ThisClass;                                                           \
    enum : DWORD { StaticClassFlags = (DWORD)(TStaticFlags) };                          \
    static UClass* StaticClass();                                                       \
    static const TCHAR* StaticPackageName() { return TEXT(#TPackage); }

#define IMPLEMENT_CLASS(TClass)                                                                       \
    UClass* TClass::StaticClass() {                                                                   \
        static UClass* const s_class =                                                                \
            appRegisterNativeClass(TEXT(#TClass), TClass::StaticPackageName(), TClass::Super::StaticClass(), \
                                   (DWORD)sizeof(TClass), TClass::StaticClassFlags, appClassConstructor<TClass>()); \
        return s_class;                                                                               \
    }                                                                                                 \
    [[maybe_unused]] static UClass* const GAutoRegister##TClass = TClass::StaticClass();
