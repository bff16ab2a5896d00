// Converts uncompressed bitmap files into DXT1 texture files (the crest upload path).
#pragma once

#include "Core.h"
#include "EngineApi.h"

#include <string>

class ENGINE_API FDxt1Converter {
public:
    enum : INT { DdsHeaderSize = 128 };

    // Decodes a BMP file image (uncompressed: 24 or 32 bits per pixel, or 4 or 8 bits through its
    // palette, as crests are) into pixels as bytes blue, green, red, alpha, top row first. False
    // for anything else or a file that is too short for what its headers declare.
    static UBOOL DecodeBmp(const std::string& bytes, INT& width, INT& height, TArray<BYTE>& pixels);
    // Encodes pixels (as DecodeBmp gives them) into a DDS file image with DXT1 blocks.
    static std::string EncodeDds(INT width, INT height, const TArray<BYTE>& pixels);
    // The size of the DDS file image that EncodeDds makes for a picture of that size.
    static INT DdsSize(INT width, INT height) { return DdsHeaderSize + ((width + 3) / 4) * ((height + 3) / 4) * 8; }
    // Reads bmpPath, writes ddsPath, answers the written size. Paths are the module's: backslashes
    // become slashes, relative to the working directory. False and a warning on failure.
    static UBOOL ConvertFile(const TCHAR* bmpPath, const TCHAR* ddsPath, INT& outSize);
};
