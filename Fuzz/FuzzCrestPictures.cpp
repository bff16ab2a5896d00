// The crest, emblem and alliance crest uploads of a picture file made of the input's bytes: the
// file is checked, brought into the converter's shape and converted by the canvas. Whatever the
// bytes, the converted file never stays behind, and a bitmap handed to the converter has the
// size of its kind (a crest's 16 rows) or is the picture as read (an emblem).
#include "FuzzSupport.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "QxParamStack.h"
#include "UCanvas.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const std::string& game = FuzzGameDir();
    static KConsoleWnd* console = [&] {
        std::filesystem::create_directories(game + "/crest");
        KConsoleWnd* c = ConstructObject<KConsoleWnd>();
        c->AddToRoot();
        static UCanvas canvas;
        KModule().Canvas = &canvas;
        return c;
    }();
    KModule().Console = console;
    FuzzWriteFile(game + "/crest/mine.bmp", data, size);
    const std::string picture((const char*)data, size);
    const std::string bitmap = game + "/crest/bmp_crest.bmp", dds = game + "/crest/dxt1_crest.dds";
    for (INT kind = 0; kind < 3; ++kind) {
        std::filesystem::remove(bitmap);
        QxParamStack stack;
        stack.PushBack(u"..\\crest\\mine.bmp");
        stack.PushBack(0);
        if (kind == 0) console->RequestClanRegisterCrest(stack);
        if (kind == 1) console->RequestClanRegisterEmblem(stack);
        if (kind == 2) console->RequestRegisterAllianceCrest(stack);
        if (std::filesystem::exists(dds)) __builtin_trap();
        if (!std::filesystem::exists(bitmap)) continue;
        const std::string written = ReadFile(bitmap);
        if (kind == 0 && written.size() != 1334) __builtin_trap();
        if (kind == 2 && written.size() != 1206) __builtin_trap();
        if (kind == 1 && written != picture) __builtin_trap();
    }
    return 0;
}
