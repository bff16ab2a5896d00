// Bitmap files for the DXT1 converter and PNG texture files, from arbitrary bytes.
#include "FDxt1Converter.h"
#include "FuzzSupport.h"
#include "UMaterial.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Runs one input through two decoders: in memory as a bitmap, re-encoded when it decodes, then
// from disk as a PNG texture. No result is compared, so only a fault along the way ends a run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSilenceLogs();
    const std::string bytes((const char*)data, size);
    INT w = 0, h = 0;
    TArray<BYTE> pixels;
    if (FDxt1Converter::DecodeBmp(bytes, w, h, pixels)) FDxt1Converter::EncodeDds(w, h, pixels);

    // The process id keeps parallel fuzz processes from overwriting each other's picture.
    static const std::string folder = "/tmp/kwindow-fuzz-textures-" + std::to_string(getpid());
    static const bool made = [] {
        std::filesystem::create_directories(folder + "/Fuzz");
        UTexture::SetTextureFolder(folder);
        return true;
    }();
    (void)made;
    // The temporary stream closes at the end of this statement, so Load finds the whole file.
    std::ofstream(folder + "/Fuzz/Image.png", std::ios::binary | std::ios::trunc).write(bytes.data(), (std::streamsize)size);
    UTexture* t = UTexture::Load(u"Fuzz.Image");
    if (t) {
        TArray<BYTE> out;
        t->ConvertDXT(out);
        t->ConditionalDestroy();
        delete t;
    }
    return 0;
}
