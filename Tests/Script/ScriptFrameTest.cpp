// How a native reads its frame: values, out references, omitted optional parameters, the end
// of the parameters and the debug code; and what a damaged stream does.
#include "KWindowTestEnv.h"
#include "ScriptCallBuilder.h"
#include "UClass.h"

namespace {

struct FPair {
    INT High = 0, Low = 0;
};

// Records what its natives read.
class UFrameProbe : public UObject {
    DECLARE_CLASS(UFrameProbe, UObject, 0, ScriptTests)
public:
    // native function string Mixed(int I, float F, byte B, bool Z, string S, color C, vector V, object O);
    void execMixed(FFrame& Stack, RESULT_DECL) {
        P_GET_INT(I);
        P_GET_FLOAT(F);
        P_GET_BYTE(B);
        P_GET_UBOOL(Z);
        P_GET_STR(S);
        P_GET_STRUCT(FColor, C);
        P_GET_STRUCT(FVector, V);
        P_GET_OBJECT(UObject, O);
        P_FINISH;
        *(FString*)Result = FString::Printf(u"%d %.2f %d %d %s (%d,%d,%d,%d) (%.1f,%.1f,%.1f) %s", I, F, (INT)B, (INT)Z, *S,
                                            C.R, C.G, C.B, C.A, V.X, V.Y, V.Z, O == this ? u"self" : u"other");
    }
    // native function Outs(out int N, out string S, out array<int> A);  each gets a new value
    void execOuts(FFrame& Stack, RESULT_DECL) {
        P_GET_INT_REF(N);
        P_GET_STR_REF(S);
        P_GET_TARRAY_REF(INT, A);
        P_FINISH;
        SeenN = N;
        N = N + 1;
        S = S + u"!";
        A.AddItem(42);
    }
    // native function int Two(int A, optional int B = 5);  answers A * 100 + B
    void execTwo(FFrame& Stack, RESULT_DECL) {
        P_GET_INT(A);
        P_GET_INT_OPTX(B, 5);
        P_FINISH;
        *(INT*)Result = A * 100 + B;
    }
    // native function string Named(name N, FrameProbe P);
    void execNamed(FFrame& Stack, RESULT_DECL) {
        P_GET_NAME(N);
        P_GET_OBJECT(UFrameProbe, P);
        P_FINISH;
        *(FString*)Result = FString::Printf(u"%s %s", *N, P ? u"probe" : u"none");
    }
    // native function Bump(out Pair P);  adds one to P.Low
    void execBump(FFrame& Stack, RESULT_DECL) {
        P_GET_STRUCT_REF(FPair, P);
        P_FINISH;
        ++P.Low;
    }
    INT SeenN = -1;
};
IMPLEMENT_CLASS(UFrameProbe)

class ScriptFrameTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        appScriptResetDirty();
        Probe = ConstructObject<UFrameProbe>();
        ASSERT_NE(Probe, nullptr);
    }
    void TearDown() override {
        delete Probe;
        KWindowTest::TearDown();
    }
    UFrameProbe* Probe = nullptr;
};

TEST_F(ScriptFrameTest, ValuesOfEveryTypeArriveInDeclarationOrder) {
    FScriptCall call;
    call.Value(-3).Value(1.5f).Value((BYTE)200).Value((UBOOL)7).Value(FString(u"abc"));
    call.Value(FColor(1, 2, 3, 4)).Value(FVector(1, 2, 3)).Value(FScriptValue::Object(Probe)).End();
    FScriptResult result(ST_String);
    auto out = call.Invoke(Probe, &UFrameProbe::execMixed, result);
    ASSERT_TRUE(result.WroteResult());
    // Any non-zero bool arrives as true (1).
    EXPECT_EQ(result.As<FString>(), FString(u"-3 1.50 200 1 abc (1,2,3,4) (1.0,2.0,3.0) self"));
    EXPECT_EQ(out.ParamsRead, 8);
    EXPECT_TRUE(out.ConsumedAll());
    EXPECT_EQ(out.DebugInfoSteps, 0);
}

TEST_F(ScriptFrameTest, OutParametersAreWrittenThroughTheCallersVariables) {
    INT n = 10;
    FString s(u"hi");
    TArray<INT> a{1};
    FScriptCall call;
    call.OutRef(n).OutRef(s).OutRef(a).End();
    call.Invoke(Probe, &UFrameProbe::execOuts, nullptr);
    EXPECT_EQ(Probe->SeenN, 10); // the native saw the variable's value
    EXPECT_EQ(n, 11);
    EXPECT_EQ(s, FString(u"hi!"));
    EXPECT_EQ(a, (TArray<INT>{1, 42}));
    // Locals of the caller: nobody's property, nothing marked dirty.
    EXPECT_EQ(appScriptDirtyMarks().Num(), 0);
}

