// Script events raised from native code reach the test script decoded, in order, also when a
// handler calls natives that raise further events.
#include "KWindowTestEnv.h"
#include "ScriptCallBuilder.h"
#include "ScriptEvents.h"
#include "TestScript.h"

namespace {

// A native class that raises events on a script object, as the module's natives do.
class UEventProbe : public UObject {
    DECLARE_CLASS(UEventProbe, UObject, 0, ScriptTests)
public:
    // native function RaiseEvent(object Target, int Id, optional string Text);
    void execRaiseEvent(FFrame& Stack, RESULT_DECL) {
        // The reads follow the order in which Raise lays out the values; swapping two of them
        // would take a value of the wrong type.
        P_GET_OBJECT(UObject, Target);
        P_GET_INT(Id);
        // An omitted text still has its place in the stream, and the read then yields the empty
        // default.
        P_GET_STR_OPTX(Text, u"");
        P_FINISH;
        // ProcessEvent gets only the address of this block, so its members must match the
        // parameters of OnEvent in order and type: an INT, then an FString.
        struct {
            INT EventID;
            FString Param;
        } parms{Id, Text};
        // The lookup is made on the target's own class at each call, so one native serves every
        // script class that declares OnEvent.
        ProcessEvent(Target, FindFunctionChecked(Target, FName(u"OnEvent"), 0), &parms);
    }
};
IMPLEMENT_CLASS(UEventProbe)

struct FTestItem {
    INT ClassID = 0;
    FString Name;
};

// Gives each test two script objects, to tell receivers apart, and a probe whose native raises the
// events. The recorded calls are static in UTestScript and shared by all its objects, hence the
// reset on both sides of a test.
class ScriptEventsTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        UTestScript::Reset();
        Script = ConstructObject<UTestScript>();
        Other = ConstructObject<UTestScript>();
        Probe = ConstructObject<UEventProbe>();
    }
    void TearDown() override {
        // Comes before the deletes because the call records refer to the script objects by
        // pointer.
        UTestScript::Reset();
        delete Script;
        delete Other;
        delete Probe;
        KWindowTest::TearDown();
    }
    // Encodes the call as the native will read it: object, id, then the text or, for a null
    // pointer, the mark of an omitted parameter.
    void Raise(UObject* target, INT id, const FString* text) {
        FScriptCall call;
        call.Value(FScriptValue::Object(target)).Value(id);
        if (text) call.Value(*text);
        else call.Omitted();
        // The debug code has to follow the end directly, as P_FINISH steps past it only there.
        call.End().DebugInfo();
        // The native writes no result, so no result address is given.
        call.Invoke(Probe, &UEventProbe::execRaiseEvent, nullptr);
    }
    UTestScript* Script = nullptr;
    UTestScript* Other = nullptr;
    UEventProbe* Probe = nullptr;
};

TEST_F(ScriptEventsTest, TestScriptIsRegisteredAndDeclaresEveryEvent) {
    EXPECT_EQ(UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"Interface.TestScript"), UTestScript::StaticClass());
    const TArray<FString>& names = UTestScript::EventNames();
    // Stops the test on a wrong count, since the last index read below is 45.
    ASSERT_EQ(names.Num(), 46);
    EXPECT_EQ(names(0), FString(u"OnLoad"));
    EXPECT_EQ(names(6), FString(u"OnMinimize"));
    EXPECT_EQ(names(45), FString(u"OnModifyCurrentTickSliderCtrl"));
    for (const FString& n : names) EXPECT_NE(FindFunction(Script, FName(*n)), nullptr) << n.ToUtf8();
}

