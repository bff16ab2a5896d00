#include "HostApp.h"

#include <cstring>

#include "AActor.h"
#include "FEngineWorld.h"
#include "AppTime.h"
#include "CanvasRasterizer.h"
#include "EngineGlobals.h"
#include "FMissingTextures.h"
#include "FQxGameData.h"
#include "HostConsoleOps.h"
#include "HostDefinitionTexts.h"
#include "HostNearest.h"
#include "HostStage.h"
#include "HostLog.h"
#include "HostMessengerPeer.h"
#include "ImeDriver.h"
#include "HostNatives.h"
#include "HostScript.h"
#include "RecordingNetworkInterface.h"
#include "Scenario.h"
#include "ScriptBinding.h"
#include "UCanvas.h"
#include "UEngine.h"
#include "UGlobalTempObjects.h"
#include "ULevel.h"
#include "UMaterial.h"
#include "UQxConsoleWnd.h"
#include "UQxFont.h"
#include "URenderDevice.h"
#include "UViewport.h"
#include "UAudioSubsystem.h"
#include "VirtualKeys.h"
#include "Win32Window.h"
#include "WinMessages.h"
#include "WinSock.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The host's glyph font, loaded through the module's font class into every canvas font slot
// but the credit window's, and drawn for every slot that holds no font.
const char* const DefaultFontFile = "Default.gly";       // in <game>/System
const char* const DefaultFontTexture = "Fonts.Default";  // <game>/Textures/Fonts/Default.png
const char* const DefaultScenario = "Sample.scenario";   // in <game>
// The console's log line when its XML UI does not start.
const char* const InitFailedLine = "Initializing XMLUI failed!!";
const double DefaultFrameTime = 0.033;
// The font slot that the module's credit window fills itself.
const INT CreditFontSlot = 2;
// A "peer wait" step gives up after this long.
const int PeerWaitSeconds = 20;
// The messenger and its servers count as settled once nothing was to take for this long: a
// connection may hold back a small send until the other side acknowledges the one before,
// which the system may delay by some tens of milliseconds.
const int PeerQuietMs = 300;

std::string Utf8(const FString& s) { return s.ToUtf8(); }

// The module stays loaded for the life of the process, as the engine keeps its packages: its
// classes stay registered and objects of them may outlive the session. Every binder a session
// opens is kept here and never closed; the list is reachable for the life of the process, so
// nothing of it counts as lost memory at exit.
FScriptBinder& KeptModuleBinder()
{
    static std::vector<FScriptBinder*>& kept = *new std::vector<FScriptBinder*>();
    kept.push_back(new FScriptBinder());
    return *kept.back();
}

// A path as the log shows it: absolute, without "." and ".." and with the spelling on disk.
fs::path OnDisk(const std::string& path)
{
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::absolute(path) : p;
}

// The entry of dir named name without regard to ASCII case (the exact spelling first); dir/name
// when there is none.
fs::path FindNoCase(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return dir / name;
    auto lower = [](std::string t) {
        for (char& c : t) c = (char)std::tolower((unsigned char)c);
        return t;
    };
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (lower(it->path().filename().string()) == lower(name)) return it->path();
    return dir / name;
}

std::string ProgramDir()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// The game folder when none is given: the source tree's sample under the working folder, else
// the sample that the package installs beside the program.
std::string DefaultGameDir()
{
    std::error_code ec;
    if (fs::is_directory("Data/Sample", ec)) return "Data/Sample";
    const std::string installed = InstalledSampleDir();
    return fs::is_directory(installed, ec) ? installed : std::string("Data/Sample");
}

class FHostSession {
public:
    explicit FHostSession(const FHostOptions& o) : m_opt(o) {}
    ~FHostSession() { TearDown(); }

    int Run()
    {
        const int code = RunGuarded();
        // Lines lost from host.log make an otherwise clean run fail at the end.
        return code == HOST_Ok && m_log.Failed() ? HOST_BadOutput : code;
    }

private:
    int RunGuarded()
    {
        try {
            return RunSteps();
        } catch (const FAssertionFailed& e) {
            Say("error: assertion failed: " + Utf8(e.Expression) + " (" + Utf8(e.File) + ":" + std::to_string(e.Line) +
                ")");
            if (!GUnwindHistory.IsEmpty()) Say("error: unwound through " + Utf8(GUnwindHistory));
            return HOST_Assertion;
        } catch (const std::exception& e) {
            Say(std::string("error: ") + e.what());
            return HOST_Assertion;
        }
    }

    void Say(const std::string& text) { m_log.Line(text); }
    int Fail(int code, const std::string& text)
    {
        m_log.Error(text);
        return code;
    }
    // The XML UI's error lines since the last call, as one reason.
    std::string XMLUIReason()
    {
        std::string reason;
        for (const std::string& e : m_log.TakeXMLUIErrors()) reason += (reason.empty() ? "" : "; ") + e;
        return reason.empty() ? std::string("no XML UI error line was written") : reason;
    }

    int RunSteps()
    {
        std::error_code ec;
        // Output folder first, so that every later message reaches the log file too.
        fs::path out = OnDisk(m_opt.OutDir);
        fs::create_directories(out, ec);
        if (!fs::is_directory(out, ec) || !m_log.Open((out / "host.log").string()))
            return Fail(HOST_BadOutput, "the output folder " + out.string() + " cannot be written");
        m_out = out;
        Say("kwindow-host: output in " + out.string());

        int code = CheckGameFolder();
        if (code != HOST_Ok) return code;
        if ((code = LoadScenario()) != HOST_Ok) return code;
        if ((code = SetUpEngine()) != HOST_Ok) return code;
        if ((code = CheckScreenshotRegions()) != HOST_Ok) return code;
        if ((code = LoadModule()) != HOST_Ok) return code;
        if ((code = CheckNatives()) != HOST_Ok) return code;
        if ((code = RegisterEngineFonts()) != HOST_Ok) return code;
        if ((code = StartConsole()) != HOST_Ok) return code;
        for (const FScenarioStep& step : m_scenario.Steps) {
            m_linesBeforeStep = m_log.Lines().size();
            Say("kwindow-host: frame " + std::to_string(m_frames) + ": " + step.Source);
            if ((code = PlayStep(step, nullptr)) != HOST_Ok) return code;
            if (m_reactionFailure != HOST_Ok) return m_reactionFailure;
            ReportChanges();
        }
        Say("kwindow-host: scenario done after " + std::to_string(m_frames) + " frame(s), " +
            std::to_string(m_shots) + " screenshot(s)");
        return ReportIdleReactions();
    }

