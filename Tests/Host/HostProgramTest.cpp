// Runs the kwindow-host program on game folders and scenarios and checks its exit codes, its log
// and its screenshots.
#include "HostApp.h"
#include "HostImage.h"
#include "KWindowTestEnv.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct FRun {
    int Code = -1;
    std::string Output;  // the standard output and the standard error together
    std::string Errors;  // the standard error alone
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
        const std::string outFile = GameDir() + "/run.txt", errFile = GameDir() + "/run-errors.txt";
        cmd += " > " + Quote(outFile) + " 2> " + Quote(errFile);
        FRun r;
        const int status = std::system(cmd.c_str());
        r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.Errors = ReadText(errFile);
        r.Output = ReadText(outFile) + r.Errors;
        return r;
    }
    static std::string ReadText(const std::string& path) {
        std::ifstream f(path);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // Runs the scenario text as the file steps and expects it refused before any step ran: exit
    // code 4, the file's name followed by error on the standard error, no screenshot "never".
    void ExpectScenarioError(const std::string& steps, const std::string& text, const std::string& error) {
        Write(steps, text);
        FRun r = Run({"--game", Game, "--scenario", steps, "--out", Out});
        EXPECT_EQ(r.Code, HOST_BadScenario) << r.Output;
        EXPECT_TRUE(Has(r.Errors, steps + error)) << r.Errors;
        EXPECT_FALSE(fs::exists(Out + "/never.png"));
    }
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

TEST_F(HostProgramTest, TheCommandLineIsReadInBothFormsAndBadWordsAreErrors) {
    struct Case {
        std::vector<std::string> Args;
        const char* Error;
    } cases[] = {
        {{"--fast"}, "kwindow-host: unknown argument \"--fast\""},
        {{"--game"}, "kwindow-host: --game needs a value"},
        {{"--game="}, "kwindow-host: --game needs a value"},
        {{"--convert=1"}, "kwindow-host: --convert takes no value"},
        {{"--convert", "--no-convert"}, "kwindow-host: --convert and --no-convert exclude each other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        FRun r = Run(c.Args);
        EXPECT_EQ(r.Code, HOST_BadCommandLine);
        EXPECT_TRUE(Has(r.Errors, c.Error)) << r.Output;
        EXPECT_TRUE(Has(r.Errors, "usage: kwindow-host")) << r.Output;
    }
    for (const char* help : {"--help", "-h"}) {
        FRun r = Run({help});
        EXPECT_EQ(r.Code, HOST_Ok);
        EXPECT_TRUE(Has(r.Output, "usage: kwindow-host [--game DIR]")) << r.Output;
        EXPECT_TRUE(Has(r.Output, "12 an expect step failed")) << r.Output;
        EXPECT_TRUE(r.Errors.empty()) << r.Errors;
    }
    FRun r = Run({"--version"});
    EXPECT_EQ(r.Code, HOST_Ok);
    EXPECT_EQ(r.Output, std::string(HostVersion) + "\n");
    // --opt=value: the run below fails on the game folder the option names.
    r = Run({"--game=" + GameDir() + "/nowhere", "--out=" + Out});
    EXPECT_EQ(r.Code, HOST_BadGameFolder);
    EXPECT_TRUE(Has(r.Errors, "error: the game folder " + GameDir() + "/nowhere does not exist")) << r.Output;
    EXPECT_TRUE(fs::is_regular_file(Out + "/host.log"));
}

// A folder without Interface.xdat converts first, a stale one is converted again, a current one
// is imported as it is; --no-convert never converts, and a folder it cannot start is an error.
TEST_F(HostProgramTest, InterfaceXdatIsConvertedWhenMissingOrStale) {
    const std::string xdat = Game + "/System/Interface.xdat", shots = GameDir() + "/shot.scenario";
    Write(shots, "frames 1\nscreenshot login\n");
    std::error_code ec;
    fs::remove(xdat, ec);
    FRun r = Run({"--game", Game, "--scenario", shots, "--out", Out, "--no-convert"});
    EXPECT_EQ(r.Code, HOST_NoXMLUI) << r.Output;
    EXPECT_TRUE(Has(r.Errors, "error: the XML UI did not start: Failed to import MetaData!!")) << r.Output;
    EXPECT_FALSE(fs::exists(xdat));

    r = Run({"--game", Game, "--scenario", shots, "--out", Out});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_TRUE(Has(r.Output, "kwindow-host: " + xdat + " is missing; converting the definition documents first"))
        << r.Output;
    EXPECT_TRUE(fs::is_regular_file(xdat));
    FHostImage image(1, 1);
    std::string error;
    ASSERT_TRUE(image.LoadPng(Out + "/login.png", error)) << error;
    EXPECT_NE(image.Get(20, 20), 0xFF000000u);  // the login screen's background window

    r = Run({"--game", Game, "--scenario", shots, "--out", Out});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_TRUE(Has(r.Output, "kwindow-host: " + xdat + " is current; no conversion")) << r.Output;

    // A definition document changed after the conversion: the file is rebuilt, with the change.
    const std::string screens = Game + "/Interface/SampleScreens.xml";
    // Every other document (and the schema) older than the file, so that the changed one is named.
    for (const fs::directory_entry& e : fs::directory_iterator(Game + "/Interface"))
        fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::seconds(120));
    fs::last_write_time(xdat, fs::file_time_type::clock::now() - std::chrono::seconds(60));
    // Every other document is older than the file, so that the changed one is the one named.
    for (const fs::directory_entry& e : fs::directory_iterator(Game + "/Interface"))
        if (e.is_regular_file()) fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::seconds(120));
    std::string text = ReadText(screens);
    const std::string panel = "name=\"LoginPanel\"";
    ASSERT_NE(text.find(panel), std::string::npos);
    text.replace(text.find(panel), panel.size(), "name=\"RenamedPanel\"");
    Write(screens, text);
    const auto before = fs::last_write_time(xdat);
    r = Run({"--game", Game, "--scenario", shots, "--out", Out});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_TRUE(Has(r.Output, "kwindow-host: " + xdat + " is not newer than " + screens +
                                  "; converting the definition documents first"))
        << r.Output;
    EXPECT_GT(fs::last_write_time(xdat), before);
    EXPECT_NE(ReadText(xdat).find("RenamedPanel"), std::string::npos);
}

