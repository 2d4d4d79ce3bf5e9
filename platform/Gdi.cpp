// GDI objects, device contexts and the pixels drawn on windows. Nothing is
// shown: each window keeps the last pixels drawn on its client area and on
// its whole rectangle (RGB565), so that a test or a person can look at what
// the client drew.
#include "platform/GdiInternal.h"
#include "platform/include/PixelFill.h"
#include "platform/include/PlatformControl.h"

#include <algorithm>
#include <cstring>
#include <map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {
// Every table of the GDI layer, reached through State() and guarded by lock. Objects and DCs refer
// to each other by handle, so a handle is looked up again at each use and may turn out to be gone.
struct GdiState
{
    std::recursive_mutex lock;
    std::map<HGDIOBJ, GdiObject*> objects;
    std::map<HDC, DeviceContext> dcs;
    std::map<HWND, WindowSurface> clientSurfaces;
    std::map<HWND, WindowSurface> wholeSurfaces;
    std::map<HWND, HRGN> windowRegions;
    // Objects and DCs draw from this one counter (0x20000, 0x20004 and so on). A handle is not
    // given out again after its object is deleted, so a stale one finds nothing rather than a
    // newer object.
    uintptr_t nextHandle = 0x20000;
    // Indexed by the stock number itself; a slot stays null until GetStockObject is first asked
    // for it.
    HGDIOBJ stock[8] = {};
};

GdiState& State()
{
    static GdiState* state = new GdiState; // outlives every static destructor
    return *state;
}

void* NextHandle()
{
    void* handle = reinterpret_cast<void*>(State().nextHandle);
    State().nextHandle += 4;
    return handle;
}

// Frees the object without looking at stock, owner or selections: callers must have settled those
// first. An unknown or null handle is ignored.
void DeleteGdiObject(HGDIOBJ handle)
{
    auto it = State().objects.find(handle);
    if (it == State().objects.end())
        return;
    delete it->second;
    State().objects.erase(it);
}

HDC NewDc(DeviceContext context)
{
    HDC dc = static_cast<HDC>(NextHandle());
    State().dcs[dc] = std::move(context);
    return dc;
}

// The rows of a top-down RGB565 image that SetDIBitsToDevice copies.
struct DibRows
{
    int xDest, yDest, width, height, xSrc, ySrc;
    int srcWidth, srcHeight;
    const uint16_t* source;
};

// Clipped to the source image and to the target: calls copy(dy, from, left,
// right) for each row inside both, with [left, right) the columns to copy
// (possibly none) and from the row's source pixels offset by xSrc. Returns the
// rows visited.
template <typename Copy> int CopyDibRows(const DibRows& r, int targetWidth, int targetHeight, Copy copy)
{
    // Columns are counted from the start of the copied rectangle. With xDest -5, xSrc 0, a width
    // and source width of 20 and a target 10 wide, left is 5 and right is min(20, 20, 15) = 15,
    // which lands on target columns 0 to 9.
    const int left = std::max({0, -r.xSrc, -r.xDest});
    const int right = std::min({r.width, r.srcWidth - r.xSrc, targetWidth - r.xDest});
    int copied = 0;
    for (int row = 0; row < r.height; ++row)
    {
        int sy = r.ySrc + row;
        int dy = r.yDest + row;
        if (sy < 0 || sy >= r.srcHeight || dy < 0 || dy >= targetHeight)
            continue;
        // A row with no columns left is still counted below, since the result tells rows visited,
        // not pixels written.
        if (left < right)
            copy(dy, &r.source[static_cast<size_t>(sy) * static_cast<size_t>(r.srcWidth) + r.xSrc], left,
                 right);
        ++copied;
    }
    return copied;
}