// Script classes named as window definitions name them, on the test script or on another base.
TEST_F(ScriptEventsTest, FurtherScriptClassesRecordTheSameWay) {
    UClass* chat = UTestScript::RegisterScriptClass(u"ChatWnd");
    ASSERT_NE(chat, nullptr);
    // Registering a name a second time answers the class made the first time.
    EXPECT_EQ(UTestScript::RegisterScriptClass(u"ChatWnd"), chat);
    EXPECT_EQ(UObject::StaticLoadClass(UTestScript::StaticClass(), nullptr, u"Interface.ChatWnd"), chat);
    UClass* onProbe = UTestScript::RegisterScriptClass(u"ProbeScriptWnd", UEventProbe::StaticClass());
    ASSERT_TRUE(onProbe->IsChildOf(UEventProbe::StaticClass()));

    UObject* a = UObject::StaticConstructObject(chat);
    UObject* b = UObject::StaticConstructObject(onProbe);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(Cast<UEventProbe>(b), nullptr); // made by its base's construct function
    FString text(u"x=1");
    Raise(a, 5, &text);
    Raise(b, 6, nullptr);
    EXPECT_EQ(UTestScript::CallTexts(), (TArray<FString>{FString(u"OnEvent(5, \"x=1\")"), FString(u"OnEvent(6, \"\")")}));
    // Index 1 is the second event raised; the records of both classes share one list.
    EXPECT_EQ(UTestScript::Calls()(1).Object, b);
    // Only the registered class declares the events, not its base.
    EXPECT_EQ(FindFunction(Probe, FName(u"OnEvent")), nullptr);
    delete a;
    delete b;
}

TEST_F(ScriptEventsTest, EventRaisedByANativeIsRecordedDecoded) {
    // The escape ends at x, which is no hex digit; a letter from a to f there would be taken into
    // the character code.
    FString text(u"a=1 b=\x7Fxy\x7F");
    Raise(Script, 600, &text);
    Raise(Other, 610, nullptr); // optional text left out: an empty parameter text
    ASSERT_EQ(UTestScript::Calls().Num(), 2);
    EXPECT_EQ(UTestScript::Calls()(0).Object, Script);
    EXPECT_EQ(UTestScript::Calls()(1).Object, Other);
    EXPECT_EQ(UTestScript::CallTexts(), (TArray<FString>{FString(u"OnEvent(600, \"a=1 b=\x7Fxy\x7F\")"),
                                                         FString(u"OnEvent(610, \"\")")}));
}

TEST_F(ScriptEventsTest, HandlerMayCallNativesAgain) {
    // 1 raises 2 on the other script, whose handler raises 3 on the first: each is delivered
    // inside the call that raised it.
    UTestScript::SetHandler(u"OnEvent", [this](UObject* self, const TArray<FScriptValue>& args) {
        INT id = args(0).IntValue;
        // The id limit ends the recursion: 1 on Script raises 2 on Other, which raises 3 on
        // Script, which raises nothing.
        if (id < 3) Raise(self == Script ? Other : Script, id + 1, nullptr);
    });
    Raise(Script, 1, nullptr);
    // The order 1, 2, 3 shows that a call is recorded before its handler runs; recording
    // afterwards would give 3, 2, 1.
    ASSERT_EQ(UTestScript::Calls().Num(), 3);
    EXPECT_EQ(UTestScript::Calls()(0).Object, Script);
    EXPECT_EQ(UTestScript::Calls()(1).Object, Other);
    EXPECT_EQ(UTestScript::Calls()(2).Object, Script);
    EXPECT_EQ(UTestScript::CallTexts(),
              (TArray<FString>{FString(u"OnEvent(1, \"\")"), FString(u"OnEvent(2, \"\")"), FString(u"OnEvent(3, \"\")")}));
}