    // A reaction that never ran checked nothing: its event never reached the window's script (a
    // window without the host's script, an event number never raised or never registered for).
    // Each is named with its line; with --strict they fail the run.
    int ReportIdleReactions()
    {
        size_t idle = 0;
        for (size_t i = 0; i < m_scenario.Reactions.size(); ++i) {
            if (m_reactionRuns[i]) continue;
            const std::string line = Where(m_scenario.Reactions[i].Step) + "the reaction never ran: " + m_scenario.Reactions[i].Step.Source;
            if (m_opt.Strict) m_log.Error(line);
            else Say("kwindow-host: " + line);
            ++idle;
        }
        if (!idle || !m_opt.Strict) return HOST_Ok;
        return Fail(HOST_ExpectFailed, "--strict: " + std::to_string(idle) + " reaction(s) of the scenario never ran");
    }

    // Every native that the scenario names must be bound; the host's script class is registered
    // for the definitions that name it.
    int CheckNatives()
    {
        m_natives = std::make_unique<FHostNatives>(m_binder);
        std::string error;
        auto bound = [&](const FScenarioStep& s) {
            if (s.Kind != EScenarioStep::Native ||
                (m_natives->Check(s.Name, error) && FHostNatives::CheckAnswer(s.Name, s.Action, error)))
                return true;
            error = m_scenario.Source + ":" + std::to_string(s.Line) + ": " + error;
            return false;
        };
        for (const FScenarioStep& s : m_scenario.Steps)
            if (!bound(s)) return Fail(HOST_BadScenario, error);
        for (const FScenarioReaction& r : m_scenario.Reactions)
            if (!bound(r.Step)) return Fail(HOST_BadScenario, error);
        if (!FHostScript::Register(
                *m_natives,
                [this](UObject* self, const std::string& window, const std::string& event, const std::string& args,
                       const FScenarioEvent& values) { OnScriptEvent(self, window, event, args, values); },
                error))
            return Fail(HOST_NoModule, error);
        m_scriptRegistered = true;
        Say("kwindow-host: script class Interface.HostScript registered, " + std::to_string(m_scenario.Reactions.size()) +
            " reaction(s)");
        return HOST_Ok;
    }

