// Reads game data records from JSON objects through a table of fields: each field names its JSON
// key and the record member it fills. A missing key leaves the member at its default; a key of the
// wrong type is an error that names the key and the expected type.
#pragma once

#include "Core.h"

#include <nlohmann/json.hpp>

#include <variant>
#include <vector>

template <class T>
using TFieldMember = std::variant<INT T::*, UBOOL T::*, FLOAT T::*, FString T::*, FVector T::*, FColor T::*, TArray<INT> T::*,
                                  TArray<FString> T::*>;

template <class T> struct TRecordField {
    const char* Key;
    TFieldMember<T> Member;
};

namespace QxRecordReader {
// Each reader answers false with the expected type in error when the value does not fit.
UBOOL ReadInt(const nlohmann::json& v, INT& out, FString& error);
// true, false, 0 or 1.
UBOOL ReadFlag(const nlohmann::json& v, UBOOL& out, FString& error);
UBOOL ReadFloat(const nlohmann::json& v, FLOAT& out, FString& error);
UBOOL ReadText(const nlohmann::json& v, FString& out, FString& error);
UBOOL ReadVector(const nlohmann::json& v, FVector& out, FString& error);
UBOOL ReadColor(const nlohmann::json& v, FColor& out, FString& error);
UBOOL ReadIntList(const nlohmann::json& v, TArray<INT>& out, FString& error);
UBOOL ReadTextList(const nlohmann::json& v, TArray<FString>& out, FString& error);

inline UBOOL ReadValue(const nlohmann::json& v, INT& out, FString& e) { return ReadInt(v, out, e); }
inline UBOOL ReadValue(const nlohmann::json& v, UBOOL& out, FString& e) { return ReadFlag(v, out, e); }
inline UBOOL ReadValue(const nlohmann::json& v, FLOAT& out, FString& e) { return ReadFloat(v, out, e); }
inline UBOOL ReadValue(const nlohmann::json& v, FString& out, FString& e) { return ReadText(v, out, e); }
inline UBOOL ReadValue(const nlohmann::json& v, FVector& out, FString& e) { return ReadVector(v, out, e); }
inline UBOOL ReadValue(const nlohmann::json& v, FColor& out, FString& e) { return ReadColor(v, out, e); }
inline UBOOL ReadValue(const nlohmann::json& v, TArray<INT>& out, FString& e) { return ReadIntList(v, out, e); }
inline UBOOL ReadValue(const nlohmann::json& v, TArray<FString>& out, FString& e) { return ReadTextList(v, out, e); }

// Fills record from the object's keys. False with "\"Key\" must be <type>" in error.
template <class T>
UBOOL ReadRecord(const nlohmann::json& object, const std::vector<TRecordField<T>>& fields, T& record, FString& error) {
    for (const TRecordField<T>& field : fields) {
        auto it = object.find(field.Key);
        if (it == object.end()) continue;
        FString expected;
        UBOOL ok = std::visit([&](auto member) { return ReadValue(*it, record.*member, expected); }, field.Member);
        if (!ok) {
            error = FString::Printf(TEXT("\"%s\" must be %s"), *FString::FromUtf8(field.Key), *expected);
            return 0;
        }
    }
    return 1;
}
} // namespace QxRecordReader