// Parameter blocks of several shapes decode at the offsets a struct of the same members has.
TEST_F(ScriptEventsTest, ParameterBlocksDecodeForEveryParameterType) {
    // A pointer followed by two integers; -4 checks the sign and 70000 a value too large for 16
    // bits.
    struct {
        UObject* Handle;
        INT X, Y;
    } mouse{Other, -4, 70000};
    // A single byte, printed as a decimal number: 0x41 gives 65.
    struct {
        BYTE Key;
    } key{0x41};
    struct {
        FName State;
    } state{FName(u"GamingState")};
    struct {
        UBOOL Expanded;
    } expand{1};
    // Index lies behind the whole FString, so a wrong string size in the decoder would spoil the
    // 3.
    struct {
        FString Name;
        INT Index;
    } item{FString(u"InventoryItem"), 3};
    // Text is null for the mouse row, whose object argument is compared by value below; Parms is
    // null for an event without parameters.
    const struct {
        const TCHAR* Event;
        void* Parms;
        const TCHAR* Text;
    } cases[] = {
        {u"OnLButtonDown", &mouse, nullptr},
        {u"OnKeyDown", &key, u"OnKeyDown(65)"},
        {u"OnEnterState", &state, u"OnEnterState(GamingState)"},
        {u"OnFrameExpandClick", &expand, u"OnFrameExpandClick(true)"},
        {u"OnRClickItem", &item, u"OnRClickItem(\"InventoryItem\", 3)"},
        {u"OnLoad", nullptr, u"OnLoad()"},
    };
    // Row i becomes call i, which the checks below rely on.
    for (const auto& c : cases) ProcessEvent(Script, FindFunctionChecked(Script, FName(c.Event)), c.Parms);
    ASSERT_EQ(UTestScript::Calls().Num(), 6);
    const FScriptEventRecord& down = UTestScript::Calls()(0);
    ASSERT_EQ(down.Args.Num(), 3);
    EXPECT_EQ(down.Args(0), FScriptValue::Object(Other));
    EXPECT_EQ(down.Args(1), FScriptValue::Int(-4));
    EXPECT_EQ(down.Args(2), FScriptValue::Int(70000));
    // Starts at 1 because row 0 has no text to compare.
    for (INT i = 1; i < 6; ++i) EXPECT_EQ(UTestScript::Calls()(i).ToString(), FString(cases[i].Text));
}

TEST_F(ScriptEventsTest, StructureParameterDecodesOnceItsStructureIsRegistered) {
    struct {
        FString WindowName;
        FTestItem Info;
    } parms{FString(u"InventoryWnd"), {57, FString(u"Sword")}};
    // The expected line is announced before the call that logs it.
    Log->ExpectLine(u"the parameters of OnDragItemStart cannot be decoded");
    ProcessEvent(Script, FindFunctionChecked(Script, FName(u"OnDragItemStart")), &parms);
    // The call is recorded even though its block could not be decoded, but with no arguments at
    // all, not even the leading string.
    ASSERT_EQ(UTestScript::Calls().Num(), 1);
    EXPECT_EQ(UTestScript::Calls()(0).Args.Num(), 0);

    appRegisterScriptStruct<FTestItem>(u"ItemInfo");
    // The events are declared again after the structure is registered; the function is then looked
    // up afresh instead of reusing the earlier one.
    UTestScript::DeclareEvents(UTestScript::StaticClass());
    ProcessEvent(Script, FindFunctionChecked(Script, FName(u"OnDragItemStart")), &parms);
    ASSERT_EQ(UTestScript::Calls().Num(), 2);
    const FScriptEventRecord& r = UTestScript::Calls()(1);
    ASSERT_EQ(r.Args.Num(), 2);
    EXPECT_EQ(r.Args(0), FScriptValue::String(u"InventoryWnd"));
    const FTestItem* info = r.Args(1).StructAs<FTestItem>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ClassID, 57);
    EXPECT_EQ(info->Name, FString(u"Sword"));
}

TEST_F(ScriptEventsTest, MissingFunctionFailsTheAssertion) {
    Log->ExpectLine(u"Failed to find function OnNothing");
    // The checked lookup throws where FindFunction answers null.
    EXPECT_THROW(FindFunctionChecked(Script, FName(u"OnNothing")), FAssertionFailed);
    EXPECT_EQ(FindFunction(Probe, FName(u"OnEvent")), nullptr);
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
}

} // namespace
