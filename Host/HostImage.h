// An RGBA image that the host draws its screenshots into, written as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FHostImage {
public:
    FHostImage(int width, int height, uint32_t argb = 0xFF000000);

    int Width() const { return m_w; }
    int Height() const { return m_h; }
    // The pixel as ARGB; 0 outside the image.
    uint32_t Get(int x, int y) const;
    void Set(int x, int y, uint32_t argb);
    // Draws a colour (ARGB, straight alpha) over the pixel; the image stays opaque where it was.
    void Blend(int x, int y, uint32_t argb);
    // The part of the image from (x, y) with that size; pixels outside the image are 0.
    FHostImage Crop(int x, int y, int width, int height) const;
    // The bytes R, G, B, A row by row.
    const std::vector<uint8_t>& Bytes() const { return m_px; }

    // Writes the image as a PNG file; false and error naming the file on failure.
    bool SavePng(const std::string& path, std::string& error) const;
    // Reads a PNG file (any colour type) into the image; false and error on failure.
    bool LoadPng(const std::string& path, std::string& error);

private:
    int m_w = 0, m_h = 0;
    std::vector<uint8_t> m_px;
};
