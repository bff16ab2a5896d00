// The script interpreter's contract with natives: the native-call frame FFrame, its token
// stream, the handler table GNatives, property addressing of out parameters (GPropAddr,
// GPropObject, GProperty) and the P_GET_* / P_FINISH macros with which a native reads its
// parameters.
//
// The token stream is our own. Each parameter is one expression code byte, followed by its
// operands:
//   EX_ScriptValue   u32 index   a value of any script type, taken from the frame's value pool
//   EX_ScriptOutRef  u32 index   a reference to the caller's variable (an out parameter)
//   EX_ScriptOmitted             an optional parameter that the caller left out
// and the parameter list ends with EX_EndFunctionParms, optionally followed by the debug code
// EX_DebugInfo (0x42), which P_FINISH steps past and lets the interpreter run.
#pragma once

#include "CoreMath.h"
#include "CoreTypes.h"
#include "FName.h"
#include "FString.h"
#include "ObjectMacros.h"
#include "TArray.h"

#include <memory>
#include <typeinfo>

class UObject;
class UProperty;
struct FFrame;

// Every native receives the untyped address of its result slot under this name.
#define RESULT_DECL void* const Result

// A native (ObjectMacros.h): member operation exec<Name> of a script class, stored as a pointer
// to a member of the engine object class.

// One entry of the expression handler table: evaluates the expression whose code was just read
// into Result (which may be null).
typedef void (*FScriptHandler)(UObject* Context, FFrame& Stack, RESULT_DECL);

enum EScriptCode : BYTE {
    EX_ScriptValue = 0x01,
    EX_ScriptOutRef = 0x02,
    EX_ScriptOmitted = 0x0B,
    EX_EndFunctionParms = 0x16,
    EX_DebugInfo = 0x42,
};

// How a native reads one parameter: one the caller may leave out, or an out parameter that the
// native writes back into the caller's variable.
enum EScriptParamFlags : BYTE {
    SPF_None = 0,
    SPF_Optional = 1,
    SPF_Out = 2,
};

// The script types that travel between scripts and natives.
enum EScriptType : BYTE {
    ST_None, // not known: a value is written as its own type
    ST_Int,
    ST_Float,
    ST_Byte,
    ST_Bool, // a 32-bit word; any non-zero value is true
    ST_String,
    ST_Name, // the engine's FName
    ST_Color,
    ST_Vector,
    ST_Struct, // a script structure, identified by its C++ type
    ST_Object,
    ST_IntArray,
    ST_StringArray,
    ST_Max
};

CORE_API const TCHAR* appScriptTypeName(EScriptType type);

// C++ type of a script type, for the typed macros and the call builder.
template <class T> struct TScriptTypeOf { static constexpr EScriptType Value = ST_Struct; };
template <> struct TScriptTypeOf<INT> { static constexpr EScriptType Value = ST_Int; };
template <> struct TScriptTypeOf<FLOAT> { static constexpr EScriptType Value = ST_Float; };
template <> struct TScriptTypeOf<BYTE> { static constexpr EScriptType Value = ST_Byte; };
template <> struct TScriptTypeOf<UBOOL> { static constexpr EScriptType Value = ST_Bool; };
template <> struct TScriptTypeOf<FString> { static constexpr EScriptType Value = ST_String; };
template <> struct TScriptTypeOf<FName> { static constexpr EScriptType Value = ST_Name; };
template <> struct TScriptTypeOf<FColor> { static constexpr EScriptType Value = ST_Color; };
template <> struct TScriptTypeOf<FVector> { static constexpr EScriptType Value = ST_Vector; };
template <> struct TScriptTypeOf<TArray<INT>> { static constexpr EScriptType Value = ST_IntArray; };
template <> struct TScriptTypeOf<TArray<FString>> { static constexpr EScriptType Value = ST_StringArray; };
template <class T> struct TScriptTypeOf<T*> { static constexpr EScriptType Value = ST_Object; };