// A definition document that does not convert stops the host with its own code, naming the file.
TEST_F(HostProgramTest, ADefinitionErrorStopsTheRunNamingTheDocument) {
    const std::string broken = Game + "/Interface/Broken.xml";
    Write(broken, "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n  <Window>\n</QxUI>\n");
    for (const char* mode : {"", "--convert"}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> args = {"--game", Game, "--out", Out};
        if (*mode) args.push_back(mode);
        FRun r = Run(args);
        EXPECT_EQ(r.Code, HOST_BadDefinitions) << r.Output;
        EXPECT_TRUE(Has(r.Errors, "error: the definition documents do not convert: ")) << r.Output;
        EXPECT_TRUE(Has(r.Errors, "Broken.xml")) << r.Errors;
        EXPECT_FALSE(Has(r.Output, "kwindow-host: console started")) << r.Output;
    }
    // An attribute that the schema does not declare is given with the nearest one it does, and
    // the document with forward slashes.
    Write(broken, "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n  <Window>\n"
                  "    <DefaultProperty name=\"Broken\"><Size><AbsoluteSize width=\"40\" height=\"20\"/></Size></DefaultProperty>\n"
                  "    <Button normalTx=\"SampleUI.Button.Normal\" pushedTex=\"SampleUI.Button.Down\">"
                  "<DefaultProperty name=\"Go\"><Size><AbsoluteSize width=\"40\" height=\"20\"/></Size></DefaultProperty></Button>\n"
                  "  </Window>\n</QxUI>\n");
    FRun r = Run({"--game", Game, "--out", Out});
    EXPECT_EQ(r.Code, HOST_BadDefinitions) << r.Output;
    EXPECT_TRUE(Has(r.Errors, "The attribute 'normalTx' is not allowed. Did you mean normalTex?")) << r.Errors;
    EXPECT_TRUE(Has(r.Errors, "/Interface/Broken.xml")) << r.Errors;
    EXPECT_FALSE(Has(r.Errors, "\\Broken.xml")) << r.Errors;
}

// A finding of the definition checks (here two children of one name) is a line of the log; with
// --strict it stops the run as a definition that does not convert does.
TEST_F(HostProgramTest, StrictTurnsADefinitionFindingIntoExitCodeNine) {
    Write(Game + "/Interface/Twins.xml",
          "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n  <Window>\n"
          "    <DefaultProperty name=\"Twins\"><Size><AbsoluteSize width=\"10\" height=\"10\"/></Size></DefaultProperty>\n"
          "    <TextBox text=\"a\"><DefaultProperty name=\"Half\"><Size><AbsoluteSize width=\"5\" height=\"5\"/></Size>"
          "</DefaultProperty></TextBox>\n"
          "    <TextBox text=\"b\"><DefaultProperty name=\"Half\"><Size><AbsoluteSize width=\"5\" height=\"5\"/></Size>"
          "</DefaultProperty></TextBox>\n"
          "  </Window>\n</QxUI>\n");
    const std::string shots = GameDir() + "/shot.scenario";
    Write(shots, "frames 1\n");
    FRun plain = Run({"--game", Game, "--scenario", shots, "--out", Out, "--convert"});
    EXPECT_EQ(plain.Code, HOST_Ok) << plain.Output;
    EXPECT_TRUE(Has(plain.Output, "window Twins has more than one child named Half!!")) << plain.Output;
    FRun strict = Run({"--game", Game, "--scenario", shots, "--out", Out, "--convert", "--strict"});
    EXPECT_EQ(strict.Code, HOST_BadDefinitions) << strict.Output;
    EXPECT_TRUE(Has(strict.Errors, "error: --strict: the definitions have 1 finding(s): ")) << strict.Errors;
    EXPECT_TRUE(Has(strict.Errors, "/Interface/Twins.xml:6):window Twins has more than one child named Half!!")) << strict.Errors;
    EXPECT_FALSE(Has(strict.Output, "kwindow-host: console started")) << strict.Output;
    // The sample itself has no finding.
    fs::remove(Game + "/Interface/Twins.xml");
    FRun sample = Run({"--game", Game, "--scenario", shots, "--out", Out, "--convert", "--strict"});
    EXPECT_EQ(sample.Code, HOST_Ok) << sample.Output;
}

// A native step that the native refuses (a parameter missing, a window name that names no
// window) fails the run with exit code 12 and the native's own line; the steps after it do not run.
TEST_F(HostProgramTest, ANativeStepTheNativeRefusesFailsWithItsLine) {
    const struct {
        const char* Step;
        const char* Line;
    } cases[] = {
        // The engine's prefixes stripped; a name that names no window with the whole path.
        {"native UIAPI_WINDOW.ShowWindow NoSuchPanel", "refused the call: no window is named NoSuchPanel (mismatched window name : NoSuchPanel)\n"},
        {"native UIAPI_WINDOW.ShowWindow LoginPanel.NoSuchPanel",
         "refused the call: no window is named LoginPanel.NoSuchPanel (mismatched window name : NoSuchPanel)\n"},
        {"native UIAPI_WINDOW.ShowWindow 7", "refused the call: ShowWindow: parameter 1 expects"},
    };
    const std::string steps = GameDir() + "/native.scenario";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Step);
        Write(steps, std::string("frames 1\n") + c.Step + "\nscreenshot never\n");
        FRun r = Run({"--game", Game, "--scenario", steps, "--out", Out});
        EXPECT_EQ(r.Code, HOST_ExpectFailed) << r.Output;
        EXPECT_TRUE(Has(r.Errors, steps + ":2: native UIAPI_WINDOW.ShowWindow refused the call: ")) << r.Errors;
        EXPECT_TRUE(Has(r.Errors, c.Line)) << r.Errors;
        EXPECT_FALSE(fs::exists(Out + "/never.png"));
    }
    Write(steps, "frames 1\nnative UIAPI_WINDOW.ShowWindow LoginPanel\n");
    EXPECT_EQ(Run({"--game", Game, "--scenario", steps, "--out", Out}).Code, HOST_Ok);
}

