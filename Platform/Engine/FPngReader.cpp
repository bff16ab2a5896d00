/*
 * Decodes a PNG file into rows of four bytes a pixel, whatever colour type and depth the file has.
 * Read opens the file, creates libpng's structures and does the cleanup, while Decode does the
 * work on a shared FPngJob. A libpng error lands in OnError, which stores the text and jumps back
 * into Decode, so Read sees an ordinary false and still reaches its cleanup. On failure the caller
 * gets an empty result and a reason.
 */
#include "FPngReader.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {
// Everything the decoding touches lives here, outside the function that calls setjmp, so that
// nothing of it is left undefined when libpng jumps back on an error.
struct FPngJob {
    std::FILE* File = nullptr;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    char Message[512] = {};
    char Warning[256] = {};
    FPngPixels* Out = nullptr;
    std::vector<png_bytep> Rows;
    UBOOL Bgra = 0;
};

void OnError(png_structp png, png_const_charp message) {
    FPngJob* job = static_cast<FPngJob*>(png_get_error_ptr(png));
    // libpng says why a header is invalid in a warning just before the error.
    if (job->Warning[0]) std::snprintf(job->Message, sizeof(job->Message), "%s (%s)", message ? message : "unknown error", job->Warning);
    else std::snprintf(job->Message, sizeof(job->Message), "%s", message ? message : "unknown error");
    // libpng does not allow an error handler to return, so this jumps to the setjmp in Decode.
    png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp message) {
    FPngJob* job = static_cast<FPngJob*>(png_get_error_ptr(png));
    // Keeps the first warning only; OnError appends it to the error text.
    if (!job->Warning[0]) std::snprintf(job->Warning, sizeof(job->Warning), "%s", message ? message : "");
}

// Reads the header, checks it, sets the conversions to four bytes a pixel and reads the rows.
// Answers false with job->Message on failure.
bool Decode(FPngJob* job) {
    // Must precede the libpng calls below, which come back here on an error; the second return has
    // a value other than 0.
    if (setjmp(png_jmpbuf(job->Png))) return false;
    png_set_user_limits(job->Png, FPngReader::MaxSide, FPngReader::MaxSide);
    png_set_chunk_malloc_max(job->Png, FPngReader::MaxChunkBytes);
    png_init_io(job->Png, job->File);
    png_read_info(job->Png, job->Info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(job->Png, job->Info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    if (width == 0 || height == 0 || width > FPngReader::MaxSide || height > FPngReader::MaxSide)
        png_error(job->Png, "the image size is outside 1 to 8192 pixels a side");
    const bool transparent = png_get_valid(job->Png, job->Info, PNG_INFO_tRNS) != 0;
    job->Out->HasAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || transparent;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(job->Png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(job->Png);
    if (transparent) png_set_tRNS_to_alpha(job->Png);
    if (depth == 16) png_set_strip_16(job->Png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(job->Png);
    // Files without transparency get an opaque fourth byte, so the row size is still width * 4.
    if (!job->Out->HasAlpha) png_set_filler(job->Png, 0xFF, PNG_FILLER_AFTER);
    if (job->Bgra) png_set_bgr(job->Png);
    png_set_interlace_handling(job->Png);
    // Applies the conversions set above, so that the row size checked next is the converted one.
    png_read_update_info(job->Png, job->Info);
    if (png_get_rowbytes(job->Png, job->Info) != (size_t)width * 4) png_error(job->Png, "the pixels do not convert to four bytes");
    job->Out->Bytes.assign((size_t)width * height * 4, 0);
    job->Rows.resize(height);
    // For a 3 x 2 image the rows start at bytes 0 and 12 of 24.
    for (png_uint_32 y = 0; y < height; ++y) job->Rows[y] = job->Out->Bytes.data() + (size_t)y * width * 4;
    png_read_image(job->Png, job->Rows.data());
    png_read_end(job->Png, nullptr);
    job->Out->Width = (INT)width;
    job->Out->Height = (INT)height;
    return true;
}
}  // namespace

UBOOL FPngReader::Read(const std::string& path, UBOOL bgra, FPngPixels& out, std::string& error) {
    out = FPngPixels();
    FPngJob job;
    job.Out = &out;
    job.Bgra = bgra;
    job.File = std::fopen(path.c_str(), "rb");
    if (!job.File) {
        error = std::strerror(errno);
        return 0;
    }
    job.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, &OnError, &OnWarning);
    job.Info = job.Png ? png_create_info_struct(job.Png) : nullptr;
    bool ok = job.Png && job.Info && Decode(&job);
    if (!ok) error = job.Png && job.Info ? job.Message : "out of memory";
    // Reached on success and failure alike; a structure that was not created is passed as null.
    png_destroy_read_struct(job.Png ? &job.Png : nullptr, job.Info ? &job.Info : nullptr, nullptr);
    std::fclose(job.File);
    // Drops rows decoded before the error.
    if (!ok) out = FPngPixels();
    return ok ? 1 : 0;
}