// A value of any script type: an entry of a frame's value pool, an argument decoded from an
// event's parameter block, or a reference to a caller's variable.
class CORE_API FScriptValue {
public:
    FScriptValue() = default;

    static FScriptValue Int(INT v);
    static FScriptValue Float(FLOAT v);
    static FScriptValue Byte(BYTE v);
    static FScriptValue Bool(UBOOL v);
    static FScriptValue String(const FString& v);
    static FScriptValue Name(const FString& v);
    static FScriptValue Color(const FColor& v);
    static FScriptValue Vector(const FVector& v);
    static FScriptValue Object(UObject* v);
    static FScriptValue IntArray(const TArray<INT>& v);
    static FScriptValue StringArray(const TArray<FString>& v);
    template <class T> static FScriptValue Struct(const T& v) {
        FScriptValue r;
        r.Type = ST_Struct;
        r.m_struct = std::make_shared<T>(v);
        r.m_structType = &typeid(T);
        r.m_structCopy = [](void* dst, const void* src) { *(T*)dst = *(const T*)src; };
        r.m_structClone = [](const void* src) { return std::shared_ptr<void>(std::make_shared<T>(*(const T*)src)); };
        return r;
    }
    // Any value of a C++ type that maps to a script type.
    template <class T> static FScriptValue Of(const T& v) {
        if constexpr (TScriptTypeOf<T>::Value == ST_Struct) return Struct(v);
        else if constexpr (TScriptTypeOf<T>::Value == ST_Object) return Object((UObject*)v);
        else return FromAddress(TScriptTypeOf<T>::Value, &v);
    }
    // The value held at addr, read as the given type (not ST_Struct).
    static FScriptValue FromAddress(EScriptType type, const void* addr);

    EScriptType Type = ST_None;
    INT IntValue = 0; // int, byte and bool
    FLOAT FloatValue = 0.f;
    FString StrValue; // string, and the text of a name
    FColor ColorValue = FColor(0, 0, 0, 0);
    FVector VectorValue = FVector(0, 0, 0);
    UObject* ObjectValue = nullptr;
    TArray<INT> IntArrayValue;
    TArray<FString> StrArrayValue;

    const std::type_info* StructType() const { return m_structType; }
    const void* StructData() const { return m_struct.get(); }
    template <class T> const T* StructAs() const { return m_structType && *m_structType == typeid(T) ? (const T*)m_struct.get() : nullptr; }

    // Writes the value into dst, a variable of the expected type (ST_None: the value's own
    // type; structType: the C++ type of a structure). Answers false, writing nothing, when the
    // types do not agree. An int and a bool stand for each other, and so do a string and a name.
    bool CopyTo(EScriptType expected, const std::type_info* structType, void* dst) const;
    // Reads the variable at src (of this value's type) back into the value (into storage of its
    // own: copies of a structure value share nothing afterwards).
    void CopyFrom(const void* src);

    // A readable form for test messages and logs: 5, 1.500000, "text", name, (1,2,3,4) ...
    FString ToString() const;
    bool operator==(const FScriptValue& o) const;
    bool operator!=(const FScriptValue& o) const { return !(*this == o); }

private:
    std::shared_ptr<void> m_struct;
    const std::type_info* m_structType = nullptr;
    void (*m_structCopy)(void* dst, const void* src) = nullptr;
    std::shared_ptr<void> (*m_structClone)(const void* src) = nullptr;
};

// An entry of a frame's value pool: a value, or a reference to the caller's variable (out
// parameters), with the object that owns the variable and its property, if any.
struct FScriptPoolEntry {
    FScriptValue Value;
    void* RefAddr = nullptr;
    UObject* RefOwner = nullptr;
    UProperty* RefProperty = nullptr;
};

// The native-call frame: the calling object and the code pointer into the token stream.
struct CORE_API FFrame {
    FFrame(UObject* object, const BYTE* code, INT codeSize, const TArray<FScriptPoolEntry>* pool);

