// The option manager over Option.ini: values round trip through the file, known options reach
// their engine globals with their side effects, and reads fall back to the globals.
#include "FrameworkWorld.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KtOptionManager.h"
#include "URenderDevice.h"
#include "UViewport.h"
#include "XMLUIManager.h"

namespace {
class OptionManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GConfig->Reset();
        World->Audio->Log.Clear();
        World->RenDev->Log.Clear();
        World->Client->Log.Clear();
    }
    void TearDown() override {
        GConfig->Reset();
        TSingleton<XMLUIManager>::DestroyInstance();
        FrameworkTest::TearDown();
    }
    // Writes the cached Option.ini and reads it again from disk.
    std::string Flushed() {
        EXPECT_TRUE(GConfig->Flush(1, u"Option.ini"));
        return ReadGameFile("System/Option.ini");
    }
    static std::string Lines(const FEngineCallLog& log) { return log.Joined().ToUtf8(); }
    KtOptionManager Options;
};

TEST_F(OptionManagerTest, ValuesRoundTripThroughTheFileSpelledAsGiven) {
    Options.SetOptionInt(u"Video", u"RenderActorLimited", 3);
    Options.SetOptionFloat(u"ClippingRange", u"Pawn", 2.5f);
    Options.SetOptionBool(u"Game", u"IsLockShortcutWnd", 1);
    Options.SetOptionString(u"Game", u"LastServer", u"North Gate");
    const std::string file = Flushed();
    EXPECT_NE(file.find("[Video]\r\nRenderActorLimited=3"), std::string::npos) << file;
    EXPECT_NE(file.find("Pawn=2.5"), std::string::npos) << file;
    EXPECT_NE(file.find("IsLockShortcutWnd=True"), std::string::npos) << file;

    // The globals are changed too; a fresh read takes the file's values back.
    EXPECT_EQ(GQxRenderActorLimitOpt, 3);
    EXPECT_EQ(GQxRenderActorLimit, 200);
    EXPECT_FLOAT_EQ(GQxOriginPawnCR, 2.5f);
    GQxRenderActorLimitOpt = 6;
    INT i = 0;
    FLOAT f = 0;
    UBOOL b = 0;
    FString s;
    EXPECT_TRUE(Options.GetOptionInt(u"VIDEO", u"renderactorlimited", i));
    EXPECT_EQ(i, 3);
    EXPECT_TRUE(Options.GetOptionFloat(u"ClippingRange", u"Pawn", f));
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_TRUE(Options.GetOptionBool(u"Game", u"IsLockShortcutWnd", b));
    EXPECT_EQ(b, 1u);
    EXPECT_TRUE(Options.GetOptionString(u"Game", u"LastServer", s));
    EXPECT_TRUE(s.Equals(u"North Gate"));
}

TEST_F(OptionManagerTest, MissingKeysFallBackToTheGlobalsTheTableReads) {
    struct Case {
        const TCHAR* Section;
        const TCHAR* Key;
        UBOOL Found;
    } cases[] = {
        {u"game", u"MyName", 1},
        {u"GAME", u"USECOLORCURSOR", 1},  // read from the global, never set there
        {u"Game", u"IsRejectingDuel", 0}, // set there, never read from it
        {u"Game", u"ShowZoneTitle", 0},   // the scripts' own option
        {u"Nowhere", u"MyName", 0},
    };
    GQxShowMyName = 1;
    GQxUseColorCursor = 1;
    GIsRejectingDuel = 1;
    for (const Case& c : cases) {
        UBOOL value = 77;
        EXPECT_EQ(Options.GetOptionBool(c.Section, c.Key, value), c.Found) << FString(c.Key).ToUtf8();
        EXPECT_EQ(value, c.Found ? 1u : 77u) << FString(c.Key).ToUtf8();
    }
    FLOAT range = 0;
    GQxOriginTerrainCR = 6.5f;
    EXPECT_TRUE(Options.GetOptionFloat(u"clippingrange", u"terrain", range));
    EXPECT_FLOAT_EQ(range, 6.5f);
    INT refresh = 0;
    EXPECT_TRUE(Options.GetOptionInt(u"Video", u"RefreshRate", refresh));
    EXPECT_EQ(refresh, GRefreshRate);
    // The colour-cursor option of "Game" only writes the file.
    Options.SetOptionBool(u"Game", u"UseColorCursor", 0);
    EXPECT_EQ(GQxUseColorCursor, 1);
}