    static bool SameName(const std::string& a, const std::string& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
               });
    }

    // An event that a window's host script received: logged (but the per-frame tick), then the
    // scenario's reactions for the window and the event (its number and values, where they name
    // them) run in their order, with the event's values put into their texts.
    void OnScriptEvent(UObject* self, const std::string& window, const std::string& event, const std::string& args,
                       const FScenarioEvent& values)
    {
        if (event != "OnTick")
            Say("kwindow-host: script " + (window.empty() ? std::string("(no window)") : window) + " " + event + "(" + args +
                ")");
        for (size_t i = 0; i < m_scenario.Reactions.size(); ++i) {
            const FScenarioReaction& r = m_scenario.Reactions[i];
            if (m_reactionFailure != HOST_Ok || !SameName(r.Window, window) || !SameName(r.Event, event) || !r.Matches(values))
                continue;
            ++m_reactionRuns[i];
            m_linesBeforeStep = m_log.Lines().size();
            Say("kwindow-host: frame " + std::to_string(m_frames) + ": reaction: " + r.Step.Source);
            FScenarioStep step;
            std::string error;
            if (!r.StepFor(values, step, error)) {
                m_reactionFailure = Fail(HOST_StepFailed, Where(r.Step) + error);
                continue;
            }
            m_reactionFailure = PlayStep(step, self);
        }
    }

    int CheckGameFolder()
    {
        std::error_code ec;
        std::string game = m_opt.GameDir.empty() ? DefaultGameDir() : m_opt.GameDir;
        // A run writes into its game folder (Interface.xdat, the window places); the sample
        // installed beside the host is copied into the output folder first, so that the
        // installation stays as it was installed.
        if (m_opt.GameDir.empty() && game == InstalledSampleDir()) {
            const fs::path copy = m_out / "Sample";
            fs::remove_all(copy, ec);
            fs::copy(game, copy, fs::copy_options::recursive, ec);
            if (ec) return Fail(HOST_BadOutput, "the installed sample cannot be copied into " + copy.string() + ": " + ec.message());
            Say("kwindow-host: the installed sample " + OnDisk(game).string() + " copied into " + copy.string() + ", where the run writes");
            game = copy.string();
        }
        m_game = OnDisk(game);
        if (!fs::is_directory(m_game, ec))
            return Fail(HOST_BadGameFolder, "the game folder " + m_game.string() + " does not exist");
        m_system = m_game / "System";
        if (!fs::is_directory(m_system, ec))
            return Fail(HOST_BadGameFolder, "the game folder " + m_game.string() + " has no System folder");
        if (!fs::is_regular_file(m_system / "Option.ini", ec))
            return Fail(HOST_BadGameFolder, (m_system / "Option.ini").string() + " is missing");
        Say("kwindow-host: game folder " + m_game.string());
        return HOST_Ok;
    }

    int LoadScenario()
    {
        const std::string path = m_opt.Scenario.empty() ? (m_game / DefaultScenario).string()
                                                        : OnDisk(m_opt.Scenario).string();
        std::string error;
        if (!FScenario::LoadFile(path, m_scenario, error)) return Fail(HOST_BadScenario, error);
        for (const FScenarioStep& s : m_scenario.Steps)
            if (s.Kind == EScenarioStep::Packet && !FHostConsoleOps::Check(s.Name, s.Values, error))
                return Fail(HOST_BadScenario, path + ":" + std::to_string(s.Line) + ": " + error);
        // The messenger peer files are read and checked before anything starts.
        for (const FScenarioStep& s : m_scenario.Steps) {
            if (s.Kind != EScenarioStep::Peer || s.Action != "start") continue;
            FMessengerPeerFile file;
            if (!FMessengerPeerFile::LoadFile((m_game / s.Text).string(), file, error)) return Fail(HOST_BadScenario, error);
            m_peerFiles[s.Line] = std::move(file);
        }
        // A reaction to an event that no window script ever hears would never run.
        for (const FScenarioReaction& r : m_scenario.Reactions)
            if (!FHostScript::IsEvent(r.Event))
                return Fail(HOST_BadScenario, path + ":" + std::to_string(r.Step.Line) + ": the reaction names the event " +
                                                  r.Event + ", which no window script hears" +
                                                  HostNearest::DidYouMean(r.Event, FHostScript::EventNames()));
        m_reactionRuns.assign(m_scenario.Reactions.size(), 0);
        // A native's row gives how many values it takes.
        auto counted = [&](const FScenarioStep& s) {
            if (s.Kind != EScenarioStep::Native || FHostNatives::CheckValues(s.Name, s.Values, error)) return true;
            error = path + ":" + std::to_string(s.Line) + ": " + error;
            return false;
        };
        for (const FScenarioStep& s : m_scenario.Steps)
            if (!counted(s)) return Fail(HOST_BadScenario, error);
        for (const FScenarioReaction& r : m_scenario.Reactions)
            if (!counted(r.Step)) return Fail(HOST_BadScenario, error);
        Say("kwindow-host: scenario " + path + " with " + std::to_string(m_scenario.Steps.size()) + " step(s)");
        return HOST_Ok;
    }

    int SetUpEngine()
    {
        GLog->AddOutputDevice(&m_log);
        GWarn->AddOutputDevice(&m_log);
        GError->AddOutputDevice(&m_log);
        m_logAttached = true;
        if (!GFileManager->SetRoot(FString::FromUtf8(m_game.string().c_str())))
            return Fail(HOST_BadGameFolder, "the game folder " + m_game.string() + " cannot be used");
        // The game runs in its System folder; the module's relative paths start there.
        if (chdir(m_system.string().c_str()) != 0)
            return Fail(HOST_BadGameFolder, "cannot enter " + m_system.string());
        UTexture::SetTextureFolder((m_game / "Textures").string());
        UTexture::RegisterLoader();
        FMissingTextures::SetPlaceholder(m_opt.Placeholders);
        // A missing texture that the folder's own definitions or the scenario name is the
        // author's, named one by one; the others are the module's own windows' and summarised.
        m_definitions.Read(FindNoCase(m_game, "Interface"));
        for (const FScenarioStep& s : m_scenario.Steps)
            for (const FScenarioValue& v : s.Values) m_definitions.AddValue(v.TextValue);
        for (const FScenarioReaction& r : m_scenario.Reactions)
            for (const FScenarioValue& v : r.Step.Values) m_definitions.AddValue(v.TextValue);
        FMissingTextures::SetNamedFilter(
            [](const FString& name, void* texts) -> UBOOL { return static_cast<FHostDefinitionTexts*>(texts)->Names(name.ToUtf8()); },
            &m_definitions);
        if (!GQxGameData->Load(0))
            return Fail(HOST_BadGameFolder, "the game data under " + (m_system / "GameData").string() +
                                                " does not load (see the lines above)");

        std::string error;
        if (!CheckTextures(error)) return Fail(HOST_BadResource, error);

        m_world = std::make_unique<FEngineWorld>();
        if (!m_world->IsComplete()) return Fail(HOST_NoStart, "the engine objects cannot be made");
        m_world->Engine->Network = &m_network;
        // The engine's clock runs with the scenario's frames (each frame adds its frame time), not
        // with the wall clock, so what the interface draws from the time (cool-times, gauges'
        // regeneration) is the same on every run.
        appSetFakeSeconds(ClockStart);
        m_fakeClock = true;
        // The random generators start from the same seed in every session (the cycle counter,
        // which the module also seeds from, runs with that clock), so windows placed at random
        // stand at the same place on every run.
        appRandInit(RandSeed);
        appSRandInit(RandSeed);
        Say("kwindow-host: engine ready, screen " + std::to_string(GJovScreenX) + "x" + std::to_string(GJovScreenY));
        return HOST_Ok;
    }

    // Every PNG file under <game>/Textures must decode: a broken texture is a broken game folder.
    bool CheckTextures(std::string& error)
    {
        std::error_code ec;
        const fs::path root = m_game / "Textures";
        if (!fs::is_directory(root, ec)) return true;
        int count = 0;
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            std::string ext = it->path().extension().string();
            for (char& c : ext) c = (char)std::tolower((unsigned char)c);
            if (ext != ".png" || !it->is_regular_file(ec)) continue;
            FHostImage image(1, 1);
            if (!image.LoadPng(it->path().string(), error)) {
                error = "a texture does not load: " + error;
                return false;
            }
            ++count;
        }
        if (ec) {
            error = "the textures under " + root.string() + " cannot be listed: " + ec.message();
            return false;
        }
        Say("kwindow-host: " + std::to_string(count) + " texture file(s) under " + root.string());
        return true;
    }

    int LoadModule()
    {
        m_modulePath = m_opt.Module.empty() ? ProgramDir() + "/../lib/libKWindow.so" : m_opt.Module;
        std::error_code ec;
        m_modulePath = fs::weakly_canonical(fs::absolute(m_modulePath), ec).string();
        const FString path = FString::FromUtf8(m_modulePath.c_str());
        if (!m_binder.Open(path)) return Fail(HOST_NoModule, "the module " + m_modulePath + " does not load");
        // Bind every exported native and class by its name.
        TArray<FString> natives, classes;
        if (!FScriptBinder::ListExports(path, "int", natives) || !FScriptBinder::ListExports(path, "autoclass", classes))
            return Fail(HOST_NoModule, "the exports of " + m_modulePath + " cannot be read");
        INT bound = 0, unbound = 0;
        for (const FString& n : natives) (m_binder.FindSymbol(n) ? bound : unbound)++;
        for (const FString& n : classes) (m_binder.FindSymbol(n) ? bound : unbound)++;
        if (unbound) return Fail(HOST_NoModule, std::to_string(unbound) + " exported name(s) of the module do not bind");
        Say("kwindow-host: module " + m_modulePath + ": " + std::to_string(natives.Num()) + " native(s) and " +
            std::to_string(classes.Num()) + " class(es) bound by name");
        return HOST_Ok;
    }

    // The engine's fonts, made of the module's glyph font class as the engine makes them: the
    // host's glyph font in every canvas font slot but the credit window's (2), so that the module
    // measures text with the glyphs the screenshots draw, and one more object of it that draws
    // the slots holding no font.
    int RegisterEngineFonts()
    {
        UClass* fontClass = nullptr;
        for (TObjectIterator<UClass> it; it && !fontClass; ++it)
            if (*it != UQxFont::StaticClass() && (*it)->IsChildOf(UQxFont::StaticClass()) &&
                !((*it)->ClassFlags & CLASS_Abstract) && (*it)->ClassConstructor)
                fontClass = *it;
        if (!fontClass) return Fail(HOST_BadResource, "the module has no glyph font class to draw text with");
        const FString texture = FString::FromUtf8(DefaultFontTexture), file = FString::FromUtf8(DefaultFontFile);
        const std::string fontFile = (m_system / DefaultFontFile).string();
        UQxFont* font = Cast<UQxFont>(UObject::StaticConstructObject(fontClass));
        if (!font) return Fail(HOST_BadResource, "the module's glyph font class " + Utf8(fontClass->GetCppName()) + " cannot be made");
        font->AddToRoot();
        if (font->LoadFont(*texture, *file) != 0)
            return Fail(HOST_BadResource, "the glyph font " + fontFile + " does not load (see the line above)");
        if (!FCanvasRasterizer::Drawable(font->GetTexture()))
            return Fail(HOST_BadResource, fontFile + ": the glyph texture \"" + DefaultFontTexture + "\" does not load");
        m_raster.SetDefaultFont(font);
        m_raster.SetCanvasFonts(m_world->Canvas);
        for (INT slot = 0; slot < UCanvas::MaxFontSlots; ++slot)
            if (slot != CreditFontSlot && !m_world->Canvas->RegisterFont(slot, *texture, *file))
                return Fail(HOST_BadResource, "the module's glyph font class " + Utf8(fontClass->GetCppName()) +
                                              " does not load " + (m_system / DefaultFontFile).string());
        Say("kwindow-host: font " + std::string(DefaultFontFile) + " in the canvas font slots through " +
            Utf8(fontClass->GetCppName()));
        return HOST_Ok;
    }

    bool ModuleExports(const char* prefix)
    {
        TArray<FString> names;
        return FScriptBinder::ListExports(FString::FromUtf8(m_modulePath.c_str()), prefix, names) && names.Num() > 0;
    }

    int StartConsole()
    {
        UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, u"KWindow.ConsoleWnd");
        if (!cls) return Fail(HOST_NoModule, "the module registers no console class \"ConsoleWnd\"");
        m_console = Cast<UQxConsoleWnd>(UObject::StaticConstructObject(cls));
        if (!m_console) return Fail(HOST_NoModule, "the console \"ConsoleWnd\" cannot be made");
        m_console->AddToRoot();
        GQxConsole = m_console;
        Say("kwindow-host: console " + Utf8(m_console->GetFullName()));

        int code = Convert();
        if (code != HOST_Ok) return code;
        m_log.TakeXMLUIErrors();
        m_initFailedLines = CountLines(InitFailedLine);
        if (!m_console->Init(m_world->Engine)) {
            // The console's start-up is a member of the module's console class; without it the
            // base class answers 0.
            if (!ModuleExports("_ZN11KConsoleWnd4InitEP7UEngine"))
                return Fail(HOST_NoStart, "the module's console has no start-up yet (KConsoleWnd::Init is missing); "
                                          "nothing to run");
            return Fail(HOST_NoStart, "the console did not start: Init answered 0");
        }
        // The console starts without its XML UI when the definitions do not load: that is no
        // interface at all, not a run to go on with.
        if (CountLines(InitFailedLine) > m_initFailedLines)
            return Fail(HOST_NoXMLUI, "the XML UI did not start: " + XMLUIReason());
        if (m_reactionFailure != HOST_Ok) return m_reactionFailure;
        if ((code = CheckReactionWindows()) != HOST_Ok) return code;
        Say("kwindow-host: console started");
        DeliverSocketNotices();
        ReportWindows();
        ReportChanges();
        return HOST_Ok;
    }

    // Whether the window of that name exists and is shown, as the scripts' IsShowWindow answers
    // (a name that names no window gets no answer); false and error when the native is missing.
    bool WindowState(const std::string& name, bool& exists, bool& shown, std::string& error)
    {
        FScriptCall call;
        call.Value(FString::FromUtf8(name.c_str())).End();
        FScriptResult answer(ST_Bool);
        if (!m_natives->Invoke(nullptr, u"UUIAPI_WINDOW", u"IsShowWindow", call, answer, error)) return false;
        exists = answer.WroteResult();
        shown = exists && answer.As<UBOOL>() != 0;
        return true;
    }

    // Every window that a reaction names is a window of the definitions, now that they are made.
    int CheckReactionWindows()
    {
        std::vector<std::string> known;
        for (const FScenarioReaction& r : m_scenario.Reactions) {
            if (std::any_of(known.begin(), known.end(), [&](const std::string& k) { return SameName(k, r.Window); })) continue;
            bool exists = false, shown = false;
            std::string error;
            if (!WindowState(r.Window, exists, shown, error)) return Fail(HOST_NoModule, error);
            if (!exists)
                return Fail(HOST_BadScenario, m_scenario.Source + ":" + std::to_string(r.Step.Line) +
                                                  ": the reaction names the window " + r.Window +
                                                  ", which no definition has" + HostNearest::DidYouMean(r.Window, WindowNames()));
            known.push_back(r.Window);
        }
        return HOST_Ok;
    }

    // Converts the definition documents into Interface.xdat when asked to, or when the file is
    // missing or older than a definition document or the schema.
    int Convert()
    {
        std::string why;
        if (m_opt.Convert == FHostOptions::ConvertNever) return HOST_Ok;
        if (m_opt.Convert == FHostOptions::ConvertWhenStale) {
            if (!XdatIsStale(why)) {
                Say("kwindow-host: " + (m_system / "Interface.xdat").string() + " is current; no conversion");
                return HOST_Ok;
            }
            Say("kwindow-host: " + why + "; converting the definition documents first");
        }
        m_log.TakeXMLUIErrors();
        m_console->InitForXMLConvert();
        const INT ok = m_console->XMLConvert();
        m_console->DestroyForXMLConvert();
        if (!ok && !ModuleExports("_ZN11KConsoleWnd10XMLConvertEv"))
            return Fail(HOST_NoStart, "the module's console has no conversion yet (KConsoleWnd::XMLConvert is "
                                      "missing); nothing to run");
        if (!ok) return Fail(HOST_BadDefinitions, "the definition documents do not convert: " + WithAttributeHints(XMLUIReason()));
        // The conversion went through; its error lines are the definition checks' findings.
        const std::vector<std::string> findings = m_log.TakeXMLUIErrors();
        if (m_opt.Strict && !findings.empty()) {
            std::string reason;
            for (const std::string& f : findings) reason += (reason.empty() ? "" : "; ") + f;
            return Fail(HOST_BadDefinitions, "--strict: the definitions have " + std::to_string(findings.size()) +
                                                 " finding(s): " + reason);
        }
        Say("kwindow-host: XMLConvert done");
        return HOST_Ok;
    }

    // Whether Interface.xdat (in the System folder) is missing or not newer than the schema and
    // every definition document of the interface folder (its files ending in "xml", sub-folders
    // included); why names the file.
    bool XdatIsStale(std::string& why)
    {
        std::error_code ec;
        const fs::path xdat = FindNoCase(m_system, "Interface.xdat");
        const auto xdatTime = fs::last_write_time(xdat, ec);
        if (ec) {
            why = xdat.string() + " is missing";
            return true;
        }
        const fs::path dir = FindNoCase(m_game, "Interface");
        std::vector<fs::path> sources;
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            for (char& c : name) c = (char)std::tolower((unsigned char)c);
            const bool xml = name.size() >= 3 && name.compare(name.size() - 3, 3, "xml") == 0;
            if ((xml || name == "schema.xsd") && it->is_regular_file(ec)) sources.push_back(it->path());
        }
        std::sort(sources.begin(), sources.end());
        for (const fs::path& source : sources) {
            std::error_code tec;
            if (fs::last_write_time(source, tec) >= xdatTime && !tec) {
                why = xdat.string() + " is not newer than " + source.string();
                return true;
            }
        }
        return false;
    }

    int CountLines(const std::string& part) const
    {
        int n = 0;
        for (const std::string& line : m_log.Lines()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    // The windows that exist now, by class.
    void ReportWindows()
    {
        std::map<std::string, int> byClass;
        const int total = CountWindows(&byClass);
        m_windows = total;
        Say("kwindow-host: " + std::to_string(total) + " window(s) created");
        for (const auto& [name, n] : byClass) Say("  window class " + name + ": " + std::to_string(n));
    }

    // The live objects of the module's window class (and its subclasses), counted by class.
    int CountWindows(std::map<std::string, int>* byClass)
    {
        UClass* wndClass = Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), nullptr, u"KWindow.tWnd"));
        if (!wndClass) return 0;
        int total = 0;
        for (TObjectIterator<UObject> it; it; ++it) {
            if (!(*it)->IsA(wndClass)) continue;
            ++total;
            if (byClass) (*byClass)[Utf8((*it)->GetClass()->GetCppName())]++;
        }
        return total;
    }

    // UI state changes and the requests sent since the last report.
    void ReportChanges()
    {
        const std::string state = Utf8(m_console->GetUIState());
        if (state != m_state) {
            Say("kwindow-host: UI state " + (state.empty() ? std::string("(none)") : state));
            m_state = state;
        }
        const int windows = CountWindows(nullptr);
        if (windows != m_windows) {
            Say("kwindow-host: " + std::to_string(windows) + " window(s) now");
            m_windows = windows;
        }
        const TArray<FRecordedCall>& calls = m_network.Recorder.GetCalls();
        for (; m_requests < calls.Num(); ++m_requests) Say("kwindow-host: request " + Utf8(calls(m_requests).ToString()));
    }

    // The game window hands the messenger's socket notices (posted by the console's tick) to
    // the console, as the game's window procedure does; every other message goes to the
    // system's default handling.
    void DeliverSocketNotices()
    {
        UQxConsoleWnd* console = m_console;
        SetGameWindowProc(Win32GetGameWindow(), [console](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
            // The messenger's sockets post 0x50B (connect) and 0x50C (data, close).
            if (message == 0x50B || message == 0x50C)
                return (LRESULT)console->DispatchSocketMsg(hwnd, message, wParam, lParam);
            return DefWindowProcW(hwnd, message, wParam, lParam);
        });
    }

    void Frame()
    {
        m_world->Canvas->ClearCalls();
        appAdvanceFakeSeconds(m_frameTime);
        m_console->Tick((FLOAT)m_frameTime);
        // What the tick posted (the sockets' notices among them) is delivered in the frame.
        Win32PumpMessages();
        m_world->Viewport->CurrentTime += m_frameTime;
        // While the player is in the world (the gaming state) the engine renders the level into
        // the whole viewport before the console draws the interface over it.
        // Behind the character selection and creation it renders the lobby's stage, whose
        // camera also places the names the lobby draws over its characters.
        const FString state = m_console->GetUIState();
        const bool stage = state == FString(u"CHARACTERSELECTSTATE") || state == FString(u"CHARACTERCREATESTATE");
        if (state == FString(u"GAMINGSTATE"))
            m_world->Canvas->DrawViewport(0, 0, 0, m_world->Canvas->SizeX, m_world->Canvas->SizeY);
        else if (stage)
            FHostStage::Draw(*m_world->Canvas, *m_console, state == FString(u"CHARACTERCREATESTATE"));
        m_raster.SetProjection(stage ? &FHostStage::Project : nullptr);
        m_console->ConsolePostRender(m_world->Canvas);
        ++m_frames;
    }

    // Every screenshot region lies inside the screen, now that its size is known.
    int CheckScreenshotRegions()
    {
        const int sx = m_world->Canvas->SizeX, sy = m_world->Canvas->SizeY;
        for (const FScenarioStep& s : m_scenario.Steps) {
            if (s.Kind != EScenarioStep::Screenshot || s.Width == 0) continue;
            if ((long long)s.X + s.Width > sx || (long long)s.Y + s.Height > sy)
                return Fail(HOST_BadScenario, Where(s) + "the screenshot region " + std::to_string(s.X) + " " +
                                                  std::to_string(s.Y) + " " + std::to_string(s.Width) + " " +
                                                  std::to_string(s.Height) + " does not lie inside the screen " +
                                                  std::to_string(sx) + "x" + std::to_string(sy));
        }
        return HOST_Ok;
    }

    int Screenshot(const FScenarioStep& s)
    {
        if (m_frames == 0) Frame();
        FHostImage screen(m_world->Canvas->SizeX, m_world->Canvas->SizeY);
        m_raster.Draw(m_world->Canvas->Calls, screen);
        const FHostImage image = s.Width > 0 ? screen.Crop(s.X, s.Y, s.Width, s.Height) : screen;
        std::string error;
        const std::string& name = s.Name;
        const std::string path = (m_out / (name + ".png")).string();
        if (!image.SavePng(path, error)) return Fail(HOST_StepFailed, error);
        ++m_shots;
        Say("kwindow-host: screenshot " + path + " (" + std::to_string(m_world->Canvas->Calls.Num()) + " canvas operation(s))");
        return HOST_Ok;
    }

    void MoveMouse(int x, int y)
    {
        m_world->Viewport->MouseX = (FLOAT)x;
        m_world->Viewport->MouseY = (FLOAT)y;
        // The buttons held go with the move, as the system's mouse-move message carries them.
        m_console->DispatchWndMsg(WM_MOUSEMOVE, m_mouseButtons, MAKELPARAM(x, y));
    }

    void Key(int vk, bool down)
    {
        m_world->Input->SetKeyDown(vk, down);
        m_console->DispatchWndMsg(down ? WM_KEYDOWN : WM_KEYUP, (WPARAM)vk, down ? 1 : (LPARAM)0xC0000001u);
    }

    // The native's refusal without the engine's prefixes ("log: ", the event's name, "Script: ",
    // "XMLUI ERROR - "); a window name that names no window is given with the whole path the
    // step wrote.
    static std::string RefusalReason(std::string line, const FScenarioStep& s)
    {
        for (const char* prefix : {"log: ", "Warning: ", "ScriptWarning: ", "Script: ", "XMLUI ERROR - "})
            if (line.compare(0, std::strlen(prefix), prefix) == 0) line.erase(0, std::strlen(prefix));
        const std::string mismatch = "mismatched window name : ";
        if (line.compare(0, mismatch.size(), mismatch) != 0) return line;
        const std::string last = line.substr(mismatch.size());
        for (const FScenarioValue& v : s.Values) {
            if (v.Kind != FScenarioValue::Text) continue;
            const size_t dot = v.TextValue.rfind('.');
            if (SameName(dot == std::string::npos ? v.TextValue : v.TextValue.substr(dot + 1), last))
                return "no window is named " + v.TextValue + " (" + line + ")";
        }
        return line;
    }

    // The schema's refusals of an attribute that it does not declare ("The attribute 'normalTx'
    // is not allowed.") with the nearest attribute the schema declares.
    std::string WithAttributeHints(std::string reason) const
    {
        const std::string head = "The attribute '", tail = "' is not allowed.";
        for (size_t at = reason.find(head); at != std::string::npos; at = reason.find(head, at + 1)) {
            const size_t end = reason.find(tail, at + head.size());
            if (end == std::string::npos) break;
            const std::string nearest = HostNearest::Name(reason.substr(at + head.size(), end - at - head.size()), m_definitions.SchemaAttributes());
            if (nearest.empty()) continue;
            reason.insert(end + tail.size(), " Did you mean " + nearest + "?");
        }
        return reason;
    }

    // A text as a scenario writes it: in double quotes, with \" and \\ escaped.
    static std::string Quoted(const std::string& text)
    {
        std::string out = "\"";
        for (char c : text) out += c == '"' ? std::string("\\\"") : c == '\\' ? std::string("\\\\") : std::string(1, c);
        return out + "\"";
    }

    // The window names of the folder's definitions, for "did you mean ...", each once.
    std::vector<std::string> WindowNames() const
    {
        std::vector<std::string> names;
        for (const std::string& n : m_definitions.WindowNames())
            if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
        return names;
    }

    std::string Where(const FScenarioStep& s) const { return m_scenario.Source + ":" + std::to_string(s.Line) + ": "; }

    int Native(const FScenarioStep& s, UObject* self)
    {
        std::string answer, error;
        const size_t before = m_log.Lines().size();
        bool refused = false;
        if (!m_natives->Call(self, s.Name, s.Values, s.Action, answer, error, refused))
            return refused ? Fail(HOST_ExpectFailed, Where(s) + "native " + s.Name + " refused the call: " + error)
                           : Fail(HOST_StepFailed, Where(s) + error);
        // A call that the native itself refuses (a parameter missing or of the wrong type, a
        // window name that names no window) fails the step with the native's own line.
        for (size_t i = before; i < m_log.Lines().size(); ++i) {
            const std::string& line = m_log.Lines()[i];
            if (line.find("ScriptWarning: Script: ") != std::string::npos ||
                line.find("mismatched window name") != std::string::npos)
                return Fail(HOST_ExpectFailed, Where(s) + "native " + s.Name + " refused the call: " + RefusalReason(line, s));
        }
        Say("kwindow-host: native " + s.Name + (s.Action.empty() ? std::string() : " answered " + answer));
        return HOST_Ok;
    }

    int Expect(const FScenarioStep& s)
    {
        std::string found;
        bool held = false;
        if (s.Action == "window") {
            bool exists = false, shown = false;
            std::string error;
            if (!WindowState(s.Name, exists, shown, error)) return Fail(HOST_StepFailed, Where(s) + error);
            if (!exists) found = "there is no window " + s.Name + HostNearest::DidYouMean(s.Name, WindowNames());
            else if (s.At) {
                // The rectangle of the window, as the native hands it to scripts: x, y, width, height.
                struct FPlace {
                    INT X, Y, Width, Height;
                };
                FScriptCall rectCall;
                rectCall.Value(FString::FromUtf8(s.Name.c_str())).End();
                FScriptResult rect(ST_Struct, sizeof(FPlace));
                if (!m_natives->Invoke(nullptr, u"UUIAPI_WINDOW", u"GetRect", rectCall, rect, error))
                    return Fail(HOST_StepFailed, Where(s) + error);
                const FPlace& at = rect.As<FPlace>();
                held = at.X == s.X && at.Y == s.Y;
                found = "the window " + s.Name + " is at " + std::to_string(at.X) + " " + std::to_string(at.Y);
            } else {
                held = shown == s.Shown;
                found = "the window " + s.Name + " is " + (shown ? "shown" : "hidden");
            }
        } else if (s.Action == "log") {
            const std::vector<std::string>& lines = m_log.Lines();
            const std::vector<std::string> before(lines.begin(), lines.begin() + std::min(m_linesBeforeStep, lines.size()));
            for (size_t i = 0; i < before.size() && !held; ++i) held = before[i].find(s.Text) != std::string::npos;
            found = "no log line holds " + Quoted(s.Text);
            if (!held && !before.empty()) found += "; the nearest line is " + Quoted(HostNearest::Line(s.Text, before));
        } else {
            TArray<FString> want;
            for (const FScenarioValue& v : s.Values)
                want.AddItem(v.Kind == FScenarioValue::Text    ? RecordArg::Describe(FString::FromUtf8(v.TextValue.c_str()))
                             : v.Kind == FScenarioValue::Float ? RecordArg::DescribeFloat(v.FloatValue)
                                                               : RecordArg::DescribeSigned(v.IntValue));
            const TArray<FRecordedCall>& calls = m_network.Recorder.GetCalls();
            std::string seen;
            for (const FRecordedCall& c : calls) {
                if (Utf8(c.Name) != s.Name) continue;
                seen += (seen.empty() ? "" : ", ") + Utf8(c.ToString());
                bool same = want.Num() == 0 || want.Num() == c.Args.Num();
                for (INT i = 0; same && i < want.Num(); ++i) same = c.Args(i).Equals(want(i));
                held = held || same;
            }
            found = seen.empty() ? "no request " + s.Name + " was sent" : "the requests sent were " + seen;
        }
        if (!held) return Fail(HOST_ExpectFailed, Where(s) + "expect " + s.Source.substr(s.Source.find("expect ") + 7) +
                                                    " failed: " + found);
        Say("kwindow-host: expect held");
        return HOST_Ok;
    }

    int PlayStep(const FScenarioStep& s, UObject* self)
    {
        const std::string where = Where(s);
        switch (s.Kind) {
        case EScenarioStep::Frames:
            for (int i = 0; i < s.Count; ++i) Frame();
            return HOST_Ok;
        case EScenarioStep::FrameTime:
            m_frameTime = s.Seconds;
            return HOST_Ok;
        case EScenarioStep::Key:
            if (s.Action != "up") Key(s.Key, true);
            if (s.Action != "down") Key(s.Key, false);
            return HOST_Ok;
        case EScenarioStep::Char: {
            const FString text = FString::FromUtf8(s.Text.c_str());
            for (INT i = 0; i < text.Len(); ++i) m_console->DispatchWndMsg(WM_CHAR, (WPARAM)text[i], 1);
            return HOST_Ok;
        }
        case EScenarioStep::Mouse: {
            MoveMouse(s.X, s.Y);
            if (s.Action == "move") return HOST_Ok;
            if (s.Action == "wheel") {
                const INT key = s.Delta >= 0 ? 0xEC : 0xED;
                m_console->MasterConsoleEventProcess(0xE7, 0, (FLOAT)s.Delta);
                m_console->MasterConsoleEventProcess(key, 1, 0.f);
                m_console->MasterConsoleEventProcess(key, 3, 0.f);
                return HOST_Ok;
            }
            const INT button = s.Button == "left" ? 1 : 2;
            const WPARAM held = s.Button == "left" ? MK_LBUTTON : MK_RBUTTON;
            if (s.Action != "up") {
                m_console->MasterConsoleEventProcess(button, 1, 0.f);
                m_mouseButtons |= held;
            }
            if (s.Action != "down") {
                m_console->MasterConsoleEventProcess(button, 3, 0.f);
                m_mouseButtons &= ~held;
            }
            if (s.Action == "doubleclick") {
                // The second press comes as the game window's double-click message.
                m_console->DispatchWndMsg(s.Button == "left" ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK, held, MAKELPARAM(s.X, s.Y));
                m_console->MasterConsoleEventProcess(button, 3, 0.f);
            }
            return HOST_Ok;
        }
        case EScenarioStep::Packet: {
            std::string answer, error;
            if (!FHostConsoleOps::Call(m_console, s.Name, s.Values, answer, error))
                return Fail(HOST_StepFailed, where + error);
            Say("kwindow-host: packet " + s.Name + (answer.empty() ? "" : " answered " + answer));
            return HOST_Ok;
        }
        case EScenarioStep::Command: {
            const FString text = FString::FromUtf8(s.Text.c_str());
            const INT answer = m_console->ExecutionConsole(*text);
            Say("kwindow-host: command \"" + s.Text + "\" answered " + std::to_string(answer));
            return HOST_Ok;
        }
        case EScenarioStep::State:
            m_console->SetUIState(FString::FromUtf8(s.Name.c_str()));
            return HOST_Ok;
        case EScenarioStep::Ime: {
            // The input method's messages reach the console as the game window's messages do.
            const HWND game = Win32GetGameWindow();
            SetGameWindowProc(game, [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                const INT answer = m_console->DispatchWndMsg(m, w, l);
                return answer ? answer : DefWindowProcW(h, m, w, l);
            });
            FImeDriver ime(game);
            const FString text = FString::FromUtf8(s.Text.c_str());
            BOOL taken = FALSE;
            if (s.Action == "compose") taken = ime.Compose(*text);
            else if (s.Action == "result") taken = ime.Result(*text);
            else taken = ime.Cancel();
            Win32PumpMessages();
            // The game window goes back to handing the messenger's socket notices to the console.
            DeliverSocketNotices();
            Say("ime " + s.Action + (s.Text.empty() ? "" : " \"" + s.Text + "\"") +
                (taken ? ": taken" : ": the input method is off"));
            return HOST_Ok;
        }
        case EScenarioStep::Debug:
            (s.Action == "names" ? GQxShowWindowName : GQxShowWindowBox) = s.Count;
            return HOST_Ok;
        case EScenarioStep::Screenshot:
            return Screenshot(s);
        case EScenarioStep::Native:
            return Native(s, self);
        case EScenarioStep::Expect:
            return Expect(s);
        case EScenarioStep::Peer:
            return s.Action == "start" ? StartPeer(s) : WaitForPeer(s);
        }
        return HOST_Ok;
    }

    // The messenger's loopback servers of the step's file; a second start replaces the first.
    int StartPeer(const FScenarioStep& s)
    {
        const FMessengerPeerFile& file = m_peerFiles[s.Line];
        m_peer.reset();
        m_peer = std::make_unique<FHostMessengerPeer>();
        // An installed host has the web server's certificates installed beside it.
        std::error_code ec;
        const fs::path installed = fs::path(ProgramDir()) / ".." / "share" / "KWindow" / "PeerCertificates";
        std::string error;
        if (!m_peer->Start(file, fs::is_directory(installed, ec) ? installed.string() : std::string(), error))
            return Fail(HOST_StepFailed, Where(s) + error);
        Say("kwindow-host: messenger peer of " + file.Source + ": " + file.Account + " with " +
            std::to_string(file.Groups.size()) + " group(s), " + std::to_string(file.Contacts.size()) + " contact(s), " +
            std::to_string(file.Replies.size()) + " reply(ies)");
        return HOST_Ok;
    }

    // Delivers the messenger's socket notices (no frame runs, so the UI timers stand still)
    // until the servers have waited for the client with nothing to take and no notice was posted
    // for a while; then logs what the servers received.
    int WaitForPeer(const FScenarioStep& s)
    {
        if (!m_peer) return Fail(HOST_StepFailed, Where(s) + "peer wait: no messenger peer was started");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(PeerWaitSeconds);
        auto lastBusy = std::chrono::steady_clock::now();
        std::string failure;
        for (;;) {
            const INT posted = Win32PumpSocketNotices();
            Win32PumpMessages();
            const std::vector<std::string> received = m_peer->TakeReceived();
            for (const std::string& line : received) Say("kwindow-host: peer: " + line);
            if (!(failure = m_peer->Failure()).empty()) break;
            const auto now = std::chrono::steady_clock::now();
            if (posted != 0 || !received.empty() || !m_peer->Idle()) lastBusy = now;
            else if (now - lastBusy >= std::chrono::milliseconds(PeerQuietMs)) break;
            if (now > end) {
                failure = "the messenger and its servers did not settle within " + std::to_string(PeerWaitSeconds) + " seconds";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (const std::string& line : m_peer->TakeReceived()) Say("kwindow-host: peer: " + line);
        if (!failure.empty()) return Fail(HOST_StepFailed, Where(s) + "peer wait: " + failure);
        return HOST_Ok;
    }

    // Each texture that the module's fallback replaced and that the folder's definitions or the
    // scenario name, with its count and the windows that asked for it (each was named once in
    // the log at its first request); those that only the module's own windows ask for in one line.
    void ReportMissingTextures()
    {
        const TArray<FMissingTextures::FEntry>& missing = FMissingTextures::Entries();
        FMissingTextures::SetNamedFilter(nullptr, nullptr);
        if (missing.Num() == 0) return;
        Say("kwindow-host: " + std::to_string(missing.Num()) + " missing texture(s), drawn as " +
            (FMissingTextures::IsPlaceholderOn() ? "placeholders" : "the black texture"));
        std::vector<std::string> modules;
        for (const FMissingTextures::FEntry& entry : missing) {
            if (m_definitions.Names(Utf8(entry.Name))) Say("kwindow-host: missing texture " + Utf8(FMissingTextures::Describe(entry)));
            else modules.push_back(Utf8(entry.Name));
        }
        if (modules.empty()) return;
        std::string names;
        for (size_t i = 0; i < modules.size() && i < 3; ++i) names += (i ? ", '" : "'") + modules[i] + "'";
        if (modules.size() > 3) names += " and " + std::to_string(modules.size() - 3) + " more";
        Say("kwindow-host: " + std::to_string(modules.size()) +
            " of them only the module's own windows ask for, not the folder's definitions (" + names + ")");
    }

    void TearDown()
    {
        if (m_scriptRegistered) FHostScript::Unregister();
        m_scriptRegistered = false;
        if (m_console) {
            m_console->RemoveFromRoot();
            m_console->ConditionalDestroy();
            GQxConsole = nullptr;
            m_console = nullptr;  // the module's objects go with the process
        }
        // The servers go after the messenger has closed its connections.
        m_peer.reset();
        if (m_fakeClock) appClearFakeSeconds();
        m_fakeClock = false;
        if (m_logAttached) {
            ReportMissingTextures();
            GLog->RemoveOutputDevice(&m_log);
            GWarn->RemoveOutputDevice(&m_log);
            GError->RemoveOutputDevice(&m_log);
            m_logAttached = false;
        }
    }

    const FHostOptions& m_opt;
    FHostLog m_log;
    bool m_logAttached = false;
    fs::path m_out, m_game, m_system;
    FScenario m_scenario;
    FHostDefinitionTexts m_definitions;  // what the folder's definitions and the scenario name
    std::string m_modulePath;
    FScriptBinder& m_binder = KeptModuleBinder();
    RecordingNetworkInterface m_network;
    std::unique_ptr<FEngineWorld> m_world;
    UQxConsoleWnd* m_console = nullptr;
    FCanvasRasterizer m_raster;
    double m_frameTime = DefaultFrameTime;
    // The engine clock's time at the start (any time after 0, which some callers take for "never").
    static constexpr double ClockStart = 1000.0;
    static constexpr INT RandSeed = 0;
    bool m_fakeClock = false;
    int m_frames = 0;
    WPARAM m_mouseButtons = 0;  // MK_LBUTTON and MK_RBUTTON while held
    int m_shots = 0;
    INT m_requests = 0;
    int m_windows = 0;
    std::string m_state;
    int m_initFailedLines = 0;
    std::unique_ptr<FHostNatives> m_natives;
    bool m_scriptRegistered = false;
    int m_reactionFailure = HOST_Ok;
    std::vector<int> m_reactionRuns;  // how often each reaction of the scenario ran
    size_t m_linesBeforeStep = 0;
    std::map<int, FMessengerPeerFile> m_peerFiles;  // by the line of their start step
    std::unique_ptr<FHostMessengerPeer> m_peer;
};

} // namespace

