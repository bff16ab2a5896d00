// The console's packet operations: each reads its packet, writes the parameter text with the
// keys in their order and raises its UI event for the scripts; after shut-down a packet raises
// nothing.
#include "ConsoleWorld.h"
#include "KtParam.h"

#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

#include <functional>

namespace {

class ConsolePacketsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        UClass* cls = UTestScript::RegisterScriptClass(u"ConsolePacketScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
        ASSERT_NE(Script, nullptr);
        Script->AddToRoot();
        for (INT id : {590, 600, 610, 620, 740, 1770}) XMLUIManager::GetInstance()->RegisterUIEvent(id, Script);
    }
    void TearDown() override {
        if (TSingleton<XMLUIManager>::HasInstance()) XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
        Script->RemoveFromRoot();
        ConsoleTest::TearDown();
    }
    UUIScript* Script = nullptr;
};

// Calls the packet operation of that name as the engine does, through the console interface.
#define PACKET(Name, ...) #Name, [&](UQxConsoleWnd* c) { c->Name(__VA_ARGS__); }

const FString W(u"\x7F");

TEST_F(ConsolePacketsTest, EachPacketRaisesItsEventWithItsKeysInOrder) {
    QxParamStack ssq;
    for (INT v = 1; v <= 16; ++v) ssq.PushBack(v == 8 ? -250000 : v);
    QxParamStack shortSSQ;
    shortSSQ.PushBack(2);
    shortSSQ.PushBack(5);
    const FString town = u"Harbor of Seven Lamps";
    QxParamStack townMap;
    townMap.PushBack(*town);
    townMap.PushBack(120);
    townMap.PushBack(-48);
    struct Case {
        const char* Name;
        std::function<void(UQxConsoleWnd*)> Call;
        FString Event;
    } cases[] = {
        {PACKET(SetSSQStatus, ssq),
         u"OnEvent(740, \"SSQStatus=1 Period=2 MsgNum1=3 MsgNum2=4 SSQTeam=5 SelectedSeal=6 Contribution=7 "
         u"SealStoneAdena=-250000 Team1HuntingMark=9 Team1MainEventMark=10 Team2HuntingMark=11 Team2MainEventMark=12 "
         u"Team1Per=13 Team2Per=14 Team1TotalMark=15 Team2TotalMark=16\")"},
        // A packet shorter than its keys: the missing values read as 0.
        {PACKET(SetSSQStatus, shortSSQ),
         u"OnEvent(740, \"SSQStatus=2 Period=5 MsgNum1=0 MsgNum2=0 SSQTeam=0 SelectedSeal=0 Contribution=0 "
         u"SealStoneAdena=0 Team1HuntingMark=0 Team1MainEventMark=0 Team2HuntingMark=0 Team2MainEventMark=0 "
         u"Team1Per=0 Team2Per=0 Team1TotalMark=0 Team2TotalMark=0\")"},
        {PACKET(SetJoyPadEx1On, 1), u"OnEvent(590, \"\")"},
        {PACKET(SetJoyPadEx1On, 255), u"OnEvent(590, \"\")"},
        {PACKET(SetJoyPadEx1On, 0), u"OnEvent(600, \"\")"},
        {PACKET(SetJoyPadEx2On, 2), u"OnEvent(610, \"\")"},
        {PACKET(SetJoyPadEx2On, 0), u"OnEvent(620, \"\")"},
        {PACKET(ReceiveShowTownMapPacket, townMap),
         FString(u"OnEvent(1770, \"TownMapName=") + W + town + W + u" UserPosX=120 UserPosY=-48\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UTestScript::Reset();
        c.Call(Console);
        const TArray<FString> calls = UTestScript::CallTexts();
        ASSERT_EQ(calls.Num(), 1);
        EXPECT_EQ(calls(0).ToUtf8(), c.Event.ToUtf8());
    }
}

// The town-map name is the server's text: a wrap character in it cannot end the name early, and
// the scripts read the packet's own position, not one written inside the name.
TEST_F(ConsolePacketsTest, ATownMapNameWithWrapCharactersCannotForgeThePosition) {
    QxParamStack townMap;
    townMap.PushBack(u"Quay\x7F UserPosX=999 UserPosY=\x7F" u"7");
    townMap.PushBack(120);
    townMap.PushBack(-48);
    UTestScript::Reset();
    Console->ReceiveShowTownMapPacket(townMap);
    const TArray<FString> calls = UTestScript::CallTexts();
    ASSERT_EQ(calls.Num(), 1);
    const FString text = FString(u"TownMapName=") + W + u"Quay  UserPosX=999 UserPosY= 7" + W + u" UserPosX=120 UserPosY=-48";
    EXPECT_EQ(calls(0).ToUtf8(), (FString(u"OnEvent(1770, \"") + text + u"\")").ToUtf8());
    const KtParam param(text);
    INT x = 0, y = 0;
    EXPECT_TRUE(param.GetValue(u"UserPosX", x));
    EXPECT_TRUE(param.GetValue(u"UserPosY", y));
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, -48);
}

TEST_F(ConsolePacketsTest, PacketAfterShutDownRaisesNothingAndMakesNoManager) {
    TSingleton<XMLUIManager>::DestroyInstance();
    QxParamStack townMap;
    townMap.PushBack(u"Quay");
    townMap.PushBack(1);
    townMap.PushBack(2);
    Console->ReceiveShowTownMapPacket(townMap);
    Console->SetJoyPadEx1On(1);
    EXPECT_FALSE(TSingleton<XMLUIManager>::HasInstance());
    EXPECT_EQ(UTestScript::Calls().Num(), 0);
}

}  // namespace
