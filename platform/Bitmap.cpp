// Bitmaps and DIB sections, and the copy between device contexts.
#include "platform/GdiInternal.h"
#include "platform/include/Rgb565.h"

#include <algorithm>
#include <cstring>

namespace platform {
uint32_t Rgb565ToRgb(uint16_t pixel)
{
    return UnpackRgb565(pixel);
}

uint16_t RgbToRgb565(uint32_t rgb)
{
    return PackRgb565(rgb);
}

// Maps a row counted from the top to its place in memory: with height 10 and bottomUp, y 0 is
// stored row 9. There is no range check, so callers keep y within the height.
uint8_t* BitmapObject::Row(int y)
{
    int row = bottomUp ? height - 1 - y : y;
    return bits.data() + static_cast<size_t>(row) * static_cast<size_t>(stride);
}

// Returns the pixel as 0xRRGGBB whatever the depth; x has to be in range already.
uint32_t BitmapObject::Get(int x, int y)
{
    const uint8_t* p = Row(y);
    switch (bitsPerPixel)
    {
    case 16: {
        uint16_t v = static_cast<uint16_t>(p[x * 2] | (p[x * 2 + 1] << 8));
        if (!rgb555)
            return Rgb565ToRgb(v);
        // Five bits become eight by repeating the top bits below, so 0x1F gives 0xFF and 0x10
        // gives 0x84.
        uint32_t r = (v >> 10) & 0x1F, g = (v >> 5) & 0x1F, b = v & 0x1F;
        return (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
    }
    case 24:
        p += x * 3;
        return (static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
    default:
        p += x * 4;
        return (static_cast<uint32_t>(p[2]) << 16) | (p[1] << 8) | p[0];
    }
}

// Takes 0xRRGGBB and stores it in the bitmap's own depth. At 16 bits the low bits are lost, so Get
// may return a slightly different colour.
void BitmapObject::Put(int x, int y, uint32_t rgb)
{
    uint8_t* p = Row(y);
    uint8_t r = static_cast<uint8_t>(rgb >> 16), g = static_cast<uint8_t>(rgb >> 8),
            b = static_cast<uint8_t>(rgb);
    switch (bitsPerPixel)
    {
    case 16: {
        // In 5-5-5 form, 0xFF8000 becomes 0x7E00: red 31, green 16, blue 0.
        uint16_t v =
            rgb555 ? static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)) : RgbToRgb565(rgb);
        p[x * 2] = static_cast<uint8_t>(v);
        p[x * 2 + 1] = static_cast<uint8_t>(v >> 8);
        break;
    }
    case 24:
        p += x * 3;
        p[0] = b, p[1] = g, p[2] = r;
        break;
    default:
        p += x * 4;
        p[0] = b, p[1] = g, p[2] = r, p[3] = 0;
        break;
    }
}

namespace {
// Where a DC's pixels are: a bitmap or a window surface.
// A window's pixels stay locked while the plane is in use (a copy into them
// may run without the GDI lock).
struct Plane
{
    // After PlaneOf succeeds, either bitmap or surface is set, and Get and Put choose by whether
    // bitmap is null. The bitmap is not owned here.
    BitmapObject* bitmap = nullptr;
    std::shared_ptr<SurfaceBuffer> surface;
    // Declared after surface so that it is destroyed first: the mutex lives in the buffer and must
    // be released before the last reference to it may go.
    std::unique_lock<std::recursive_mutex> surfaceLock;
    int width = 0;
    int height = 0;

    uint32_t Get(int x, int y) const
    {
        // Surface pixels are 16-bit and lie in rows of exactly surface->width, without padding.
        return bitmap ? bitmap->Get(x, y)
                      : Rgb565ToRgb(surface->pixels[static_cast<size_t>(y) * surface->width + x]);
    }
    void Put(int x, int y, uint32_t rgb) const
    {
        if (bitmap)
            bitmap->Put(x, y, rgb);
        else
            surface->pixels[static_cast<size_t>(y) * surface->width + x] = RgbToRgb565(rgb);
    }
};

// Finds the pixels and size behind a DC. A null context gives false, so callers can pass the
// result of FindDc straight in. They hold the GDI lock around this call and the use of the plane.
bool PlaneOf(DeviceContext* context, Plane* plane)
{
    if (!context)
        return false;
    if (context->kind == DcKind::Memory)
    {
        plane->bitmap = FindBitmap(context->bitmap);
        if (!plane->bitmap)
            return false;
        plane->width = plane->bitmap->width;
        plane->height = plane->bitmap->height;
        return true;
    }
    WindowSurface* surface = SurfaceOf(context->window, context->kind == DcKind::WindowWhole);
    if (!surface)
        return false;
    plane->surface = surface->buffer;
    // A copy within one window locks the same buffer for both planes on one thread, which works
    // because the mutex is recursive.
    plane->surfaceLock = std::unique_lock<std::recursive_mutex>(plane->surface->lock);
    plane->width = plane->surface->width;
    plane->height = plane->surface->height;
    return true;
}
} // namespace

// Makes a zeroed, thus black, bitmap and registers it under a new handle. Callers check the size
// and take the GDI lock first; CreateDIBSection sets dibSection and rgb555 afterwards.
HBITMAP NewBitmap(int width, int height, int bitsPerPixel, bool bottomUp)
{
    auto* bitmap = new BitmapObject;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->bitsPerPixel = bitsPerPixel;
    bitmap->bottomUp = bottomUp;
    // Rows are rounded up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, which gives 16
    // bytes.
    bitmap->stride = ((width * bitsPerPixel + 31) / 32) * 4;
    bitmap->bits.assign(static_cast<size_t>(bitmap->stride) * static_cast<size_t>(height), 0);
    return static_cast<HBITMAP>(AddGdiObject(bitmap));
}

bool ValidBitmapSize(long width, long height)
{
    return width >= 1 && height >= 1 && width <= kMaxBitmapSide && height <= kMaxBitmapSide;
}
} // namespace platform

