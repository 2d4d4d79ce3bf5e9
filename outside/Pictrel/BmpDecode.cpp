/*
 * Decodes a BMP to RGB565 in two steps: the platform decoder parses the file under the rules given
 * here, with Accept judging the layout, and the pixels it returns are then packed one by one.
 */
#include "outside/Pictrel/BmpDecode.h"
#include "platform/include/BmpDecode.h"
#include "platform/include/Rgb565.h"

namespace {
const size_t kFileHeader = 14;
const uint32_t kRgb = 0;
const uint32_t kBitFields = 3;

// True colour only, its pixels after the headers.
bool Accept(const platform::BmpLayout& layout)
{
    // Pixels may not overlap the headers: a 40-byte header needs an offset of at least 54.
    if (layout.bitsOffset < kFileHeader + layout.headerSize)
        return false;
    if (layout.bitCount == 24)
        return layout.compression == kRgb;
    if (layout.bitCount != 16)
        return false;
    if (layout.compression == kRgb)
        return true;
    const uint32_t* m = layout.masks;
    return layout.compression == kBitFields && ((m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F) ||
                                                (m[0] == 0x7C00 && m[1] == 0x03E0 && m[2] == 0x001F));
}
} // namespace

bool DecodeBmp(const unsigned char* data, size_t length, int maxSide, int& width, int& height,
               std::vector<uint16_t>& pixels)
{
    platform::BmpRules rules;
    rules.maxSide = maxSide;
    rules.accept = Accept;
    int w = 0, h = 0;
    std::vector<uint32_t> rgb;
    if (!platform::DecodeBmp(data, length, rules, &w, &h, &rgb))
        return false;
    // Decoding and allocation come before the outputs are touched, so a failure leaves the caller
    // its old picture.
    std::vector<uint16_t> out(rgb.size());
    for (size_t i = 0; i < rgb.size(); ++i)
        out[i] = PackRgb565(rgb[i]);
    width = w;
    height = h;
    pixels.swap(out);
    return true;
}