// Pixels copied into a window, with stores that go past the cache where the
// processor has them: nothing reads a window's pixels while frames are drawn,
// and the canvases drawn next stay cached. Rows that follow each other in both
// images go as one run, so that only a run's ends fill part of a cache line.
class StreamedCopy
{
  public:
    void Add(uint16_t* to, const uint16_t* from, size_t count)
    {
        // Both sides must continue where the run ended. A 640 by 480 image copied whole onto a
        // window 640 wide becomes a single run of 307200 pixels; a narrower copy leaves gaps and
        // starts a new run for each row.
        if (m_count > 0 && to == m_to + m_count && from == m_from + m_count)
        {
            m_count += count;
            return;
        }
        // The run so far is written only now. The last run has no successor to push it out, so
        // Finish must be called or its pixels are lost.
        Flush();
        m_to = to;
        m_from = from;
        m_count = count;
    }
    // Every store done and ordered before the pixels' lock is let go.
    void Finish()
    {
        Flush();
#if defined(__SSE2__)
        // Streaming stores are weakly ordered, so without the fence another thread could take the
        // lock and still read old pixels.
        _mm_sfence();
#endif
    }

  private:
    void Flush()
    {
        uint16_t* to = m_to;
        const uint16_t* from = m_from;
        size_t count = m_count;
        // Emptied before copying, so that a further Flush with nothing added does nothing.
        m_count = 0;
#if defined(__SSE2__)
        // The streaming store needs a 16-byte aligned target. Single pixels go first until it is
        // reached: an address ending in 0xA takes three of them.
        for (; count > 0 && (reinterpret_cast<uintptr_t>(to) & 15) != 0; --count)
            *to++ = *from++;
        // Eight pixels fill one 16-byte store. Only the target is aligned, so the source is read
        // with the unaligned load.
        for (; count >= 8; count -= 8, to += 8, from += 8)
            _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
#endif
        // The last pixels, at most seven after the loops above, or the whole run where SSE2 is
        // absent.
        if (count > 0)
            memcpy(to, from, count * sizeof(uint16_t));
    }

    uint16_t* m_to = nullptr;
    const uint16_t* m_from = nullptr;
    size_t m_count = 0;
};

// Calls put(first, last) for the spans of the columns [left, right) of row
// dy (target coordinates less xDest) that the clip lets through.
template <typename Put>
void ClippedSpans(bool clipped, const Region& clip, int dy, int xDest, long left, long right, Put put)
{
    // The span is passed on as it is, even if empty, so callers check left < right themselves.
    if (!clipped)
    {
        put(left, right);
        return;
    }
    if (const auto* spans = clip.SpansAt(dy))
        for (const auto& [spanLeft, spanRight] : *spans)
        {
            // Clip spans are in target columns and are shifted to match left and right. With xDest
            // 10, a span [15, 40) and columns [0, 20), first is 5 and last is min(20, 30) = 20.
            const long first = std::max<long>(left, static_cast<long>(spanLeft) - xDest);
            const long last = std::min<long>(right, static_cast<long>(spanRight) - xDest);
            if (first < last)
                put(first, last);
        }
}

// What a window DC draws on, taken with the GDI lock held, so that its pixels
// can then be written under their own lock only.
struct WindowTarget
{
    std::shared_ptr<SurfaceBuffer> buffer;
    bool clipped = false;
    Region clip;
};

// Needs the GDI lock. It goes through SurfaceOf, so taking a target already counts as a draw and
// may replace the buffer with one of the window's present size. False means that the window is
// gone.
bool TakeWindowTarget(const DeviceContext& context, WindowTarget& target)
{
    WindowSurface* surface = SurfaceOf(context.window, context.kind == DcKind::WindowWhole);
    if (!surface)
        return false;
    // Sharing ownership keeps these pixels alive if a resize swaps the buffer after the GDI lock
    // is let go.
    target.buffer = surface->buffer;
    target.clipped = context.clipped;
    // The clip is copied because the DC may be released or clipped anew while the pixels are being
    // written.
    if (target.clipped)
        target.clip = context.clip;
    return true;
}

