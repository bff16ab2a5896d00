#include "HostImage.h"

#include "FPngReader.h"

#include <png.h>

#include <cstring>

FHostImage::FHostImage(int width, int height, uint32_t argb)
    : m_w(width > 0 ? width : 0), m_h(height > 0 ? height : 0), m_px((size_t)m_w * m_h * 4)
{
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) Set(x, y, argb);
}

uint32_t FHostImage::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return 0;
    const uint8_t* p = &m_px[((size_t)y * m_w + x) * 4];
    return (uint32_t)p[3] << 24 | (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
}

FHostImage FHostImage::Crop(int x, int y, int width, int height) const
{
    FHostImage part(width, height, 0);
    for (int row = 0; row < part.m_h; ++row)
        for (int col = 0; col < part.m_w; ++col) part.Set(col, row, Get(x + col, y + row));
    return part;
}

void FHostImage::Set(int x, int y, uint32_t argb)
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    uint8_t* p = &m_px[((size_t)y * m_w + x) * 4];
    p[0] = (uint8_t)(argb >> 16);
    p[1] = (uint8_t)(argb >> 8);
    p[2] = (uint8_t)argb;
    p[3] = (uint8_t)(argb >> 24);
}

void FHostImage::Blend(int x, int y, uint32_t argb)
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    const unsigned a = argb >> 24;
    if (a == 0) return;
    uint8_t* p = &m_px[((size_t)y * m_w + x) * 4];
    const unsigned src[3] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
    for (int i = 0; i < 3; ++i) p[i] = (uint8_t)((src[i] * a + p[i] * (255 - a) + 127) / 255);
    p[3] = (uint8_t)(a + (p[3] * (255 - a) + 127) / 255);
}

bool FHostImage::SavePng(const std::string& path, std::string& error) const
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)m_w;
    image.height = (png_uint_32)m_h;
    image.format = PNG_FORMAT_RGBA;
    if (m_w == 0 || m_h == 0 || !png_image_write_to_file(&image, path.c_str(), 0, m_px.data(), 0, nullptr)) {
        error = path + ": the PNG file cannot be written" + (image.message[0] ? std::string(": ") + image.message : "");
        png_image_free(&image);
        return false;
    }
    return true;
}

bool FHostImage::LoadPng(const std::string& path, std::string& error)
{
    // The engine's reader and limit: a file the engine would refuse is refused here too, before
    // anything is allocated for it.
    FPngPixels png;
    std::string reason;
    if (!FPngReader::Read(path, 0, png, reason)) {
        error = path + ": not a readable PNG file: " + reason;
        return false;
    }
    m_w = png.Width;
    m_h = png.Height;
    m_px = std::move(png.Bytes);
    return true;
}