TEST_F(ScriptFrameTest, StructureOutParameterIsTheCallersStructure) {
    FPair pair{5, 9};
    FScriptCall call;
    call.OutRef(pair).End();
    call.Invoke(Probe, &UFrameProbe::execBump, nullptr);
    call.Invoke(Probe, &UFrameProbe::execBump, nullptr); // reads the variable again each call
    EXPECT_EQ(pair.High, 5);
    EXPECT_EQ(pair.Low, 11);
    // A structure of another type is refused: the native works on its own default.
    struct FOther {
        INT A = 0;
    } other;
    FScriptCall wrong;
    wrong.OutRef(other).End();
    Log->ExpectLine(u"parameter 1 expects struct, the caller passed struct");
    auto out = wrong.Invoke(Probe, &UFrameProbe::execBump, nullptr);
    EXPECT_EQ(out.TypeMismatches, 1);
    EXPECT_EQ(other.A, 0);
}

TEST_F(ScriptFrameTest, OutParameterOfAnObjectMarksItsPropertyDirty) {
    INT n = 1;
    FString s;
    TArray<INT> a;
    auto* owner = ConstructObject<UFrameProbe>();
    auto* property = reinterpret_cast<UProperty*>(0x1234);
    FScriptCall call;
    call.OutRef(n, owner, property).OutRef(s).OutRef(a).End();
    call.Invoke(Probe, &UFrameProbe::execOuts, nullptr);
    ASSERT_EQ(appScriptDirtyMarks().Num(), 1);
    EXPECT_EQ(appScriptDirtyMarks()(0).Object, owner);
    EXPECT_EQ(appScriptDirtyMarks()(0).Property, property);
    EXPECT_EQ(n, 2);
    delete owner;
}

TEST_F(ScriptFrameTest, OutParameterGivenAsAValueWritesTheNativesLocal) {
    FScriptCall call;
    call.Value(5).Value(FString(u"x")).Value(TArray<INT>{}).End();
    call.Invoke(Probe, &UFrameProbe::execOuts, nullptr);
    EXPECT_EQ(Probe->SeenN, 5);
    // The pool's value is what the caller passed; it is not a variable and stays as it was.
    EXPECT_EQ(call.Pool()(0).Value.IntValue, 5);
}

TEST_F(ScriptFrameTest, OptionalParameterOmittedOrGiven) {
    struct Case {
        bool Give;
        INT B;
        INT Expected;
    } cases[] = {{false, 0, 305}, {true, 9, 309}, {true, 0, 300}};
    for (const Case& c : cases) {
        FScriptCall call;
        call.Value(3);
        if (c.Give) call.Value(c.B);
        else call.Omitted();
        call.End().DebugInfo();
        FScriptResult result(ST_Int);
        auto out = call.Invoke(Probe, &UFrameProbe::execTwo, result);
        EXPECT_EQ(result.As<INT>(), c.Expected);
        EXPECT_EQ(out.DebugInfoSteps, 1);
        EXPECT_TRUE(out.ConsumedAll());
    }
}

TEST_F(ScriptFrameTest, DebugCodeIsSteppedPastOnlyRightAfterTheEnd) {
    // A 0x42 that follows the end is run; the code after it stays for the interpreter.
    FScriptCall call;
    call.Value(1).Value(2).End().DebugInfo().Code(0x77);
    FScriptResult result(ST_Int);
    auto out = call.Invoke(Probe, &UFrameProbe::execTwo, result);
    EXPECT_EQ(out.DebugInfoSteps, 1);
    EXPECT_EQ(out.CodeConsumed, out.CodeSize - 1);
    // Without it, only the end is consumed.
    FScriptCall plain;
    plain.Value(1).Value(2).End().Code(0x77);
    out = plain.Invoke(Probe, &UFrameProbe::execTwo, result);
    EXPECT_EQ(out.DebugInfoSteps, 0);
    EXPECT_EQ(out.CodeConsumed, out.CodeSize - 1);
}