bool IsRgb565(const BITMAPINFO* info)
{
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // A negative height marks an image stored from the top row down, the only order that the row
    // copy handles.
    if (h.biBitCount != 16 || h.biCompression != BI_BITFIELDS || h.biHeight >= 0 || h.biWidth <= 0)
        return false;
    DWORD masks[3];
    // With BI_BITFIELDS the three colour masks stand where the palette would be. They must be
    // exactly 5 red, 6 green and 5 blue bits, so that pixels can be copied unchanged.
    memcpy(masks, info->bmiColors, sizeof masks);
    return masks[0] == 0xF800 && masks[1] == 0x07E0 && masks[2] == 0x001F;
}
} // namespace

std::recursive_mutex& GdiLock()
{
    return State().lock;
}

GdiObject* FindGdiObject(HGDIOBJ handle)
{
    auto it = State().objects.find(handle);
    return it == State().objects.end() ? nullptr : it->second;
}

// The table takes ownership: the object must come from new and is freed by DeleteGdiObject.
HGDIOBJ AddGdiObject(GdiObject* object)
{
    HGDIOBJ handle = NextHandle();
    State().objects[handle] = object;
    return handle;
}

// A handle of another kind gives null just like an unknown one, so the cast is made only on a real
// bitmap.
BitmapObject* FindBitmap(HGDIOBJ handle)
{
    GdiObject* object = FindGdiObject(handle);
    return object && object->kind == GdiKind::Bitmap ? static_cast<BitmapObject*>(object) : nullptr;
}

RegionObject* FindRegion(HGDIOBJ handle)
{
    GdiObject* object = FindGdiObject(handle);
    return object && object->kind == GdiKind::Region ? static_cast<RegionObject*>(object) : nullptr;
}

// The pointer leads into the map. Adding other DCs leaves it valid, but it dies with its own DC,
// so it must not be kept after the lock is let go.
DeviceContext* FindDc(HDC dc)
{
    auto it = State().dcs.find(dc);
    return it == State().dcs.end() ? nullptr : &it->second;
}

// Finds the surface, making or resizing it on the way. Calling this has effects: it creates the
// table entry and raises the draw count, so code that only looks at pixels reads the tables
// directly instead.
WindowSurface* SurfaceOf(HWND window, bool whole)
{
    RECT windowRect, client;
    if (!WindowGeometry(window, &windowRect, &client))
        return nullptr;
    int width = whole ? windowRect.right - windowRect.left : client.right - client.left;
    int height = whole ? windowRect.bottom - windowRect.top : client.bottom - client.top;
    width = std::max(width, 0);
    height = std::max(height, 0);
    WindowSurface& surface = (whole ? State().wholeSurfaces : State().clientSurfaces)[window];
    // A new size means a new buffer, all zero: what was drawn at the old size is not carried over,
    // and the window stays black until drawn again.
    if (!surface.buffer || surface.buffer->width != width || surface.buffer->height != height)
        surface.buffer = std::make_shared<SurfaceBuffer>(width, height);
    // Counted when the surface is asked for, before the caller has written its pixels.
    ++surface.draws;
    return &surface;
}

// The pixels stay: what a closed window showed last can still be looked at.
void ForgetWindowGdi(HWND window)
{
    std::lock_guard<std::recursive_mutex> guard(State().lock);
    // Passing null frees the window's region along with its table entry.
    AdoptWindowRegion(window, nullptr);
    // Erasing gives the next entry, so the loop goes on without touching the one removed. DCs that
    // were never released end here too.
    for (auto it = State().dcs.begin(); it != State().dcs.end();)
        it = it->second.window == window ? State().dcs.erase(it) : std::next(it);
}

// Needs the GDI lock, and a region that is either null or a live handle. Afterwards the window
// owns the region, and DeleteObject refuses it because owner is set.
void AdoptWindowRegion(HWND window, HRGN region)
{
    auto it = State().windowRegions.find(window);
    if (it != State().windowRegions.end())
    {
        // Setting the region the window already has must not free it, as it is stored again below.
        if (it->second != region)
            DeleteGdiObject(it->second);
        State().windowRegions.erase(it);
    }
    if (region)
    {
        FindGdiObject(region)->owner = window;
        State().windowRegions[window] = region;
    }
}

