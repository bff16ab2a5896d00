/*
 * Sets up and undoes the global state an engine test needs, and backs a font with glyphs held in
 * memory instead of a font file.
 */
#include "EngineTestWorld.h"

IMPLEMENT_CLASS(UTestGlyphFont)

INT UTestGlyphFont::HeaderA = 0;

FEngineTestGlobals::FEngineTestGlobals(const std::string& gameDir)
{
    ResetEngineGlobals();
    OldTextureFolder = UTexture::GetTextureFolder();
    UTexture::SetTextureFolder(gameDir + "/Textures");
    UTexture::RegisterLoader();
}

FEngineTestGlobals::~FEngineTestGlobals()
{
    UTexture::SetTextureFolder(OldTextureFolder);
    ResetEngineGlobals();
}

std::map<TCHAR, FQxGlyphEx>& UTestGlyphFont::Glyphs()
{
    static std::map<TCHAR, FQxGlyphEx> table;
    return table;
}

INT UTestGlyphFont::LoadFont(const TCHAR* textureName, const TCHAR* filePath)
{
    // Fails before anything is stored, so LoadedFile and the texture keep their earlier values.
    if (!filePath || FString(filePath).InStr(u"missing") != INDEX_NONE) return -1;
    LoadedFile = filePath;
    m_texture = UTexture::Load(textureName);
    if (m_texture) m_texture->SetFlags(RF_NotForGC);
    return 0;
}

const FQxGlyph* UTestGlyphFont::GetGlyph(TCHAR code)
{
    auto it = Glyphs().find(code);
    // An entry without a positive width and height counts as absent: a 0 x 12 glyph yields null
    // here and 0 from GetGlyphFlags.
    if (it == Glyphs().end() || it->second.Width < 1 || it->second.Height <= 0) return nullptr;
    return &it->second;
}

DWORD UTestGlyphFont::GetGlyphFlags(TCHAR code)
{
    const FQxGlyph* g = GetGlyph(code);
    return g ? static_cast<const FQxGlyphEx*>(g)->Flags : 0;
}

void UTestGlyphFont::UnloadFont()
{
    if (m_texture) m_texture->ClearFlags(RF_NotForGC);
    m_texture = nullptr;
    LoadedFile.Empty();
}
