// One call kept by a recording stand-in (the recording console and the recording network
// interface): the operation's name and each argument decoded to text at the moment of the call,
// so that texts the caller frees afterwards stay readable in the record.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "QxParamStack.h"

#include <tuple>
#include <type_traits>

struct CharacterCreateInfo;
struct ItemPacketData;
struct User;

struct ENGINE_API FRecordedCall {
    FString Name;
    TArray<FString> Args;
    // "Name(a, b, c)".
    FString ToString() const;
};

// Argument decoders: integers in decimal, floats with "%f", texts quoted (null for a null
// pointer), stacks as their values in push order, records by their key fields, other pointers as
// null or ptr. A writable TCHAR buffer is an output that may hold anything yet, so it shows as a
// pointer and is never read.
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
ENGINE_API FString Describe(const FString& v);
ENGINE_API FString Describe(const QxParamStack& v);
ENGINE_API FString Describe(const ItemPacketData& v);
ENGINE_API FString Describe(const User& v);
ENGINE_API FString Describe(const CharacterCreateInfo& v);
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
