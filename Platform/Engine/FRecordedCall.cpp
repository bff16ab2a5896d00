/*
 * Turns recorded calls into readable text. RecordArg::Make picks a Describe overload for each
 * argument and stores the resulting strings in Args, so ToString only joins finished text and
 * never goes back to the original values.
 */
#include "FRecordedCall.h"

#include "ItemPacketData.h"
#include "NetworkRecords.h"
#include "User.h"

#include <string>


FString FRecordedCall::ToString() const {
    FString out = Name + TEXT("(");
    for (INT i = 0; i < Args.Num(); ++i) {
        if (i) out += TEXT(", ");
        out += Args(i);
    }
    return out + TEXT(")");
}

namespace RecordArg {
FString DescribeSigned(SQWORD v) { return FString::Printf(TEXT("%lld"), (long long)v); }
// Goes through the unsigned type, so the largest QWORD shows as 18446744073709551615 and not as
// -1.
FString DescribeUnsigned(QWORD v) { return FString::FromUtf8(std::to_string(v).c_str()); }
FString DescribeFloat(DOUBLE v) { return FString::Printf(TEXT("%f"), v); }
// The missing quotes tell a null pointer from a text that reads null.
FString Describe(const TCHAR* v) { return v ? FString(TEXT("\"")) + v + TEXT("\"") : FString(TEXT("null")); }
FString Describe(const FString& v) { return FString(TEXT("\"")) + v + TEXT("\""); }
FString Describe(const QxParamStack& v) { return v.Describe(); }
FString Describe(const FVector& v) { return FString::Printf(TEXT("(%f, %f, %f)"), (DOUBLE)v.X, (DOUBLE)v.Y, (DOUBLE)v.Z); }
// Leaves the address out, so the text does not depend on where the object lies in memory.
FString DescribePointer(const void* v) { return v ? FString(TEXT("ptr")) : FString(TEXT("null")); }

FString Describe(const ItemPacketData& v) {
    return FString::Printf(TEXT("Item{serverID=%d classID=%d count=%d}"), v.ServerId, v.ClassId, v.Count);
}

// The creation request field by field in the record's order: the name, then its twelve INTs
// (race, class id, sex, six recommended values, hair style, hair colour, face).
FString Describe(const CharacterCreateInfo& v) {
    FString name;
    // Stops at the terminator or at the end of the 24-element array, whichever comes first, so a
    // completely filled name is not read past its end.
    for (INT i = 0; i < (INT)(sizeof(v.Name) / sizeof(v.Name[0])) && v.Name[i]; ++i) name += FString::Chr(v.Name[i]);
    FString out = FString::Printf(TEXT("Create{\"%s\" %d %d %d"), *name, v.Race, v.ClassID, v.Sex);
    for (INT value : v.Recommended) out += FString::Printf(TEXT(" %d"), value);
    return out + FString::Printf(TEXT(" %d %d %d}"), v.HairStyle, v.HairColor, v.Face);
}

FString Describe(const User& v) {
    return FString::Printf(TEXT("User{id=%d name=\"%s\"}"), v.ObjectId, *v.Name);
}
} // namespace RecordArg
