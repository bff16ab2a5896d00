// A fresh engine world for tests: reset engine globals, an engine object with a client, one
// viewport (window handle, recording canvas, input, player controller), a render device, an audio
// subsystem, a replay manager and a level; textures load from <game>/Textures.
//
// Construct it before setting engine globals or GQxConsole: it resets them (and again when it
// goes).
//   FEngineTestWorld world(GameDir());
//   world.Canvas->Calls ...  world.Viewport->Log.Lines ...
#pragma once

#include "EngineGlobals.h"
#include "FEngineWorld.h"
#include "UMaterial.h"
#include "UQxFont.h"

#include <map>
#include <string>

// Resets the engine globals and points texture loading at the game folder before the world is
// made, and undoes both after it is gone.
struct FEngineTestGlobals {
    explicit FEngineTestGlobals(const std::string& gameDir);
    ~FEngineTestGlobals();
    std::string OldTextureFolder;
};

class FEngineTestWorld : private FEngineTestGlobals, public FEngineWorld {
public:
    explicit FEngineTestWorld(const std::string& gameDir) : FEngineTestGlobals(gameDir) {}
};

// A glyph font whose glyphs come from a table the test fills (Glyphs), for every font object.
// LoadFont answers -1 for a file name containing "missing", else 0; the texture is found or
// loaded by name and may be absent.
class UTestGlyphFont : public UQxFont {
    DECLARE_CLASS(UTestGlyphFont, UQxFont, 0, Engine)
public:
    static std::map<TCHAR, FQxGlyphEx>& Glyphs();
    FString LoadedFile;

    INT LoadFont(const TCHAR* textureName, const TCHAR* filePath) override;
    UTexture* GetTexture() override { return m_texture; }
    const FQxGlyph* GetGlyph(TCHAR code) override;
    DWORD GetGlyphFlags(TCHAR code) override;
    void UnloadFont() override;
    UFinalBlend* GetBlendMaterial(INT which) override { return nullptr; }
    UBOOL HasTexture() override { return m_texture != nullptr; }
    INT GetFlagValue(TCHAR code, DWORD flagBit) override { return 0; }
    INT GetHeaderA() override { return HeaderA; }
    INT GetHeaderB() override { return 0; }
    // Header value A of every font object (the line height of the host's text drawing).
    static INT HeaderA;

private:
    UTexture* m_texture = nullptr;
};
