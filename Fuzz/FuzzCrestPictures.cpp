// The crest, emblem and alliance crest uploads of a picture file made of the input's bytes: the
// file is checked, brought into the converter's shape and converted by the canvas. Whatever the
// bytes, the converted file never stays behind, and a bitmap handed to the converter has the
// size of its kind (a crest's 16 rows) or is the picture as read (an emblem). The picture is a
// file of the game folder, named as a player names it; a valid crest made at the start must
// reach the converter, or the run stops (the target would fuzz nothing).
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
    const std::string bitmap = game + "/crest/bmp_crest.bmp", dds = game + "/crest/dxt1_crest.dds";
    const std::string source = game + "/System/crest/mine.bmp";
    auto upload = [](KConsoleWnd* console, INT kind) {
        QxParamStack stack;
        stack.PushBack(u"crest\\mine.bmp");
        stack.PushBack(0);
        if (kind == 0) console->RequestClanRegisterCrest(stack);
        if (kind == 1) console->RequestClanRegisterEmblem(stack);
        if (kind == 2) console->RequestRegisterAllianceCrest(stack);
    };
    static KConsoleWnd* console = [&] {
        std::filesystem::create_directories(game + "/crest");
        std::filesystem::create_directories(game + "/System/crest");
        KConsoleWnd* c = ConstructObject<KConsoleWnd>();
        c->AddToRoot();
        static UCanvas canvas;
        KModule().Canvas = &canvas;
        KModule().Console = c;
        // A crest of 16 x 12 pixels at 8 bits: the upload takes it and hands it on.
        std::string crest(1270, '\0');
        crest[0] = 'B', crest[1] = 'M';
        const auto put = [&crest](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i) crest[at + i] = (char)(v >> (8 * i));
        };
        put(2, 1270), put(18, 16), put(22, 12);
        crest[28] = 8;
        FuzzWriteFile(source, crest.data(), crest.size());
        std::filesystem::remove(bitmap);
        upload(c, 0);
        if (!std::filesystem::exists(bitmap)) __builtin_trap();
        return c;
    }();
    KModule().Console = console;
    FuzzWriteFile(source, data, size);
    const std::string picture((const char*)data, size);
    for (INT kind = 0; kind < 3; ++kind) {
        std::filesystem::remove(bitmap);
        upload(console, kind);
        if (std::filesystem::exists(dds)) __builtin_trap();
        if (!std::filesystem::exists(bitmap)) continue;
        const std::string written = ReadFile(bitmap);
        if (kind == 0 && written.size() != 1334) __builtin_trap();
        if (kind == 2 && written.size() != 1206) __builtin_trap();
        if (kind == 1 && written != picture) __builtin_trap();
    }
    return 0;
}
