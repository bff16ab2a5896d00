// The engine's materials: the material base, the texture and the final-blend material.
// Textures are found or loaded by path name ("Package.Group.Name"); see UTexture::Load.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "UObject.h"

#include <string>

class ENGINE_API UMaterial : public UObject {
    DECLARE_CLASS(UMaterial, UObject, 0, Engine)
public:
    // Size of the material in texels; 0 x 0 for a material that draws nothing.
    virtual INT MaterialUSize() const { return 0; }
    virtual INT MaterialVSize() const { return 0; }
};

// Texture format codes. 3 and 7 are the two compressed formats the converter to 32-bit pixels
// (ConvertDXT) accepts.
enum ETextureFormat : BYTE {
    TEXF_P8 = 0,
    TEXF_RGBA7 = 1,
    TEXF_RGB16 = 2,
    TEXF_DXT1 = 3,
    TEXF_RGB8 = 4,
    TEXF_RGBA8 = 5,
    TEXF_NODATA = 6,
    TEXF_DXT5 = 7,
};

class ENGINE_API UTexture : public UMaterial {
    DECLARE_CLASS(UTexture, UMaterial, 0, Engine)
public:
    INT USize = 0;
    INT VSize = 0;
    BYTE Format = TEXF_RGBA8;
    BYTE InternalFormat = TEXF_RGBA8;  // follows Format; copied together with it
    FLOAT MinFrameRate = 0.0f;
    FLOAT MaxFrameRate = 0.0f;         // frames per second of an animation chain
    INT LODSet = 0;
    DWORD TextureFlags = 0;
    UTexture* AnimNext = nullptr;      // next frame of an animation chain
    UTexture* AnimCurrent = nullptr;   // frame shown now
    FLOAT Accumulator = 0.0f;          // animation time not yet consumed, in seconds
    // Pixels as bytes blue, green, red, alpha, row by row (USize x VSize); empty when not known.
    TArray<BYTE> Pixels;

    INT MaterialUSize() const override { return USize; }
    INT MaterialVSize() const override { return VSize; }

    // Animation: the engine calls Tick with its time while the texture is in use.
    virtual void Tick(DOUBLE time) {}
    virtual void ConstantTimeTick() {}
    void SetAnimCur(UTexture* frame) { AnimCurrent = frame; }

    // Fills outPixels with USize x VSize pixels (bytes blue, green, red, alpha) for a texture of
    // format 3 or 7 whose pixels are known; false (and outPixels empty) otherwise.
    UBOOL ConvertDXT(TArray<BYTE>& outPixels) const;

    // Declares a texture of the given size and solid colour (ARGB) under a path name; the
    // packages and groups of the path are created. An existing object of that path is answered
    // unchanged when it is a texture; null (and a warning) when the path is empty or taken.
    static UTexture* Declare(const TCHAR* pathName, INT width, INT height, DWORD argb = 0xFFFFFFFF,
                             BYTE format = TEXF_DXT5);

    // Finds a loaded texture by path name, else loads it through the object system (the PNG
    // loader below, the "Default." textures). Null with a log line when nothing has that name.
    // loadFlags LOAD_Quiet: a texture that does not exist is answered null without a log line.
    static UTexture* Load(const TCHAR* pathName, DWORD loadFlags = LOAD_None);

    // The folder of the texture files: <folder>/<Package>/<Group>/<Name>.png, each component
    // matched without regard to case. The default is "../Textures" (the host runs in
    // <game>/System).
    static void SetTextureFolder(const std::string& folder);
    static const std::string& GetTextureFolder();
    // Registers the texture loader with the object system (done once at load time; again after
    // a test removed it).
    static void RegisterLoader();
};

class ENGINE_API UFinalBlend : public UMaterial {
    DECLARE_CLASS(UFinalBlend, UMaterial, 0, Engine)
public:
    enum : BYTE { FB_Overwrite = 0, FB_Modulate = 1, FB_AlphaBlend = 2, FB_AlphaModulate = 3, FB_Translucent = 4 };
    UMaterial* Material = nullptr;
    BYTE FrameBufferBlending = FB_Overwrite;
    UBOOL ZWrite = 1;
    UBOOL ZTest = 1;
    UBOOL AlphaTest = 0;
    UBOOL TwoSided = 0;
    BYTE AlphaRef = 0;

    INT MaterialUSize() const override { return Material ? Material->MaterialUSize() : 0; }
    INT MaterialVSize() const override { return Material ? Material->MaterialVSize() : 0; }
    void AddReferencedObjects(TArray<UObject*>& out) override { if (Material) out.AddItem(Material); }
};
