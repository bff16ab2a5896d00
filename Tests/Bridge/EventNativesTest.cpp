// The natives every script class has: UI events, parameter texts and UI states.
#include "BridgeWorld.h"
#include "KtParam.h"
#include "UIGameState.h"
#include "ScriptStructs.h"

#include <string>

namespace {

// Two scripts stand ready as receivers, and Calls() turns what they received into one line, so a
// single comparison checks receivers, order, event ids and texts together.
class EventNativesTest : public BridgeTest {
protected:
    // The records are shared by all test scripts, hence the label in front of each: A, B, or "?"
    // for any other object. Entries are joined by "; ", and no calls at all give an empty string.
    std::string Calls() const {
        std::string s;
        for (const FScriptEventRecord& r : UTestScript::Calls())
            s += (s.empty() ? "" : "; ") + std::string(r.Object == A ? "A " : r.Object == B ? "B " : "? ") +
                 r.ToString().ToUtf8();
        return s;
    }
    void SetUp() override {
        BridgeTest::SetUp();
        A = MakeScript();
        B = MakeScript();
    }
    UUIScript* A = nullptr;
    UUIScript* B = nullptr;
};

// A registers, then B, then A again. The repeat must neither deliver the event to A twice nor move
// A ahead of B. A also raises the event itself and still receives it.
TEST_F(EventNativesTest, RegisteredScriptsGetOneEventEachMostRecentFirst) {
    Call(A, u"RegisterEvent", {FScriptValue::Int(600)});
    Call(B, u"RegisterEvent", {FScriptValue::Int(600)});
    Call(A, u"RegisterEvent", {FScriptValue::Int(600)});
    Call(A, u"ExecuteEvent", {FScriptValue::Int(600), FScriptValue::String(u"k=v")});
    EXPECT_EQ(Calls(), "B OnEvent(600, \"k=v\"); A OnEvent(600, \"k=v\")");

    // The text is optional: an omitted one arrives empty.
    UTestScript::Reset();
    FScriptCall call;
    call.Value(600).Omitted();
    Invoke(B, u"ExecuteEvent", call, nullptr);
    EXPECT_EQ(Calls(), "B OnEvent(600, \"\"); A OnEvent(600, \"\")");
}

// Only window scripts register: handles and the name-addressed classes inherit the native but
// enter nothing.
TEST_F(EventNativesTest, HandleAndNameClassObjectsRegisterNothing) {
    KtProbeWnd* w = MakeWnd("Plain");
    UObject* byName = UObject::StaticConstructObject(
        UObject::StaticLoadClass(UObject::StaticClass(), nullptr, u"KWindow.UIAPI_WINDOW"));
    // Stops the test here if the class could not be loaded, before a null object gets into Scripts
    // or is called.
    ASSERT_NE(byName, nullptr);
    Scripts.AddItem(byName);
    Call(w->GetScriptHandle(), u"RegisterEvent", {FScriptValue::Int(610)});
    Call(byName, u"RegisterEvent", {FScriptValue::Int(610)});
    // Announced before the event is raised, since the line is logged during that call. The line
    // itself is the proof that neither registration was entered: the event finds no receiver.
    Log->ExpectLine(u"XMLUI ERROR - script not found ,event id : 610");
    Call(A, u"ExecuteEvent", {FScriptValue::Int(610), FScriptValue::String(u"x=1")});
    EXPECT_EQ(Log->Count(u"script not found ,event id : 610"), 1);
    EXPECT_EQ(Calls(), "");
}

// A receiver that raises another event runs that one to the end before the outer raise goes on.
TEST_F(EventNativesTest, HandlerMayRaiseAnEventItself) {
    // The order matters: B registers for 620 after A and so gets it first, and B alone listens for
    // 630.
    Call(A, u"RegisterEvent", {FScriptValue::Int(620)});
    Call(B, u"RegisterEvent", {FScriptValue::Int(630)});
    Call(B, u"RegisterEvent", {FScriptValue::Int(620)});
    // Runs for every OnEvent of both scripts. The check on self and id lets only A's 620 raise the
    // second event; without it B would raise one as well.
    UTestScript::SetHandler(u"OnEvent", [this](UObject* self, const TArray<FScriptValue>& args) {
        if (self == A && args(0).IntValue == 620) Call(A, u"ExecuteEvent", {FScriptValue::Int(630), FScriptValue::String(u"n=2")});
    });
    Call(B, u"ExecuteEvent", {FScriptValue::Int(620), FScriptValue::String(u"n=1")});
    // A's 620 stands before B's 630, so a call is recorded when it arrives, before its handler
    // runs.
    EXPECT_EQ(Calls(), "B OnEvent(620, \"n=1\"); A OnEvent(620, \"n=1\"); B OnEvent(630, \"n=2\")");
}

// Put on both sides of a value, this character lets the value contain blanks, as in "Long Sword".
// A value without it ends at the next blank.
const FString W(u"\x7F");

// The parsers over the texts that events carry.
TEST_F(EventNativesTest, ParseNativesReadValuesOrAnswerFalse) {
    // Mixes wrapped and bare values, and has the key "ids" next to "id", so a lookup has to match
    // the whole key.
    const FString text = FString(u"id=12 name=") + W + u"Long Sword" + W + u" rate=0.250000 exp=" + W + u"28/-1097262461" +
                         W + u" ids=7 small=5/7 plain=99";
    struct Case {
        const TCHAR* Native;
        const TCHAR* Key;
        bool Found;
        const char* Value; // as FScriptValue::ToString
    } cases[] = {
        {u"ParseInt", u"id", true, "12"},
        {u"ParseInt", u"missing", false, "-5"},
        {u"ParseInt", u"", false, "-5"},
        {u"ParseString", u"name", true, "\"Long Sword\""},
        {u"ParseFloat", u"rate", true, "0.250000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Native).ToUtf8() + " " + FString(c.Key).ToUtf8());
        FScriptCall call;
        // The three starting values show whether a native wrote anything: for a missing or empty
        // key, the expected -5 is simply the value that was passed in.
        INT i = -5;
        FString s(u"keep");
        FLOAT f = -5.f;
        call.Value(text).Value(FString(c.Key));
        FScriptValue before;
        // The out parameter must have the type that the native writes, so the variable is chosen
        // by the native's name, and the same choice is made again when the result is read.
        if (FString(c.Native) == FString(u"ParseString")) call.OutRef(s);
        else if (FString(c.Native) == FString(u"ParseFloat")) call.OutRef(f);
        else call.OutRef(i);
        FScriptResult result(ST_Bool);
        Invoke(A, c.Native, call, &result);
        ASSERT_TRUE(result.WroteResult());
        EXPECT_EQ(result.As<UBOOL>() != 0, c.Found);
        std::string got = FString(c.Native) == FString(u"ParseString") ? FScriptValue::String(s).ToString().ToUtf8()
                          : FString(c.Native) == FString(u"ParseFloat") ? FScriptValue::Float(f).ToString().ToUtf8()
                                                                        : FScriptValue::Int(i).ToString().ToUtf8();
        EXPECT_EQ(got, c.Value);
    }

    // The text form is high/low, with both halves as signed decimals. "28/-1097262461" is high
    // 0x1C and low 0xBE991A83, since 3197704835 - 4294967296 = -1097262461. Without a slash the
    // number is the low half alone: 99 gives 0 and 99.
    struct Int64Case {
        const TCHAR* Text;
        bool Found;
        INT High, Low;
    } int64Cases[] = {
        {u"exp", true, 0x1C, (INT)0xBE991A83},
        {u"small", true, 5, 7},
        {u"plain", true, 0, 99},
        {u"nothere", false, 3, 4},
    };
    for (const Int64Case& c : int64Cases) {
        SCOPED_TRACE(FString(c.Text).ToUtf8());
        FINT64 v;
        // Starting halves 3 and 4 have to come back unchanged when the key is not found.
        v.high = 3;
        v.low = 4;
        FScriptCall call;
        call.Value(text).Value(FString(c.Text)).OutRef(v);
        FScriptResult result(ST_Bool);
        Invoke(A, u"ParseInt64", call, &result);
        EXPECT_EQ(result.As<UBOOL>() != 0, c.Found);
        EXPECT_EQ(v.high, c.High);
        EXPECT_EQ(v.low, c.Low);
    }
}

TEST_F(EventNativesTest, ParamAddWritesWrappedPairsJoinedByOneBlank) {
    FString text;
    // Every call works on the same text, so each pair is added to what the earlier calls left.
    auto add = [&](const FString& key, const FString& value) {
        FScriptCall call;
        call.OutRef(text).Value(key).Value(value);
        Invoke(A, u"ParamAdd", call, nullptr);
    };
    add(u"name", u"Bow");
    EXPECT_EQ(text, FString(u"name=") + W + u"Bow" + W);
    // An empty value and an empty key are both dropped whole: no pair, and no stray blank at the
    // end.
    add(u"empty", u"");
    add(u"", u"lost");
    EXPECT_EQ(text, FString(u"name=") + W + u"Bow" + W);
    add(u"kind", u"long bow");
    // The blank is written in front of a pair only when text is already there, so the first pair
    // has none.
    EXPECT_EQ(text, FString(u"name=") + W + u"Bow" + W + u" kind=" + W + u"long bow" + W);

    // The 64-bit value of high 0x1C and low 0xBE991A83, passed by reference and left unchanged.
    FString exp;
    FINT64 value;
    value.high = 0x1C;
    value.low = (INT)0xBE991A83;
    FScriptCall call;
    call.OutRef(exp).Value(FString(u"exp")).OutRef(value);
    Invoke(A, u"ParamAddInt64", call, nullptr);
    EXPECT_EQ(exp, FString(u"exp=") + W + u"28/-1097262461" + W);
    EXPECT_EQ(value.high, 0x1C);
    EXPECT_EQ(value.low, (INT)0xBE991A83);
    FScriptCall empty;
    // The value is good here and only the key is empty, so the key alone makes the native leave
    // the text as it was.
    empty.OutRef(exp).Value(FString()).Value(FScriptValue::Struct(value));
    Invoke(A, u"ParamAddInt64", empty, nullptr);
    EXPECT_EQ(exp, FString(u"exp=") + W + u"28/-1097262461" + W);

    // What ParamAdd writes, ParseString reads back.
    FString back;
    FScriptCall parse;
    parse.Value(text).Value(FString(u"kind")).OutRef(back);
    FScriptResult found(ST_Bool);
    Invoke(A, u"ParseString", parse, &found);
    EXPECT_EQ(back, FString(u"long bow"));
}

TEST_F(EventNativesTest, UIStateNativesGoThroughTheConsole) {
    KtProbeWnd* login = MakeWnd("LoginWnd");
    KtProbeWnd* game = MakeWnd("GameWnd");
    // Both windows get this style before any state is entered; the last checks rely on the state
    // switch hiding one and showing the other.
    login->AddWindowStyle(KWS_SHOWINSTATE);
    game->AddWindowStyle(KWS_SHOWINSTATE);
    Call(A, u"RegisterState", {FScriptValue::String(u"LoginWnd"), FScriptValue::String(u"ShopState")});
    Call(A, u"RegisterState", {FScriptValue::String(u"GameWnd"), FScriptValue::String(u"BankState")});
    Call(A, u"RegisterState", {FScriptValue::String(u"GameWnd"), FScriptValue::String(u"")});
    Log->ExpectLine(u"mismatched window name : NoSuchWnd");
    Call(A, u"RegisterState", {FScriptValue::String(u"NoSuchWnd"), FScriptValue::String(u"BankState")});

    // The state manager tells the scripts of a state switch with event 160; none listens here.
    Log->ExpectLine(u"script not found ,event id : 160");
    Call(A, u"SetUIState", {FScriptValue::String(u"ShopState")});
    FScriptResult state(ST_String);
    Call(A, u"GetUIState", {}, &state);
    EXPECT_EQ(state.As<FString>(), Console->GetUIState());
    // State names are kept in upper case, so a script that registered "ShopState" reads back
    // "SHOPSTATE" and has to compare with that.
    EXPECT_EQ(Console->GetUIState(), FString(u"SHOPSTATE"));
    Call(A, u"SetUIState", {FScriptValue::String(u"BankState")});
    // LoginWnd belongs only to the state being left and is hidden; GameWnd belongs to the one
    // entered and is shown.
    EXPECT_FALSE(login->IsShowWindow(0));
    EXPECT_TRUE(game->IsShowWindow(0));

    // Without the module's console there is no state to tell.
    KModule().Console = nullptr;
    FScriptResult none(ST_String);
    Call(A, u"GetUIState", {}, &none);
    // The native must still write a result, an empty string, and not leave the caller's result
    // unset.
    ASSERT_TRUE(none.WroteResult());
    EXPECT_EQ(none.As<FString>(), FString());
}

} // namespace

namespace {

// In console-only mode a window registered with a state joins "DebugState" as well.
TEST_F(EventNativesTest, ConsoleOnlyModeRegistersWithDebugStateToo) {
    KtProbeWnd* login = MakeWnd("LoginWnd");
    // The switch is global, so it is on for this one registration only and goes back to 0 before
    // any check can end the test early.
    GIsOnlyQxConsole = 1;
    Call(A, u"RegisterState", {FScriptValue::String(u"LoginWnd"), FScriptValue::String(u"ShopState")});
    GIsOnlyQxConsole = 0;
    UIGameStateManager& states = Console->GetUIGameStateManager();
    // States are looked up by their upper-case names, and the same window must be in both.
    for (const TCHAR* name : {u"SHOPSTATE", u"DEBUGSTATE"}) {
        UIGameState* state = states.FindState(name);
        // An assertion and not an expectation, because the next line uses the pointer.
        ASSERT_NE(state, nullptr) << FString(name).ToUtf8();
        EXPECT_TRUE(state->GetWindows().ContainsItem(login)) << FString(name).ToUtf8();
    }
}

} // namespace
