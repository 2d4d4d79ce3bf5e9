// The GDI objects behind HBITMAP, HRGN, HBRUSH and HDC, shared by the
// platform's GDI sources. One recursive lock guards all of them.
#pragma once

#include "platform/PlatformInternal.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
// A set of pixels as horizontal bands, each a sorted list of disjoint spans;
// bands are sorted, disjoint, non-empty, and two touching bands never have
// equal spans. Right and bottom edges are excluded.
class Region
{
  public:
    struct Band
    {
        LONG top;
        LONG bottom;
        std::vector<std::pair<LONG, LONG>> spans;
    };

    static Region FromRect(LONG left, LONG top, LONG right, LONG bottom);
    static Region FromRects(const RECT* rects, size_t count);
    // RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF; RGN_COPY gives a.
    static Region Combine(const Region& a, const Region& b, int mode);

    bool Contains(LONG x, LONG y) const;
    // The spans of row y, left to right; null where the row holds none.
    const std::vector<std::pair<LONG, LONG>>* SpansAt(LONG y) const;
    bool Empty() const { return m_bands.empty(); }
    RECT Box() const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Kind() const;
    // One rectangle per span of every band, top to bottom, left to right.
    std::vector<RECT> Rects() const;
    void Offset(LONG dx, LONG dy);
    bool operator==(const Region& other) const;

  private:
    void Normalise();
    std::vector<Band> m_bands;
};

enum class GdiKind
{
    Bitmap,
    Region,
    Brush,
};

struct GdiObject
{
    explicit GdiObject(GdiKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiKind kind;
    bool stock = false;
    HWND owner = nullptr; // a region that a window owns (SetWindowRgn)
    int selections = 0;   // device contexts that have it selected
};

// Pixels of any supported depth: 16 (RGB565), 24 or 32 bits (blue first).
struct BitmapObject : GdiObject
{
    BitmapObject() : GdiObject(GdiKind::Bitmap) {}
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32;
    bool bottomUp = false; // rows stored from the bottom, as DIB sections with a positive height
    bool dibSection = false;
    bool rgb555 = false; // 16-bit DIB sections without masks
    int stride = 0;
    std::vector<uint8_t> bits;

    uint8_t* Row(int y);
    // 0x00RRGGBB.
    uint32_t Get(int x, int y);
    void Put(int x, int y, uint32_t rgb);
};

struct RegionObject : GdiObject
{
    RegionObject() : GdiObject(GdiKind::Region) {}
    Region region;
};

struct BrushObject : GdiObject
{
    BrushObject() : GdiObject(GdiKind::Brush) {}
    uint32_t rgb = 0;
};

enum class DcKind
{
    WindowClient, // GetDC: the client area, client coordinates
    WindowWhole,  // GetWindowDC: the whole window, window coordinates
    Memory,       // CreateCompatibleDC: the selected bitmap
};

struct DeviceContext
{
    DcKind kind = DcKind::Memory;
    HWND window = nullptr;
    HGDIOBJ bitmap = nullptr;        // memory DCs: the selected bitmap
    HGDIOBJ defaultBitmap = nullptr; // memory DCs: the 1x1 bitmap they start with
    bool clipped = false;
    Region clip; // in the DC's coordinates
};

std::recursive_mutex& GdiLock();
// The object behind a handle, or null; with the lock held.
GdiObject* FindGdiObject(HGDIOBJ handle);
HGDIOBJ AddGdiObject(GdiObject* object);
BitmapObject* FindBitmap(HGDIOBJ handle);
RegionObject* FindRegion(HGDIOBJ handle);
DeviceContext* FindDc(HDC dc);

// The pixels of a window surface. A copy into them takes only their own lock,
// so the GDI lock is not held while a frame is copied. The size never changes:
// a resize puts a new buffer in place and a copy already under way finishes
// into the old one, as if it had come just before the resize.
struct SurfaceBuffer
{
    SurfaceBuffer(int w, int h)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0)
    {
    }
    const int width;
    const int height;
    std::recursive_mutex lock;    // recursive: a blit from a window to itself
    std::vector<uint16_t> pixels; // RGB565
};

// What a window DC draws on: the window's client or whole-window surface, made
// to the window's current size. With the lock held; null for a gone window.
struct WindowSurface
{
    std::shared_ptr<SurfaceBuffer> buffer;
    unsigned long long draws = 0; // calls of SurfaceOf: the display shows changes
};
WindowSurface* SurfaceOf(HWND window, bool whole);
// The region the window owns, or null.
HRGN WindowRegionOf(HWND window);

// A new zeroed bitmap (32 bits: a device bitmap); with the lock held.
HBITMAP NewBitmap(int width, int height, int bitsPerPixel, bool bottomUp);
// Far above any screen; keeps a bad size from asking for gigabytes.
const int kMaxBitmapSide = 16384;
bool ValidBitmapSize(long width, long height);

uint32_t Rgb565ToRgb(uint16_t pixel);
uint16_t RgbToRgb565(uint32_t rgb);
// A region a window takes over (SetWindowRgn): deleting it is refused from
// now on; the previous one is freed. Null releases the current one.
void AdoptWindowRegion(HWND window, HRGN region);
} // namespace platform
