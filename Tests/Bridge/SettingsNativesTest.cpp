// The option, constant and volume natives, and the graphics, resolution and language natives of
// the general script class.
#include "BridgeWorld.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KImeMode.h"
#include "KtConstantManager.h"
#include "ScriptStructs.h"

#include <functional>
#include <string>

namespace {
// Runs natives by name and compares their results as text, then looks at what they changed: engine
// globals, the logs of the audio and render devices, and Option.ini. Most cases are rows of tables
// that run from top to bottom against the same engine state, so a row may depend on the ones
// before it and cannot be moved freely. The fixture starts each test with an empty configuration,
// newly created managers and cleared device logs.
class SettingsNativesTest : public BridgeTest {
protected:
    // The base class goes first because the steps after it use the console and the world. The logs
    // are cleared last, so that calls made during set-up do not appear in the exact log texts the
    // tests compare.
    void SetUp() override {
        BridgeTest::SetUp();
        GConfig->Reset();
        Console->CreateManagers();
        Script = MakeScript();
        World->Audio->Log.Clear();
        World->RenDev->Log.Clear();
    }
    // GConfig is global, so options set here would otherwise carry over into the next test.
    void TearDown() override {
        GConfig->Reset();
        BridgeTest::TearDown();
    }
    // Calls a native and answers its result as text ("none" when it wrote none).
    std::string Run(const TCHAR* native, std::initializer_list<FScriptValue> args, EScriptType type = ST_None) {
        // ST_None stands for a native without a result, so no result slot is passed and the text
        // is fixed. Otherwise the slot is created with the given type, which decides the text
        // form: 2 for an int, true for a bool, 0.750000 for a float, and quotes around a string.
        if (type == ST_None) {
            Call(Script, native, args);
            return "none";
        }
        FScriptResult result(type);
        Call(Script, native, args, &result);
        return Text(result);
    }
    std::string OptionFile() {
        // The options have to be flushed before the file is read, or it would lack the latest
        // changes. This is EXPECT rather than ASSERT because ASSERT can only be used in functions
        // that return void.
        EXPECT_TRUE(GConfig->Flush(1, u"Option.ini"));
        return ReadGameFile("System/Option.ini");
    }
    static std::string Lines(const FEngineCallLog& log) { return log.Joined().ToUtf8(); }
    // A constant native with an out value that starts as start: "<result> <out value>".
    template <class T>
    std::string Constant(const TCHAR* native, INT id, T start) {
        // The native writes into this local copy, so a start value that comes back unchanged shows
        // that nothing was written. For id 11 with start 2 the text is "false 2.000000".
        T value = start;
        FScriptCall call;
        call.Value(id).OutRef(value);
        FScriptResult result(ST_Bool);
        Invoke(Script, native, call, &result);
        return Text(result) + " " + FScriptValue::Of(value).ToString().ToUtf8();
    }
    UUIScript* Script = nullptr;
};

FScriptValue F(FLOAT v) { return FScriptValue::Float(v); }

struct FCase {
    const TCHAR* Native;
    // An initializer_list does not own its elements. They live as long as the table that is
    // initialised with them, so rows should be read in place and not copied to something that
    // outlives the table.
    std::initializer_list<FScriptValue> Args;
    EScriptType Result;
    const char* Expected;
};

TEST_F(SettingsNativesTest, OptionConstantAndVolumeNatives) {
    // Set before the table runs, as the CLIPPINGRANGE row expects this engine value, 1.500000, for
    // a key the file does not have.
    GQxOriginPawnCR = 1.5f;
    // Set rows come before the get rows that read them back. The first get uses lower-case names
    // for a key written in mixed case, so the lookup must ignore case.
    const FCase cases[] = {
        {u"SetOptionInt", {S(u"Game"), S(u"PartyLooting"), I(2)}, ST_None, "none"},
        {u"GetOptionInt", {S(u"game"), S(u"partylooting")}, ST_Int, "2"},
        {u"SetOptionBool", {S(u"Game"), S(u"IsLockShortcutWnd"), FScriptValue::Bool(1)}, ST_None, "none"},
        {u"GetOptionBool", {S(u"Game"), S(u"IsLockShortcutWnd")}, ST_Bool, "true"},
        {u"SetOptionFloat", {S(u"Audio"), S(u"SoundVolume"), F(0.75f)}, ST_None, "none"},
        {u"GetOptionFloat", {S(u"Audio"), S(u"SoundVolume")}, ST_Float, "0.750000"},
        {u"SetOptionString", {S(u"Game"), S(u"LastName"), S(u"Ash")}, ST_None, "none"},
        {u"GetOptionString", {S(u"Game"), S(u"LastName")}, ST_String, "\"Ash\""},
        // Neither the file nor the engine has these.
        {u"GetOptionInt", {S(u"Game"), S(u"Unknown")}, ST_Int, "0"},
        {u"GetOptionBool", {S(u"Game"), S(u"Unknown")}, ST_Bool, "false"},
        {u"GetOptionFloat", {S(u"Game"), S(u"Unknown")}, ST_Float, "0.000000"},
        {u"GetOptionString", {S(u"Game"), S(u"Unknown")}, ST_String, "\"\""},
        // Not in the file, but the engine's current value.
        {u"GetOptionFloat", {S(u"CLIPPINGRANGE"), S(u"pawn")}, ST_Float, "1.500000"},
        // Volumes go to the audio subsystem only.
        {u"SetMusicVolume", {F(0.5f)}, ST_None, "none"},
        {u"SetMusicVolume", {F(0.0f)}, ST_None, "none"},
        {u"SetSoundVolume", {F(-1.0f)}, ST_None, "none"},
        {u"SetWavVoiceVolume", {F(0.0f)}, ST_None, "none"},
        {u"SetOggVoiceVolume", {F(0.0f)}, ST_None, "none"},
    };
    for (const FCase& c : cases) EXPECT_EQ(Run(c.Native, c.Args, c.Result), c.Expected) << FString(c.Native).ToUtf8();
    // The first entry comes from SetOptionFloat: storing SoundVolume also passes it to the audio
    // device. A music or voice volume of 0 adds a stop call, while 0.50 does not, and the last
    // number of StopVoice differs between wav (0) and ogg (1). The sound volume -1 arrives
    // unclamped.
    EXPECT_EQ(Lines(World->Audio->Log),
              "SetSoundVolume 0.75; SetMusicVolume 0.50; SetMusicVolume 0.00; StopMusic 0.00,0; SetSoundVolume -1.00; "
              "SetWavVoiceVolume 0.00; StopVoice 0.00,0; SetOggVoiceVolume 0.00; StopVoice 0.00,1");
    const std::string file = OptionFile();
    // The keys are searched as one run of text, which also fixes their order, the line ends and
    // the spelling True for a bool.
    EXPECT_NE(file.find("[Game]\r\nPartyLooting=2\r\nIsLockShortcutWnd=True\r\nLastName=Ash"), std::string::npos) << file;
    EXPECT_EQ(file.find("MusicVolume"), std::string::npos) << file;
    // Setting the option also updates the engine's own variable, not just the configuration.
    EXPECT_EQ(GQxPartyLooting, 2);

    // Constants: each native reads its own table and writes the value only when found.
    KtConstantManager* constants = Console->GetConstantManager();
    // Each id is stored under one type only, and 11 under none, so a native that read another
    // type's table would give a different answer.
    constants->SetConstantInt(7, 42);
    constants->SetConstantString(8, u"eight");
    constants->SetConstantBool(9, 1);
    constants->SetConstantFloat(10, 0.5f);
    struct FConstantCase {
        const char* What;
        // Each row needs Constant with a different T, so the call is wrapped in a function. The
        // casts on the start values choose T, since it is deduced from that argument.
        std::function<std::string()> Run;
        const char* Expected;  // "<result> <out value>"
    } constantCases[] = {
        {"int 7", [&] { return Constant(u"GetConstantInt", 7, (INT)-1); }, "true 42"},
        {"int 8", [&] { return Constant(u"GetConstantInt", 8, (INT)-1); }, "false -1"},  // only a string has 8
        {"string 8", [&] { return Constant(u"GetConstantString", 8, FString(u"x")); }, "true \"eight\""},
        {"bool 9", [&] { return Constant(u"GetConstantBool", 9, (UBOOL)0); }, "true true"},
        {"float 10", [&] { return Constant(u"GetConstantFloat", 10, 2.f); }, "true 0.500000"},
        {"float 11", [&] { return Constant(u"GetConstantFloat", 11, 2.f); }, "false 2.000000"},
    };
    for (const FConstantCase& c : constantCases) EXPECT_EQ(c.Run(), c.Expected) << c.What;
    // Without a constant manager every constant reads false.
    Console->ReleaseManagers();
    // Only the bool result is compared here; the plain 0 fills the place of the out value.
    EXPECT_EQ(Run(u"GetConstantInt", {I(7), I(0)}, ST_Bool), "false");
}
TEST_F(SettingsNativesTest, GraphicsResolutionAndLanguageNatives) {
    // The file must exist before GetLanguage runs in the table. It holds 6 and the native answers
    // 7, one more than the stored number.
    WriteGameFile("System/localization.ini", "[LanguageSet]\r\nLanguage=6\r\n");
    // The expected line is announced before the table runs, and its count is checked after it.
    Log->ExpectLine(u"script not found ,event id : 2900");
    // Starting from 0 makes the first row a real change from 0 to 1. If the value were already 1,
    // UpdateTextureDetail would not be logged.
    GQxTextureDetail = 0;
    // Check runs after the native and turns the engine state into text; rows with a null Check
    // compare the result alone. Some setters refuse values out of range and keep the old one:
    // texture detail stays 1 after 3 and -1, and HDR stays 5 after 6. Others store what they get,
    // such as -4 for modeling detail. Clipping ranges are shown in tenths as whole numbers, so 60
    // means 6.0.
    struct FGraphicsCase {
        const TCHAR* Native;
        std::initializer_list<FScriptValue> Args;
        EScriptType Result;
        const char* Expected;
        std::function<std::string()> Check;  // the engine state afterwards
        const char* State;
    } cases[] = {
        {u"SetTextureDetail", {I(1)}, ST_None, "none", [&] { return std::to_string(GQxTextureDetail) + " " + Lines(World->RenDev->Log); }, "1 UpdateTextureDetail"},
        {u"SetTextureDetail", {I(1)}, ST_None, "none", [&] { return Lines(World->RenDev->Log); }, ""},  // no change
        {u"SetTextureDetail", {I(3)}, ST_None, "none", [&] { return std::to_string(GQxTextureDetail); }, "1"},
        {u"SetTextureDetail", {I(-1)}, ST_None, "none", [&] { return std::to_string(GQxTextureDetail); }, "1"},
        {u"SetHDR", {I(5)}, ST_None, "none", [&] { return std::to_string(GQxPostProcessType); }, "5"},
        {u"SetHDR", {I(6)}, ST_None, "none", [&] { return std::to_string(GQxPostProcessType); }, "5"},
        {u"SetShadow", {I(3)}, ST_None, "none", [&] { return std::to_string(GIsQxProjector); }, "3"},
        {u"SetModelingDetail", {I(-4)}, ST_None, "none", [&] { return std::to_string(GQxUseReducePawnLOD); }, "-4"},
        {u"SetMotionDetail", {I(2)}, ST_None, "none", [&] { return std::to_string(GQxUseSkipAnim); }, "2"},
        {u"SetBackgroundEffect", {I(1)}, ST_None, "none", [&] { return std::to_string(GQxRenderDeco); }, "1"},
        {u"SetReflectionEffect", {I(2)}, ST_None, "none", [&] { return std::to_string(GIsQxWaterEffectType); }, "2"},
        {u"SetWeatherEffect", {I(9)}, ST_None, "none", [&] { return std::to_string(GQxLevelOfWeather); }, "9"},
        {u"SetTerrainClippingRange", {I(2)}, ST_None, "none", [&] { return std::to_string((INT)(GQxOriginTerrainCR * 10)) + " " + std::to_string((INT)(GQxActorCR * 10)) + " " + std::to_string((INT)(GQxOriginStaticMeshCR * 10)) + " " + std::to_string((INT)(GQxOriginStaticMeshLodCR * 10)); }, "60 50 30 50"},
        {u"SetTerrainClippingRange", {I(5)}, ST_None, "none", [&] { return std::to_string((INT)(GQxOriginTerrainCR * 10)); }, "60"},
        {u"SetPawnClippingRange", {I(4)}, ST_None, "none", [&] { return std::to_string((INT)(GQxOriginPawnCR * 10)); }, "10"},
        {u"SetPawnClippingRange", {I(-1)}, ST_None, "none", [&] { return std::to_string((INT)(GQxOriginPawnCR * 10)); }, "10"},
        {u"GetMultiSample", {}, ST_Int, "0", nullptr, ""},
        {u"CanUseAudio", {}, ST_Bool, "true", nullptr, ""},
        {u"CanUseHDR", {}, ST_Bool, "false", nullptr, ""},
        {u"CanUseJoystick", {}, ST_Bool, "false", nullptr, ""},
        {u"IsEnableEngSelection", {}, ST_Bool, "false", nullptr, ""},
        // The age class of a console that has chosen no server yet.
        {u"GetServerAgeLimit", {}, ST_Int, "2", nullptr, ""},
        {u"GetResolutionIndex", {}, ST_Int, "1", nullptr, ""},
        {u"GetLanguage", {}, ST_Int, "7", nullptr, ""},
        // The current mode and rate: nothing switches, no event, but the four keys are written.
        {u"SetResolution", {I(1), I(0)}, ST_None, "none", [&] { return Lines(World->RenDev->Log); }, "GetDisplayModes max=100; GetRefreshRates 1024x768x32 max=100"},
        // A valid mode with a rate index that is not listed does nothing at all.
        {u"SetResolution", {I(2), I(2)}, ST_None, "none", [&] { return Lines(World->RenDev->Log); }, "GetDisplayModes max=100; GetRefreshRates 1280x1024x32 max=100"},
        {u"SetResolution", {I(2), I(1)}, ST_None, "none", [&] { return World->RenDev->Log.LastLine().ToUtf8() + " " + std::to_string(GJovScreenX) + " " + std::to_string(GRefreshRate); }, "SetRes 1280x1024 bytes=4 rate=75 full=0 value=0 last=1 1280 75"},
        {u"GetResolutionIndex", {}, ST_Int, "2", nullptr, ""},
    };
    for (const FGraphicsCase& c : cases) {
        // Clearing per row limits a logged state to the calls of that row. The globals are not
        // reset, which lets the second SetTextureDetail row find its value already set.
        World->RenDev->Log.Clear();
        EXPECT_EQ(Run(c.Native, c.Args, c.Result), c.Expected) << FString(c.Native).ToUtf8();
        if (c.Check) {
            EXPECT_EQ(c.Check(), c.State) << FString(c.Native).ToUtf8();
        }
    }
    // Of the three SetResolution rows only mode 2 with rate index 1 switches, so exactly one event
    // is raised.
    EXPECT_EQ(Log->Count(u"event id : 2900"), 1);
    const std::string file = OptionFile();
    // Index 2 was stored as range 6, and the refused index 5 that followed did not overwrite it.
    EXPECT_NE(file.find("[ClippingRange]\r\nTerrain=6"), std::string::npos) << file;
    // These are the values of the real switch, the last of the three calls. Rate index 1 picks 75
    // from the list 60, 75.
    EXPECT_NE(file.find("[Video]\r\nGamePlayViewportX=1280\r\nGamePlayViewportY=1024\r\nColorBits=32\r\nRefreshRate=75"),
              std::string::npos) << file;

    // The same native answered false in the table; adding this entry to the device's capabilities
    // is all that changes.
    World->RenDev->Capabilities.AddItem(16);
    EXPECT_EQ(Run(u"CanUseHDR", {}, ST_Bool), "true");
    // Changing the age limit raises an event that no script handles, so its log line has to be
    // announced first.
    Log->ExpectLine(u"script not found ,event id : 170");
    Console->SetServerAgeLimit(15);
    EXPECT_EQ(Run(u"GetServerAgeLimit", {}, ST_Int), "15");
    // The expected number is computed from the current input mode, because that depends on the
    // machine running the test.
    EXPECT_EQ(Run(u"GetCurrentIMELang", {}, ST_Int), std::to_string(GetIMEMode() + 1));

    // Both start at 0, so the size must come from the native; it is the mode left by the last
    // switch.
    INT width = 0, height = 0;
    FScriptCall size;
    size.OutRef(width).OutRef(height);
    Invoke(Script, u"GetCurrentResolution", size, nullptr);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 1024);
    INT first = 0, second = 0;
    FScriptCall shader;
    shader.OutRef(first).OutRef(second);
    Invoke(Script, u"GetShaderVersion", shader, nullptr);
    // One number checks both parts: 2 and 0 give 2 * 10 + 0 = 20.
    EXPECT_EQ(first * 10 + second, 20);
    TArray<INT> rates;
    // The stale entry must be replaced: a list that was only appended to would hold three rates
    // instead of two.
    rates.AddItem(5);
    FScriptCall rateCall;
    rateCall.OutRef(rates).Omitted().Omitted();
    Invoke(Script, u"GetRefreshRateList", rateCall, nullptr);
    ASSERT_EQ(rates.Num(), 2);
    // Packing checks values and order together: 60 * 1000 + 75 = 60075.
    EXPECT_EQ(rates(0) * 1000 + rates(1), 60075);
    TArray<FResolutionInfo> modes;
    FScriptCall modeCall;
    modeCall.OutRef(modes);
    Invoke(Script, u"GetResolutionList", modeCall, nullptr);
    ASSERT_EQ(modes.Num(), 3);
    // Entry 2 is the mode that index 2 selected above: 1280 * 10000 + 1024 = 12801024.
    EXPECT_EQ(modes(2).Value1 * 10000 + modes(2).Value2, 12801024);
    EXPECT_EQ(modes(2).Value3, 32);
}
}  // namespace
