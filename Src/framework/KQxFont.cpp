/*
 * Connects a shared glyph set and a texture to the engine's font interface. LoadFont drops what
 * the font held, reads the file, passes its bytes to LoadGlyphs and then looks up the texture.
 * Glyph queries go to the shared set, while the blend materials live in the module state and are
 * shared between fonts.
 */
#include "KQxFont.h"

#include "FFileManager.h"
#include "KGlyphSet.h"
#include "KModuleState.h"
#include "UGlobalTempObjects.h"
#include "UMaterial.h"

#include <cstdio>
#include <vector>

IMPLEMENT_CLASS(KQxFont)

namespace {

// The engine deletes its temporary objects at times of its own: the font materials are
// forgotten then, and made again on their next use.
void ForgetBlendMaterials() {
    for (UFinalBlend*& blend : KModule().FontBlends) blend = nullptr;
}

// Reads a whole file with the runtime's file functions; false (and why) when it cannot be
// opened or read, or is larger than maxBytes.
UBOOL ReadWholeFile(const std::string& path, SIZE_T maxBytes, std::vector<BYTE>& out, const TCHAR*& why) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = u"the file cannot be opened";
        return 0;
    }
    UBOOL ok = 0;
    why = u"the file cannot be read";
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size >= 0 && (unsigned long)size > maxBytes) {
            // The text names the limit that LoadFont passes in, so it has to change together with
            // MaxFileBytes.
            why = u"the file is larger than 16 MB";
        } else if (size >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            out.resize((size_t)size);
            // An empty file counts as read; the glyph reader then refuses it for its missing
            // header.
            ok = out.empty() || std::fread(out.data(), 1, out.size(), f) == out.size();
        }
    }
    std::fclose(f);
    return ok;
}

} // namespace

void KQxFont::Destroy() {
    UnloadFont();
    Super::Destroy();
}

INT KQxFont::LoadFont(const TCHAR* textureName, const TCHAR* filePath) {
    guard(KQxFont::LoadFont);
    UnloadFont();
    const TCHAR* path = filePath ? filePath : u"";
    std::string real;
    std::vector<BYTE> bytes;
    const TCHAR* why = u"the file cannot be opened";
    if (!*path || !GFileManager->GetRealPath(path, real) || !ReadWholeFile(real, MaxFileBytes, bytes, why)) {
        debugf(NAME_Warning, u"Glyph font %s: %s", path, why);
        return -1;
    }
    // Only the file and its glyphs decide the result: a texture that is not found still gives 0,
    // with HasTexture answering false.
    if (LoadGlyphs(bytes.data(), bytes.size(), path) != 0) return -1;

    if (textureName && *textureName) {
        UObject* found = UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, textureName);
        if (!found) found = UObject::StaticLoadObject(UTexture::StaticClass(), nullptr, textureName, nullptr, 1);
        m_pTexture = Cast<UTexture>(found);
    }
    if (m_pTexture) m_pTexture->SetFlags(RF_NotForGC);
    return 0;
    unguard;
}

INT KQxFont::LoadGlyphs(const BYTE* data, SIZE_T size, const TCHAR* source) {
    guard(KQxFont::LoadGlyphs);
    std::shared_ptr<const KGlyphSet> glyphs = KGlyphSet::Load(data, size, source);
    if (!glyphs) return -1;
    // The base class was given raw pointers into the old set, and the assignment below may free
    // that set, so the table is cleared first. A failed load returns before this and leaves the
    // earlier glyphs in place.
    ClearGlyphTable();
    m_pGlyphs = std::move(glyphs);
    SetGlyphTable(m_pGlyphs->GetTableFirst(), m_pGlyphs->GetTable(), m_pGlyphs->GetTableSize());
    return 0;
    unguard;
}

const FQxGlyph* KQxFont::GetGlyph(TCHAR code) { return m_pGlyphs ? m_pGlyphs->FindGlyph(code) : nullptr; }

DWORD KQxFont::GetGlyphFlags(TCHAR code) {
    const FQxGlyphEx* ex = nullptr;
    return m_pGlyphs && m_pGlyphs->GetFormat() == 1 && m_pGlyphs->FindGlyph(code, &ex) && ex ? ex->Flags : 0;
}

INT KQxFont::GetFlagValue(TCHAR code, DWORD flagBit) { return m_pGlyphs ? m_pGlyphs->GetFlagValue(code, flagBit) : 0; }

void KQxFont::UnloadFont() {
    ClearGlyphTable();
    m_pGlyphs.reset();
    // The texture is tested before its flags are touched, as the object may already be gone.
    if (UObject::IsValidObject(m_pTexture)) m_pTexture->ClearFlags(RF_NotForGC);
    m_pTexture = nullptr;
}

UFinalBlend* KQxFont::GetBlendMaterial(INT which) {
    guard(KQxFont::GetBlendMaterial);
    if (!m_pTexture) return nullptr;
    // Request 1 uses slot 0 and every other value slot 1. This is a reference into the module
    // state, so a material made below is stored there for the other fonts too.
    UFinalBlend*& blend = KModule().FontBlends[which == 1 ? 0 : 1];
    if (!UObject::IsValidObject(blend)) {
        blend = ConstructObject<UFinalBlend>();
        if (!blend) return nullptr;
        UGlobalTempObjects::AddClearCallback(&ForgetBlendMaterials);
        UGlobalTempObjects::AddGlobalObject(blend);
    }
    // Set on every call because another font may have used the shared material since; the result
    // shows this font's texture only until another font asks for the same slot.
    blend->Material = m_pTexture;
    blend->FrameBufferBlending = UFinalBlend::FB_AlphaBlend;
    blend->ZWrite = blend->ZTest = blend->AlphaTest = blend->TwoSided = 1;
    blend->AlphaRef = 0;
    return blend;
    unguard;
}
