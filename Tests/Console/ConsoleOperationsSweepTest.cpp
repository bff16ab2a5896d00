// Every request and packet operation of the console's lists, called with default values (0,
// null, empty texts and stacks, zeroed records): with an engine, a network interface and an XML
// UI manager, each forwarder sends its own network operation once; without them nothing is sent
// and no manager is made.
#include "CallWithDefaults.h"
#include "ConsoleWorld.h"

#include "ItemPacketData.h"
#include "RecordingNetwork.h"
#include "XMLUIManager.h"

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

}  // namespace