std::string InstalledSampleDir() { return (fs::path(ProgramDir()) / ".." / "share" / "KWindow" / "Sample").string(); }

const char* const HostVersion = "kwindow-host " KWINDOW_VERSION;

const char* const HostUsage =
    "usage: kwindow-host [--game DIR] [--scenario FILE] [--out DIR] [--convert | --no-convert] [--strict]\n"
    "                    [--placeholders]\n"
    "       kwindow-host --init DIR\n"
    "       kwindow-host --help | -h | --version\n"
    "\n"
    "  --game DIR       the game folder (default Data/Sample, else a copy of the installed sample\n"
    "                   in <out>/Sample)\n"
    "  --scenario FILE  the scenario to play (default <game>/Sample.scenario)\n"
    "  --out DIR        the folder for host.log and the screenshots (default ./out)\n"
    "  --convert        convert the definition documents into Interface.xdat first\n"
    "  --no-convert     never convert; the console imports the Interface.xdat there is\n"
    "                   (without either, the host converts when Interface.xdat is missing or\n"
    "                   older than a definition document or the schema)\n"
    "  --strict         a finding of the definition checks stops the run (exit code 9), and a\n"
    "                   reaction of the scenario that never ran fails it (exit code 12)\n"
    "  --placeholders   draw a missing texture as a magenta and black checker, not black\n"
    "  --init DIR       write the least game folder that runs into DIR (a new or empty folder)\n"
    "  -h, --help       print this and exit\n"
    "  --version        print the host's version and exit\n"
    "  --opt=VALUE is the same as --opt VALUE.\n"
    "\n"
    "exit codes: 0 done, 2 bad command line or output folder, 3 missing or broken game folder,\n"
    "  4 bad scenario, 5 a font or texture does not load, 6 the module does not load,\n"
    "  7 the console does not start, 8 a step failed, 9 the definitions do not convert,\n"
    "  10 an assertion stopped the run, 11 the XML UI does not start, 12 an expect step failed\n"
    "  (or, with --strict, a reaction never ran)\n";

