/*
 * Turns BMP files and, where the rules allow it, bare DIBs into 0xRRGGBB pixels with the top row
 * first. DecodeBmp has ReadLayout check the headers, applies the caller's rules to the layout, and
 * only then allocates the picture and fills it through DecodeRows or DecodeRunLength. DecodeRows
 * does no bounds checks and relies on the size test in DecodeBmp, while the run-length decoder
 * checks as it goes because its data has no length known beforehand. The caller's outputs are
 * written only after everything has succeeded.
 */
#include "platform/include/BmpDecode.h"
#include "platform/include/ByteOrder.h"
#include "platform/include/windows.h"

namespace platform {
namespace {
const size_t kFileHeader = 14;
const size_t kInfoHeader = 40;

// One channel of a masked pixel, widened to 8 bits.
struct MaskChannel
{
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Counts the zeros below the mask and its set bits: 0x07E0 gives shift 5 and bits 6. A zero
    // mask leaves both at 0, and its channel reads as 0.
    explicit MaskChannel(uint32_t m) : mask(m)
    {
        for (uint32_t v = m; v && !(v & 1); v >>= 1)
            ++shift;
        for (uint32_t v = m; v; v >>= 1)
            bits += v & 1;
    }

    uint32_t operator()(uint32_t value) const
    {
        if (!mask)
            return 0;
        uint32_t v = (value & mask) >> shift;
        // Wider channels drop their low bits; narrower ones repeat their top bits below. Five bits
        // become v << 3 | v >> 2, so 0x1F gives 0xFF.
        return bits >= 8 ? v >> (bits - 8) : (v << (8 - bits)) | (v >> (2 * bits > 8 ? 2 * bits - 8 : 0));
    }
};

// The headers, palette and masks, or false when they are malformed or run past the bytes.
bool ReadLayout(const uint8_t* data, size_t size, bool packedDib, BmpLayout& layout)
{
    size_t base = 0;
    // Bytes that start with BM are read as a file even when a bare DIB is allowed.
    if (size >= kFileHeader && data[0] == 'B' && data[1] == 'M')
    {
        base = kFileHeader;
        layout.fileHeader = true;
        layout.bitsOffset = ReadLE32(data + 10);
    }
    else if (!packedDib)
        return false;
    if (size < base + kInfoHeader)
        return false;
    const uint8_t* h = data + base;
    layout.headerSize = ReadLE32(h);
    layout.width = static_cast<int32_t>(ReadLE32(h + 4));
    const int32_t height = static_cast<int32_t>(ReadLE32(h + 8));
    const uint16_t planes = ReadLE16(h + 12);
    layout.bitCount = ReadLE16(h + 14);
    layout.compression = ReadLE32(h + 16);
    const uint32_t colours = ReadLE32(h + 32);
    // The subtraction cannot wrap, since size was just found to be at least base + 40. INT32_MIN
    // is refused because it has no positive counterpart for the negation below.
    if (layout.headerSize < kInfoHeader || layout.headerSize > size - base || planes != 1 ||
        height == INT32_MIN)
        return false;
    // A height of 0 passes here and is refused in DecodeBmp, as is a width below 1.
    layout.bottomUp = height > 0;
    layout.height = layout.bottomUp ? height : -height;

    const uint16_t bits = layout.bitCount;
    const uint32_t compression = layout.compression;
    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    const bool rle = compression == BI_RLE8 || compression == BI_RLE4;
    if (!(compression == BI_RGB && (paletted || bits == 16 || bits == 24 || bits == 32)) &&
        !(compression == BI_BITFIELDS && (bits == 16 || bits == 32)) &&
        !(compression == BI_RLE8 && bits == 8) && !(compression == BI_RLE4 && bits == 4))
        return false;
    // DecodeRunLength counts its rows from the bottom, so run-length data is taken only bottom-up.
    if (rle && !layout.bottomUp)
        return false;

    size_t at = base + layout.headerSize;
    // Defaults for uncompressed 16-bit (5-5-5) and 32-bit pixels; BI_BITFIELDS replaces them
    // below.
    if (bits == 32)
        layout.masks[0] = 0xFF0000, layout.masks[1] = 0xFF00, layout.masks[2] = 0xFF;
    else
        layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
    if (compression == BI_BITFIELDS)
    {
        // The masks end a larger info header, or follow a plain one.
        const size_t masksAt = base + kInfoHeader;
        if (size < masksAt + 12)
            return false;
        for (int i = 0; i < 3; ++i)
            layout.masks[i] = ReadLE32(data + masksAt + 4 * i);
        // Masks after a plain header push whatever follows them 12 bytes further; in a larger
        // header they are already counted in headerSize.
        if (layout.headerSize == kInfoHeader)
            at += 12;
    }
    if (paletted)
    {
        // A count of 0 means the full palette, 16 entries at 4 bits. A shorter palette is
        // accepted, and indexes past its end decode as black.
        const size_t count = colours ? colours : (1u << bits);
        if (count > 256 || size < at + 4 * count)
            return false;
        for (size_t i = 0; i < count; ++i)
        {
            const uint8_t* entry = data + at + 4 * i;
            layout.palette.push_back((entry[2] << 16) | (entry[1] << 8) | entry[0]);
        }
        at += 4 * count;
    }
    // An offset given in the file header wins over the computed position; a bare DIB has none.
    if (layout.bitsOffset)
        at = layout.bitsOffset;
    // DecodeBmp subtracts pixelsAt from size, which must not wrap.
    if (at > size)
        return false;
    layout.pixelsAt = at;
    return true;
}

// Runs and absolute groups; a missing end marker ends the picture early.
bool DecodeRunLength(const uint8_t* data, size_t size, const BmpLayout& layout, std::vector<uint32_t>& pixels)
{
    const int w = layout.width, rows = layout.height;
    // Row 0 is the bottom one in the file. Pixels outside the picture are dropped, so an overlong
    // run or a large jump cannot write past the vector.
    auto put = [&](int x, int fileRow, uint32_t rgb) {
        if (x >= 0 && x < w && fileRow >= 0 && fileRow < rows)
            pixels[static_cast<size_t>(rows - 1 - fileRow) * w + x] = rgb;
    };
    auto colour = [&](size_t index) { return index < layout.palette.size() ? layout.palette[index] : 0u; };
    const bool four = layout.compression == BI_RLE4;
    size_t at = layout.pixelsAt;
    int x = 0, row = 0;
    while (at + 1 < size && row < rows)
    {
        uint8_t count = data[at], value = data[at + 1];
        at += 2;
        if (count)
        {
            // A 4-bit run alternates its two halves, high one first: count 5 with value 0x12 gives
            // 1, 2, 1, 2, 1.
            for (int i = 0; i < count; ++i, ++x)
                put(x, row, colour(four ? ((i & 1) ? value & 0xF : value >> 4) : value));
            continue;
        }
        // After a zero count, 0 ends the row, 1 ends the picture, 2 moves right and up by the next
        // two bytes, and anything larger is that many literal pixels.
        if (value == 0)
            x = 0, ++row;
        else if (value == 1)
            break;
        else if (value == 2)
        {
            if (at + 1 >= size)
                return false;
            x += data[at], row += data[at + 1];
            at += 2;
        }
        else
        {
            size_t bytes = four ? (value + 1) / 2 : value;
            if (at + bytes > size)
                return false;
            for (int i = 0; i < value; ++i, ++x)
                put(x, row,
                    colour(four ? ((i & 1) ? data[at + i / 2] & 0xF : data[at + i / 2] >> 4) : data[at + i]));
            // Literal groups are padded to an even length: five 4-bit pixels fill 3 bytes and take
            // up 4.
            at += (bytes + 1) & ~size_t{1};
        }
    }
    return true;
}

// For example, 3 pixels at 24 bits are 72 bits, rounded up to 12 bytes.
size_t Stride(const BmpLayout& layout)
{
    return ((static_cast<size_t>(layout.width) * layout.bitCount + 31) / 32) * 4;
}

// Rows padded to four bytes each, all of them there (checked before).
void DecodeRows(const uint8_t* data, const BmpLayout& layout, std::vector<uint32_t>& pixels)
{
    const int w = layout.width, rows = layout.height, bits = layout.bitCount;
    const size_t stride = Stride(layout);
    auto colour = [&](size_t index) { return index < layout.palette.size() ? layout.palette[index] : 0u; };
    const MaskChannel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
    for (int row = 0; row < rows; ++row)
    {
        const uint8_t* p = data + layout.pixelsAt + stride * row;
        uint32_t* out = pixels.data() + static_cast<size_t>(layout.bottomUp ? rows - 1 - row : row) * w;
        for (int x = 0; x < w; ++x)
        {
            switch (bits)
            {
            case 1:
                // The leftmost pixel is in the highest bit.
                out[x] = colour((p[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                out[x] = colour((x & 1) ? p[x / 2] & 0xF : p[x / 2] >> 4);
                break;
            case 8:
                out[x] = colour(p[x]);
                break;
            case 24:
                out[x] = (p[3 * x + 2] << 16) | (p[3 * x + 1] << 8) | p[3 * x];
                break;
            default: {
                uint32_t v = bits == 16 ? ReadLE16(p + 2 * x) : ReadLE32(p + 4 * x);
                out[x] = (red(v) << 16) | (green(v) << 8) | blue(v);
                break;
            }
            }
        }
    }
}
} // namespace

bool DecodeBmp(const uint8_t* data, size_t size, const BmpRules& rules, int* width, int* height,
               std::vector<uint32_t>* pixels)
{
    BmpLayout layout;
    // The accept callback runs last, so it sees only layouts that are well formed and within
    // maxSide.
    if (!data || !ReadLayout(data, size, rules.packedDib, layout) || layout.width < 1 || layout.height < 1 ||
        layout.width > rules.maxSide || layout.height > rules.maxSide ||
        (rules.accept && !rules.accept(layout)))
        return false;
    // Uncompressed rows are all there before anything is made for them.
    const bool rle = layout.compression == BI_RLE8 || layout.compression == BI_RLE4;
    if (!rle && size - layout.pixelsAt < Stride(layout) * static_cast<size_t>(layout.height))
        return false;
    // Zero-filled, so pixels that run-length data skips or never reaches stay black.
    std::vector<uint32_t> out(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height), 0);
    if (!rle)
        DecodeRows(data, layout, out);
    else if (!DecodeRunLength(data, size, layout, out))
        return false;
    *width = layout.width;
    *height = layout.height;
    pixels->swap(out);
    return true;
}
} // namespace platform
