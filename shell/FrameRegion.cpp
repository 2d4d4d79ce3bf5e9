/*
 * Turns a bitmap into a region that leaves out the key-coloured pixels, and also draws bitmaps.
 * BitmapToRegionEx copies the image to 32 bits per pixel, scans each row for runs outside the key
 * range and gathers them as one-pixel-high rectangles in a RectangleBuffer, which is merged into
 * the result batch by batch. The caller owns the returned region and keeps the bitmap.
 */
#include "shell/FrameRegion.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const DWORD kBufferStep = 100;  // rectangles the buffer grows by
const DWORD kBatchRects = 2000; // rectangles merged into the result at once

// A region-data block being filled: header, then the rectangles.
class RectangleBuffer
{
  public:
    RectangleBuffer() : m_bytes(sizeof(RGNDATAHEADER) + kBufferStep * sizeof(RECT)) { Reset(); }

    void Add(LONG left, LONG top, LONG right, LONG bottom)
    {
        RGNDATAHEADER& head = Header();
        // The check counts the rectangle about to be added: 100 fit at first, and the 101st makes
        // room for 100 more.
        if (sizeof(RGNDATAHEADER) + (head.nCount + 1) * sizeof(RECT) > m_bytes.size())
            m_bytes.resize(m_bytes.size() + kBufferStep * sizeof(RECT));
        // Resizing may move the bytes and leave head dangling, so the header is looked up again.
        RGNDATAHEADER& grown = Header();
        RECT rect = {left, top, right, bottom};
        memcpy(m_bytes.data() + sizeof(RGNDATAHEADER) + grown.nCount * sizeof(RECT), &rect, sizeof rect);
        ++grown.nCount;
        grown.rcBound.left = std::min(grown.rcBound.left, left);
        grown.rcBound.top = std::min(grown.rcBound.top, top);
        grown.rcBound.right = std::max(grown.rcBound.right, right);
        grown.rcBound.bottom = std::max(grown.rcBound.bottom, bottom);
    }

    DWORD Count() { return Header().nCount; }

    // Merges the rectangles gathered so far into result (the first batch
    // becomes it), then empties the buffer.
    void MergeInto(HRGN& result)
    {
        DWORD size = static_cast<DWORD>(sizeof(RGNDATAHEADER) + Count() * sizeof(RECT));
        HRGN batch = ExtCreateRegion(nullptr, size, reinterpret_cast<const RGNDATA*>(m_bytes.data()));
        if (batch)
        {
            if (result)
            {
                // The target may also be a source here. The merged batch is then spare and
                // deleted, whereas a first batch becomes the result and must live on.
                CombineRgn(result, result, batch, RGN_OR);
                DeleteObject(batch);
            }
            else
                result = batch;
        }
        Reset();
    }

  private:
    RGNDATAHEADER& Header() { return *reinterpret_cast<RGNDATAHEADER*>(m_bytes.data()); }
    void Reset()
    {
        RGNDATAHEADER& head = Header();
        head.dwSize = sizeof(RGNDATAHEADER);
        head.iType = RDH_RECTANGLES;
        head.nCount = 0;
        head.nRgnSize = 0;
        // Inverted bounds, so the first rectangle replaces them; this works because image
        // coordinates are never negative.
        head.rcBound = {0x7FFFFFFF, 0x7FFFFFFF, 0, 0};
    }

    std::vector<char> m_bytes;
};

struct ChannelRange
{
    BYTE low;
    BYTE high;
    bool Contains(BYTE value) const { return value >= low && value <= high; }
};

ChannelRange RangeOf(BYTE key, BYTE tolerance)
{
    // The key is the lower end, not the middle: key 0x20 with tolerance 0x10 covers 0x20 to 0x30.
    // Without the cap, 0xFF plus 0x10 would wrap to 0x0F and the range would match nothing.
    return {key, static_cast<BYTE>(std::min(255, key + tolerance))};
}
} // namespace

HRGN BitmapToRegionEx(HBITMAP bitmap, COLORREF key, COLORREF tolerance)
{
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return nullptr;
    HDC work = CreateCompatibleDC(nullptr);
    if (!work)
        return nullptr;

    // A copy in 32 bits per pixel, rows stored bottom-up.
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(work, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!copy || !bits)
    {
        DeleteDC(work);
        return nullptr;
    }
    HGDIOBJ workBefore = SelectObject(work, copy);
    HDC from = CreateCompatibleDC(work);
    if (!from)
    {
        SelectObject(work, workBefore);
        DeleteObject(copy);
        DeleteDC(work);
        return nullptr;
    }
    HGDIOBJ fromBefore = SelectObject(from, bitmap);
    BitBlt(work, 0, 0, info.bmWidth, info.bmHeight, from, 0, 0, SRCCOPY);

    const ChannelRange red = RangeOf(GetRValue(key), GetRValue(tolerance));
    const ChannelRange green = RangeOf(GetGValue(key), GetGValue(tolerance));
    const ChannelRange blue = RangeOf(GetBValue(key), GetBValue(tolerance));
    // Four bytes per pixel already meet the 4-byte row alignment of a DIB, so rows have no
    // padding.
    const size_t stride = static_cast<size_t>(info.bmWidth) * 4;
    const BYTE* pixels = static_cast<const BYTE*>(bits);

    RectangleBuffer buffer;
    HRGN result = nullptr;
    for (LONG y = 0; y < info.bmHeight; ++y)
    {
        // The image's top row is the last one in memory.
        const BYTE* row = pixels + static_cast<size_t>(info.bmHeight - 1 - y) * stride;
        for (LONG x = 0; x < info.bmWidth; ++x)
        {
            LONG start = x;
            // Runs up to the next key pixel, which the outer loop then steps over. In a row of
            // key, dot, dot, key the run starts at 1 and stops at 3, giving left 1 and an
            // exclusive right of 3.
            for (; x < info.bmWidth; ++x)
            {
                const BYTE* p = row + static_cast<size_t>(x) * 4;
                // Memory order is blue, green, red; the fourth byte is ignored.
                if (blue.Contains(p[0]) && green.Contains(p[1]) && red.Contains(p[2]))
                    break;
            }
            if (x > start)
            {
                buffer.Add(start, y, x, y + 1);
                if (buffer.Count() == kBatchRects)
                    buffer.MergeInto(result);
            }
        }
    }
    // Takes in the last, partly filled batch: of 4500 rectangles, two batches of 2000 are merged
    // in the loop and 500 here.
    buffer.MergeInto(result);

    // A bitmap cannot be deleted while selected into a device context, so the former objects go
    // back first.
    SelectObject(from, fromBefore);
    DeleteDC(from);
    SelectObject(work, workBefore);
    DeleteObject(copy);
    DeleteDC(work);
    return result;
}

HRGN BitmapToRegion(HBITMAP bitmap, COLORREF key)
{
    // The tolerance is 16 per channel, upwards only, so a pure white key matches nothing but pure
    // white.
    return bitmap ? BitmapToRegionEx(bitmap, key, 0x101010) : nullptr;
}

void BlitBitmap(HDC dc, HBITMAP bitmap, int x, int y)
{
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info))
        return;
    HDC source = CreateCompatibleDC(dc);
    if (!source)
        return;
    HGDIOBJ before = SelectObject(source, bitmap);
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    // Deselecting frees the caller's bitmap for use in another device context.
    SelectObject(source, before);
    DeleteDC(source);
}
