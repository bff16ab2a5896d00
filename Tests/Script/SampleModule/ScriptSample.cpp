// A module of one script class, "ScriptSample.ScriptSample", with one native:
//   native function int Sample(int Count, string Text, out int Length, optional int Step = 7);
// It writes the text's length into Length and answers Count * Step; for a negative Count it
// writes no result.
#include "Core.h"
#include "ScriptBinding.h"

class UScriptSample : public UObject {
    DECLARE_CLASS(UScriptSample, UObject, 0, ScriptSample)
public:
    void execSample(FFrame& Stack, RESULT_DECL);
};

void UScriptSample::execSample(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Count);
    P_GET_STR(Text);
    P_GET_INT_REF(Length);
    P_GET_INT_OPTX(Step, 7);
    P_FINISH;
    Length = Text.Len();
    if (Count < 0) return;
    *(INT*)Result = Count * Step;
}

IMPLEMENT_CLASS(UScriptSample)
IMPLEMENT_AUTOCLASS(UScriptSample)
IMPLEMENT_NATIVE(UScriptSample, Sample)
