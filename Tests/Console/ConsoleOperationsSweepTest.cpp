// Every request and packet operation of the console's lists, called with default values (0,
// null, empty texts and stacks, zeroed records): with an engine, a network interface and an XML
// UI manager, each forwarder sends its own network operation once; without them nothing is sent
// and no manager is made.
#include "CallWithDefaults.h"
#include "ConsoleWorld.h"

#include "ItemPacketData.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "RecordingNetwork.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

#include <string>

namespace {

class ConsoleOperationsSweepTest : public ConsoleTest {};

// Runs every operation of both lists on the console; forwarders report their name.
template <class OnForward> void CallEveryOperation(KConsoleWnd* console, OnForward onForward) {
#define SWEEP(Ret, Name, Params) CallWithDefaults(console, static_cast<Ret(KConsoleWnd::*) Params>(&KConsoleWnd::Name))
#define REQUEST_FORWARD(Name, Params, Args) \
    SWEEP(INT, Name, Params);               \
    onForward(u"" #Name);
#define REQUEST_FORWARD_SLOT(Name, Params, Args) \
    SWEEP(void, Name, Params);                   \
    onForward(u"" #Name);
#define REQUEST_OWN(Ret, Name, Params) SWEEP(Ret, Name, Params);
#define REQUEST_OWN_SLOT(Ret, Name, Params) SWEEP(Ret, Name, Params);
#include "KConsoleWndRequests.def"
#define CONSOLE_PACKET(Ret, Name, Params) SWEEP(Ret, Name, Params);
#include "KConsoleWndPackets.def"
#undef CONSOLE_PACKET
#undef REQUEST_FORWARD
#undef REQUEST_FORWARD_SLOT
#undef REQUEST_OWN
#undef REQUEST_OWN_SLOT
#undef SWEEP
}

TEST_F(ConsoleOperationsSweepTest, EveryListedOperationRunsOnDefaultValues) {
    FRecordingNetwork network(World->Engine);
    Console->m_Engine = World->Engine;
    XMLUIManager::GetInstance();
    Log->ExpectLine(u"script not found ,event id :");
    // An inventory change of work type 0 is none of the three: it is reported as a failed check.
    Log->ExpectLine(u"Assertion failed: iWorkType == IUT_ADD");
    // The olympiad's leave mode looks for its target window, which the sweep's world lacks.
    Log->ExpectLine(u"mismatched window name : OlympiadTargetWnd");
    const TArray<FRecordedCall>& sent = network.Net.Recorder.GetCalls();
    INT forwarders = 0;
    CallEveryOperation(Console, [&](const TCHAR* name) {
        ++forwarders;
        ASSERT_GE(sent.Num(), 1) << FString(name).ToUtf8();
        EXPECT_EQ(sent.Last().Name.ToUtf8(), FString(name).ToUtf8());
        network.Net.Recorder.ClearCalls();
    });
    EXPECT_GT(forwarders, 0);

    // After shut-down: no engine, no network interface, no XML UI manager.
    network.Net.Recorder.ClearCalls();
    Console->m_Engine = nullptr;
    TSingleton<XMLUIManager>::DestroyInstance();
    CallEveryOperation(Console, [](const TCHAR*) {});
    EXPECT_EQ(sent.Num(), 0);
    EXPECT_FALSE(TSingleton<XMLUIManager>::HasInstance());
}

// Every packet operation with a text holding the wrap character in each text slot (each text
// parameter, and each slot of its stack, read either as text or, for counts and ids, as numbers
// around the texts): no raised event's parameter text shows a key that the text smuggled in.
TEST_F(ConsoleOperationsSweepTest, NoTextFromOutsideForgesAKeyInARaisedEvent) {
    FRecordingNetwork network(World->Engine);
    Console->m_Engine = World->Engine;
    UClass* cls = UTestScript::RegisterScriptClass(u"SweepScript", UUIScript::StaticClass());
    UUIScript* script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    ASSERT_NE(script, nullptr);
    script->AddToRoot();
    for (INT id = 0; id <= 4000; ++id) XMLUIManager::GetInstance()->RegisterUIEvent(id, script);
    Log->ExpectLine(u"Assertion failed: iWorkType == IUT_ADD");
    Log->ExpectLine(u"mismatched window name");
    static const TCHAR Hostile[] = u"Name\x7F Forged=1 Other=\x7Fx\x7F Forged=2";
    TCHAR buffer[64];
    // Three stacks: texts only; a count of 1 and texts; counts and texts by turns.
    QxParamStack stacks[3];
    for (INT i = 0; i < 64; ++i) {
        stacks[0].PushBack(Hostile);
        if (i == 0) stacks[1].PushBack(1);
        else stacks[1].PushBack(Hostile);
        if (i % 2) stacks[2].PushBack(Hostile);
        else stacks[2].PushBack(1);
    }
    INT calls = 0;
    for (const QxParamStack& stack : stacks) {
        auto make = [&](auto type) {
            using T = typename decltype(type)::type;
            if constexpr (std::is_same_v<T, const TCHAR*>) return Hostile;
            else if constexpr (std::is_same_v<T, TCHAR*>) {
                appStrcpy(buffer, Hostile);
                return (TCHAR*)buffer;
            } else if constexpr (std::is_same_v<T, FString>) return FString(Hostile);
            else if constexpr (std::is_same_v<T, QxParamStack>) return stack;
            else return T{};
        };
#define CONSOLE_PACKET(Ret, Name, Params) \
    CallWithValues(static_cast<KConsoleWnd*>(Console), static_cast<Ret(KConsoleWnd::*) Params>(&KConsoleWnd::Name), make), ++calls;
#include "KConsoleWndPackets.def"
#undef CONSOLE_PACKET
    }
    EXPECT_GT(calls, 0);
    const TArray<FScriptEventRecord>& raised = UTestScript::Calls();
    EXPECT_GT(raised.Num(), 0);
    INT withText = 0;
    for (const FScriptEventRecord& call : raised) {
        const std::string text = call.ToString().ToUtf8();
        const size_t open = text.find('"'), close = text.rfind('"');
        if (open == std::string::npos || close <= open) continue;
        const FString param = FString::FromUtf8(text.substr(open + 1, close - open - 1).c_str());
        if (param.InStr(u"Name") != INDEX_NONE) ++withText;
        FString value;
        EXPECT_FALSE(KtParam::Parse(*param, u"Forged", value)) << text;
        EXPECT_FALSE(KtParam::Parse(*param, u"Other", value)) << text;
    }
    // The sweep reached texts in many events (not a sweep of empty texts).
    EXPECT_GT(withText, 50);
    XMLUIManager::GetInstance()->UnregisterUIEvent(script);
    script->RemoveFromRoot();
}

}  // namespace