// A handle names a window's script handle: a native of its class runs on it, as a script calls
// it on the handle GetHandle answers; a name that finds no window fails the step.
TEST_F(HostProgramTest, AHandleNativeRunsOnTheHandleOfTheWindowNamed) {
    const std::string steps = GameDir() + "/handle.scenario";
    Write(steps,
          "state GamingState\nframes 1\nscreenshot before\n"
          "native DrawPanelHandle.InsertDrawItem handle \"GameMenu.GameMenuInfo\" drawtext \"Ready for the road\"\n"
          "native DrawPanelHandle.InsertDrawItem handle \"GameMenu.GameMenuInfo\" drawtexture \"SampleIcon.coin\" 16 16\n"
          "frames 1\nscreenshot after\n");
    FRun r = Run({"--game", Game, "--scenario", steps, "--out", Out, "--convert"});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    FHostImage before(1, 1), after(1, 1);
    std::string error;
    ASSERT_TRUE(before.LoadPng(Out + "/before.png", error)) << error;
    ASSERT_TRUE(after.LoadPng(Out + "/after.png", error)) << error;
    ASSERT_EQ(before.Width(), after.Width());
    int changed = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) changed += before.Get(x, y) != after.Get(x, y);
    EXPECT_GT(changed, 0);  // the panel draws the text and the icon

    Write(steps, "frames 1\nnative DrawPanelHandle.Clear handle \"GameMenu.NoSuchPanel\"\nscreenshot never\n");
    r = Run({"--game", Game, "--scenario", steps, "--out", Out});
    EXPECT_EQ(r.Code, HOST_ExpectFailed) << r.Output;
    EXPECT_TRUE(Has(r.Errors, steps + ":2: native DrawPanelHandle.Clear refused the call: no window is named "
                                      "GameMenu.NoSuchPanel, so it has no handle"))
        << r.Errors;
    EXPECT_FALSE(fs::exists(Out + "/never.png"));
}

// A reaction names a window of the definitions and an event that window scripts hear; a
// misspelt one is an error of the scenario with its line, before any step runs.
TEST_F(HostProgramTest, AReactionToAnUnknownWindowOrEventIsAScenarioError) {
    const struct {
        const char* Reaction;
        const char* Error;
    } cases[] = {
        {"on LoginPanel OnClickButon: native UIEventManager.RegisterEvent 150", ":2: the reaction names the event OnClickButon, which no window script hears; did you mean OnClickButton?"},
        {"on LogInPanell OnClickButton: native UIEventManager.RegisterEvent 150", ":2: the reaction names the window LogInPanell, which no definition has; did you mean LoginPanel?"},
    };
    const std::string steps = GameDir() + "/react.scenario";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reaction);
        ExpectScenarioError(steps, std::string("# reactions\n") + c.Reaction + "\nframes 1\nscreenshot never\n", c.Error);
    }
    // Names are compared without regard to case, as the events reach the reactions.
    Write(steps, "on loginpanel onclickbutton: native UIEventManager.RegisterEvent 150\nframes 1\n");
    EXPECT_EQ(Run({"--game", Game, "--scenario", steps, "--out", Out}).Code, HOST_Ok);
}

// A native step asks for the answer of the native's own kind (a text, an object, a plain value)
// and gives as many values as the native's row takes, or is a scenario error with its line before
// any step runs; a native that answers a text gets a
// text result whether the step asks for the answer or not.
TEST_F(HostProgramTest, ANativeStepAsksForAnAnswerOfTheNativesKindWithItsNumberOfValues) {
    const struct {
        const char* Step;
        const char* Error;
    } cases[] = {
        {"native UIAPI_TEXTBOX.GetText LoginLabels.PasswordLabel -> int", ":2: native UIAPI_TEXTBOX.GetText answers string, not int"},
        {"native UIAPI_WINDOW.IsShowWindow LoginPanel -> string", ":2: native UIAPI_WINDOW.IsShowWindow answers bool, not string"},
        {"native UIScript.GetHandle LoginPanel -> int", ":2: native UIScript.GetHandle answers WindowHandle, not int"},
        {"native UIAPI_LISTCTRL.GetRecord ServerList.ServerListCtrl 0",
         ":2: native UIAPI_LISTCTRL.GetRecord answers a list record (FLVDataRecord), which a scenario cannot take"},
        // The native's row gives how many values it takes, the optional ones at the end left out.
        {"native UIAPI_WINDOW.ShowWindow", ":2: native UIAPI_WINDOW.ShowWindow takes 1 value (string WindowName), not 0"},
        {"native UIEventManager.ExecuteEvent 1 \"a=1\" \"b\"",
         ":2: native UIEventManager.ExecuteEvent takes 1 to 2 values (int ID, optional string Param), not 3"},
        {"on LoginBack OnLoad: native UIAPI_WINDOW.HideWindow LoginBack LoginPanel",
         ":2: native UIAPI_WINDOW.HideWindow takes 1 value (string WindowName), not 2"},
        {"native DrawPanelHandle.Clear handle \"GameMenu.GameMenuInfo\" 3", ":2: native DrawPanelHandle.Clear takes 0 values (), not 2"},
    };
    const std::string steps = GameDir() + "/answer.scenario";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Step);
        ExpectScenarioError(steps, std::string("frames 1\n") + c.Step + "\nscreenshot never\n", c.Error);
    }
    // A trailing optional value left out runs with the native's default: ExecuteEvent without its
    // text raises the event with an empty one.
    Write(steps, "on LoginBack OnLoad: native UIEventManager.RegisterEvent 4000\n"
                 "frames 1\nnative UIAPI_TEXTBOX.GetText LoginLabels.PasswordLabel\n"
                 "native UIAPI_WINDOW.IsShowWindow LoginPanel -> int\nnative UIScript.GetHandle LoginPanel -> object\n"
                 "native UIEventManager.ExecuteEvent 4000\n");
    FRun r = Run({"--game", Game, "--scenario", steps, "--out", Out, "--strict"});
    EXPECT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_TRUE(Has(r.Output, "kwindow-host: native UIAPI_WINDOW.IsShowWindow answered 1")) << r.Output;
    EXPECT_TRUE(Has(r.Output, "kwindow-host: script LoginBack OnEvent(4000, \"\")")) << r.Output;
    EXPECT_FALSE(Has(r.Output, "parameter 2 is missing")) << r.Output;
}

