// Feeds a definition document and a WindowsInfo.ini (the bytes before and after a line
// "@@INI@@") through a whole life of the interface: conversion against the sample schema,
// start-up with the import, the restore of the saved positions, the creation of the windows,
// a few painted frames with mouse and key input, and the save of the positions. No input may
// crash, leak or reach undefined behaviour.
#include "FuzzSupport.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FEngineWorld.h"
#include "FFileManager.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "UCanvas.h"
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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    if (size > (1u << 16)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string marker = "\n@@INI@@\n";
    const size_t split = text.find(marker);
    const size_t docSize = split == std::string::npos ? size : split;
    const std::string& dir = GameDir();
    FuzzWriteFile(dir + "/Interface/Fuzz.xml", data, docSize);
    if (split == std::string::npos) FuzzWriteFile(dir + "/System/WindowsInfo.ini", nullptr, 0);
    else FuzzWriteFile(dir + "/System/WindowsInfo.ini", data + split + marker.size(), size - split - marker.size());
    fs::remove(dir + "/System/Interface.xdat");

    KModule().Reset();
    XmlComResetState();
    TSingleton<XMLUIManager>::DestroyInstance();
    FEngineWorld* world = new FEngineWorld();
    GFileManager->SetRoot(FString::FromUtf8(dir.c_str()));
    UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, u"KWindow.ConsoleWnd");
    KConsoleWnd* console = cls ? Cast<KConsoleWnd>(UObject::StaticConstructObject(cls)) : nullptr;
    if (console) {
        console->AddToRoot();
        GQxConsole = console;
        console->InitForXMLConvert();
        console->XMLConvert();
        console->DestroyForXMLConvert();
        KModule().Console = nullptr;
        if (console->Init(world->Engine)) {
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
                console->ConsolePostRender(world->Canvas);
            }
            console->SaveWndInfo();
        }
        console->RemoveFromRoot();
        delete console;
    }
    GQxConsole = nullptr;
    TSingleton<XMLUIManager>::DestroyInstance();
    delete world;
    XmlComResetState();
    appResetObjects();
    KModule().Reset();
    GConfig->Reset();
    return 0;
}
