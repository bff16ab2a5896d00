// The engine side and a started console over one definition document, for the frame benchmarks:
// the definitions are converted, then Init imports them and makes the windows, the way the
// engine starts the console.
#pragma once

#include "EngineGlobals.h"
#include "FFileManager.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "OutputDevice.h"
#include "UCanvas.h"
#include "UEngine.h"
#include "UViewport.h"
#include "XMLUIManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace bench {
namespace fs = std::filesystem;

// The source tree, as the build gives it (the sample's schema is read from it).
inline std::string SourceRoot() { return KWINDOW_SOURCE_DIR; }

// The bytes of the live engine objects, by their classes' sizes: objects come from blocks of
// their own, which the allocator's count of bytes in use does not see.
inline size_t ObjectBytes() {
    size_t bytes = 0;
    for (TObjectIterator<UObject> it; it; ++it) bytes += it->GetClass() ? it->GetClass()->PropertiesSize : 0;
    return bytes;
}

// The heap's bytes in use, for the heap benchmarks. The allocator moves its threshold for blocks
// of their own with what the process freed before, so the same buffer may count one time and
// not the next: the threshold is fixed at 1 MB first (for the rest of the process), and the
// count is of the blocks below it. Engine objects are counted apart (ObjectBytes).
inline size_t HeapBytes() {
    static const bool fixed = mallopt(M_MMAP_THRESHOLD, 1024 * 1024) == 1;
    (void)fixed;
    return mallinfo2().uordblks;
}

// Each case makes its own and takes it down when it
// ends: the other benchmarks of the program reset the object system and the module state, which
// would destroy objects kept for the life of the process under the case's feet.
struct FBenchInterface {
    // ready: the name of a window that must exist once the console has started.
    FBenchInterface(const std::string& document, const TCHAR* ready) {
        char cwd[4096];
        if (getcwd(cwd, sizeof(cwd))) StartDir = cwd;
        char pattern[] = "/tmp/kwindow-consolebench-XXXXXX";
        const char* dir = mkdtemp(pattern);
        Game = dir ? dir : "/tmp/kwindow-consolebench";
        fs::create_directories(Game / "System");
        fs::create_directories(Game / "Interface");
        fs::copy_file(SourceRoot() + "/Data/Sample/Interface/Schema.xsd", Game / "Interface" / "Schema.xsd",
                      fs::copy_options::overwrite_existing);
        std::ofstream(Game / "Interface" / "BenchWindows.xml") << document;
        GFileManager->SetRoot(FString::FromUtf8(Game.string().c_str()));
        if (chdir((Game / "System").string().c_str()) != 0) return;

        GLog->AddOutputDevice(&Log);
        GWarn->AddOutputDevice(&Log);
        Engine = ConstructObject<UGameEngine>();
        Client = ConstructObject<UClient>();
        Viewport = ConstructObject<UViewport>();
        for (UObject* o : {(UObject*)Engine, (UObject*)Client, (UObject*)Viewport}) o->AddToRoot();
        Engine->Client = Client;
        Client->Viewports.AddItem(Viewport);
        Viewport->Canvas = &Canvas;

        Console = ConstructObject<KConsoleWnd>();
        Console->AddToRoot();
        GQxConsole = Console;
        Console->InitForXMLConvert();
        const INT converted = Console->XMLConvert();
        Console->DestroyForXMLConvert();
        Ready = converted && Console->Init(Engine) && Console->FindXMLControl(ready) != nullptr;
        GLog->RemoveOutputDevice(&Log);
        GWarn->RemoveOutputDevice(&Log);
    }
    ~FBenchInterface() {
        if (Console) {
            Console->RemoveFromRoot();
            delete Console;  // finalizes through Destroy
        }
        GQxConsole = nullptr;
        // The XML layer's manager holds the definition windows of this console.
        TSingleton<XMLUIManager>::DestroyInstance();
        for (UObject* o : {(UObject*)Viewport, (UObject*)Client, (UObject*)Engine})
            if (o) {
                o->RemoveFromRoot();
                delete o;
            }
        KModule().Reset();
        if (!StartDir.empty() && chdir(StartDir.c_str()) != 0) StartDir.clear();
        std::error_code ec;
        fs::remove_all(Game, ec);
    }
    FBenchInterface(const FBenchInterface&) = delete;
    FBenchInterface& operator=(const FBenchInterface&) = delete;
    void Frame() {
        Canvas.ClearCalls();
        Console->Tick(1.f / 60.f);
        benchmark::DoNotOptimize(Console->ConsolePostRender(&Canvas));
    }

    // The first warning or error line of the start, for the message of a failed start.
    std::string Trouble() const {
        for (const FOutputDeviceCapture::Line& line : Log.Lines)
            if (line.Event == NAME_Warning || line.Event == NAME_Error) return line.Text.ToUtf8();
        return "the bench interface did not start";
    }

    FOutputDeviceCapture Log;
    fs::path Game;
    std::string StartDir;
    UCanvas Canvas;
    UGameEngine* Engine = nullptr;
    UClient* Client = nullptr;
    UViewport* Viewport = nullptr;
    KConsoleWnd* Console = nullptr;
    bool Ready = false;
};

}  // namespace bench