// Two author mistakes that a run shows in no picture: a button texture that no file has, and a
// reaction whose event never comes. Each is named with its document or scenario line; with
// --strict each fails the run.
TEST_F(HostProgramTest, StrictFailsOnAMisspeltButtonTextureAndOnAReactionThatNeverRan) {
    Write(Game + "/Interface/Misspelt.xml",
          "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n  <Window>\n"
          "    <DefaultProperty name=\"Misspelt\"><Size><AbsoluteSize width=\"40\" height=\"20\"/></Size></DefaultProperty>\n"
          "    <Button normalTex=\"SampleUI.Button.Nromal\" pushedTex=\"SampleUI.Button.Down\">"
          "<DefaultProperty name=\"Go\"><Size><AbsoluteSize width=\"40\" height=\"20\"/></Size></DefaultProperty></Button>\n"
          "  </Window>\n</QxUI>\n");
    const std::string steps = GameDir() + "/idle.scenario";
    Write(steps, "frames 1\n");
    FRun strict = Run({"--game", Game, "--scenario", steps, "--out", Out, "--convert", "--strict"});
    EXPECT_EQ(strict.Code, HOST_BadDefinitions) << strict.Output;
    EXPECT_TRUE(Has(strict.Errors, "Misspelt.xml:5):window Go uses the texture SampleUI.Button.Nromal as its normalTex, which does not exist!!"))
        << strict.Errors;
    fs::remove(Game + "/Interface/Misspelt.xml");

    // The sample's LoginBack registers for event 160 only.
    Write(steps, "on LoginBack OnLoad: native UIEventManager.RegisterEvent 160\n"
                 "on LoginBack OnEvent 161: native UIAPI_WINDOW.HideWindow LoginBack\n"
                 "on LoginPanel OnClickButton: native UIAPI_WINDOW.HideWindow LoginPanel\nframes 2\n");
    const std::string idle = steps + ":2: the reaction never ran: on LoginBack OnEvent 161: native UIAPI_WINDOW.HideWindow LoginBack";
    const std::string unclicked = steps + ":3: the reaction never ran: on LoginPanel OnClickButton";
    FRun plain = Run({"--game", Game, "--scenario", steps, "--out", Out, "--convert"});
    EXPECT_EQ(plain.Code, HOST_Ok) << plain.Output;
    EXPECT_TRUE(Has(plain.Output, "kwindow-host: " + idle)) << plain.Output;
    EXPECT_TRUE(Has(plain.Output, "kwindow-host: " + unclicked)) << plain.Output;
    EXPECT_FALSE(Has(plain.Output, ":1: the reaction never ran")) << plain.Output;
    strict = Run({"--game", Game, "--scenario", steps, "--out", Out, "--strict"});
    EXPECT_EQ(strict.Code, HOST_ExpectFailed) << strict.Output;
    EXPECT_TRUE(Has(strict.Errors, "error: " + idle)) << strict.Errors;
    EXPECT_TRUE(Has(strict.Errors, "error: " + unclicked)) << strict.Errors;
    EXPECT_TRUE(Has(strict.Errors, "error: --strict: 2 reaction(s) of the scenario never ran")) << strict.Errors;
}

// Behind the character selection the engine stand-in renders the lobby's stage: each character
// a figure at its slot's place, its name (and a pending deletion's countdown) projected over it.
TEST_F(HostProgramTest, TheLobbyShowsItsCharactersWithTheirNamesOverThem) {
    const std::string steps = GameDir() + "/lobby.scenario";
    Write(steps, "state ServerListState\npacket ReceiveCharacterInfo 0\n"
                 "packet AddCharacterInfo struct User \"Name=Aldra Level=12 HP=210 MaxHP=300 PawnClass=Engine.Pawn\"\n"
                 "packet AddCharacterInfo struct User \"Name=Corvin Level=7 HP=120 MaxHP=120 DeleteSeconds=90061 PawnClass=Engine.Pawn\"\n"
                 "frames 2\nexpect window LobbyWnd shown\nscreenshot lobby\n");
    FRun r = Run({"--game", Game, "--scenario", steps, "--out", Out});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    FHostImage lobby(1, 1);
    std::string error;
    ASSERT_TRUE(lobby.LoadPng(Out + "/lobby.png", error)) << error;
    // Slots 0 and 1 stand left of the middle (at 158 and 394 on a 1024-pixel screen); slot 2 is
    // empty stage. A body's colour fills the figure's middle; the names are light text above it.
    const uint32_t Body = 0xFF6E6A8C, Scene = 0xFF283848;
    EXPECT_EQ(lobby.Get(158, 460), Body);
    EXPECT_EQ(lobby.Get(394, 460), Body);
    EXPECT_EQ(lobby.Get(630, 460), Scene);
    auto lightIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += (lobby.Get(x, y) & 0xFF) > 0xC0;
        return n;
    };
    EXPECT_GT(lightIn(128, 356, 188, 376), 10);  // "Aldra"
    EXPECT_GT(lightIn(334, 333, 454, 353), 10);  // Corvin's countdown, a line above his name
    EXPECT_EQ(lightIn(600, 330, 660, 380), 0);
}

