#include "outside/Pictrel/BmpDecode.h"
#include "platform/include/ByteOrder.h"
#include "platform/include/Rgb565.h"

namespace {
const size_t kFileHeader = 14;
const size_t kInfoHeader = 40;
const uint32_t kRgb = 0;
const uint32_t kBitFields = 3;

uint16_t From555(uint16_t v)
{
    uint16_t g = (v >> 5) & 0x1F;
    return static_cast<uint16_t>((((v >> 10) & 0x1F) << 11) | (((g << 1) | (g >> 4)) << 5) | (v & 0x1F));
}

uint16_t From888(const unsigned char* bgr)
{
    return PackRgb565(bgr[2], bgr[1], bgr[0]);
}
} // namespace

bool DecodeBmp(const unsigned char* data, size_t length, int maxSide, int& width, int& height,
               std::vector<uint16_t>& pixels)
{
    if (!data || length < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M')
        return false;
    const size_t pixelsAt = ReadLE32(data + 10);
    const size_t infoSize = ReadLE32(data + 14);
    if (infoSize < kInfoHeader || infoSize > length - kFileHeader)
        return false;
    const unsigned char* info = data + kFileHeader;
    const int64_t w = static_cast<int32_t>(ReadLE32(info + 4));
    const int64_t h = static_cast<int32_t>(ReadLE32(info + 8));
    const uint16_t planes = ReadLE16(info + 12);
    const uint16_t bits = ReadLE16(info + 14);
    const uint32_t compression = ReadLE32(info + 16);
    const bool bottomUp = h > 0;
    const int64_t rows = bottomUp ? h : -h;
    if (planes != 1 || w < 1 || w > maxSide || rows < 1 || rows > maxSide)
        return false;

    bool is565 = false;
    if (bits == 24)
    {
        if (compression != kRgb)
            return false;
    }
    else if (bits == 16)
    {
        if (compression == kBitFields)
        {
            // The masks end the info header (version 2 and later) or follow it.
            size_t masksAt = kFileHeader + kInfoHeader;
            if (masksAt + 12 > length)
                return false;
            uint32_t red = ReadLE32(data + masksAt), green = ReadLE32(data + masksAt + 4),
                     blue = ReadLE32(data + masksAt + 8);
            if (red == 0xF800 && green == 0x07E0 && blue == 0x001F)
                is565 = true;
            else if (!(red == 0x7C00 && green == 0x03E0 && blue == 0x001F))
                return false;
        }
        else if (compression != kRgb)
            return false;
    }
    else
        return false;

    const size_t stride = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
    if (pixelsAt < kFileHeader + infoSize || pixelsAt > length ||
        stride * static_cast<size_t>(rows) > length - pixelsAt)
        return false;

    std::vector<uint16_t> out(static_cast<size_t>(w) * static_cast<size_t>(rows));
    for (int64_t y = 0; y < rows; ++y)
    {
        const unsigned char* row =
            data + pixelsAt + stride * static_cast<size_t>(bottomUp ? rows - 1 - y : y);
        uint16_t* target = out.data() + static_cast<size_t>(y * w);
        for (int64_t x = 0; x < w; ++x)
        {
            if (bits == 24)
                target[x] = From888(row + x * 3);
            else
            {
                uint16_t v = ReadLE16(row + x * 2);
                target[x] = is565 ? v : From555(v);
            }
        }
    }
    width = static_cast<int>(w);
    height = static_cast<int>(rows);
    pixels.swap(out);
    return true;
}
