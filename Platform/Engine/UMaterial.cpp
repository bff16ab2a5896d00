/*
 * Turns a dotted path name into a texture: a built-in solid colour, a PNG file under the texture
 * folder, or a plain texture declared from code. UTexture::Load looks for an existing object first
 * and then asks the object system, which reaches LoadTextureObject through the loader registered
 * here during static initialization. That function splits the path, tries the built-in colours and
 * then the file. The three ways of making a texture share NewTexture, which also creates the
 * enclosing packages.
 */
#include "UMaterial.h"

#include "UClass.h"

#include "FPngReader.h"


#include <cstring>
#include <filesystem>

IMPLEMENT_CLASS(UMaterial)
IMPLEMENT_CLASS(UTexture)
IMPLEMENT_CLASS(UFinalBlend)

namespace fs = std::filesystem;

namespace {

std::string& TextureFolder()
{
    static std::string folder = "../Textures";
    return folder;
}

// The textures that exist in every game: name and solid colour (ARGB), 8 x 8 texels.
struct FDefaultTexture {
    const TCHAR* Name;
    DWORD Color;
};
const FDefaultTexture GDefaultTextures[] = {
    {u"BlackTexture", 0xFF000000},
    {u"WhiteTexture", 0xFFFFFFFF},
    {u"GrayTexture", 0xFF808080},
    {u"ChatBack", 0x80000000},
    {u"EditBack", 0xFF202020},
    {u"Darkyellow", 0xFF808000},
};
const INT DefaultTextureSize = 8;

// Splits "A.B.C" at the dots; false for an empty component or one that could leave the folder.
UBOOL SplitPath(const FString& path, TArray<FString>& parts)
{
    parts.Empty();
    INT start = 0;
    // The loop goes one step past the last character, so the end of the text closes a part as a
    // dot does. "A.B" yields "A" at i = 1 and "B" at i = 3, while "A." fails on the empty part at
    // i = 2.
    for (INT i = 0; i <= path.Len(); ++i) {
        if (i < path.Len() && path[i] != u'.') continue;
        FString part = path.Mid(start, i - start);
        if (part.IsEmpty()) return 0;
        // A part of ".." cannot get this far, because its dots split it into empty parts that are
        // refused above.
        for (INT k = 0; k < part.Len(); ++k)
            if (part[k] == u'/' || part[k] == u'\\' || part[k] == u':' || part[k] < 32) return 0;
        parts.AddItem(part);
        start = i + 1;
    }
    // At least a package and a name are needed; for a single part MakeOuters would have no outer
    // to answer.
    return parts.Num() >= 2;
}

// Finds an entry of dir whose name equals name without regard to ASCII case.
UBOOL FindEntryNoCase(const fs::path& dir, const std::string& name, fs::path& out)
{
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return 0;
    const FString want = FString::FromUtf8(name.c_str());
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        // Case is ignored by FString's ==, hence the conversion of both names. If two entries
        // differ only in case, the first one iterated wins, and directory order is unspecified.
        if (FString::FromUtf8(entry.path().filename().string().c_str()) == want) {
            out = entry.path();
            return 1;
        }
    }
    return 0;
}

// Creates the packages "A", "A.B", ... for the outer parts of a path; answers the innermost.
UObject* MakeOuters(const TArray<FString>& parts)
{
    UObject* outer = nullptr;
    for (INT i = 0; i + 1 < parts.Num(); ++i) {
        outer = UObject::CreatePackage(outer, *parts[i]);
        if (!outer) return nullptr;
    }
    return outer;
}

UTexture* NewTexture(const TArray<FString>& parts, INT width, INT height)
{
    UObject* outer = MakeOuters(parts);
    if (!outer) return nullptr;
    UTexture* t = ConstructObject<UTexture>(UTexture::StaticClass(), outer, FName(*parts.Last()));
    if (!t) return nullptr;
    t->USize = width;
    t->VSize = height;
    t->Pixels.SetNum(width * height * 4);
    return t;
}

void FillSolid(UTexture* t, DWORD argb)
{
    BYTE* p = t->Pixels.GetData();
    for (INT i = 0; i < t->USize * t->VSize; ++i) {
        // The lowest byte goes first: 0xFF808000 is stored as 00 80 80 FF, which is blue, green,
        // red, alpha.
        p[i * 4 + 0] = (BYTE)(argb & 0xFF);
        p[i * 4 + 1] = (BYTE)((argb >> 8) & 0xFF);
        p[i * 4 + 2] = (BYTE)((argb >> 16) & 0xFF);
        p[i * 4 + 3] = (BYTE)(argb >> 24);
    }
}

UTexture* LoadDefaultTexture(const TArray<FString>& parts)
{
    if (parts.Num() != 2 || parts[0] != u"Default") return nullptr;
    for (const FDefaultTexture& d : GDefaultTextures) {
        if (parts[1] != d.Name) continue;
        UTexture* t = NewTexture(parts, DefaultTextureSize, DefaultTextureSize);
        if (!t) return nullptr;
        t->Format = t->InternalFormat = TEXF_DXT5;
        FillSolid(t, d.Color);
        return t;
    }
    // Null is not final here: LoadTextureObject goes on to look for a PNG file, even for a path in
    // "Default".
    return nullptr;
}