// --init writes a game folder that runs green as it is; it writes into no folder that holds
// anything.
TEST_F(HostProgramTest, InitWritesAGameFolderThatRuns) {
    const std::string fresh = GameDir() + "/fresh";
    FRun init = Run({"--init", fresh});
    ASSERT_EQ(init.Code, HOST_Ok) << init.Output;
    for (const char* file : {"System/Option.ini", "System/Default.gly", "Textures/Fonts/Default.png", "Interface/Schema.xsd",
                             "Interface/Hello.xml", "Sample.scenario"})
        EXPECT_TRUE(fs::is_regular_file(fresh + "/" + file)) << file;
    // The textures of the module's own windows come along, so its login window draws as in the
    // sample, below the starter window; a few lines at most speak of textures.
    auto textureLines = [](const std::string& output) {
        std::istringstream lines(output);
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return (char)std::tolower(c); });
            n += line.find("texture") != std::string::npos;
        }
        return n;
    };
    FRun run = Run({"--game", fresh, "--out", Out, "--strict"});
    ASSERT_EQ(run.Code, HOST_Ok) << run.Output;
    EXPECT_TRUE(Has(run.Output, "scenario done")) << run.Output;
    EXPECT_LT(textureLines(run.Output), 10) << run.Output;
    // No window of the fresh folder registers for the UI event that the start raises: said once,
    // in plain words.
    EXPECT_TRUE(Has(run.Output, "log: no window script is registered for the UI event 160, so it reached no script (said once per event)\n"))
        << run.Output;
    EXPECT_FALSE(Has(run.Output, "script not found")) << run.Output;
    FHostImage hello(1, 1);
    std::string error;
    ASSERT_TRUE(hello.LoadPng(Out + "/hello.png", error)) << error;
    // The starter window (384, 160, 256 x 108) stands on the screen with its greeting: light
    // pixels of its text in the band of rows around the middle, over the panel's dark blue in the
    // middle row, not the black screen.
    int lit = 0, panel = 0;
    for (int y = 200; y < 230; ++y)
        for (int x = 384; x < 640; ++x) {
            const uint32_t c = hello.Get(x, y);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            lit += r > 160 && g > 160 && b > 160;
            panel += y == 214 && b > r && b > 20;
        }
    EXPECT_GT(lit, 60);
    EXPECT_GT(panel, 100);

    // Without them every one of the module's own textures is missing: none is named one by one,
    // they are counted in one line; the one the starter window's definition names is named.
    fs::remove_all(fresh + "/Textures/QxUI_Tz3");
    run = Run({"--game", fresh, "--out", Out});
    ASSERT_EQ(run.Code, HOST_Ok) << run.Output;
    size_t named = 0;
    for (size_t at = run.Output.find("log: Missing texture"); at != std::string::npos; at = run.Output.find("log: Missing texture", at + 1)) ++named;
    EXPECT_EQ(named, 1u) << run.Output;
    // (The module's own dialogs ask for it first, spelled in other letter cases.)
    std::string lower = run.Output;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    EXPECT_TRUE(Has(lower, "log: missing texture 'qxui_tz3.dialog.system_back', asked for by ")) << run.Output;
    EXPECT_TRUE(Has(lower, "kwindow-host: missing texture 'qxui_tz3.dialog.system_back': ")) << run.Output;
    EXPECT_TRUE(Has(run.Output, " of them only the module's own windows ask for, not the folder's definitions ('")) << run.Output;
    EXPECT_LT(textureLines(run.Output), 10) << run.Output;
    FRun again = Run({"--init", fresh});
    EXPECT_EQ(again.Code, HOST_BadGameFolder);
    EXPECT_TRUE(Has(again.Errors, "exists and is not an empty folder")) << again.Errors;
}

// The interface folder is found beside the working folder even when a folder above the game
// folder has "system" in its name.
TEST_F(HostProgramTest, AGameFolderUnderASystemFolderRuns) {
    const std::string game = GameDir() + "/systemtest/Game";
    fs::create_directories(GameDir() + "/systemtest");
    fs::rename(Game, game);
    const std::string shots = GameDir() + "/shot.scenario";
    Write(shots, "frames 1\nscreenshot login\n");
    FRun r = Run({"--game", game, "--scenario", shots, "--out", Out, "--convert"});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_TRUE(Has(r.Output, "loading " + game + "/Interface")) << r.Output;
}

// The sample folder with a scenario that enters the gaming state: windows are created, the state
// is reported and each screenshot is a PNG of the screen's size.
TEST_F(HostProgramTest, TheSampleRunsIntoTheGamingStateWithScreenshots) {
    const std::string path = GameDir() + "/gaming.scenario";
    Write(path, "frames 3\nscreenshot login\nstate GamingState\nframes 2\npacket IsPartyMember 5\nscreenshot gaming\n");
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out, "--convert"});
    std::ifstream logFile(Out + "/host.log");
    std::stringstream log;
    log << logFile.rdbuf();
    EXPECT_TRUE(Has(log.str(), "kwindow-host: scenario " + path + " with 6 step(s)")) << log.str();
    EXPECT_TRUE(Has(log.str(), "kwindow-host: console ConsoleWnd ")) << log.str();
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
    // The login screen's background window covers the screen in the login state only. In the
    // gaming state the engine renders the scene into the whole viewport behind the interface
    // (a plain rectangle of the scene colour), and the in-game menu stands at the bottom right.
    constexpr uint32_t Black = 0xFF000000u, Scene = 0xFF283848u;
    FHostImage login(1, 1), gaming(1, 1);
    std::string error;
    ASSERT_TRUE(login.LoadPng(Out + "/login.png", error)) << error;
    ASSERT_TRUE(gaming.LoadPng(Out + "/gaming.png", error)) << error;
    for (const FHostImage* image : {&login, &gaming}) {
        EXPECT_EQ(image->Width(), 1024);
        EXPECT_EQ(image->Height(), 768);
    }
    // (20, 400) lies left of every window of the game screen.
    EXPECT_NE(login.Get(20, 400), Black);
    EXPECT_NE(login.Get(20, 400), Scene);
    EXPECT_EQ(gaming.Get(20, 400), Scene);
    EXPECT_EQ(gaming.Get(600, 300), Scene);
    const uint32_t menu = gaming.Get(1000, 740);
    EXPECT_NE(menu, Black);
    EXPECT_NE(menu, Scene);
}

