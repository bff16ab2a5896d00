// The heap that the engine's 32 canvas font slots take when each loads the sample's glyph font
// (as the host registers them): the glyph metrics are read once and shared by the slots, so the
// slots add little more than one font. The texture is loaded before the count starts: it is the
// engine's, found by name by every slot.
#include "BenchInterface.h"
#include "KQxFont.h"
#include "UMaterial.h"


namespace {

void BM_FontSlotsRegister(benchmark::State& state) {
    const std::string sample = bench::SourceRoot() + "/Data/Sample";
    char cwd[4096];
    const std::string startDir = getcwd(cwd, sizeof(cwd)) ? cwd : ".";
    GFileManager->SetRoot(FString::FromUtf8(sample.c_str()));
    UTexture::SetTextureFolder(sample + "/Textures");
    if (chdir((sample + "/System").c_str()) != 0) {
        state.SkipWithError("the sample's System folder cannot be entered");
        return;
    }
    UObject::StaticLoadObject(UTexture::StaticClass(), nullptr, u"Fonts.Default", nullptr, 1);
    double heap = 0;
    for (auto _ : state) {
        UCanvas canvas;
        const size_t before = bench::HeapBytes();
        INT loaded = 0;
        for (INT slot = 0; slot < UCanvas::MaxFontSlots; ++slot)
            loaded += canvas.RegisterFont(slot, u"Fonts.Default", u"Default.gly");
        heap = (double)(bench::HeapBytes() - before);
        if (loaded != UCanvas::MaxFontSlots) state.SkipWithError("a font slot does not load the sample font");
        for (INT slot = 0; slot < UCanvas::MaxFontSlots; ++slot) canvas.UnregisterFont(slot);
    }
    state.counters["slots"] = UCanvas::MaxFontSlots;
    state.counters["heap_bytes"] = heap;
    if (chdir(startDir.c_str()) != 0) state.SkipWithError("the start folder cannot be entered again");
}
BENCHMARK(BM_FontSlotsRegister)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
