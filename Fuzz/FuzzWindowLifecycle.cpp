// Feeds a definition document and a WindowsInfo.ini (the bytes before and after a line
// "@@INI@@") through the definition part of the interface's life in a started console: the
// reload that converts against the sample schema and imports, the creation of the windows, the
// restore of the saved positions, a few painted frames with mouse and key input, and the save of
// the positions. No input may crash, leak or reach undefined behaviour.
#include "FuzzSupport.h"
#include "FuzzWorld.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FEngineWorld.h"
#include "FFileManager.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtConsole.h"
#include "KtListBox.h"
#include "KtXMLDebugWnd.h"
#include "UCanvas.h"
#include "UWindowHandle.h"
#include "WinMessages.h"
#include "XMLUIManager.h"
#include "XmlCom.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
std::string SourceDir() {
    const std::string file = __FILE__;
    return file.substr(0, file.rfind("/Fuzz/"));
}

const std::string& GameDir() {
    static const std::string dir = [] {
        const std::string& d = FuzzGameDir();
        fs::copy_file(SourceDir() + "/Data/Sample/Interface/Schema.xsd", d + "/Interface/Schema.xsd");
        return d;
    }();
    return dir;
}

LPARAM Point(INT x, INT y) { return (LPARAM)(((DWORD)(y & 0xFFFF) << 16) | (DWORD)(x & 0xFFFF)); }


// The started world: the console with its native windows, made once (the native windows do not
// depend on the input). Each input then goes through the definition part of a life: the
// definition windows destroyed, the input converted and imported, its windows made and placed
// from the input's WindowsInfo.ini, frames, and the positions saved.
struct FWorld {
    FEngineWorld* World = nullptr;
    KConsoleWnd* Console = nullptr;
};

FWorld* StartWorld() {
    FuzzSilenceLogs();
    const std::string& dir = GameDir();
    FuzzWriteFile(dir + "/System/WindowsInfo.ini", nullptr, 0);
    FWorld* w = new FWorld();
    GConfig->Reset();
    w->World = new FEngineWorld();
    GFileManager->SetRoot(FString::FromUtf8(dir.c_str()));
    UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, u"KWindow.ConsoleWnd");
    w->Console = cls ? Cast<KConsoleWnd>(UObject::StaticConstructObject(cls)) : nullptr;
    if (!w->Console) return w;
    w->Console->AddToRoot();
    GQxConsole = w->Console;
    if (!w->Console->Init(w->World->Engine)) w->Console = nullptr;
    return w;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FWorld* const world = StartWorld();
    KConsoleWnd* console = world->Console;
    if (!console || size > (1u << 16)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string marker = "\n@@INI@@\n";
    const size_t split = text.find(marker);
    const size_t docSize = split == std::string::npos ? size : split;
    const std::string& dir = GameDir();
    FuzzWriteFile(dir + "/Interface/Fuzz.xml", data, docSize);
    if (split == std::string::npos) FuzzWriteFile(dir + "/System/WindowsInfo.ini", nullptr, 0);
    else FuzzWriteFile(dir + "/System/WindowsInfo.ini", data + split + marker.size(), size - split - marker.size());
    fs::remove(dir + "/System/Interface.xdat");

    XMLUIManager::GetInstance()->ReloadUIScripts();
    console->SetUIState(u"None");
    console->SetUIState(u"LoginState");
    console->ReArrangeSavedWnd();
    // A few frames with the mouse at points taken from the input, a click, a drag and keys.
    const INT x = size ? data[0] * 5 - 100 : 10, y = size > 1 ? data[1] * 4 - 100 : 10;
    const UINT messages[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP};
    for (INT frame = 0; frame < 3; ++frame) {
        console->Tick(0.033f);
        for (UINT m : messages) {
            const bool key = m == WM_KEYDOWN || m == WM_CHAR || m == WM_KEYUP;
            console->DispatchWndMsg(m, key ? (WPARAM)(m == WM_CHAR ? 'a' : 0x09) : 0,
                                    key ? 0 : Point(x + frame * 7, y + frame * 5));
        }
        console->ConsolePostRender(world->World->Canvas);
        world->World->Canvas->ClearCalls();
    }
    console->SaveWndInfo();
    // The next input's WindowsInfo.ini is read afresh; what the stand-ins and the debug window
    // recorded of this input is let go.
    GConfig->Reset();
    console->BaseCalls.ClearCalls();
    FuzzForgetWorldRecords(*world->World);
    if (KtXMLDebugWnd* debug = Cast<KtXMLDebugWnd>(console->GetConsoleWnd() ? console->GetConsoleWnd()->GetXMLDebugWnd() : nullptr))
        if (KtListBox* list = debug->GetListBox()) list->Clear();
    FuzzForgetInputObjects(true, true);
    return 0;
}