// A screenshot with a region holds that part of the screen, pixel for pixel; a region that does
// not lie inside the screen is an error of the scenario with its line, before anything runs.
TEST_F(HostProgramTest, AScreenshotRegionIsThatPartOfTheScreen) {
    const std::string path = GameDir() + "/region.scenario";
    Write(path, "frames 2\nscreenshot whole\nscreenshot panel 352 324 320 120\nscreenshot corner 1023 767 1 1\n");
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out, "--convert"});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    FHostImage whole(1, 1), panel(1, 1), corner(1, 1);
    std::string error;
    ASSERT_TRUE(whole.LoadPng(Out + "/whole.png", error)) << error;
    ASSERT_TRUE(panel.LoadPng(Out + "/panel.png", error)) << error;
    ASSERT_TRUE(corner.LoadPng(Out + "/corner.png", error)) << error;
    EXPECT_EQ(std::vector<int>({panel.Width(), panel.Height(), corner.Width(), corner.Height()}),
              std::vector<int>({320, 120, 1, 1}));
    bool same = true, drawn = false;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) {
            same = same && panel.Get(x, y) == whole.Get(352 + x, 324 + y);
            drawn = drawn || panel.Get(x, y) != 0xFF000000u;
        }
    EXPECT_TRUE(same);
    EXPECT_TRUE(drawn);  // the login panel stands there
    EXPECT_EQ(corner.Get(0, 0), whole.Get(1023, 767));

    const struct {
        const char* Step;
        const char* Error;
    } outside[] = {
        {"screenshot wide 1000 0 25 10", ":2: the screenshot region 1000 0 25 10 does not lie inside the screen 1024x768"},
        {"screenshot tall 0 700 10 69", ":2: the screenshot region 0 700 10 69 does not lie inside the screen 1024x768"},
        {"screenshot far 5000 5000 1 1", ":2: the screenshot region 5000 5000 1 1 does not lie inside the screen 1024x768"},
    };
    for (const auto& c : outside) {
        SCOPED_TRACE(c.Step);
        Write(path, std::string("frames 1\n") + c.Step + "\n");
        fs::remove_all(Out);
        FRun bad = Run({"--game", Game, "--scenario", path, "--out", Out});
        EXPECT_EQ(bad.Code, HOST_BadScenario) << bad.Output;
        EXPECT_TRUE(Has(bad.Errors, path + c.Error)) << bad.Errors;
        EXPECT_FALSE(Has(bad.Output, "frame 0: frames 1")) << bad.Output;
    }
}

// Reactions of the sample's login windows that the scenario tests below start from.
const char* const GReactions = "on LoginBack OnLoad: native UIEventManager.RegisterEvent 160\n"
                               "on LoginPanel OnClickButton: native UIAPI_WINDOW.HideWindow LoginPanel\n"
                               "on LoginPanel OnClickButton: native UIEventManager.GetUIState -> string\n";

// The host's script class: the sample's windows name it, their events are logged, the
// scenario's reactions run natives through the module's binding, and expect steps check the
// outcome; an expect that does not hold stops the run with the scenario's file and line.
TEST_F(HostProgramTest, ReactionsRunNativesAndExpectStepsCheckTheRun) {
    const std::string path = GameDir() + "/expect.scenario";
    Write(path, std::string(GReactions) +
                    "frames 2\n"
                    "expect window LoginPanel shown\n"
                    "expect log \"script LoginBack OnEvent(160, \\\"\\\")\"\n"
                    "mouse click left 456 512\n"
                    "expect window LoginPanel hidden\n"
                    "expect window LoginBack shown\n");
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out, "--convert"});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    for (const char* line : {"kwindow-host: script LoginBack OnLoad()",
                             "kwindow-host: frame 0: reaction: on LoginBack OnLoad: native UIEventManager.RegisterEvent 160",
                             "kwindow-host: script LoginBack OnEvent(160, \"\")",
                             "kwindow-host: frame 2: mouse click left 456 512",
                             "kwindow-host: script LoginPanel OnClickButton(\"LoginButton\")",
                             "kwindow-host: script LoginPanel OnHide()",
                             "kwindow-host: native UIEventManager.GetUIState answered \"LOGINSTATE\"",
                             "kwindow-host: frame 2: expect window LoginPanel hidden"})
        EXPECT_TRUE(Has(r.Output, line)) << line << "\n" << r.Output;
    // No event is raised that no script registered for.
    EXPECT_FALSE(Has(r.Output, "script not found ,event id : 160")) << r.Output;
}

// The reactions of the test above with a step that fails: each stops the run with its exit code
// and the scenario's file and line. One host run per case, each its own test.
struct FScenarioErrorCase {
    const char* Steps;
    int Code;
    const char* Error;
};