HRGN WindowRegionOf(HWND window)
{
    auto it = State().windowRegions.find(window);
    return it == State().windowRegions.end() ? nullptr : it->second;
}
} // namespace platform

using platform::DcKind;
using platform::DeviceContext;
using platform::GdiLock;
using Guard = std::lock_guard<std::recursive_mutex>;

HDC WINAPI GetDC(HWND window)
{
    if (!IsWindow(window))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    Guard guard(GdiLock());
    // Each call makes a DC of its own, without a clip, which lives until ReleaseDC or the end of
    // the window.
    return platform::NewDc({DcKind::WindowClient, window, nullptr, nullptr, false, {}});
}

HDC WINAPI GetWindowDC(HWND window)
{
    if (!IsWindow(window))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    Guard guard(GdiLock());
    return platform::NewDc({DcKind::WindowWhole, window, nullptr, nullptr, false, {}});
}

int WINAPI ReleaseDC(HWND window, HDC dc)
{
    Guard guard(GdiLock());
    DeviceContext* context = platform::FindDc(dc);
    // Memory DCs belong to DeleteDC, and a window DC is released only with the window it was made
    // for.
    if (!context || context->kind == DcKind::Memory || context->window != window)
        return 0;
    platform::State().dcs.erase(dc);
    return 1;
}

HDC WINAPI CreateCompatibleDC(HDC)
{
    Guard guard(GdiLock());
    // A memory DC starts with a 1x1 bitmap of its own.
    auto* initial = new platform::BitmapObject;
    initial->width = initial->height = 1;
    // One pixel at the default 32 bits takes 4 bytes, which is both the stride and the whole of
    // bits.
    initial->stride = 4;
    initial->bits.assign(4, 0);
    // The new DC holds the bitmap from the start, so DeleteObject refuses it while it is selected.
    initial->selections = 1;
    HGDIOBJ bitmap = platform::AddGdiObject(initial);
    // The handle is stored twice: bitmap changes with SelectObject, while defaultBitmap remembers
    // what DeleteDC has to free.
    return platform::NewDc({DcKind::Memory, nullptr, bitmap, bitmap, false, {}});
}

BOOL WINAPI DeleteDC(HDC dc)
{
    Guard guard(GdiLock());
    DeviceContext* context = platform::FindDc(dc);
    if (!context || context->kind != DcKind::Memory)
        return FALSE;
    // The selected bitmap is let go but not deleted, so its creator can select it elsewhere or
    // delete it. This comes first because it may be the default bitmap, which is freed next.
    if (platform::GdiObject* selected = platform::FindGdiObject(context->bitmap))
        --selected->selections;
    platform::DeleteGdiObject(context->defaultBitmap);
    platform::State().dcs.erase(dc);
    return TRUE;
}

// Does a different thing for each kind: a region becomes the clip, a bitmap replaces the one in a
// memory DC, and a brush is only accepted. For a bitmap the previous handle is returned, so the
// caller can put it back later.
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object)
{
    Guard guard(GdiLock());
    DeviceContext* context = platform::FindDc(dc);
    platform::GdiObject* target = platform::FindGdiObject(object);
    if (!context || !target)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    switch (target->kind)
    {
    case platform::GdiKind::Region:
        // For a region the result is not a handle but the number SelectClipRgn gives, cast to one.
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(SelectClipRgn(dc, static_cast<HRGN>(object))));
    case platform::GdiKind::Bitmap: {
        // A bitmap goes into one memory DC at a time.
        if (context->kind != DcKind::Memory || (target->selections > 0 && context->bitmap != object))
            return nullptr;
        HGDIOBJ previous = context->bitmap;
        // Selecting the same bitmap again leaves its count at 1.
        if (previous == object)
            return previous;
        // The counts move together with the handle. If the old one were not lowered, that bitmap
        // could neither be selected in another DC nor be deleted.
        if (platform::GdiObject* old = platform::FindGdiObject(previous))
            --old->selections;
        ++target->selections;
        context->bitmap = object;
        return previous;
    }
    default:
        return object; // brushes draw nothing here
    }
}

