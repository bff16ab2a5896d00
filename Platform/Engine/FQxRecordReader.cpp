/*
 * Turns single JSON values into record members, checking type and range before anything is stored.
 * Each reader writes its output only on success; on failure it leaves the output alone and sets
 * error to a phrase that ReadRecord puts after "must be". The vector, colour and list readers
 * build on the scalar ones and replace their message with one about the whole value.
 */
#include "FQxRecordReader.h"

#include <cmath>
#include <limits>

namespace QxRecordReader {
UBOOL ReadInt(const nlohmann::json& v, INT& out, FString& error) {
    // Whole numbers within 32 bits; unsigned values up to 0xFFFFFFFF keep their bits (colours,
    // masks).
    if (v.is_number_integer()) {
        // The parser stores non-negative literals as unsigned, so 4294967295 arrives here and
        // becomes -1 with the same bits, while 4294967296 falls through to the error.
        if (v.is_number_unsigned()) {
            const uint64_t u = v.get<uint64_t>();
            if (u <= 0xFFFFFFFFull) {
                out = (INT)(DWORD)u;
                return 1;
            }
        } else {
            const int64_t s = v.get<int64_t>();
            if (s >= std::numeric_limits<INT>::min() && s <= std::numeric_limits<INT>::max()) {
                out = (INT)s;
                return 1;
            }
        }
    }
    error = TEXT("a 32-bit whole number");
    return 0;
}

UBOOL ReadFlag(const nlohmann::json& v, UBOOL& out, FString& error) {
    if (v.is_boolean()) {
        out = v.get<bool>() ? 1 : 0;
        return 1;
    }
    // Other whole numbers are refused, so 2 is an error and not true.
    if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1)) {
        out = (UBOOL)v.get<int64_t>();
        return 1;
    }
    error = TEXT("true or false");
    return 0;
}

UBOOL ReadFloat(const nlohmann::json& v, FLOAT& out, FString& error) {
    if (v.is_number() && std::isfinite(v.get<double>())) {
        out = (FLOAT)v.get<double>();
        return 1;
    }
    error = TEXT("a number");
    return 0;
}

UBOOL ReadText(const nlohmann::json& v, FString& out, FString& error) {
    if (v.is_string()) {
        out = FString::FromUtf8(v.get_ref<const std::string&>().c_str());
        return 1;
    }
    error = TEXT("a text");
    return 0;
}

UBOOL ReadVector(const nlohmann::json& v, FVector& out, FString& error) {
    if (v.is_array() && v.size() == 3) {
        // Collected aside so that a bad third element leaves out untouched.
        FLOAT c[3];
        FString ignored;
        for (size_t i = 0; i < 3; ++i)
            if (!ReadFloat(v[i], c[i], ignored)) goto bad;
        out.X = c[0];
        out.Y = c[1];
        out.Z = c[2];
        return 1;
    }
bad:
    error = TEXT("a list of three numbers");
    return 0;
}

UBOOL ReadColor(const nlohmann::json& v, FColor& out, FString& error) {
    INT argb = 0;
    if (ReadInt(v, argb, error)) {
        out = FColor((DWORD)argb);
        return 1;
    }
    error = TEXT("a colour number (0xAARRGGBB)");
    return 0;
}

UBOOL ReadIntList(const nlohmann::json& v, TArray<INT>& out, FString& error) {
    TArray<INT> values;
    if (v.is_array()) {
        for (const auto& item : v) {
            INT value = 0;
            if (!ReadInt(item, value, error)) break;
            values.AddItem(value);
        }
        // A bad element ends the loop early, so the counts differ: [1, "x", 3] yields 1 value
        // against 3 and fails. An empty list matches 0 with 0 and empties out.
        if (values.Num() == (INT)v.size()) {
            out = values;
            return 1;
        }
    }
    error = TEXT("a list of 32-bit whole numbers");
    return 0;
}

UBOOL ReadTextList(const nlohmann::json& v, TArray<FString>& out, FString& error) {
    TArray<FString> values;
    if (v.is_array()) {
        for (const auto& item : v) {
            FString value;
            if (!ReadText(item, value, error)) break;
            values.AddItem(value);
        }
        if (values.Num() == (INT)v.size()) {
            out = values;
            return 1;
        }
    }
    error = TEXT("a list of texts");
    return 0;
}
} // namespace QxRecordReader