const FScenarioErrorCase GScenarioErrorCases[] = {
    {"frames 1\nexpect window LoginPanel hidden\n", HOST_ExpectFailed,
     ":5: expect window LoginPanel hidden failed: the window LoginPanel is shown"},
    {"frames 1\nexpect window Nowhere shown\n", HOST_ExpectFailed,
     ":5: expect window Nowhere shown failed: there is no window Nowhere"},
    {"frames 1\nexpect window LoginPanel at 1 2\n", HOST_ExpectFailed,
     ":5: expect window LoginPanel at 1 2 failed: the window LoginPanel is at 352 344"},
    {"frames 1\n\nexpect log \"never written\"\n", HOST_ExpectFailed,
     ":6: expect log \"never written\" failed: no log line holds \"never written\"; the nearest line is \""},
    // The text is given as the scenario writes it, and the nearest line with it.
    {"frames 1\nexpect log \"script LoginBack OnEvent(161, \\\"\\\")\"\n", HOST_ExpectFailed,
     ":5: expect log \"script LoginBack OnEvent(161, \\\"\\\")\" failed: no log line holds \"script LoginBack OnEvent(161, \\\"\\\")\"; "
     "the nearest line is \"kwindow-host: script LoginBack OnEvent(160, \\\"\\\")\"\n"},
    {"frames 1\nexpect window LoginPanl shown\n", HOST_ExpectFailed,
     ":5: expect window LoginPanl shown failed: there is no window LoginPanl; did you mean LoginPanel?"},
    {"expect request RequestAuthLogin \"someone\"\n", HOST_ExpectFailed,
     ":4: expect request RequestAuthLogin \"someone\" failed: no request RequestAuthLogin was sent"},
    {"native UIAPI_WINDOW.Fly 1\n", HOST_BadScenario, ":4: the module has no native UIAPI_WINDOW.Fly"},
    {"native Nowhere.Fly 1\n", HOST_BadScenario, ":4: the module has no script class Nowhere"},
    {"native UIAPI_WINDW.HideWindow LoginPanel\n", HOST_BadScenario,
     ":4: the module has no script class UIAPI_WINDW; did you mean UIAPI_WINDOW?"},
    {"native UIAPI_WINDOW.HideWindw LoginPanel\n", HOST_BadScenario,
     ":4: the module has no native UIAPI_WINDOW.HideWindw; did you mean UIAPI_WINDOW.HideWindow?"},
    {"on LoginBack OnLoad: frames 2\n", HOST_BadScenario, ":4: a reaction runs a native or an expect step"},
    {"on LoginBack OnLoad native UIAPI_WINDOW.HideWindow LoginBack\n", HOST_BadScenario,
     ":4: expected: on WINDOW EVENT: STEP"},
    // A reaction to one event number takes its values from the event's text; a key that the
    // text does not hold stops the run. A reaction to another number does not run.
    {"on LoginBack OnEvent 161: native UIAPI_WINDOW.HideWindow \"{none}\"\n"
     "on LoginBack OnEvent 160: native UIAPI_WINDOW.HideWindow \"{none}\"\nframes 1\n",
     HOST_StepFailed, ":5: the event's parameter text holds no key \"none\""},
    // At its load the window is not shown yet: its UI state is entered later.
    {"on LoginBack OnLoad: expect window LoginBack shown\nframes 1\n", HOST_ExpectFailed,
     ":4: expect window LoginBack shown failed: the window LoginBack is hidden"},
};

class HostScenarioErrorTest : public HostProgramTest, public ::testing::WithParamInterface<FScenarioErrorCase> {};

TEST_P(HostScenarioErrorTest, AFailingStepStopsTheRunWithItsLine) {
    const FScenarioErrorCase& c = GetParam();
    const std::string path = GameDir() + "/expect.scenario";
    Write(path, std::string(GReactions) + c.Steps);
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out, "--convert"});
    EXPECT_EQ(r.Code, c.Code) << r.Output;
    EXPECT_TRUE(Has(r.Errors, "error: " + path + c.Error)) << r.Errors;
}

INSTANTIATE_TEST_SUITE_P(Steps, HostScenarioErrorTest, ::testing::ValuesIn(GScenarioErrorCases));

// Two windows whose texture controls misspell one texture: the module draws its black texture
// in its place, and with --placeholders a magenta and black checker with a white frame over the
// control; the texture is named once, with the window that asked, and the end of the run gives
// it with its count and both windows.
TEST_F(HostProgramTest, AMissingTextureIsNamedOnceAndPlaceholdersShowWhereItStands) {
    std::string windows;
    for (const char* side : {"A", "B"}) {
        const std::string x = *side == 'A' ? "600" : "700";
        windows += std::string("  <Window hidden=\"true\" state=\"LoginState\">\n") +
                   "    <DefaultProperty name=\"Misspelt" + side + "\"><Size><AbsoluteSize width=\"48\" height=\"48\"/></Size>"
                   "<Position relativePoint=\"TopLeft\" offsetX=\"" + x + "\" offsetY=\"600\"/></DefaultProperty>\n"
                   "    <Texture file=\"SampleUI.Login.Bakground\" type=\"Stretch\"><DefaultProperty name=\"MisspeltIcon" + side +
                   "\"><Size><AbsoluteSize width=\"40\" height=\"40\"/></Size>"
                   "<Position relativePoint=\"TopLeft\" offsetX=\"4\" offsetY=\"4\"/></DefaultProperty></Texture>\n"
                   "  </Window>\n";
    }
    Write(Game + "/Interface/Misspelt.xml", "<?xml version=\"1.0\"?>\n<QxUI xmlns=\"urn:kwindow:interface\">\n" + windows + "</QxUI>\n");
    const std::string steps = GameDir() + "/missing.scenario";
    Write(steps, "frames 1\nnative UIAPI_WINDOW.ShowWindow MisspeltA\nnative UIAPI_WINDOW.ShowWindow MisspeltB\n"
                 "frames 1\nscreenshot missing\n");
    auto count = [](const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    };
    const uint32_t Magenta = 0xFFFF00FF, Black = 0xFF000000, White = 0xFFFFFFFF;
    const struct {
        const char* Option;
        const char* Drawn;    // the report line's end
        const char* Summary;  // the end of the run's line
        uint32_t Corner, Inside, NextCell;
    } cases[] = {
        {"--placeholders", "drawn as a placeholder", "1 missing texture(s), drawn as placeholders", White, Magenta, Black},
        {"", "drawn as Default.BlackTexture", "1 missing texture(s), drawn as the black texture", Black, Black, Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Option);
        std::vector<std::string> args = {"--game", Game, "--scenario", steps, "--out", Out, "--convert"};
        if (*c.Option) args.push_back(c.Option);
        FRun r = Run(args);
        ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
        EXPECT_EQ(count(r.Output, "Missing texture 'SampleUI.Login.Bakground'"), 1u) << r.Output;
        EXPECT_TRUE(Has(r.Output, std::string("log: Missing texture 'SampleUI.Login.Bakground', asked for by MisspeltIconA: ") +
                                      c.Drawn + "\n"))
            << r.Output;
        EXPECT_FALSE(Has(r.Output, "Failed to load")) << r.Output;
        EXPECT_TRUE(Has(r.Output, std::string("kwindow-host: ") + c.Summary + "\n")) << r.Output;
        EXPECT_TRUE(Has(r.Output, "kwindow-host: missing texture 'SampleUI.Login.Bakground': 2 requests, asked for by "
                                  "MisspeltIconA, MisspeltIconB\n"))
            << r.Output;
        FHostImage image(1, 1);
        std::string error;
        ASSERT_TRUE(image.LoadPng(Out + "/missing.png", error)) << error;
        // Each control stands 4 pixels inside its window: its corner, a pixel of its first cell
        // and one of the cell to the right (8 pixels on).
        for (int x : {604, 704}) {
            EXPECT_EQ(image.Get(x, 604), c.Corner) << x;
            EXPECT_EQ(image.Get(x + 1, 605), c.Inside) << x;
            EXPECT_EQ(image.Get(x + 9, 605), c.NextCell) << x;
            EXPECT_EQ(image.Get(x + 39, 643), c.Corner) << x;
        }
    }
}

