// Runs the kwindow-host program on game folders and scenarios and checks its exit codes, its log
// and its screenshots.
#include "HostApp.h"
#include "HostImage.h"
#include "KWindowTestEnv.h"

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct FRun {
    int Code = -1;
    std::string Output;
};

class HostProgramTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        Game = GameDir() + "/game";
        Out = GameDir() + "/out";
        fs::copy(KWINDOW_SAMPLE_DIR, Game, fs::copy_options::recursive);
    }
    static std::string Quote(const std::string& s) { return "'" + s + "'"; }
    FRun Run(const std::vector<std::string>& args) {
        std::string cmd = Quote(KWINDOW_HOST_PROGRAM);
        for (const std::string& a : args) cmd += " " + Quote(a);
        const std::string outFile = GameDir() + "/run.txt";
        cmd += " > " + Quote(outFile) + " 2>&1";
        FRun r;
        const int status = std::system(cmd.c_str());
        r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream f(outFile);
        std::stringstream ss;
        ss << f.rdbuf();
        r.Output = ss.str();
        return r;
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    std::string Game, Out;
};

TEST_F(HostProgramTest, AMissingOrBrokenGameFolderStopsWithItsName) {
    FRun r = Run({"--game", GameDir() + "/nowhere", "--out", Out});
    EXPECT_EQ(r.Code, HOST_BadGameFolder);
    EXPECT_TRUE(Has(r.Output, "error: the game folder " + GameDir() + "/nowhere does not exist")) << r.Output;

    fs::remove(Game + "/System/Option.ini");
    r = Run({"--game", Game, "--out", Out});
    EXPECT_EQ(r.Code, HOST_BadGameFolder);
    EXPECT_TRUE(Has(r.Output, "error: " + Game + "/System/Option.ini is missing")) << r.Output;

    fs::copy_file(std::string(KWINDOW_SAMPLE_DIR) + "/System/Option.ini", Game + "/System/Option.ini");
    Write(Game + "/System/GameData/Npc.json", "[{\"NpcID\": ");
    r = Run({"--game", Game, "--out", Out});
    EXPECT_EQ(r.Code, HOST_BadGameFolder);
    EXPECT_TRUE(Has(r.Output, "log: Warning: GameData: " + Game + "/System/GameData/Npc.json: the text is not valid JSON"))
        << r.Output;
    EXPECT_TRUE(Has(r.Output, "error: the game data under " + Game + "/System/GameData does not load")) << r.Output;
}

TEST_F(HostProgramTest, ABadScenarioLineStopsBeforeTheConsoleStarts) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    const Case cases[] = {
        {"frames 1\njump 2\n", ":2: unknown step \"jump\""},
        {"# packets\n\npacket Fly 1\n", ":3: the console has no operation \"Fly\""},
        {"packet ReceiveServerList \"one\"\n", ":1: packet ReceiveServerList: value 1 must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::string path = GameDir() + "/bad.scenario";
        Write(path, c.Text);
        FRun r = Run({"--game", Game, "--scenario", path, "--out", Out});
        EXPECT_EQ(r.Code, HOST_BadScenario);
        EXPECT_TRUE(Has(r.Output, "error: " + path + c.Error)) << r.Output;
        EXPECT_FALSE(Has(r.Output, "kwindow-host: console")) << r.Output;
    }
    FRun r = Run({"--game", Game, "--scenario", GameDir() + "/none.scenario", "--out", Out});
    EXPECT_EQ(r.Code, HOST_BadScenario);
    EXPECT_TRUE(Has(r.Output, GameDir() + "/none.scenario: the scenario file cannot be read")) << r.Output;
}

TEST_F(HostProgramTest, ATextureThatDoesNotDecodeIsNamed) {
    Write(Game + "/Textures/SampleUI/Broken.PNG", "\x89PNG not really");
    FRun r = Run({"--game", Game, "--out", Out});
    EXPECT_EQ(r.Code, HOST_BadResource);
    EXPECT_TRUE(Has(r.Output, "error: a texture does not load: " + Game + "/Textures/SampleUI/Broken.PNG: not a readable PNG file"))
        << r.Output;
}

TEST_F(HostProgramTest, AFontThatDoesNotLoadIsNamed) {
    Write(Game + "/System/Default.gly", std::string("v1.0\x0f\0\0\0", 8));
    FRun r = Run({"--game", Game, "--out", Out});
    EXPECT_EQ(r.Code, HOST_BadResource);
    EXPECT_TRUE(Has(r.Output, "Glyph font Default.gly: the header is cut short")) << r.Output;
    EXPECT_TRUE(Has(r.Output, "error: the glyph font " + Game + "/System/Default.gly does not load")) << r.Output;

    fs::copy_file(std::string(KWINDOW_SAMPLE_DIR) + "/System/Default.gly", Game + "/System/Default.gly",
                  fs::copy_options::overwrite_existing);
    fs::remove(Game + "/Textures/Fonts/Default.png");
    r = Run({"--game", Game, "--out", Out});
    EXPECT_EQ(r.Code, HOST_BadResource);
    EXPECT_TRUE(Has(r.Output, "Default.gly: the glyph texture \"Fonts.Default\" does not load")) << r.Output;
}

