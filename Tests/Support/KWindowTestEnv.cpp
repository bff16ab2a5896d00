/*
 * Gives each test a reset platform, a fresh temporary game folder and a log that fails the test on
 * unannounced trouble. SetUp resets the global state, attaches the log and makes the folder the
 * file manager's root; TearDown checks the log, detaches it and deletes the folder. The Win32 and
 * engine resets are compiled in only where their headers can be found.
 */
#include "KWindowTestEnv.h"

#include "AppTime.h"
#include "CodePage.h"
#include "FFileManager.h"
#include "UObject.h"
#if __has_include("Win32State.h")
#include "Win32State.h"
#define KW_HAVE_WIN32 1
#endif
#if __has_include("EngineGlobals.h")
#include "EngineGlobals.h"
#include "FQxGameData.h"
#define KW_HAVE_ENGINE 1
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

FTestLogCapture::FTestLogCapture() {
    GLog->AddOutputDevice(this);
    GWarn->AddOutputDevice(this);
    GError->AddOutputDevice(this);
}

FTestLogCapture::~FTestLogCapture() {
    GLog->RemoveOutputDevice(this);
    GWarn->RemoveOutputDevice(this);
    GError->RemoveOutputDevice(this);
}

void FTestLogCapture::Serialize(const TCHAR* text, EName event) { m_lines.Serialize(text, event); }

// Expectations match by substring and are not used up, so one ExpectLine covers repeated lines. It
// may even follow the logged line, as long as it precedes this check. An announced line that never
// came is no failure.
void FTestLogCapture::Verify() {
    for (auto& l : m_lines.Lines) {
        bool bad = l.Event == NAME_Warning || l.Event == NAME_Error || l.Event == NAME_Critical ||
                   l.Event == NAME_ScriptWarning || l.Text.StartsWith(u"XMLUI ERROR") || l.Text.StartsWith(u"ERROR");
        if (!bad) continue;
        bool expected = false;
        for (auto& e : m_expected)
            if (l.Text.InStr(e) != INDEX_NONE) expected = true;
        if (!expected) ADD_FAILURE() << "unexpected log line (" << appToUtf8(appEventName(l.Event)) << "): " << l.Text.ToUtf8();
    }
    // Keeps a second call from reporting the same lines again; the expectations stay.
    m_lines.Clear();
}

// Puts every platform layer back to its start state.
static void ResetPlatform() {
    appUnwindReset();
    appResetObjects();
    appResetClocks();
    appResetExitRequests();
    appResetFileSystem();
    appResetCodePages();
#ifdef KW_HAVE_WIN32
    Win32ResetState();
#endif
#ifdef KW_HAVE_ENGINE
    ResetEngineGlobals();
    if (GQxGameData) GQxGameData->Empty();
#endif
}

void KWindowTest::SetUp() {
    ResetPlatform();
    Log = new FTestLogCapture();
    char tmpl[] = "/tmp/kwindow-game-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    ASSERT_NE(dir, nullptr);
    m_gameDir = dir;
    fs::create_directories(fs::path(m_gameDir) / "System");
    ASSERT_TRUE(GFileManager->SetRoot(FString::FromUtf8(m_gameDir.c_str())));
}

void KWindowTest::TearDown() {
    // Has to come before the delete, since the destructor only detaches the capture from its
    // devices.
    Log->Verify();
    delete Log;
    Log = nullptr;
    // With an error code passed, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(m_gameDir, ec);
}

void KWindowTest::WriteGameFile(const std::string& relPath, const std::string& bytes) {
    fs::path p = fs::path(m_gameDir) / relPath;
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string KWindowTest::ReadGameFile(const std::string& relPath) const {
    std::ifstream f(fs::path(m_gameDir) / relPath, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