// The worked example of docs/authoring.md converts and shows its windows: the panel centred,
// the anchored window to the right of the panel's top right.
TEST_F(HostProgramTest, TheAuthoringGuidesExampleRuns) {
    const std::string guide = ReadText(std::string(KWINDOW_SAMPLE_DIR) + "/../../docs/authoring.md");
    const size_t start = guide.find("    <?xml"), end = guide.find("    </QxUI>");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    std::stringstream lines(guide.substr(start, end + 11 - start));
    std::string example, line;
    while (std::getline(lines, line)) example += line.substr(std::min<size_t>(4, line.size())) + "\n";
    Write(Game + "/Interface/SampleScreens.xml", example);
    const std::string path = GameDir() + "/example.scenario";
    Write(path, "frames 1\nexpect window LoginPanel shown\nexpect window LoginHint shown\nscreenshot example\n");
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_FALSE(Has(r.Output, "XMLUI ERROR - XMLDataManager(")) << r.Output;
    FHostImage image(1, 1);
    std::string error;
    ASSERT_TRUE(image.LoadPng(Out + "/example.png", error)) << error;
    // The panel is 320 x 200 in the middle of the 1024 x 768 screen; the hint starts 8 pixels
    // right of it, level with its top.
    EXPECT_NE(image.Get(512, 384), 0xFF000000u);
    EXPECT_EQ(image.Get(676, 300), 0xFF000000u);
    EXPECT_NE(image.Get(690, 300), 0xFF000000u);
}

// The sample run command: the sample's own scenario, its screenshots in the output folder.
TEST_F(HostProgramTest, WithoutAScenarioTheSamplesOwnRuns) {
    FRun r = Run({"--game", Game, "--out", Out, "--convert"});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    EXPECT_TRUE(Has(r.Output, "kwindow-host: scenario " + Game + "/Sample.scenario with ")) << r.Output;
    EXPECT_TRUE(fs::is_regular_file(Out + "/login.png"));
    EXPECT_TRUE(fs::is_regular_file(Out + "/gaming.png"));
    EXPECT_TRUE(fs::is_regular_file(Out + "/host.log"));
    // A clean run: its expect steps held, and nothing warned (no missing texture, no UI event
    // without a script).
    EXPECT_TRUE(Has(r.Output, "kwindow-host: expect held")) << r.Output;
    EXPECT_FALSE(Has(r.Output, "Warning: ")) << r.Output;
    EXPECT_FALSE(Has(r.Output, "Failed to load")) << r.Output;
    EXPECT_TRUE(r.Errors.empty()) << r.Errors;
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

// A key bound in the sample's definitions runs its command: F2 in the game toggles the game menu.
TEST_F(HostProgramTest, AKeyBoundInTheSampleRunsItsCommand) {
    const std::string path = GameDir() + "/keys.scenario";
    Write(path, "frames 1\nstate GamingState\nframes 1\nexpect window GameMenu shown\nkey press F2\nframes 1\n"
                "expect window GameMenu hidden\n");
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out, "--convert"});
    EXPECT_EQ(r.Code, HOST_Ok) << r.Output;
}

// The engine's clock runs with the scenario's frames: a cool-time of six minutes on the quick bar
// is a quarter over after 9 frames of 10 seconds, however little wall-clock time they take.
TEST_F(HostProgramTest, TheEngineClockFollowsTheFrames) {
    const std::string path = GameDir() + "/clock.scenario";
    Write(path,
          "state GamingState\nframes 1\n"
          "native UIAPI_ITEMWINDOW.AddItem SampleQuickBar.QuickSlots struct ItemInfo \"ClassID=1060 ItemSubType=1 ItemNum=5\"\n"
          "packet StartCoolTime 1060 1 360 360\nframes 1\nscreenshot start 404 718 34 34\n"
          "frametime 10\nframes 9\nscreenshot later 404 718 34 34\n");
    FRun r = Run({"--game", Game, "--scenario", path, "--out", Out, "--convert"});
    ASSERT_EQ(r.Code, HOST_Ok) << r.Output;
    FHostImage start(1, 1), later(1, 1);
    std::string error;
    ASSERT_TRUE(start.LoadPng(Out + "/start.png", error)) << error;
    ASSERT_TRUE(later.LoadPng(Out + "/later.png", error)) << error;
    int changed = 0;
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 34; ++x) changed += start.Get(x, y) != later.Get(x, y);
    EXPECT_GT(changed, 0);
}
