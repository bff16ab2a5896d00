// A native reading its parameters from an arbitrary token stream: every read stays inside the
// stream and the value pool, and a value of another type is never written over a local.
#include "Core.h"
#include "FuzzSupport.h"
#include "ScriptCallBuilder.h"
#include "UClass.h"

namespace {
class UFuzzNative : public UObject {
    DECLARE_CLASS(UFuzzNative, UObject, 0, FuzzScript)
public:
    void execRead(FFrame& Stack, RESULT_DECL) {
        P_GET_INT(I);
        P_GET_STR(S);
        P_GET_INT_REF(R);
        P_GET_UBOOL_OPTX(B, 1);
        P_GET_STRUCT(FVector, V);
        P_GET_TARRAY_REF(FString, A);
        P_GET_OBJECT(UFuzzNative, O);
        P_FINISH;
        R = I + S.Len() + (INT)B + A.Num() + (O ? 1 : 0) + (INT)V.X;
        *(INT*)Result = R;
    }
};
IMPLEMENT_CLASS(UFuzzNative)
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    static UFuzzNative* object = ConstructObject<UFuzzNative>();
    INT ref = 3;
    TArray<FString> strings{FString(u"a")};
    FScriptCall call;
    // Pool entries 0..5 of several types, which the fuzz bytes, the whole code, may name.
    call.Value(7).Value(FString(u"text")).OutRef(ref).Value(FVector(1, 2, 3)).OutRef(strings).Value(FScriptValue::Object(object));
    FFrame stack(object, data, (INT)size, &call.Pool());
    INT result = 0;
    object->execRead(stack, &result);
    return 0;
}
