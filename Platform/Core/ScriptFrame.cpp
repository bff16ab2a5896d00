/*
 * Carries call parameters from a script's token stream into a native's local variables and, for
 * out parameters, hands over the address of the caller's variable. FFrame::Step takes one code
 * byte and runs its GNatives handler, which fetches a pool entry and lets FScriptValue::CopyTo
 * check the type and write. Handlers and the P_GET macros communicate through the frame's Expected
 * fields, set before a step, and the GProp globals, read right after it. Finish must come after
 * the last Step, because it skips whatever parameters remain.
 */
#include "ScriptFrame.h"

#include "AppString.h"
#include "OutputDevice.h"
#include "UClass.h"

#include <cstdarg>
#include <cstring>

// These three are good only until the next step. Omitted and missing parameters do not touch them,
// so P_GET_TYPED_REF clears them first; otherwise an omitted out parameter would bind to the
// variable of the one before.
void* GPropAddr = nullptr;
UObject* GPropObject = nullptr;
UProperty* GProperty = nullptr;

namespace {

struct FTypeInfo {
    EScriptType Type;
    const TCHAR* Name;
};
// Searched by Type, not indexed, so the order of rows is free; a type without a row prints as
// "unknown".
const FTypeInfo GTypeNames[] = {
    {ST_None, u"none"},     {ST_Int, u"int"},       {ST_Float, u"float"},     {ST_Byte, u"byte"},
    {ST_Bool, u"bool"},     {ST_String, u"string"}, {ST_Name, u"name"},       {ST_Color, u"color"},
    {ST_Vector, u"vector"}, {ST_Struct, u"struct"}, {ST_Object, u"object"},   {ST_IntArray, u"array<int>"},
    {ST_StringArray, u"array<string>"},
};

// The function-local static is built on first use, so marks can be added even while other files'
// statics are still being constructed.
TArray<FScriptDirtyMark>& DirtyMarks() {
    static TArray<FScriptDirtyMark> marks;
    return marks;
}

// A code without a handler: the token stream is not one we wrote. Nothing is written.
void execUnknownCode(UObject*, FFrame& Stack, RESULT_DECL) {
    // Step has already moved past the code, hence Code[-1]; a bad first byte is reported at offset
    // 0.
    Stack.ScriptWarn(u"unknown expression code 0x%02X at offset %d", (INT)Stack.Code[-1],
                     (INT)(Stack.Code - 1 - Stack.CodeStart));
}

// Writes a pool value into the native's local, refusing a value of another type.
bool WriteParam(FFrame& Stack, const FScriptValue& value, void* Result) {
    // With no result slot the value is dropped and the call counts as a success, so an out
    // reference still publishes its address.
    if (!Result) return true;
    if (value.CopyTo(Stack.ExpectedType, Stack.ExpectedStruct, Result)) return true;
    ++Stack.TypeMismatches;
    // ParamIndex is zero-based and is advanced only after this call, so the message adds one.
    Stack.ScriptWarn(u"parameter %d expects %s, the caller passed %s", Stack.ParamIndex + 1,
                     appScriptTypeName(Stack.ExpectedType), appScriptTypeName(value.Type));
    return false;
}

const FScriptPoolEntry* ReadEntry(FFrame& Stack) {
    // The operand is consumed before it is checked, so a bad index still leaves Code at the next
    // parameter.
    DWORD index = Stack.ReadDword();
    const FScriptPoolEntry* e = Stack.PoolEntry(index);
    if (!e) Stack.ScriptWarn(u"parameter %d names value %u, which the frame does not hold", Stack.ParamIndex + 1, index);
    return e;
}

void execScriptValue(UObject*, FFrame& Stack, RESULT_DECL) {
    GPropAddr = nullptr;
    GPropObject = nullptr;
    GProperty = nullptr;
    if (const FScriptPoolEntry* e = ReadEntry(Stack)) WriteParam(Stack, e->Value, Result);
    // Advances after a failure too, so that later warnings keep naming the right parameter.
    ++Stack.ParamIndex;
}

// The caller's variable: its current value goes into the local and its address into GPropAddr,
// so that the native writes its answer there.
void execScriptOutRef(UObject*, FFrame& Stack, RESULT_DECL) {
    GPropAddr = nullptr;
    GPropObject = nullptr;
    GProperty = nullptr;
    const FScriptPoolEntry* e = ReadEntry(Stack);
    if (e && e->RefAddr) {
        // The pool value supplies the type and, for a structure, the clone function; the data is
        // read afresh from the variable. If the pool holds 5 and the variable is now 9, the local
        // gets 9. Working on a copy leaves the pool entry unchanged.
        FScriptValue current = e->Value;
        current.CopyFrom(e->RefAddr);
        // The address is published only once the value was accepted. After a refusal the globals
        // stay null and the native's reference falls back to its own local.
        if (WriteParam(Stack, current, Result)) {
            GPropAddr = e->RefAddr;
            GPropObject = e->RefOwner;
            GProperty = e->RefProperty;
        }
    } else if (e) {
        WriteParam(Stack, e->Value, Result);
    }
    ++Stack.ParamIndex;
}

// An optional parameter left out: the local keeps its default.
void execScriptOmitted(UObject*, FFrame& Stack, RESULT_DECL) { ++Stack.ParamIndex; }

// The end of the parameters where a native expects one more: the native reads more parameters
// than the caller gave. The code stays under the pointer so that P_FINISH still finds it.
void execEndFunctionParms(UObject*, FFrame& Stack, RESULT_DECL) {
    // Takes back the byte that Step consumed. Each further read meets the same end code and warns
    // with the next parameter number.
    if (Stack.Code > Stack.CodeStart && Stack.Code <= Stack.CodeEnd) --Stack.Code;
    Stack.ScriptWarn(u"parameter %d is missing", Stack.ParamIndex + 1);
    ++Stack.ParamIndex;
}

void execDebugInfo(UObject*, FFrame& Stack, RESULT_DECL) { ++Stack.DebugInfoSteps; }

struct FHandlerTable {
    FHandlerTable() {
        // Fills the whole table first, so that Step can call the entry of any byte without a null
        // check; the real handlers must be set after this loop.
        for (auto& h : GNatives) h = execUnknownCode;
        GNatives[EX_ScriptValue] = execScriptValue;
        GNatives[EX_ScriptOutRef] = execScriptOutRef;
        GNatives[EX_ScriptOmitted] = execScriptOmitted;
        GNatives[EX_EndFunctionParms] = execEndFunctionParms;
        GNatives[EX_DebugInfo] = execDebugInfo;
    }
};

} // namespace

