// Classes and packages of the object system.
#pragma once

#include "UObject.h"

// One native function of a class, by name.
struct FNativeEntry {
    FName Name;
    Native Func = nullptr;
};

// A registered class: named without the C++ prefix letter, inside its package.
class CORE_API UClass : public UObject {
public:
    typedef UObject Super;
    typedef UClass ThisClass;
    enum : DWORD { StaticClassFlags = 0 };
    static UClass* StaticClass();
    static const TCHAR* StaticPackageName() { return u"Core"; }

    UClass* GetSuperClass() const { return SuperClass; }
    // True for this class and every class derived from someBase.
    UBOOL IsChildOf(const UClass* someBase) const;
    // The C++ name ("KConsoleWnd").
    const FString& GetCppName() const { return CppName; }

    // Native table, filled by the script binding. Adding a name again replaces its function.
    void AddNative(FName name, Native func);
    // This class's native of that name, else its super class's; null when none has it.
    Native FindNative(FName name) const;

    UClass* SuperClass = nullptr;
    DWORD ClassFlags = 0;
    DWORD PropertiesSize = 0;
    FClassConstructor ClassConstructor = nullptr;
    FString CppName;
    TArray<FNativeEntry> Natives;
    // Next number for the unique names of objects of this class ("Class_N").
    INT NextUniqueIndex = 0;
};

// A package: the top-level (or nested) outer of classes and other objects.
class CORE_API UPackage : public UObject {
public:
    typedef UObject Super;
    typedef UPackage ThisClass;
    enum : DWORD { StaticClassFlags = 0 };
    static UClass* StaticClass();
    static const TCHAR* StaticPackageName() { return u"Core"; }
    static UObject* InternalConstructor() { return new UPackage(); }
};