// Damaged streams: the native still finishes its frame, reads defaults where a parameter could
// not be taken, and the fault is logged as a script warning.
TEST_F(ScriptFrameTest, DamagedStreamsAreRefusedWithAWarning) {
    struct Case {
        const char* What;
        std::function<void(FScriptCall&)> Build;
        INT Expected;
        const TCHAR* Line;
    };
    const Case cases[] = {
        {"string where an int is read", [](FScriptCall& c) { c.Value(FString(u"7")).Value(2).End(); }, 2,
         u"parameter 1 expects int, the caller passed string"},
        {"missing parameter", [](FScriptCall& c) { c.Value(4).End(); }, 405, u"parameter 2 is missing"},
        {"required parameter missing at the end of the code", [](FScriptCall& c) { c.Value(4); }, 405,
         u"parameter 2 is missing"},
        {"one parameter too many", [](FScriptCall& c) { c.Value(1).Value(2).Value(3).End(); }, 102,
         u"more parameters than the native reads"},
        {"value index outside the pool", [](FScriptCall& c) { c.Code(EX_ScriptValue).Code(9).Code(0).Code(0).Code(0).Value(2).End(); },
         2, u"names value 9, which the frame does not hold"},
        {"unknown code", [](FScriptCall& c) { c.Code(0xEE).Value(2).End(); }, 2, u"unknown expression code 0xEE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FScriptCall call;
        c.Build(call);
        if (c.Line) Log->ExpectLine(c.Line);
        FScriptResult result(ST_Int);
        auto out = call.Invoke(Probe, &UFrameProbe::execTwo, result, u"Two");
        EXPECT_EQ(result.As<INT>(), c.Expected);
        EXPECT_TRUE(out.ConsumedAll());
        if (c.Line) {
            EXPECT_GE(Log->Count(c.Line), 1);
        }
    }
    // An omitted required parameter is no fault: the native takes its default (0 for an int).
    FScriptCall call;
    call.Omitted().Value(2).End();
    FScriptResult result(ST_Int);
    call.Invoke(Probe, &UFrameProbe::execTwo, result);
    EXPECT_EQ(result.As<INT>(), 2);
}

TEST_F(ScriptFrameTest, NamesAndObjectsOfTheDeclaredClass) {
    UObject* plain = UObject::StaticConstructObject(UObject::StaticClass());
    struct Case {
        FScriptValue Name;
        UObject* Object;
        const TCHAR* Expected;
        const TCHAR* Line;
    } cases[] = {
        {FScriptValue::Name(u"GamingState"), Probe, u"GamingState probe", nullptr},
        {FScriptValue::String(u"LoginState"), nullptr, u"LoginState none", nullptr}, // a string stands for a name
        {FScriptValue::Name(u"X"), plain, u"X none", u"expects an object of class FrameProbe"},
    };
    for (const Case& c : cases) {
        if (c.Line) Log->ExpectLine(c.Line);
        FScriptCall call;
        call.Value(c.Name).Value(FScriptValue::Object(c.Object)).End();
        FScriptResult result(ST_String);
        auto out = call.Invoke(Probe, &UFrameProbe::execNamed, result, u"Named");
        EXPECT_EQ(result.As<FString>(), FString(c.Expected));
        EXPECT_EQ(out.TypeMismatches, c.Line ? 1 : 0);
    }
    delete plain;
}

TEST_F(ScriptFrameTest, ResultSentinelTellsNoResultFromAnyValue) {
    struct Case {
        EScriptType Type;
        std::function<void(void*)> Write;
    } cases[] = {
        {ST_Int, [](void* r) { *(INT*)r = 0; }},
        {ST_Int, [](void* r) { *(INT*)r = -1; }},
        {ST_Bool, [](void* r) { *(UBOOL*)r = 0; }},
        {ST_Float, [](void* r) { *(FLOAT*)r = 0.f; }},
        {ST_Byte, [](void* r) { *(BYTE*)r = 0; }},
        {ST_String, [](void* r) { *(FString*)r = FString(); }},
        {ST_Object, [](void* r) { *(UObject**)r = nullptr; }},
        {ST_Vector, [](void* r) { *(FVector*)r = FVector(0, 0, 0); }},
        {ST_Color, [](void* r) { *(FColor*)r = FColor(0, 0, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(appToUtf8(appScriptTypeName(c.Type)));
        FScriptResult result(c.Type);
        EXPECT_FALSE(result.WroteResult());
        c.Write(result.Address());
        EXPECT_TRUE(result.WroteResult());
        result.Reset();
        EXPECT_FALSE(result.WroteResult());
    }
    // A plain structure result ({high, low}): writing any one of its bytes counts.
    struct FHalves {
        INT High, Low;
    };
    FScriptResult halves(ST_Struct, sizeof(FHalves));
    EXPECT_FALSE(halves.WroteResult());
    ((FHalves*)halves.Address())->Low = 0;
    EXPECT_TRUE(halves.WroteResult());
}

} // namespace
