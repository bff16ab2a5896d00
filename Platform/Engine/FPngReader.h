// Reads PNG files for the engine's textures and for the host. libpng's own limits are set
// before the header is read, so a file that claims a size beyond the engine's limit is refused
// before anything is allocated for it, whatever its few bytes claim.
#pragma once

#include "EngineApi.h"
#include "CoreTypes.h"

#include <string>
#include <vector>

struct FPngPixels {
    INT Width = 0;
    INT Height = 0;
    // The file has an alpha channel or a transparent colour.
    UBOOL HasAlpha = 0;
    // Four bytes a pixel, row by row, in the order asked for.
    std::vector<BYTE> Bytes;
};

class ENGINE_API FPngReader {
public:
    // The engine's largest texture side, which every reader of PNG files applies.
    enum { MaxSide = 8192 };
    // Largest decompressed text or colour-profile chunk.
    enum { MaxChunkBytes = 8 * 1024 * 1024 };

    // Decodes the file into bytes B, G, R, A (bgra) or R, G, B, A. False with the reason (the
    // caller names the file) when it cannot be opened, does not decode, or passes MaxSide.
    static UBOOL Read(const std::string& path, UBOOL bgra, FPngPixels& out, std::string& error);
};