TEST_F(HostProgramTest, AnUnknownArgumentIsACommandLineError) {
    FRun r = Run({"--fast"});
    EXPECT_EQ(r.Code, HOST_BadCommandLine);
    EXPECT_TRUE(Has(r.Output, "kwindow-host: unknown argument \"--fast\"")) << r.Output;
    r = Run({"--game"});
    EXPECT_EQ(r.Code, HOST_BadCommandLine);
    EXPECT_TRUE(Has(r.Output, "kwindow-host: --game needs a value")) << r.Output;
}

// The sample folder with a scenario that enters the gaming state: windows are created, the state
// is reported and each screenshot is a PNG of the screen's size. Until the module's console can
// start, the host must say so and stop.
TEST_F(HostProgramTest, TheSampleRunsIntoTheGamingStateWithScreenshots) {
    const std::string path = GameDir() + "/gaming.scenario";
    Write(path, "frames 3\nscreenshot login\nstate GamingState\nframes 2\npacket IsPartyMember 5\nscreenshot gaming\n");
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out, "--convert"});
    std::ifstream logFile(Out + "/host.log");
    std::stringstream log;
    log << logFile.rdbuf();
    EXPECT_TRUE(Has(log.str(), "kwindow-host: scenario " + path + " with 6 step(s)")) << log.str();
    EXPECT_TRUE(Has(log.str(), "kwindow-host: console ConsoleWnd ")) << log.str();
    for (const char* member : {"XMLConvert", "Init"}) {
        if (!Has(r.Output, std::string("(KConsoleWnd::") + member + " is missing)")) continue;
        EXPECT_EQ(r.Code, HOST_NoStart);
        GTEST_SKIP() << "the module's console has no " << member << " yet";
    }
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_TRUE(Has(log.str(), "kwindow-host: XMLConvert done")) << log.str();
    EXPECT_TRUE(Has(log.str(), "window(s) created")) << log.str();
    std::string lower = log.str();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    EXPECT_TRUE(Has(lower, "kwindow-host: ui state loginstate")) << log.str();
    EXPECT_TRUE(Has(lower, "kwindow-host: ui state gamingstate")) << log.str();
    EXPECT_TRUE(Has(log.str(), "kwindow-host: packet IsPartyMember answered 0")) << log.str();
    EXPECT_TRUE(Has(log.str(), "kwindow-host: scenario done after 5 frame(s), 2 screenshot(s)")) << log.str();
    EXPECT_TRUE(Has(log.str(), "window class KtFrameWnd: ")) << log.str();
    // The login screen's background window covers the screen in the login state only; the
    // in-game menu stands at the bottom right in the gaming state only.
    struct Shot {
        const char* Name;
        bool LoginBackShown, GameMenuShown;
    } shots[] = {{"login", true, false}, {"gaming", false, true}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.Name);
        FHostImage image(1, 1);
        std::string error;
        ASSERT_TRUE(image.LoadPng(Out + "/" + shot.Name + ".png", error)) << error;
        EXPECT_EQ(image.Width(), 1024);
        EXPECT_EQ(image.Height(), 768);
        EXPECT_EQ(image.Get(20, 20) != 0xFF000000u, shot.LoginBackShown);
        if (!shot.LoginBackShown) {
            EXPECT_EQ(image.Get(1000, 740) != 0xFF000000u, shot.GameMenuShown);
        }
    }
}

// The sample run command: the sample's own scenario, its screenshots in the output folder.
TEST_F(HostProgramTest, WithoutAScenarioTheSamplesOwnRuns) {
    FRun r = Run({"--game", Game, "--out", Out, "--convert"});
    for (const char* member : {"XMLConvert", "Init"})
        if (Has(r.Output, std::string("(KConsoleWnd::") + member + " is missing)"))
            GTEST_SKIP() << "the module's console has no " << member << " yet";
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_TRUE(Has(r.Output, "kwindow-host: scenario " + Game + "/Sample.scenario with ")) << r.Output;
    EXPECT_TRUE(fs::is_regular_file(Out + "/login.png"));
    EXPECT_TRUE(fs::is_regular_file(Out + "/gaming.png"));
    EXPECT_TRUE(fs::is_regular_file(Out + "/host.log"));
}

TEST_F(HostProgramTest, ALogFileThatCannotBeWrittenIsReportedOnceAndFailsTheRun) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    // host.log leads to a device on which every write fails for want of space.
    fs::create_directories(Out);
    fs::create_symlink("/dev/full", Out + "/host.log");
    const std::string path = GameDir() + "/short.scenario";
    Write(path, "frames 2\n");
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out, "--convert"});
    EXPECT_EQ(r.Code, HOST_BadOutput) << r.Output;
    const std::string report = "kwindow-host: " + Out + "/host.log cannot be written (No space left on device); its later lines are lost";
    size_t first = r.Output.find(report);
    ASSERT_NE(first, std::string::npos) << r.Output;
    EXPECT_EQ(r.Output.find(report, first + 1), std::string::npos) << r.Output;
    // The lines still reach the standard output.
    EXPECT_TRUE(Has(r.Output, "kwindow-host: scenario " + path + " with 1 step(s)")) << r.Output;
}

} // namespace