BOOL WINAPI DeleteObject(HGDIOBJ object)
{
    Guard guard(GdiLock());
    platform::GdiObject* target = platform::FindGdiObject(object);
    if (!target)
        return FALSE;
    // Deleting a stock object reports success but keeps it, since the same handle is shared by
    // everyone who asked for it.
    if (target->stock)
        return TRUE;
    // A window's region belongs to the window; a selected bitmap to its DC.
    if (target->owner || target->selections > 0)
        return FALSE;
    platform::DeleteGdiObject(object);
    return TRUE;
}

HGDIOBJ WINAPI GetStockObject(int index)
{
    if (index != WHITE_BRUSH && index != BLACK_BRUSH)
        return nullptr;
    Guard guard(GdiLock());
    // A reference to the slot, so the assignment below stores the brush for later calls.
    HGDIOBJ& stock = platform::State().stock[index];
    if (!stock)
    {
        auto* brush = new platform::BrushObject;
        brush->stock = true;
        brush->rgb = index == WHITE_BRUSH ? 0xFFFFFF : 0;
        stock = platform::AddGdiObject(brush);
    }
    return stock;
}

int WINAPI GetWindowRgn(HWND window, HRGN region)
{
    Guard guard(GdiLock());
    HRGN own = platform::WindowRegionOf(window);
    if (!own || !region)
        return RGN_ERROR;
    // The caller gets a copy in its own region; the window's region stays with the window.
    return CombineRgn(region, own, nullptr, RGN_COPY);
}

// Copies rows of a top-down RGB565 image to a window or a memory bitmap and returns the rows that
// fell inside both, 0 on failure. A window takes the streamed copy of raw pixels, a bitmap a
// slower conversion pixel by pixel, as its depth may differ.
int WINAPI SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                             UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info,
                             UINT colorUse)
{
    if (!bits || !info || colorUse != DIB_RGB_COLORS || !platform::IsRgb565(info) || startScan != 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    platform::DibRows rows;
    rows.xDest = xDest;
    rows.yDest = yDest;
    rows.width = static_cast<int>(width);
    rows.height = static_cast<int>(height);
    rows.xSrc = xSrc;
    rows.ySrc = ySrc;
    rows.srcWidth = info->bmiHeader.biWidth;
    // The caller may hand over fewer rows than the header names: with a height of -480 and 100
    // lines, only 100 rows are read.
    rows.srcHeight = static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(-info->bmiHeader.biHeight)));
    rows.source = static_cast<const uint16_t*>(bits);

    // The handles are looked up under the GDI lock; the pixels of a window are
    // copied under their own lock only.
    platform::WindowTarget target;
    {
        // This guard ends with the block, before the pixel lock is taken, so other GDI calls can
        // go on during a long copy.
        Guard guard(GdiLock());
        DeviceContext* context = platform::FindDc(dc);
        if (!context)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        if (context->kind == DcKind::Memory)
        {
            // A bitmap lives in the GDI tables: it is drawn with the lock held.
            platform::BitmapObject* bitmap = platform::FindBitmap(context->bitmap);
            if (!bitmap)
                return 0;
            return platform::CopyDibRows(
                rows, bitmap->width, bitmap->height, [&](int dy, const uint16_t* from, int left, int right) {
                    // Here x counts from the copied rectangle's left edge, so xDest is added for
                    // the bitmap and the clip, but not for the source.
                    for (int x = left; x < right; ++x)
                        if (!context->clipped || context->clip.Contains(xDest + x, dy))
                            bitmap->Put(xDest + x, dy, platform::Rgb565ToRgb(from[x]));
                });
        }
        if (!platform::TakeWindowTarget(*context, target))
            return 0;
    }
    platform::SurfaceBuffer* buffer = target.buffer.get();
    // Two threads drawing on the same buffer take turns here; drawing on different windows does
    // not wait.
    std::lock_guard<std::recursive_mutex> pixels(buffer->lock);
    const size_t stride = static_cast<size_t>(buffer->width);
    platform::StreamedCopy stream;
    const int copied = platform::CopyDibRows(
        rows, buffer->width, buffer->height, [&](int dy, const uint16_t* from, int left, int right) {
            uint16_t* to = &buffer->pixels[static_cast<size_t>(dy) * stride + xDest];
            platform::ClippedSpans(
                target.clipped, target.clip, dy, xDest, left, right, [&](long first, long last) {
                    // Both pointers were moved to the rectangle's first column, so the same offset
                    // picks matching pixels.
                    stream.Add(to + first, from + first, static_cast<size_t>(last - first));
                });
        });
    // Must run while the pixel lock is still held: it writes the last run and orders the stores.
    stream.Finish();
    return copied;
}

