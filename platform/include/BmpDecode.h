// BMP pictures decoded into rows of 0x00RRGGBB, top row first: one reader of
// the headers and pixels for every caller, each caller's acceptance rules
// applied to what the headers say before any pixel is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
// What the headers say, checked against the bytes there.
struct BmpLayout
{
    bool fileHeader = false; // "BM" first; otherwise a packed DIB (the info header first)
    uint32_t bitsOffset = 0; // the file header's offset of the pixels; 0 without one
    uint32_t headerSize = 0; // of the info header
    int32_t width = 0;
    int32_t height = 0; // rows, whichever order they are in
    bool bottomUp = false;
    uint16_t bitCount = 0;
    uint32_t compression = 0; // BI_RGB, BI_RLE8, BI_RLE4 or BI_BITFIELDS
    uint32_t masks[3] = {};   // red, green, blue of 16- and 32-bit pixels
    std::vector<uint32_t> palette;
    size_t pixelsAt = 0; // where the pixels start
};

struct BmpRules
{
    bool packedDib = false; // bytes without the file header are read as a packed DIB
    int maxSide = 0;        // each side from 1 to this
    // Further rules of the caller; null accepts every picture the reader can decode.
    bool (*accept)(const BmpLayout&) = nullptr;
};

// Uncompressed pictures of 1, 4, 8, 16, 24 and 32 bits, bit fields of 16 and
// 32 bits, and bottom-up run-length pictures of 4 and 8 bits. false for
// anything else, anything the rules refuse and anything that runs past the
// bytes; the outputs are only written on success.
bool DecodeBmp(const uint8_t* data, size_t size, const BmpRules& rules, int* width, int* height,
               std::vector<uint32_t>* pixels);
} // namespace platform