FScriptHandler GNatives[256];
// Exists for its constructor, which fills GNatives during static initialisation; no frame may be
// stepped before that.
static FHandlerTable GHandlerTable;

const TCHAR* appScriptTypeName(EScriptType type) {
    for (const auto& t : GTypeNames)
        if (t.Type == type) return t.Name;
    return u"unknown";
}

// FScriptValue ------------------------------------------------------------------------------

FScriptValue FScriptValue::Int(INT v) { return FromAddress(ST_Int, &v); }
FScriptValue FScriptValue::Float(FLOAT v) { return FromAddress(ST_Float, &v); }
FScriptValue FScriptValue::Byte(BYTE v) { return FromAddress(ST_Byte, &v); }
FScriptValue FScriptValue::Bool(UBOOL v) { return FromAddress(ST_Bool, &v); }
FScriptValue FScriptValue::String(const FString& v) { return FromAddress(ST_String, &v); }
// CopyFrom reads an ST_Name source as an FName, so the text has to become one before its address
// is passed.
FScriptValue FScriptValue::Name(const FString& v) {
    FName name(v);
    return FromAddress(ST_Name, &name);
}
FScriptValue FScriptValue::Color(const FColor& v) { return FromAddress(ST_Color, &v); }
FScriptValue FScriptValue::Vector(const FVector& v) { return FromAddress(ST_Vector, &v); }
FScriptValue FScriptValue::Object(UObject* v) { return FromAddress(ST_Object, &v); }
FScriptValue FScriptValue::IntArray(const TArray<INT>& v) { return FromAddress(ST_IntArray, &v); }
FScriptValue FScriptValue::StringArray(const TArray<FString>& v) { return FromAddress(ST_StringArray, &v); }

FScriptValue FScriptValue::FromAddress(EScriptType type, const void* addr) {
    FScriptValue r;
    // Must be set before CopyFrom, which switches on it. For ST_Struct there is no clone function
    // here, so the value would stay empty and CopyTo would refuse it.
    r.Type = type;
    r.CopyFrom(addr);
    return r;
}

void FScriptValue::CopyFrom(const void* src) {
    switch (Type) {
    case ST_Int: IntValue = *(const INT*)src; break;
    case ST_Float: FloatValue = *(const FLOAT*)src; break;
    case ST_Byte: IntValue = *(const BYTE*)src; break;
    // Normalised to 0 or 1, so that two true values compare equal even if their words were 1 and
    // 2.
    case ST_Bool: IntValue = *(const UBOOL*)src ? 1 : 0; break;
    case ST_String: StrValue = *(const FString*)src; break;
    case ST_Name: StrValue = ((const FName*)src)->ToString(); break;
    case ST_Color: ColorValue = *(const FColor*)src; break;
    case ST_Vector: VectorValue = *(const FVector*)src; break;
    case ST_Object: ObjectValue = *(UObject* const*)src; break;
    case ST_IntArray: IntArrayValue = *(const TArray<INT>*)src; break;
    case ST_StringArray: StrArrayValue = *(const TArray<FString>*)src; break;
    case ST_Struct:
        // Replaces the pointer instead of writing through it, because copies of this value share
        // the old storage and must keep their data.
        if (m_structClone) m_struct = m_structClone(src);
        break;
    default: break;
    }
}