HBRUSH WINAPI CreateSolidBrush(COLORREF colour)
{
    Guard guard(GdiLock());
    auto* brush = new platform::BrushObject;
    // COLORREF keeps red in the lowest byte, the bitmaps keep blue there. Pure red turns from
    // 0x0000FF into 0xFF0000.
    brush->rgb = static_cast<uint32_t>(GetRValue(colour)) << 16 |
                 static_cast<uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour);
    return static_cast<HBRUSH>(platform::AddGdiObject(brush));
}

// Fills the part of the rectangle inside the target and the clip, right and bottom edges excluded.
// Returns 1 even if nothing was left to fill. The locks are used as in SetDIBitsToDevice.
int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    if (!rect)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    platform::WindowTarget target;
    uint16_t colour = 0;
    {
        Guard guard(GdiLock());
        DeviceContext* context = platform::FindDc(dc);
        platform::GdiObject* object = platform::FindGdiObject(brush);
        if (!context || !object || object->kind != platform::GdiKind::Brush)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        const uint32_t rgb = static_cast<platform::BrushObject*>(object)->rgb;
        if (context->kind == DcKind::Memory)
        {
            platform::BitmapObject* bitmap = platform::FindBitmap(context->bitmap);
            if (!bitmap)
                return 0;
            for (int y = std::max<int>(rect->top, 0); y < std::min<int>(rect->bottom, bitmap->height); ++y)
                for (int x = std::max<int>(rect->left, 0); x < std::min<int>(rect->right, bitmap->width); ++x)
                    if (!context->clipped || context->clip.Contains(x, y))
                        bitmap->Put(x, y, rgb);
            return 1;
        }
        if (!platform::TakeWindowTarget(*context, target))
            return 0;
        // Converted once here, as the window's pixels are all RGB565 and the brush is not needed
        // after the lock is let go.
        colour = platform::RgbToRgb565(rgb);
    }
    // Ordinary stores: a window filled every frame stays in the cache.
    platform::SurfaceBuffer* buffer = target.buffer.get();
    std::lock_guard<std::recursive_mutex> pixels(buffer->lock);
    // A rectangle wholly to one side gives left >= right, which is tested before each row's spans
    // are asked for.
    const long left = std::max<long>(rect->left, 0), right = std::min<long>(rect->right, buffer->width);
    for (int y = std::max<int>(rect->top, 0); y < std::min<int>(rect->bottom, buffer->height); ++y)
    {
        uint16_t* row = &buffer->pixels[static_cast<size_t>(y) * static_cast<size_t>(buffer->width)];
        if (left < right)
            platform::ClippedSpans(target.clipped, target.clip, y, 0, left, right,
                                   [&](long first, long last) {
                                       FillPixels(row + first, static_cast<size_t>(last - first), colour);
                                   });
    }
    return 1;
}

