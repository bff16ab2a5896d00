#include "FRecordedCall.h"

#include "ItemPacketData.h"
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
FString DescribeUnsigned(QWORD v) { return FString::FromUtf8(std::to_string(v).c_str()); }
FString DescribeFloat(DOUBLE v) { return FString::Printf(TEXT("%f"), v); }
FString Describe(const TCHAR* v) { return v ? FString(TEXT("\"")) + v + TEXT("\"") : FString(TEXT("null")); }
FString Describe(const FString& v) { return FString(TEXT("\"")) + v + TEXT("\""); }
FString Describe(const QxParamStack& v) { return v.Describe(); }
FString Describe(const FVector& v) { return FString::Printf(TEXT("(%f, %f, %f)"), (DOUBLE)v.X, (DOUBLE)v.Y, (DOUBLE)v.Z); }
FString DescribePointer(const void* v) { return v ? FString(TEXT("ptr")) : FString(TEXT("null")); }

FString Describe(const ItemPacketData& v) {
    return FString::Printf(TEXT("Item{serverID=%d classID=%d count=%d}"), v.ServerId, v.ClassId, v.Count);
}

FString Describe(const User& v) {
    return FString::Printf(TEXT("User{id=%d name=\"%s\"}"), v.ObjectId, *v.Name);
}
} // namespace RecordArg
