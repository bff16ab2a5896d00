// One call kept by a recording stand-in (the recording console and the recording network
// interface): the operation's name and each argument decoded to text at the moment of the call,
// so that texts the caller frees afterwards stay readable in the record.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "QxParamStack.h"

#include <tuple>
#include <type_traits>

struct ItemPacketData;
struct User;

struct ENGINE_API FRecordedCall {
    FString Name;
    TArray<FString> Args;
    // "Name(a, b, c)".
    FString ToString() const;
};

// Argument decoders: integers in decimal, floats with "%f", texts quoted (null for a null
// pointer), stacks as their values in push order, records by their key fields, other pointers
// as null or ptr.
namespace RecordArg {
ENGINE_API FString DescribeSigned(SQWORD v);
ENGINE_API FString DescribeUnsigned(QWORD v);
ENGINE_API FString DescribeFloat(DOUBLE v);
template <class T> requires std::is_integral_v<T> FString Describe(T v) {
    if constexpr (std::is_signed_v<T>) return DescribeSigned((SQWORD)v);
    else return DescribeUnsigned((QWORD)v);
}
template <class T> requires std::is_floating_point_v<T> FString Describe(T v) { return DescribeFloat((DOUBLE)v); }
ENGINE_API FString Describe(const TCHAR* v);
ENGINE_API FString Describe(TCHAR* v);
ENGINE_API FString Describe(const FString& v);
ENGINE_API FString Describe(const QxParamStack& v);
ENGINE_API FString Describe(const ItemPacketData& v);
ENGINE_API FString Describe(const User& v);
ENGINE_API FString Describe(const FVector& v);
ENGINE_API FString DescribePointer(const void* v);
template <class T> FString Describe(T* v) { return DescribePointer(v); }
template <class T> FString Describe(const T* v) { return DescribePointer(v); }
template <class T> FString Describe(const TArray<T>& v) {
    FString out = TEXT("[");
    for (INT i = 0; i < v.Num(); ++i) out += (i ? FString(TEXT(", ")) : FString()) + Describe(v(i));
    return out + TEXT("]");
}
// Any other record: its type is all the recorder shows.
template <class T> requires std::is_class_v<T> FString Describe(const T&) { return TEXT("{}"); }

template <class... A> FRecordedCall Make(const TCHAR* name, const std::tuple<A...>& args) {
    FRecordedCall call;
    call.Name = name;
    std::apply([&](const auto&... a) { (call.Args.AddItem(Describe(a)), ...); }, args);
    return call;
}
} // namespace RecordArg

// The neutral answer of an operation that has nothing to say: 0, false, null, an empty text.
template <class T> inline T SlotDefault() {
    if constexpr (!std::is_void_v<T>) return T{};
}

// The call list of a recording stand-in, with the integer answers that tests set by operation
// name. Record keeps one call and answers for a result of type Ret: the value set for the name
// when Ret is an integer, else the neutral value.
class ENGINE_API FCallRecorder {
public:
    template <class Ret, class... A> Ret Record(const TCHAR* name, const std::tuple<A...>& args) {
        m_calls.AddItem(RecordArg::Make(name, args));
        if constexpr (std::is_integral_v<Ret>) return (Ret)m_answers.FindRef(FString(name));
        else return SlotDefault<Ret>();
    }
    void SetAnswer(const FString& name, INT answer) { m_answers.Set(name, answer); }
    // Every call so far, in order.
    const TArray<FRecordedCall>& GetCalls() const { return m_calls; }
    // The calls of one operation, in order.
    TArray<FRecordedCall> CallsOf(const FString& name) const;
    // The last call, or an empty record when there was none.
    FRecordedCall LastCall() const { return m_calls.Num() ? m_calls.Last() : FRecordedCall(); }
    void ClearCalls() { m_calls.Empty(); }

private:
    TArray<FRecordedCall> m_calls;
    TMap<FString, INT> m_answers;
};