bool FScriptValue::CopyTo(EScriptType expected, const std::type_info* structType, void* dst) const {
    EScriptType as = expected == ST_None ? Type : expected;
    // A byte is left out although it also lives in IntValue: its variable is narrower, so only
    // ST_Byte may write it. An int 7 read as a bool arrives as 1.
    bool intLike = (as == ST_Int || as == ST_Bool) && (Type == ST_Int || Type == ST_Bool);
    bool nameLike = (as == ST_String || as == ST_Name) && (Type == ST_String || Type == ST_Name);
    if (as != Type && !intLike && !nameLike) return false;
    switch (as) {
    case ST_Int: *(INT*)dst = IntValue; break;
    case ST_Float: *(FLOAT*)dst = FloatValue; break;
    case ST_Byte: *(BYTE*)dst = (BYTE)IntValue; break;
    case ST_Bool: *(UBOOL*)dst = IntValue ? 1 : 0; break;
    case ST_String: *(FString*)dst = StrValue; break;
    case ST_Name: *(FName*)dst = FName(StrValue); break;
    case ST_Color: *(FColor*)dst = ColorValue; break;
    case ST_Vector: *(FVector*)dst = VectorValue; break;
    case ST_Object: *(UObject**)dst = ObjectValue; break;
    case ST_IntArray: *(TArray<INT>*)dst = IntArrayValue; break;
    case ST_StringArray: *(TArray<FString>*)dst = StrArrayValue; break;
    case ST_Struct:
        if (!m_struct || !m_structType) return false;
        if (structType && *structType != *m_structType) return false;
        // A structure was asked for without its C++ type, so nothing shows that dst fits. Only
        // ST_None, which means the value's own type, passes without one.
        if (!structType && expected != ST_None) return false;
        m_structCopy(dst, m_struct.get());
        break;
    // Reached by an empty value read with ST_None: there is nothing to write, so it is refused.
    default: return false;
    }
    return true;
}

FString FScriptValue::ToString() const {
    switch (Type) {
    case ST_Int:
    case ST_Byte: return FString::Printf(u"%d", IntValue);
    case ST_Bool: return IntValue ? FString(u"true") : FString(u"false");
    case ST_Float: return FString::Printf(u"%f", FloatValue);
    case ST_String: return FString(u"\"") + StrValue + u"\"";
    case ST_Name: return StrValue;
    case ST_Color: return FString::Printf(u"(%d,%d,%d,%d)", ColorValue.R, ColorValue.G, ColorValue.B, ColorValue.A);
    case ST_Vector: return FString::Printf(u"(%f,%f,%f)", VectorValue.X, VectorValue.Y, VectorValue.Z);
    case ST_Object: return ObjectValue ? FString::Printf(u"object@%p", (void*)ObjectValue) : FString(u"None");
    case ST_IntArray: {
        FString s(u"[");
        // The separator goes before each element but the first: 1, 2, 3 gives [1,2,3] and an empty
        // array gives [].
        for (INT i = 0; i < IntArrayValue.Num(); ++i) s += FString::Printf(i ? u",%d" : u"%d", IntArrayValue(i));
        return s + u"]";
    }
    case ST_StringArray: {
        FString s(u"[");
        for (INT i = 0; i < StrArrayValue.Num(); ++i) s += (i ? FString(u",\"") : FString(u"\"")) + StrArrayValue(i) + u"\"";
        return s + u"]";
    }
    // The text of type_info::name depends on the compiler, so expected strings should not rely on
    // it.
    case ST_Struct: return m_structType ? FString(appFromUtf8(m_structType->name()).c_str()) : FString(u"struct");
    default: return FString(u"none");
    }
}

