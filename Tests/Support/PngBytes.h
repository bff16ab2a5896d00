// A PNG file of only its signature, header and end: it claims any size while holding no pixels.
#pragma once

#include <cstdint>
#include <string>

inline uint32_t PngCrc(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

inline std::string PngBigEndian(uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

inline std::string PngChunk(const std::string& type, const std::string& data) {
    return PngBigEndian((uint32_t)data.size()) + type + data + PngBigEndian(PngCrc(type + data));
}

// 8-bit RGBA of the given size, without image data.
inline std::string PngHeaderOnly(uint32_t width, uint32_t height) {
    std::string ihdr = PngBigEndian(width) + PngBigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", ihdr) + PngChunk("IEND", "");
}