bool FHostOptions::Parse(const std::vector<std::string>& args, std::string& error)
{
    bool convert = false, noConvert = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i], value;
        bool inlineValue = false;
        if (a.compare(0, 2, "--") == 0 && a.find('=') != std::string::npos) {
            value = a.substr(a.find('=') + 1);
            a = a.substr(0, a.find('='));
            inlineValue = true;
        }
        std::string* target = a == "--game" ? &GameDir : a == "--scenario" ? &Scenario : a == "--out" ? &OutDir
                              : a == "--init" ? &InitDir : nullptr;
        bool* flag = a == "--convert"      ? &convert
                     : a == "--no-convert" ? &noConvert
                     : a == "--strict"     ? &Strict
                     : a == "--placeholders" ? &Placeholders
                     : a == "--help" || a == "-h" ? &Help
                     : a == "--version"   ? &Version
                                          : nullptr;
        if (flag) {
            if (inlineValue) {
                error = a + " takes no value";
                return false;
            }
            *flag = true;
        } else if (target) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    error = a + " needs a value";
                    return false;
                }
                value = args[++i];
            }
            if (value.empty()) {
                error = a + " needs a value";
                return false;
            }
            *target = value;
        } else {
            error = "unknown argument \"" + args[i] + "\"";
            return false;
        }
    }
    if (convert && noConvert) {
        error = "--convert and --no-convert exclude each other";
        return false;
    }
    Convert = convert ? ConvertAlways : noConvert ? ConvertNever : ConvertWhenStale;
    return true;
}

int RunHost(const FHostOptions& options)
{
    FHostSession session(options);
    return session.Run();
}
