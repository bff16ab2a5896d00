// The console's relays to the native windows and the client game data, the saved mark, the
// system lines that a script text makes, and the work records of the packet operations.
#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

#include <string>
#include <vector>

namespace {

class ConsoleRelaysTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        StartWithoutInterface();
        Log->ExpectLine(u"script not found ,event id");
        ASSERT_NE(Console->GetConsoleWnd(), nullptr);
        UClass* cls = UTestScript::RegisterScriptClass(u"RelaysScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
        Script->AddToRoot();
        for (INT id : Events) XMLUIManager::GetInstance()->RegisterUIEvent(id, Script);
        UTestScript::Reset();
    }
    void TearDown() override {
        XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
        Script->RemoveFromRoot();
        ConsoleTest::TearDown();
    }
    // The script events received (other than the chat window's lines), in order; forgets them.
    std::string TakeEvents() {
        std::string s;
        for (const FScriptEventRecord& call : UTestScript::Calls()) {
            if (call.Event != FString(u"OnEvent") || call.Args.Num() < 2 || call.Args(0).IntValue == 540) continue;
            s += (s.empty() ? "" : "|") + call.ToString().ToUtf8();
        }
        UTestScript::Reset();
        return s;
    }

    std::vector<INT> Events = {540};
    UUIScript* Script = nullptr;
};

TEST_F(ConsoleRelaysTest, AScriptTextBecomesASystemChatLineInItsColour) {
    Console->AddSystemMessageString(u"The tide turns.", 0xFF112233);
    EXPECT_EQ(ChatWindowLines(), std::vector<std::string>{"The tide turns.|FF112233|5|5"});
    // A null or empty text shows nothing.
    Console->AddSystemMessageString(nullptr, 0xFF112233);
    Console->AddSystemMessageString(u"", 0xFF112233);
    EXPECT_EQ(ChatWindowLines().size(), 1u);
}

}  // namespace
