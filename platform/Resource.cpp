// The program's resources: strings, bitmaps, icons and dialogs by number,
// registered by the program at start (it has no executable image to carry
// them), and the system's own icons and cursors.
#include "platform/GdiInternal.h"
#include "platform/include/PlatformControl.h"
#include "platform/include/ByteOrder.h"

#include <cstring>
#include <map>

namespace {
struct ResourceTable
{
    std::mutex lock;
    std::map<std::pair<UINT, UINT>, std::vector<uint8_t>> entries; // (kind, id)
    std::map<std::pair<UINT, UINT>, HANDLE> handles;               // icons and cursors, one per id
    uintptr_t nextHandle = 0x30000;
};

ResourceTable& Table()
{
    static ResourceTable* table = new ResourceTable; // usable during static construction and exit
    return *table;
}

bool IsProgram(HINSTANCE instance)
{
    return instance && instance == GetModuleHandleA(nullptr);
}

// The bytes of a resource of the program, or false.
bool Find(HINSTANCE instance, UINT kind, LPCSTR name, std::vector<uint8_t>* bytes)
{
    if (!IsProgram(instance) || !IS_INTRESOURCE(name))
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return false;
    }
    std::lock_guard<std::mutex> guard(Table().lock);
    auto it = Table().entries.find({kind, static_cast<UINT>(reinterpret_cast<uintptr_t>(name))});
    if (it == Table().entries.end())
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return false;
    }
    if (bytes)
        *bytes = it->second;
    return true;
}

HANDLE HandleFor(UINT kind, UINT id)
{
    std::lock_guard<std::mutex> guard(Table().lock);
    HANDLE& handle = Table().handles[{kind, id}];
    if (!handle)
    {
        handle = reinterpret_cast<HANDLE>(Table().nextHandle);
        Table().nextHandle += 4;
    }
    return handle;
}

int CountBits(uint32_t mask)
{
    int bits = 0;
    for (; mask; mask >>= 1)
        bits += mask & 1;
    return bits;
}

int LowestBit(uint32_t mask)
{
    int shift = 0;
    while (mask && !(mask & 1))
        mask >>= 1, ++shift;
    return shift;
}

// One channel of a masked pixel widened to 8 bits.
uint32_t Channel(uint32_t value, uint32_t mask)
{
    if (!mask)
        return 0;
    uint32_t v = (value & mask) >> LowestBit(mask);
    int bits = CountBits(mask);
    return bits >= 8 ? v >> (bits - 8) : (v << (8 - bits)) | (v >> (2 * bits > 8 ? 2 * bits - 8 : 0));
}

