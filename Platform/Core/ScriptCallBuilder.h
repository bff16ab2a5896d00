// Builds the token stream of one native call, as the interpreter would for a script statement,
// and calls the native with it. Used by tests and the host:
//
//   FScriptCall call;
//   INT count = 7;
//   call.Value(5).Value(FString(u"abc")).OutRef(count).Omitted().End().DebugInfo();
//   FScriptResult result(ST_Int);
//   call.Invoke(object, &UMyClass::execSample, result);
//
// FScriptResult is the result slot. It starts out holding a sentinel, so that a native that
// writes no result can be told from one that writes any value: WroteResult() is false while the
// slot still holds the sentinel bytes (for a string, the sentinel text). The sentinel bytes are
// 0xA5: an int result of exactly 0xA5A5A5A5 reads as no result.
#pragma once

#include "ScriptFrame.h"

class CORE_API FScriptResult {
public:
    // A result of the type; for ST_Struct, a plain structure (FINT64 and the like) of structSize
    // bytes, at most 64.
    explicit FScriptResult(EScriptType type, SIZE_T structSize = 0);
    ~FScriptResult();
    FScriptResult(const FScriptResult&) = delete;
    FScriptResult& operator=(const FScriptResult&) = delete;

    void* Address() { return m_slot; }
    EScriptType Type() const { return m_type; }
    bool WroteResult() const;
    // The value written (meaningful when WroteResult()).
    FScriptValue Value() const;
    template <class T> const T& As() const { return *(const T*)m_slot; }
    // Puts the sentinel back.
    void Reset();

private:
    EScriptType m_type;
    SIZE_T m_structSize = 0;
    alignas(16) BYTE m_slot[64];
};

class CORE_API FScriptCall {
public:
    // A value of any script type.
    FScriptCall& Value(const FScriptValue& value);
    template <class T> FScriptCall& Value(const T& v) { return Value(FScriptValue::Of(v)); }
    // A reference to the caller's variable for an out parameter; owner and property, when
    // given, name the object whose property the variable is (the native marks it dirty).
    template <class T> FScriptCall& OutRef(T& var, UObject* owner = nullptr, UProperty* property = nullptr) {
        return Ref(FScriptValue::Of(var), &var, owner, property);
    }
    FScriptCall& Ref(const FScriptValue& current, void* addr, UObject* owner, UProperty* property);
    // An optional parameter left out.
    FScriptCall& Omitted();
    // The end of the parameters; then, optionally, the debug code.
    FScriptCall& End();
    FScriptCall& DebugInfo();
    // A raw code byte (to build damaged streams in tests).
    FScriptCall& Code(BYTE code);

    // Calls the native on object with a frame over the stream built so far. Returns the frame's
    // state after the call (code position, parameters read, debug codes run, mismatches).
    struct FOutcome {
        INT CodeConsumed = 0;
        INT CodeSize = 0;
        INT ParamsRead = 0;
        INT DebugInfoSteps = 0;
        INT TypeMismatches = 0;
        bool ConsumedAll() const { return CodeConsumed == CodeSize; }
    };
    FOutcome Invoke(UObject* object, Native native, void* result, const TCHAR* nativeName = u"") const;
    FOutcome Invoke(UObject* object, Native native, FScriptResult& result, const TCHAR* nativeName = u"") const {
        return Invoke(object, native, result.Address(), nativeName);
    }
    // The same with a member of the script class itself (&UMyClass::execSample).
    template <class TClass>
    FOutcome Invoke(TClass* object, void (TClass::*native)(FFrame&, RESULT_DECL), void* result,
                    const TCHAR* nativeName = u"") const {
        return Invoke((UObject*)object, static_cast<Native>(native), result, nativeName);
    }
    template <class TClass>
    FOutcome Invoke(TClass* object, void (TClass::*native)(FFrame&, RESULT_DECL), FScriptResult& result,
                    const TCHAR* nativeName = u"") const {
        return Invoke((UObject*)object, static_cast<Native>(native), result.Address(), nativeName);
    }

    const TArray<BYTE>& Bytes() const { return m_code; }
    const TArray<FScriptPoolEntry>& Pool() const { return m_pool; }

private:
    void AddIndex(DWORD index);
    TArray<BYTE> m_code;
    TArray<FScriptPoolEntry> m_pool;
};