// Decodes a PNG file into a new texture. Format 3 for a file without alpha, 7 with alpha.
UTexture* LoadPngTexture(const TArray<FString>& parts)
{
    fs::path file = TextureFolder();
    // Each part is looked up in the directory found for the part before it, so "A.B.C" leads to A,
    // then B, then C.png. This keeps the match independent of case on file systems that
    // distinguish it.
    for (INT i = 0; i < parts.Num(); ++i) {
        std::string name = parts[i].ToUtf8();
        if (i + 1 == parts.Num()) name += ".png";
        fs::path next;
        if (!FindEntryNoCase(file, name, next)) return nullptr;
        file = next;
    }
    const std::string fileName = file.string();
    FPngPixels png;
    std::string error;
    if (!FPngReader::Read(fileName, 1, png, error)) {
        // Only a file that exists but cannot be decoded is reported here; a missing one has
        // already returned null silently.
        debugf(NAME_Warning, u"Texture file %s does not decode: %s", *FString::FromUtf8(fileName.c_str()),
               *FString::FromUtf8(error.c_str()));
        return nullptr;
    }
    UTexture* t = NewTexture(parts, png.Width, png.Height);
    if (!t) return nullptr;
    t->Format = t->InternalFormat = png.HasAlpha ? TEXF_DXT5 : TEXF_DXT1;
    t->Pixels.SetNum((INT)png.Bytes.size());
    // The test keeps a possibly null data pointer away from memcpy, which does not allow one even
    // for zero bytes.
    if (!png.Bytes.empty()) std::memcpy(t->Pixels.GetData(), png.Bytes.data(), png.Bytes.size());
    return t;
}

// The loader callback given to the object system. Requests for UTexture, its bases such as
// UMaterial, or no class at all pass the class test; one for UFinalBlend gets null.
UObject* LoadTextureObject(UClass* objectClass, const FString& pathName, DWORD)
{
    // Only a texture, or a class that a texture belongs to, is asked for here.
    if (objectClass && !UTexture::StaticClass()->IsChildOf(objectClass)) return nullptr;
    TArray<FString> parts;
    if (!SplitPath(pathName, parts)) return nullptr;
    if (UTexture* t = LoadDefaultTexture(parts)) return t;
    return LoadPngTexture(parts);
}

INT& LoaderId()
{
    static INT id = INDEX_NONE;
    return id;
}

// Exists for its side effect: initializing it calls RegisterLoader, and the comma expression then
// supplies the value.
[[maybe_unused]] const bool GTextureLoaderRegistered = (UTexture::RegisterLoader(), true);

} // namespace

UBOOL UTexture::ConvertDXT(TArray<BYTE>& outPixels) const
{
    outPixels.Empty();
    // Nothing is decompressed, since Pixels already holds four bytes per texel; the format only
    // decides whether the copy is allowed. The byte count must match the size exactly, so an 8 x 8
    // texture needs 256.
    if ((Format != TEXF_DXT1 && Format != TEXF_DXT5) || USize <= 0 || VSize <= 0 ||
        Pixels.Num() != USize * VSize * 4)
        return 0;
    outPixels = Pixels;
    return 1;
}

UTexture* UTexture::Declare(const TCHAR* pathName, INT width, INT height, DWORD argb, BYTE format)
{
    TArray<FString> parts;
    if (!pathName || !SplitPath(pathName, parts) || width < 0 || height < 0) {
        debugf(NAME_Warning, u"Cannot declare texture '%s'", pathName ? pathName : u"");
        return nullptr;
    }
    if (UObject* existing = StaticFindObject(nullptr, nullptr, pathName)) {
        if (UTexture* t = Cast<UTexture>(existing)) return t;
        debugf(NAME_Warning, u"Cannot declare texture '%s': the name is taken", pathName);
        return nullptr;
    }
    UTexture* t = NewTexture(parts, width, height);
    if (!t) return nullptr;
    t->Format = t->InternalFormat = format;
    FillSolid(t, argb);
    return t;
}

UTexture* UTexture::Load(const TCHAR* pathName, DWORD loadFlags)
{
    if (!pathName || !*pathName) return nullptr;
    if (UTexture* t = Cast<UTexture>(StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, pathName)))
        return t;
    return Cast<UTexture>(StaticLoadObject(UTexture::StaticClass(), nullptr, pathName, nullptr, loadFlags));
}

void UTexture::SetTextureFolder(const std::string& folder)
{
    // Textures already loaded from the former folder stay as they are; the folder is read anew at
    // each file load.
    TextureFolder() = folder;
    UObject::NoteLoadersChanged();
}
const std::string& UTexture::GetTextureFolder() { return TextureFolder(); }

void UTexture::RegisterLoader()
{
    // The earlier registration is dropped first, so repeated calls leave one loader in place.
    if (LoaderId() != INDEX_NONE) UObject::UnregisterLoader(LoaderId());
    LoaderId() = UObject::RegisterLoader(&LoadTextureObject);
}