// Decodes a bitmap file ("BM" first) or a packed DIB into rows of 0x00RRGGBB,
// top row first. False for anything malformed or out of bounds.
bool DecodeBitmap(const std::vector<uint8_t>& data, int* width, int* height, std::vector<uint32_t>* pixels)
{
    size_t base = 0, bitsOffset = 0;
    if (data.size() >= 14 && data[0] == 'B' && data[1] == 'M')
    {
        base = 14;
        bitsOffset = ReadLE32(&data[10]);
    }
    if (data.size() < base + 40)
        return false;
    const uint8_t* h = &data[base];
    uint32_t headerSize = ReadLE32(h);
    int32_t w = static_cast<int32_t>(ReadLE32(h + 4));
    int32_t hRaw = static_cast<int32_t>(ReadLE32(h + 8));
    uint16_t planes = ReadLE16(h + 12), bitCount = ReadLE16(h + 14);
    uint32_t compression = ReadLE32(h + 16), colours = ReadLE32(h + 32);
    if (headerSize < 40 || headerSize > data.size() - base || planes != 1 || hRaw == INT32_MIN)
        return false;
    bool bottomUp = hRaw > 0;
    int32_t hAbs = bottomUp ? hRaw : -hRaw;
    if (!platform::ValidBitmapSize(w, hAbs))
        return false;
    bool paletted = bitCount == 1 || bitCount == 4 || bitCount == 8;
    bool rle = compression == BI_RLE8 || compression == BI_RLE4;
    if (!(compression == BI_RGB && (paletted || bitCount == 16 || bitCount == 24 || bitCount == 32)) &&
        !(compression == BI_BITFIELDS && (bitCount == 16 || bitCount == 32)) &&
        !(compression == BI_RLE8 && bitCount == 8) && !(compression == BI_RLE4 && bitCount == 4))
        return false;
    if (rle && !bottomUp)
        return false;

    size_t at = base + headerSize;
    uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bitCount == 32)
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    if (compression == BI_BITFIELDS)
    {
        // Masks follow a plain header; larger headers hold them.
        size_t maskAt = headerSize == 40 ? at : base + 40;
        if (data.size() < maskAt + 12)
            return false;
        for (int i = 0; i < 3; ++i)
            masks[i] = ReadLE32(&data[maskAt + 4 * i]);
        if (headerSize == 40)
            at += 12;
    }
    std::vector<uint32_t> palette;
    if (paletted)
    {
        size_t count = colours ? colours : (1u << bitCount);
        if (count > 256 || data.size() < at + 4 * count)
            return false;
        for (size_t i = 0; i < count; ++i)
            palette.push_back((data[at + 4 * i + 2] << 16) | (data[at + 4 * i + 1] << 8) | data[at + 4 * i]);
        at += 4 * count;
    }
    if (bitsOffset)
        at = bitsOffset;
    if (at > data.size())
        return false;

    *width = w;
    *height = hAbs;
    pixels->assign(static_cast<size_t>(w) * static_cast<size_t>(hAbs), 0);
    auto put = [&](int x, int fileRow, uint32_t rgb) {
        int y = bottomUp ? hAbs - 1 - fileRow : fileRow;
        if (x >= 0 && x < w && fileRow >= 0 && fileRow < hAbs)
            (*pixels)[static_cast<size_t>(y) * w + x] = rgb;
    };
    auto colour = [&](size_t index) { return index < palette.size() ? palette[index] : 0u; };

    if (rle)
    {
        // Runs and absolute groups; a missing end marker ends the picture early.
        int x = 0, row = 0;
        bool four = compression == BI_RLE4;
        while (at + 1 < data.size() && row < hAbs)
        {
            uint8_t count = data[at], value = data[at + 1];
            at += 2;
            if (count)
            {
                for (int i = 0; i < count; ++i, ++x)
                    put(x, row, colour(four ? ((i & 1) ? value & 0xF : value >> 4) : value));
                continue;
            }
            if (value == 0)
                x = 0, ++row;
            else if (value == 1)
                break;
            else if (value == 2)
            {
                if (at + 1 >= data.size())
                    return false;
                x += data[at], row += data[at + 1];
                at += 2;
            }
            else
            {
                size_t bytes = four ? (value + 1) / 2 : value;
                if (at + bytes > data.size())
                    return false;
                for (int i = 0; i < value; ++i, ++x)
                    put(x, row,
                        colour(four ? ((i & 1) ? data[at + i / 2] & 0xF : data[at + i / 2] >> 4)
                                    : data[at + i]));
                at += (bytes + 1) & ~size_t{1};
            }
        }
        return true;
    }

    size_t stride = ((static_cast<size_t>(w) * bitCount + 31) / 32) * 4;
    if (data.size() - at < stride * static_cast<size_t>(hAbs))
        return false;
    for (int row = 0; row < hAbs; ++row)
    {
        const uint8_t* p = &data[at + stride * row];
        for (int x = 0; x < w; ++x)
        {
            uint32_t rgb;
            switch (bitCount)
            {
            case 1:
                rgb = colour((p[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                rgb = colour((x & 1) ? p[x / 2] & 0xF : p[x / 2] >> 4);
                break;
            case 8:
                rgb = colour(p[x]);
                break;
            case 24:
                rgb = (p[3 * x + 2] << 16) | (p[3 * x + 1] << 8) | p[3 * x];
                break;
            default: {
                uint32_t v = bitCount == 16 ? ReadLE16(p + 2 * x) : ReadLE32(p + 4 * x);
                rgb = (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) | Channel(v, masks[2]);
                break;
            }
            }
            put(x, row, rgb);
        }
    }
    return true;
}
} // namespace

BOOL PlatformRegisterResource(UINT kind, UINT id, const void* bytes, size_t size)
{
    if (!bytes && size)
        return FALSE;
    std::lock_guard<std::mutex> guard(Table().lock);
    const uint8_t* from = static_cast<const uint8_t*>(bytes);
    Table().entries[{kind, id}] = std::vector<uint8_t>(from, from + size);
    return TRUE;
}

int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    std::vector<uint8_t> text;
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    // A null instance is the program itself, as for any string lookup.
    if (!Find(instance ? instance : GetModuleHandleA(nullptr), RT_STRING, MAKEINTRESOURCEA(id), &text))
        return 0;
    size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    length = strnlen(reinterpret_cast<const char*>(text.data()), length);
    memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name)
{
    std::vector<uint8_t> data;
    if (!Find(instance, RT_BITMAP, name, &data))
        return nullptr;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (!DecodeBitmap(data, &width, &height, &pixels))
    {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(platform::GdiLock());
    HBITMAP handle = platform::NewBitmap(width, height, 32, false);
    platform::BitmapObject* bitmap = platform::FindBitmap(handle);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->Put(x, y, pixels[static_cast<size_t>(y) * width + x]);
    return handle;
}

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name)
{
    if (!instance && IS_INTRESOURCE(name) && name == IDI_APPLICATION)
        return static_cast<HICON>(HandleFor(0, 32512));
    if (!Find(instance, RT_GROUP_ICON, name, nullptr))
        return nullptr;
    return static_cast<HICON>(HandleFor(RT_GROUP_ICON, static_cast<UINT>(reinterpret_cast<uintptr_t>(name))));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    // The system's cursors (IDC_ARROW ...): the program has none of its own.
    uintptr_t id = reinterpret_cast<uintptr_t>(name);
    if (instance || !IS_INTRESOURCE(name) || id < 32512 || id > 32651)
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return static_cast<HCURSOR>(HandleFor(1, static_cast<UINT>(id)));
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND, DLGPROC proc, LPARAM)
{
    // No dialog can be shown here; a template that is not there fails as on Windows.
    if (!proc || !Find(instance, RT_DIALOG, name, nullptr))
        return -1;
    SetLastError(ERROR_NOT_SUPPORTED);
    return -1;
}

BOOL WINAPI EndDialog(HWND, INT_PTR)
{
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
}