// Returns a copy of the client pixels, also for a window already destroyed, and leaves the result
// as constructed when nothing was drawn. The GDI lock is taken before the buffer's; taking them
// the other way round elsewhere could deadlock.
PlatformWindowPixels PlatformReadWindowPixels(HWND window)
{
    Guard guard(GdiLock());
    PlatformWindowPixels result;
    auto it = platform::State().clientSurfaces.find(window);
    if (it != platform::State().clientSurfaces.end())
    {
        platform::SurfaceBuffer& buffer = *it->second.buffer;
        std::lock_guard<std::recursive_mutex> pixels(buffer.lock);
        result.width = buffer.width;
        result.height = buffer.height;
        result.pixels = buffer.pixels;
    }
    return result;
}

// Puts the window together as it would be seen: the whole-window surface first, the client pixels
// over it at their offset, then black wherever the window's region leaves it out. Unlike
// PlatformReadWindowPixels it needs a window that still has a geometry.
PlatformWindowPixels PlatformReadWindowFrame(HWND window)
{
    Guard guard(GdiLock());
    PlatformWindowPixels result;
    RECT windowRect, client;
    if (!platform::WindowGeometry(window, &windowRect, &client))
        return result;
    result.width = windowRect.right - windowRect.left;
    result.height = windowRect.bottom - windowRect.top;
    result.pixels.assign(static_cast<size_t>(std::max(result.width, 0)) * std::max(result.height, 0), 0);
    auto whole = platform::State().wholeSurfaces.find(window);
    // A surface left from before a resize does not fit the new frame and is passed over, leaving
    // that part black.
    if (whole != platform::State().wholeSurfaces.end() && whole->second.buffer->width == result.width &&
        whole->second.buffer->height == result.height)
    {
        std::lock_guard<std::recursive_mutex> pixels(whole->second.buffer->lock);
        result.pixels = whole->second.buffer->pixels;
    }
    auto inner = platform::State().clientSurfaces.find(window);
    if (inner != platform::State().clientSurfaces.end())
    {
        const platform::SurfaceBuffer& buffer = *inner->second.buffer;
        std::lock_guard<std::recursive_mutex> pixels(inner->second.buffer->lock);
        for (int y = 0; y < buffer.height; ++y)
            for (int x = 0; x < buffer.width; ++x)
            {
                // The client surface may also be older than the last resize, so each pixel is
                // checked against the frame.
                int wx = client.left + x, wy = client.top + y;
                if (wx >= 0 && wy >= 0 && wx < result.width && wy < result.height)
                    result.pixels[static_cast<size_t>(wy) * result.width + wx] =
                        buffer.pixels[static_cast<size_t>(y) * buffer.width + x];
            }
    }
    // What lies outside the window's region is not part of the window.
    if (platform::RegionObject* shape = platform::FindRegion(platform::WindowRegionOf(window)))
        for (int y = 0; y < result.height; ++y)
            for (int x = 0; x < result.width; ++x)
                if (!shape->region.Contains(x, y))
                    result.pixels[static_cast<size_t>(y) * result.width + x] = 0;
    return result;
}

bool platform::WindowWasDrawn(HWND window)
{
    Guard guard(GdiLock());
    // A surface exists once a drawing call has asked for it, and it stays after the window is
    // destroyed.
    return platform::State().clientSurfaces.count(window) || platform::State().wholeSurfaces.count(window);
}

unsigned long long platform::WindowDrawCount(HWND window)
{
    Guard guard(GdiLock());
    unsigned long long count = 0;
    // Both counts only grow, so a changed sum means that either surface was drawn on since the
    // last look.
    for (const auto* surfaces : {&platform::State().clientSurfaces, &platform::State().wholeSurfaces})
    {
        auto it = surfaces->find(window);
        if (it != surfaces->end())
            count += it->second.draws;
    }
    return count;
}

bool platform::WindowRegionContains(HWND window, LONG x, LONG y)
{
    Guard guard(GdiLock());
    platform::RegionObject* shape = platform::FindRegion(platform::WindowRegionOf(window));
    // A window without a region is a full rectangle, so every point passes, even one beyond its
    // edges.
    return !shape || shape->region.Contains(x, y);
}