bool FScriptValue::operator==(const FScriptValue& o) const {
    // Stricter than CopyTo: an int 1 and a bool 1 are different values here.
    if (Type != o.Type) return false;
    switch (Type) {
    case ST_Int:
    case ST_Byte:
    case ST_Bool: return IntValue == o.IntValue;
    case ST_Float: return FloatValue == o.FloatValue;
    case ST_String:
    case ST_Name: return StrValue.Equals(o.StrValue);
    case ST_Color:
        return ColorValue.R == o.ColorValue.R && ColorValue.G == o.ColorValue.G && ColorValue.B == o.ColorValue.B &&
               ColorValue.A == o.ColorValue.A;
    case ST_Vector: return VectorValue.X == o.VectorValue.X && VectorValue.Y == o.VectorValue.Y && VectorValue.Z == o.VectorValue.Z;
    case ST_Object: return ObjectValue == o.ObjectValue;
    case ST_IntArray: return IntArrayValue == o.IntArrayValue;
    case ST_StringArray: return StrArrayValue == o.StrArrayValue;
    // Compares storage, not contents: a copy equals its source until CopyFrom gives one of them
    // new storage, while two structures built separately differ.
    case ST_Struct: return m_struct == o.m_struct;
    default: return true;
    }
}

// FFrame -------------------------------------------------------------------------------------

FFrame::FFrame(UObject* object, const BYTE* code, INT codeSize, const TArray<FScriptPoolEntry>* pool)
    : Object(object), Code(code), CodeStart(code), CodeEnd(code + Max(codeSize, 0)), Pool(pool) {}

BYTE FFrame::ReadByte() { return Code < CodeEnd ? *Code++ : 0; }

DWORD FFrame::ReadDword() {
    DWORD v = 0;
    // Low byte first: 05 01 00 00 gives 0x105, or 261. Bytes missing at the end of the stream
    // count as 0. The cast comes before the shift so that the top byte does not shift into an
    // int's sign bit.
    for (INT i = 0; i < 4; ++i) v |= (DWORD)ReadByte() << (8 * i);
    return v;
}

void FFrame::Step(UObject* context, RESULT_DECL) {
    if (Code >= CodeEnd) {
        // Past the end: behave as an end-of-parameters code that is not consumed.
        ScriptWarn(u"parameter %d is missing", ParamIndex + 1);
        ++ParamIndex;
        return;
    }
    // Advanced before the call, because handlers expect Code to stand at their operands.
    BYTE code = *Code++;
    GNatives[code](context, *this, Result);
}

void FFrame::Finish() {
    // PeekByte reports the end code past the end of the stream, so a stream that simply stops
    // brings no warning here.
    if (PeekByte() != EX_EndFunctionParms) {
        ScriptWarn(u"more parameters than the native reads; skipped to the end of the parameters");
        while (Code < CodeEnd && *Code != EX_EndFunctionParms) {
            BYTE code = *Code++;
            // Operands are skipped whole, since an index byte can look like the end code: index 22
            // is stored as 16 00 00 00. Min keeps a cut-off operand from moving Code beyond
            // CodeEnd.
            if (code == EX_ScriptValue || code == EX_ScriptOutRef) Code = Min(Code + 4, CodeEnd);
        }
    }
    if (Code < CodeEnd) ++Code;
    if (Code < CodeEnd && *Code == EX_DebugInfo) {
        ++Code;
        GNatives[EX_DebugInfo](Object, *this, nullptr);
    }
}

const FScriptPoolEntry* FFrame::PoolEntry(DWORD index) const {
    // Checked here because the array's own index check does not return; a bad index in a script
    // should end in a warning.
    if (!Pool || index >= (DWORD)Pool->Num()) return nullptr;
    return &(*Pool)((INT)index);
}

void FFrame::ScriptWarn(const TCHAR* fmt, ...) {
    TCHAR buf[1024];
    va_list args;
    va_start(args, fmt);
    appVsnprintf(buf, ARRAY_COUNT(buf), fmt, args);
    va_end(args);
    // The finished text is passed as an argument, so percent signs in it are not formatted a
    // second time.
    GWarn->Logf(NAME_ScriptWarning, u"Script: %s: %s", NativeName ? NativeName : u"", buf);
}

bool appScriptCheckObject(FFrame& Stack, UObject* object, UClass* expected) {
    // Null is a legal object parameter, and a null class means no restriction.
    if (!object || !expected || object->IsA(expected)) return true;
    ++Stack.TypeMismatches;
    // Runs after the step, so ParamIndex already is the one-based number of this parameter.
    Stack.ScriptWarn(u"parameter %d expects an object of class %s, the caller passed %s", Stack.ParamIndex,
                     expected->GetName(), *object->GetFullName());
    return false;
}

// Dirty marking ------------------------------------------------------------------------------

void appScriptNetDirty(UObject* object, UProperty* property) { DirtyMarks().AddItem({object, property}); }
const TArray<FScriptDirtyMark>& appScriptDirtyMarks() { return DirtyMarks(); }
void appScriptResetDirty() { DirtyMarks().Empty(); }