    // Takes the next expression code, advances past it and runs its GNatives handler with
    // Result. Past the end of the code an end-of-parameters code is read and not consumed.
    void Step(UObject* context, RESULT_DECL);
    // Reads one code byte and advances (0 past the end).
    BYTE ReadByte();
    DWORD ReadDword();
    BYTE PeekByte() const { return Code < CodeEnd ? *Code : (BYTE)EX_EndFunctionParms; }
    // P_FINISH: steps past the end of the parameters, then past a following debug code,
    // which it runs.
    void Finish();
    const FScriptPoolEntry* PoolEntry(DWORD index) const;
    // Logs a script warning naming the native being called.
    void ScriptWarn(const TCHAR* fmt, ...);

    UObject* Object;
    const BYTE* Code;
    const BYTE* CodeStart;
    const BYTE* CodeEnd;
    const TArray<FScriptPoolEntry>* Pool;
    // Set by the typed macros before each step, so that a value of another type is refused
    // instead of written over a local of the wrong size.
    EScriptType ExpectedType = ST_None;
    const std::type_info* ExpectedStruct = nullptr;
    // How the native reads the parameter being stepped: SPF_Optional, SPF_Out (EScriptParamFlags).
    BYTE ExpectedFlags = 0;
    INT ParamIndex = 0;      // parameters read so far
    INT DebugInfoSteps = 0;  // debug codes run
    INT TypeMismatches = 0;  // parameters refused for their type
    const TCHAR* NativeName = u"";
};

// The expression handler table, indexed by code.
CORE_API extern FScriptHandler GNatives[256];
// Property addressing of the last evaluated variable expression: its address, the object
// that owns it (null for a local) and its property.
CORE_API extern void* GPropAddr;
CORE_API extern UObject* GPropObject;
CORE_API extern UProperty* GProperty;

// An object parameter of a class the native does not take: logs a script warning and answers
// false (the macro then gives the native null).
CORE_API bool appScriptCheckObject(FFrame& Stack, UObject* object, UClass* expected);

// Marks the property of an out parameter dirty on its owning object.
CORE_API void appScriptNetDirty(UObject* object, UProperty* property);
// Dirty marks so far (tests read them); reset by appScriptResetDirty.
struct FScriptDirtyMark {
    UObject* Object;
    UProperty* Property;
};
CORE_API const TArray<FScriptDirtyMark>& appScriptDirtyMarks();
CORE_API void appScriptResetDirty();

// Typed parameter reading. Each macro declares the local `var` of the parameter's type.
#define P_STEP_TYPED(ScriptType, StructT, Flags, addr) \
    Stack.ExpectedType = ScriptType;                   \
    Stack.ExpectedStruct = StructT;                    \
    Stack.ExpectedFlags = Flags;                       \
    Stack.Step(Stack.Object, addr);                    \
    Stack.ExpectedType = ST_None;                      \
    Stack.ExpectedStruct = nullptr;                    \
    Stack.ExpectedFlags = SPF_None

#define P_GET_TYPED_FLAGGED(Type, ScriptType, StructT, Flags, var, init) \
    Type var = init;                                                     \
    P_STEP_TYPED(ScriptType, StructT, Flags, &var)
#define P_GET_TYPED(Type, ScriptType, StructT, var, init) P_GET_TYPED_FLAGGED(Type, ScriptType, StructT, SPF_None, var, init)
#define P_GET_TYPED_OPTX(Type, ScriptType, StructT, var, init) \
    P_GET_TYPED_FLAGGED(Type, ScriptType, StructT, SPF_Optional, var, init)

