// The messenger client's alarm sounds, played through the console.
#include "EngineGlobals.h"
#include "KEngineWorldTest.h"
#include "KModuleState.h"
#include "KTestConsole.h"
#include "Msn.h"

#include <string>

namespace {

// The client's alarm sounds reach the engine through the console, only while the sound option
// is on.
class MsnAlarmSoundTest : public KEngineWorldTest {
protected:
    void SetUp() override {
        KEngineWorldTest::SetUp();
        Console = ConstructObject<KTestConsole>();
        Console->m_Engine = World->Engine;
        KModule().Console = Console;
        World->Engine->Log.Clear();
    }
    void TearDown() override {
        GMsnSoundAlarm = 1;
        Console->m_Engine = nullptr;
        KModule().Console = nullptr;
        KEngineWorldTest::TearDown();
    }
    std::string EngineLines() const {
        std::string s;
        for (const FString& line : World->Engine->Log.Lines) s += (s.empty() ? "" : "|") + line.ToUtf8();
        return s;
    }
    KTestConsole* Console = nullptr;
};

TEST_F(MsnAlarmSoundTest, KindsZeroToTwoPlayTheirSoundsWhileTheOptionIsOn) {
    Msn client(nullptr);
    for (INT kind : {0, 1, 2, 3, -1}) client.PlayAlarmSound(kind);
    EXPECT_EQ(EngineLines(),
              "PlaySound MessengerSound.online|PlaySound MessengerSound.type|PlaySound MessengerSound.newemail");
    World->Engine->Log.Clear();
    GMsnSoundAlarm = 0;
    for (INT kind : {0, 1, 2}) client.PlayAlarmSound(kind);
    EXPECT_EQ(EngineLines(), "");
}

} // namespace
