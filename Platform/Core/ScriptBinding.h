// Binding of natives by exported name.
//
// Module side: a native is a member exec<Name>(FFrame&, RESULT_DECL) of its script class.
// IMPLEMENT_NATIVE(Class, Name) exports it as the C data symbol "int" + Class + "exec" + Name,
// which holds the member-function pointer, enters it in the class's native table and registers
// it with GRegisterNative under the index -1 (no native has a number). IMPLEMENT_AUTOCLASS(Class)
// exports "autoclass" + Class, a pointer to the registered class. Both run at static
// initialisation of the library.
//
// Host side: FScriptBinder opens a module (dlopen) and finds natives and classes by those
// exported names (dlsym), and lists the names that a module file exports.
#pragma once

#include "ScriptFrame.h"
#include "UClass.h"

// Registers a native with the engine. Only -1 (bound by name) is used: a numbered index is
// refused with a log line and 0 is returned.
CORE_API BYTE GRegisterNative(INT iNative, const Native& func);
// Number of natives registered under -1 so far.
CORE_API INT appRegisteredNativeCount();

// Enters the native in the class's native table and registers it under -1.
CORE_API BYTE appRegisterScriptNative(UClass* cls, const TCHAR* name, Native func);

#define IMPLEMENT_NATIVE(TClass, Name)                                                            \
    extern "C" DLL_EXPORT Native int##TClass##exec##Name;                                          \
    Native int##TClass##exec##Name = static_cast<Native>(&TClass::exec##Name);                     \
    [[maybe_unused]] static const BYTE GNativeRegistered##TClass##Name =                           \
        appRegisterScriptNative(TClass::StaticClass(), TEXT(#Name), int##TClass##exec##Name);

#define IMPLEMENT_AUTOCLASS(TClass)                 \
    extern "C" DLL_EXPORT UClass* autoclass##TClass; \
    UClass* autoclass##TClass = TClass::StaticClass();

// The exported names of a native and of a class.
CORE_API FString appNativeSymbolName(const TCHAR* cppClass, const TCHAR* name);
CORE_API FString appAutoclassSymbolName(const TCHAR* cppClass);

class CORE_API FScriptBinder {
public:
    FScriptBinder() = default;
    ~FScriptBinder();
    FScriptBinder(const FScriptBinder&) = delete;
    FScriptBinder& operator=(const FScriptBinder&) = delete;

    // Opens the module (its static initialisation registers its classes and natives). False and
    // a log line when it cannot be loaded.
    bool Open(const FString& path);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }
    const FString& Path() const { return m_path; }

    // The native exported as "int" + cppClass + "exec" + name, or null.
    Native FindNative(const TCHAR* cppClass, const TCHAR* name) const;
    // The class exported as "autoclass" + cppClass, or null.
    UClass* FindAutoClass(const TCHAR* cppClass) const;
    // Address of any exported symbol, or null.
    void* FindSymbol(const FString& symbol) const;

    // The defined, global names of the module file's dynamic symbol table that start with
    // prefix. False and a log line when the file is not a readable 64-bit ELF object.
    static bool ListExports(const FString& path, const char* prefix, TArray<FString>& out);
    // The same over the bytes of a module file; what names the failure in the log line.
    static bool ListExportsFromBytes(const BYTE* data, SIZE_T size, const char* prefix, TArray<FString>& out,
                                     const FString& what);

private:
    void* m_handle = nullptr;
    FString m_path;
};