// An out parameter: `var` refers to the caller's variable when the interpreter addressed one,
// else to a local; the owning object's property is marked dirty.
#define P_GET_TYPED_REF(Type, ScriptType, StructT, var, init)            \
    Type var##Local = init;                                              \
    GPropAddr = nullptr;                                                 \
    GPropObject = nullptr;                                               \
    GProperty = nullptr;                                                 \
    P_STEP_TYPED(ScriptType, StructT, SPF_Out, &var##Local);             \
    if (GPropObject) appScriptNetDirty(GPropObject, GProperty);          \
    Type& var = GPropAddr ? *(Type*)GPropAddr : var##Local

#define P_GET_INT(var) P_GET_TYPED(INT, ST_Int, nullptr, var, 0)
#define P_GET_INT_OPTX(var, def) P_GET_TYPED_OPTX(INT, ST_Int, nullptr, var, def)
#define P_GET_INT_REF(var) P_GET_TYPED_REF(INT, ST_Int, nullptr, var, 0)
#define P_GET_FLOAT(var) P_GET_TYPED(FLOAT, ST_Float, nullptr, var, 0.f)
#define P_GET_FLOAT_OPTX(var, def) P_GET_TYPED_OPTX(FLOAT, ST_Float, nullptr, var, def)
#define P_GET_FLOAT_REF(var) P_GET_TYPED_REF(FLOAT, ST_Float, nullptr, var, 0.f)
#define P_GET_BYTE(var) P_GET_TYPED(BYTE, ST_Byte, nullptr, var, 0)
#define P_GET_BYTE_OPTX(var, def) P_GET_TYPED_OPTX(BYTE, ST_Byte, nullptr, var, def)
#define P_GET_BYTE_REF(var) P_GET_TYPED_REF(BYTE, ST_Byte, nullptr, var, 0)
#define P_GET_UBOOL(var) P_GET_TYPED(UBOOL, ST_Bool, nullptr, var, 0)
#define P_GET_UBOOL_OPTX(var, def) P_GET_TYPED_OPTX(UBOOL, ST_Bool, nullptr, var, def)
#define P_GET_UBOOL_REF(var) P_GET_TYPED_REF(UBOOL, ST_Bool, nullptr, var, 0)
#define P_GET_STR(var) P_GET_TYPED(FString, ST_String, nullptr, var, FString())
#define P_GET_STR_OPTX(var, def) P_GET_TYPED_OPTX(FString, ST_String, nullptr, var, FString(def))
#define P_GET_STR_REF(var) P_GET_TYPED_REF(FString, ST_String, nullptr, var, FString())
#define P_GET_STRUCT(T, var) P_GET_TYPED(T, TScriptTypeOf<T>::Value, &typeid(T), var, T())
#define P_GET_STRUCT_OPTX(T, var, def) P_GET_TYPED_OPTX(T, TScriptTypeOf<T>::Value, &typeid(T), var, def)
#define P_GET_STRUCT_REF(T, var) P_GET_TYPED_REF(T, TScriptTypeOf<T>::Value, &typeid(T), var, T())
#define P_CHECK_OBJECT(T, var) \
    if (!appScriptCheckObject(Stack, (UObject*)var, T::StaticClass())) var = nullptr
#define P_GET_OBJECT(T, var)                                \
    P_GET_TYPED(T*, ST_Object, nullptr, var, nullptr);      \
    P_CHECK_OBJECT(T, var)
#define P_GET_OBJECT_OPTX(T, var, def)                      \
    P_GET_TYPED_OPTX(T*, ST_Object, nullptr, var, def);     \
    P_CHECK_OBJECT(T, var)
#define P_GET_OBJECT_REF(T, var) P_GET_TYPED_REF(T*, ST_Object, nullptr, var, nullptr)
#define P_GET_NAME(var) P_GET_TYPED(FName, ST_Name, nullptr, var, FName())
#define P_GET_NAME_OPTX(var, def) P_GET_TYPED_OPTX(FName, ST_Name, nullptr, var, FName(def))
#define P_GET_TARRAY(T, var) P_GET_TYPED(TArray<T>, TScriptTypeOf<TArray<T>>::Value, nullptr, var, TArray<T>())
#define P_GET_TARRAY_REF(T, var) P_GET_TYPED_REF(TArray<T>, TScriptTypeOf<TArray<T>>::Value, nullptr, var, TArray<T>())
#define P_FINISH Stack.Finish()
