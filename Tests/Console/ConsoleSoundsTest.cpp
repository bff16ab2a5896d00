// The console's sounds, music and voice: the names that reach the engine, the interface sound
// table, and silence without the engine's parts.
#include "ConsoleWorld.h"

namespace {

// Lends the world's engine straight to the console, without running Init, and reads back what
// reached the engine and its audio as one "|"-joined string each.
class ConsoleSoundsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Console->m_Engine = World->Engine;
        // Both logs start empty, so a test sees only the calls it makes itself.
        World->Engine->Log.Clear();
        World->Audio->Log.Clear();
    }
    void TearDown() override {
        // Taken back first, because the base TearDown deletes the console, which finalizes, and
        // then the world.
        Console->m_Engine = nullptr;
        ConsoleTest::TearDown();
    }
    std::string EngineLines() const {
        std::string s;
        for (const FString& line : World->Engine->Log.Lines) s += (s.empty() ? "" : "|") + line.ToUtf8();
        return s;
    }
    std::string AudioLines() const {
        std::string s;
        for (const FString& line : World->Audio->Log.Lines) s += (s.empty() ? "" : "|") + line.ToUtf8();
        return s;
    }
};

TEST_F(ConsoleSoundsTest, NullEmptyAndNoneAreSilentAndEveryOtherNamePassesUnchanged) {
    // A nonzero answer tells the cases apart: 0 means the engine was not asked, 7 is its own
    // reply.
    World->Engine->SoundAnswer = 7;
    EXPECT_EQ(Console->PlayConsoleSound(nullptr), 0);
    EXPECT_EQ(Console->PlayConsoleSound(u""), 0);
    EXPECT_EQ(Console->PlayConsoleSound(u"None"), 0);
    Console->PlaySystemMsgSound(nullptr);
    Console->PlaySystemMsgSound(u"");
    Console->PlaySystemMsgSound(u"None");
    EXPECT_EQ(EngineLines(), "");

    // The match on "None" is case-sensitive, so "none" is played; stopping does not filter the
    // name at all.
    EXPECT_EQ(Console->PlayConsoleSound(u"none"), 7);
    Console->PlaySystemMsgSound(u"ChimeSound.Bell_02");
    EXPECT_EQ(Console->StopConsoleSound(u"None"), 7);
    EXPECT_EQ(EngineLines(), "PlaySound none|PlaySystemSound ChimeSound.Bell_02|StopSound None");
}

// Index 18 is the last that plays; 19 and -1 on either side of the table log nothing.
TEST_F(ConsoleSoundsTest, InterfaceSoundsPlayTheirTableEntryAndAnIndexOutsideIsRefused) {
    struct Case {
        INT Index;
        const char* Line;
    } cases[] = {
        {0, "PlaySound InterfaceSound.click_01"},
        {8, "PlaySound itemSound.itemdrop_etc_paper"},
        {17, "PlaySound InterfaceSound.system_open_01"},
        {18, "PlaySound InterfaceSound.system_close_01"},
        {19, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        // Without this, the line of index 0 would still stand before that of index 8.
        World->Engine->Log.Clear();
        Console->PlayInterfaceSound(c.Index);
        EXPECT_EQ(EngineLines(), c.Line);
    }
}

TEST_F(ConsoleSoundsTest, MusicStopsBeforeItPlaysAndVoiceStops) {
    Console->PlayConsoleMusic(u"Tunes.Harbor_Dawn", 0.5f, 3, 4);
    Console->StopConsoleMusic();
    Console->StopConsoleVoice();
    // The first two lines both come from PlayConsoleMusic, the third from StopConsoleMusic.
    EXPECT_EQ(AudioLines(),
              "StopMusic 0.00,0|PlayMusic Tunes.Harbor_Dawn 0.50,3,4,1.00,0|StopMusic 0.00,0|StopVoice 0.00,1");
}

TEST_F(ConsoleSoundsTest, NothingHappensWithoutTheEngineOrItsAudio) {
    // Kept to be put back; the log stays readable meanwhile through World->Audio.
    UAudioSubsystem* audio = World->Engine->Audio;
    World->Engine->Audio = nullptr;
    Console->PlayConsoleMusic(u"Tunes.Harbor_Dawn", 0.5f, 3, 4);
    Console->StopConsoleMusic();
    Console->StopConsoleVoice();
    World->Engine->Audio = audio;
    EXPECT_EQ(AudioLines(), "");

    Console->m_Engine = nullptr;
    EXPECT_EQ(Console->PlayConsoleSound(u"ChimeSound.Bell_02"), 0);
    // Index 3 lies inside the table's range, so the silence comes from the absent engine.
    Console->PlayInterfaceSound(3);
    EXPECT_EQ(Console->StopConsoleSound(u"ChimeSound.Bell_02"), 0);
    EXPECT_EQ(EngineLines(), "");
}

}  // namespace
