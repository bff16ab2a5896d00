#include "ScriptCallBuilder.h"

#include "Check.h"
#include "UObject.h"

#include <cstring>
#include <new>

namespace {
// Byte pattern of an unwritten result slot; and the text of an unwritten string result
// (U+FFFF is a noncharacter, which no native composes).
const BYTE SentinelByte = 0xA5;
const TCHAR SentinelText[] = u"\xFFFF<no result>\xFFFF";

// Size of the bytes that a native writes for a result of this type.
SIZE_T ResultBytes(EScriptType type) {
    switch (type) {
    case ST_Byte: return sizeof(BYTE);
    case ST_Int:
    case ST_Bool:
    case ST_Float: return 4;
    case ST_Color: return sizeof(FColor);
    case ST_Vector: return sizeof(FVector);
    case ST_Object: return sizeof(UObject*);
    case ST_Name: return sizeof(FName);
    default: return 0;
    }
}
bool HoldsString(EScriptType type) { return type == ST_String; }
} // namespace

FScriptResult::FScriptResult(EScriptType type, SIZE_T structSize) : m_type(type), m_structSize(structSize) {
    check(type != ST_IntArray && type != ST_StringArray);
    check(type != ST_Struct || (structSize > 0 && structSize <= sizeof(m_slot)));
    std::memset(m_slot, SentinelByte, sizeof(m_slot));
    if (HoldsString(type)) new (m_slot) FString(SentinelText);
}

FScriptResult::~FScriptResult() {
    if (HoldsString(m_type)) ((FString*)m_slot)->~FString();
}

void FScriptResult::Reset() {
    if (HoldsString(m_type)) {
        *(FString*)m_slot = SentinelText;
        return;
    }
    std::memset(m_slot, SentinelByte, sizeof(m_slot));
}

bool FScriptResult::WroteResult() const {
    if (HoldsString(m_type)) return !((const FString*)m_slot)->Equals(SentinelText);
    SIZE_T bytes = m_type == ST_Struct ? m_structSize : ResultBytes(m_type);
    for (SIZE_T i = 0; i < bytes; ++i)
        if (m_slot[i] != SentinelByte) return true;
    return false;
}

FScriptValue FScriptResult::Value() const {
    return m_type == ST_Struct ? FScriptValue() : FScriptValue::FromAddress(m_type, m_slot);
}

FScriptCall& FScriptCall::Value(const FScriptValue& value) {
    m_code.AddItem(EX_ScriptValue);
    AddIndex((DWORD)m_pool.Num());
    m_pool.AddItem({value, nullptr, nullptr, nullptr});
    return *this;
}

FScriptCall& FScriptCall::Ref(const FScriptValue& current, void* addr, UObject* owner, UProperty* property) {
    m_code.AddItem(EX_ScriptOutRef);
    AddIndex((DWORD)m_pool.Num());
    m_pool.AddItem({current, addr, owner, property});
    return *this;
}

FScriptCall& FScriptCall::Omitted() { return Code(EX_ScriptOmitted); }
FScriptCall& FScriptCall::End() { return Code(EX_EndFunctionParms); }
FScriptCall& FScriptCall::DebugInfo() { return Code(EX_DebugInfo); }
FScriptCall& FScriptCall::Code(BYTE code) {
    m_code.AddItem(code);
    return *this;
}

void FScriptCall::AddIndex(DWORD index) {
    for (INT i = 0; i < 4; ++i) m_code.AddItem((BYTE)(index >> (8 * i)));
}

FScriptCall::FOutcome FScriptCall::Invoke(UObject* object, Native native, void* result, const TCHAR* nativeName) const {
    check(object && native);
    FFrame stack(object, m_code.GetData(), m_code.Num(), &m_pool);
    stack.NativeName = nativeName;
    (object->*native)(stack, result);
    FOutcome o;
    o.CodeConsumed = (INT)(stack.Code - stack.CodeStart);
    o.CodeSize = m_code.Num();
    o.ParamsRead = stack.ParamIndex;
    o.DebugInfoSteps = stack.DebugInfoSteps;
    o.TypeMismatches = stack.TypeMismatches;
    return o;
}