TEST_F(OptionManagerTest, SideEffectsOfTheKnownOptions) {
    // Render-actor limits by option; 7 is kept as the option and leaves the limit alone.
    Options.SetOptionInt(u"Video", u"RenderActorLimited", 1);
    EXPECT_EQ(GQxRenderActorLimit, 50);
    Options.SetOptionInt(u"Video", u"RenderActorLimited", 7);
    EXPECT_EQ(GQxRenderActorLimitOpt, 7);
    EXPECT_EQ(GQxRenderActorLimit, 50);

    // Volumes: 0 stops the channel, anything else only sets the volume.
    Options.SetOptionFloat(u"Audio", u"MusicVolume", 0.01f);
    Options.SetOptionFloat(u"Audio", u"MusicVolume", 0.0f);
    Options.SetOptionFloat(u"Audio", u"SoundVolume", 0.0f);
    Options.SetOptionFloat(u"Audio", u"WavVoiceVolume", 0.0f);
    Options.SetOptionFloat(u"Audio", u"OggVoiceVolume", 0.0f);
    EXPECT_EQ(Lines(World->Audio->Log),
              "SetMusicVolume 0.01; SetMusicVolume 0.00; StopMusic 0.00,0; SetSoundVolume 0.00; StopSounds 0,0; "
              "SetWavVoiceVolume 0.00; StopVoice 0.00,0; SetOggVoiceVolume 0.00; StopVoice 0.00,1");
    EXPECT_NE(Flushed().find("MusicVolume=0"), std::string::npos);

    // Trilinear: the device's state is read first; only a change reaches its setter.
    World->RenDev->Trilinear = 1;
    Options.SetOptionBool(u"Video", u"UseTrilinear", 1);
    Options.SetOptionBool(u"Video", u"UseTrilinear", 0);
    EXPECT_EQ(Lines(World->RenDev->Log), "GetTrilinear; GetTrilinear; SetTrilinear 0");
    World->RenDev->Log.Clear();

    // The minimum frame rate: fog, then the texture detail reload unless the detail is 2.
    GQxOriginTerrainCR = 7.5f;
    Options.SetOptionBool(u"Video", u"IsKeepMinFrameRate", 1);
    EXPECT_FLOAT_EQ(GQxFogStart, 0.5f);
    EXPECT_FLOAT_EQ(GQxFogEnd, 3.5f);
    Options.SetOptionBool(u"Video", u"IsKeepMinFrameRate", 1);  // unchanged: nothing again
    EXPECT_EQ(Lines(World->RenDev->Log), "ReloadTextureDetail");
    GQxTextureDetail = 2;
    Options.SetOptionBool(u"Video", u"IsKeepMinFrameRate", 0);
    EXPECT_FLOAT_EQ(GQxFogStart, 2.0f);  // range 7 to below 8
    EXPECT_EQ(Lines(World->RenDev->Log), "ReloadTextureDetail");

    // The terrain range recomputes the fog only when it changes.
    Options.SetOptionFloat(u"ClippingRange", u"Terrain", 8.0f);
    EXPECT_FLOAT_EQ(GQxFogEnd, 7.5f);

    // Gamma goes to the client and is applied only when it changes.
    Options.SetOptionFloat(u"Video", u"Gamma", 1.2f);
    Options.SetOptionFloat(u"Video", u"Gamma", 1.2f);
    EXPECT_EQ(Lines(World->Client->Log), "ApplyGamma 1.20");
    FLOAT gamma = 0;
    GConfig->Reset();
    EXPECT_TRUE(Options.GetOptionFloat(u"Video", u"Gamma", gamma));
    EXPECT_FLOAT_EQ(gamma, 1.2f);

    // Antialiasing sets the current display mode again on the first viewport.
    Options.SetOptionInt(u"Video", u"Antialiasing", 2);
    EXPECT_EQ(World->RenDev->Log.LastLine().ToUtf8(), "SetRes 1024x768 bytes=4 rate=60 full=0 value=0 last=1");

    // The joystick option tells the scripts (through the XML UI manager of a running interface).
    XMLUIManager::GetInstance();
    Log->ExpectLine(u"script not found ,event id : 660");
    Options.SetOptionBool(u"Game", u"UseJoystick", 1);
    EXPECT_EQ(GQxUsingJoystick, 1);
    EXPECT_EQ(Log->Count(u"event id : 660"), 1);
}

TEST_F(OptionManagerTest, NativeTextsReloadTheGameDataAndTheLanguageOnlyWhenChanged) {
    XMLUIManager::GetInstance();
    Log->ExpectLine(u"script not found ,event id : 1900");
    GIsNative = 1;
    Options.SetOptionBool(u"Game", u"IsNative", 1);
    EXPECT_EQ(Log->Count(u"event id : 1900"), 0);
    Options.SetOptionBool(u"Game", u"IsNative", 0);
    EXPECT_EQ(GIsNative, 0);
    EXPECT_EQ(Log->Count(u"event id : 1900"), 1);
}
}  // namespace