using platform::DcKind;
using Guard = std::lock_guard<std::recursive_mutex>;

// The DC is ignored: the result has 32 bits per pixel and its top row first, whatever the DC
// holds.
HBITMAP WINAPI CreateCompatibleBitmap(HDC, int width, int height)
{
    if (!platform::ValidBitmapSize(width, height))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Guard guard(platform::GdiLock());
    return platform::NewBitmap(width, height, 32, false);
}

HBITMAP WINAPI CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD)
{
    // Cleared before any check, so a failed call leaves the caller with a null pointer.
    if (bits)
        *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS || section)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // A negative biHeight means the top row comes first; the size itself is the absolute value.
    LONG height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    bool bits16 = h.biBitCount == 16 && (h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS);
    bool bits24or32 = (h.biBitCount == 24 || h.biBitCount == 32) && h.biCompression == BI_RGB;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 ||
        !platform::ValidBitmapSize(h.biWidth, height) || !(bits16 || bits24or32))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The only masks taken are those of 5-6-5, the one 16-bit layout Get and Put know besides
    // 5-5-5. A 16-bit BI_RGB section is 5-5-5.
    if (h.biCompression == BI_BITFIELDS)
    {
        DWORD masks[3];
        memcpy(masks, info->bmiColors, sizeof masks);
        if (masks[0] != 0xF800 || masks[1] != 0x07E0 || masks[2] != 0x001F)
        {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
    }
    Guard guard(platform::GdiLock());
    HBITMAP handle = platform::NewBitmap(h.biWidth, height, h.biBitCount, h.biHeight > 0);
    platform::BitmapObject* bitmap = platform::FindBitmap(handle);
    bitmap->dibSection = true;
    bitmap->rgb555 = h.biBitCount == 16 && h.biCompression == BI_RGB;
    // The program draws straight through this pointer, so bits must not be resized while the
    // bitmap lives.
    if (bits)
        *bits = bitmap->bits.data();
    return handle;
}

int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID out)
{
    Guard guard(platform::GdiLock());
    platform::BitmapObject* bitmap = platform::FindBitmap(object);
    if (!bitmap)
        return 0;
    // A null buffer asks for the size needed.
    if (!out)
        return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    BITMAP info = {};
    info.bmWidth = bitmap->width;
    info.bmHeight = bitmap->height;
    info.bmWidthBytes = bitmap->stride;
    info.bmPlanes = 1;
    info.bmBitsPixel = static_cast<WORD>(bitmap->bitsPerPixel);
    // Pixels are exposed for DIB sections alone; other bitmaps report null.
    info.bmBits = bitmap->dibSection ? bitmap->bits.data() : nullptr;
    memcpy(out, &info, sizeof info);
    return sizeof(BITMAP);
}

// Copies or fills pixel by pixel through 0xRRGGBB, so the two sides may differ in depth and row
// order. Pixels outside the target, the source or the clip are skipped and the call still
// succeeds; a width or height of zero or less draws nothing.
BOOL WINAPI BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop)
{
    if (rop != SRCCOPY && rop != BLACKNESS && rop != WHITENESS)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Guard guard(platform::GdiLock());
    platform::DeviceContext* to = platform::FindDc(target);
    platform::Plane dst, src;
    // The fills do not look at the source, so it may be null for them and src stays empty.
    if (!platform::PlaneOf(to, &dst) ||
        (rop == SRCCOPY && !platform::PlaneOf(platform::FindDc(source), &src)))
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    for (int row = 0; row < height; ++row)
    {
        int dy = y + row, ry = sy + row;
        if (dy < 0 || dy >= dst.height || (rop == SRCCOPY && (ry < 0 || ry >= src.height)))
            continue;
        for (int col = 0; col < width; ++col)
        {
            int dx = x + col, rx = sx + col;
            if (dx < 0 || dx >= dst.width || (rop == SRCCOPY && (rx < 0 || rx >= src.width)))
                continue;
            if (to->clipped && !to->clip.Contains(dx, dy))
                continue;
            dst.Put(dx, dy, rop == SRCCOPY ? src.Get(rx, ry) : rop == WHITENESS ? 0xFFFFFFu : 0u);
        }
    }
    return TRUE;
}

COLORREF WINAPI GetPixel(HDC dc, int x, int y)
{
    Guard guard(platform::GdiLock());
    platform::Plane plane;
    // PlaneOf runs first because it fills the width and height compared after it.
    if (!platform::PlaneOf(platform::FindDc(dc), &plane) || x < 0 || y < 0 || x >= plane.width ||
        y >= plane.height)
        return CLR_INVALID;
    uint32_t rgb = plane.Get(x, y);
    // COLORREF keeps red in the low byte, so 0xFF8000 is returned as 0x0080FF.
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
