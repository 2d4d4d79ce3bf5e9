/*
 * Draws into an attached bitmap that it does not own, and shows that bitmap on a device context.
 * Drawing calls get the bitmap from Target and do nothing without a usable one. Writes go through
 * the bitmap's Fill or PixelsToWrite, which keep its row tracker true; BlitToDC depends on that,
 * since it paints the runs the tracker reports as solid from their colour alone and copies the
 * rest.
 */
#include "outside/Pictrel/CCanvas.h"
#include "outside/Pictrel/CBitmap.h"
#include "outside/Pictrel/CBitmapFont.h"
#include "platform/include/Rgb565.h"

#include <algorithm>
#include <cstring>

namespace {
const int kBlendMode = 3;
// Narrower runs of one colour are copied with the pixels around them: a fill
// of its own would cost more than it saves.
const int kMinFillWidth = 128;

// One 5- or 6-bit channel of an RGB565 pixel moved toward the colour's by alpha/255.
uint16_t BlendChannel(uint16_t pixel, uint16_t colour, int shift, int mask, int alpha)
{
    int from = (pixel >> shift) & mask;
    int to = (colour >> shift) & mask;
    // Adding 127 with the sign of the difference rounds to nearest in both directions, as the
    // division cuts toward zero. From 10 to 31 at alpha 128: (2688 + 127) / 255 = 11, giving 21;
    // from 31 to 10 it is -11, giving 20. Alpha 0 keeps the pixel and 255 gives the colour
    // exactly.
    int mixed = from + ((to - from) * alpha + (to >= from ? 127 : -127)) / 255;
    return static_cast<uint16_t>((mixed & mask) << shift);
}

uint16_t Blend(uint16_t pixel, uint16_t colour, int alpha)
{
    return BlendChannel(pixel, colour, 11, 0x1F, alpha) | BlendChannel(pixel, colour, 5, 0x3F, alpha) |
           BlendChannel(pixel, colour, 0, 0x1F, alpha);
}
} // namespace

std::atomic<int> CCanvas::s_live{0};

CCanvas::CCanvas()
{
    ++s_live;
}

CCanvas::~CCanvas()
{
    --s_live;
}

CBitmap* CCanvas::Target() const
{
    auto* bitmap = dynamic_cast<CBitmap*>(m_pBitmap);
    // Null also for a bitmap of another class and for one without pixels yet, so callers that get
    // a pointer can index its pixels at once.
    return bitmap && bitmap->HasPixels() ? bitmap : nullptr;
}

void CCanvas::DrawBitmap(int x, int y, IBitmap* source)
{
    CBitmap* target = Target();
    auto* from = dynamic_cast<CBitmap*>(source);
    if (!target || !from || from == target)
        return;
    int left = std::max(0, -x);
    // The bounds are columns and rows of the source: 32 pixels wide at x = 90 on a 100 wide target
    // leaves columns 0 to 9.
    int right = std::min(from->Width(), target->Width() - x);
    int top = std::max(0, -y);
    int bottom = std::min(from->Height(), target->Height() - y);
    if (left >= right || top >= bottom)
        return;
    const size_t span = static_cast<size_t>(right - left);
    // The whole clipped rectangle is marked as written, even where transparent source pixels leave
    // the target as it was.
    uint16_t* pixels = target->PixelsToWrite(x + left, y + top, x + right, y + bottom);
    for (int row = top; row < bottom; ++row)
    {
        const uint16_t* in = from->Pixels() + static_cast<size_t>(row) * from->Width() + left;
        uint16_t* out = pixels + static_cast<size_t>(y + row) * target->Width() + x + left;
        // A row without the key colour goes whole; the test itself is a
        // select the compiler does many pixels at a time.
        if (std::find(in, in + span, PICTREL_TRANSPARENT) == in + span)
        {
            memcpy(out, in, span * sizeof(uint16_t));
            continue;
        }
        for (size_t i = 0; i < span; ++i)
            out[i] = in[i] == PICTREL_TRANSPARENT ? out[i] : in[i];
    }
}

void CCanvas::FillRect(const RECT* rect, WORD colour, int mode, int alpha)
{
    CBitmap* bitmap = Target();
    if (!bitmap || !rect)
        return;
    int left = std::max<int>(rect->left, 0);
    int top = std::max<int>(rect->top, 0);
    int right = std::min<int>(rect->right, bitmap->Width());
    int bottom = std::min<int>(rect->bottom, bitmap->Height());
    if (left >= right || top >= bottom)
        return;
    // Beyond 255 a mix would overshoot the channel and wrap in its mask: 0 toward 31 at alpha 300
    // gives 36, which the mask cuts to 4.
    alpha = std::clamp(alpha, 0, 255);
    // The mode is chosen once for the rectangle, not per pixel.
    if (mode != kBlendMode || alpha == 255)
    {
        // A blend at 255 would give this same colour, but Fill also lets the tracker know the
        // pixels are uniform.
        bitmap->Fill(left, top, right, bottom, colour);
        return;
    }
    uint16_t* pixels = bitmap->PixelsToWrite(left, top, right, bottom);
    const size_t span = static_cast<size_t>(right - left);
    for (int y = top; y < bottom; ++y)
    {
        uint16_t* row = pixels + static_cast<long>(y) * bitmap->Width() + left;
        for (size_t x = 0; x < span; ++x)
            row[x] = Blend(row[x], colour, alpha);
    }
}

void CCanvas::DrawText(int x, int y, const char* text, WORD colour)
{
    if (CBitmap* bitmap = Target())
        CBitmapFont::Draw(*bitmap, x, y, text, colour);
}

void CCanvas::Release()
{
    delete this; // the bitmap belongs to whoever attached it
}

void CCanvas::SetBitmap(IBitmap* bitmap)
{
    // Only the pointer is kept, so the bitmap must outlive its use here or be replaced, with null
    // if need be.
    m_pBitmap = bitmap;
}

IBitmap* CCanvas::GetBitmap()
{
    return m_pBitmap;
}

BOOL CCanvas::BlitToDC(HDC dc, int x, int y, int sx, int sy, int width, int height)
{
    CBitmap* bitmap = Target();
    if (!bitmap || !dc || width <= 0 || height <= 0)
        return FALSE;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap->Width();
    // A negative height declares the rows top first, as the bitmap stores them.
    info.bmiHeader.biHeight = -bitmap->Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 16;
    info.bmiHeader.biCompression = BI_BITFIELDS;
    // Without these masks a 16-bit picture would be taken as 5-5-5, not 5-6-5.
    const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    static_assert(sizeof masks == sizeof info.bmiColors);
    memcpy(info.bmiColors, masks, sizeof masks);
    auto copy = [&](int left, int top, int right, int bottom) {
        // Takes bitmap coordinates and shifts them to the device: with x = 100 and sx = 10, column
        // 30 goes to 120.
        return SetDIBitsToDevice(dc, x + (left - sx), y + (top - sy), static_cast<DWORD>(right - left),
                                 static_cast<DWORD>(bottom - top), left, top, 0,
                                 static_cast<UINT>(bitmap->Height()), bitmap->Pixels(), &info,
                                 DIB_RGB_COLORS) > 0;
    };
    // Only pixels of the bitmap are shown.
    const int left = std::max(sx, 0), top = std::max(sy, 0);
    // Summed in 64 bits because sx + width may not fit an int.
    const int right =
        static_cast<int>(std::min<long long>(static_cast<long long>(sx) + width, bitmap->Width()));
    const int bottom =
        static_cast<int>(std::min<long long>(static_cast<long long>(sy) + height, bitmap->Height()));
    if (left >= right || top >= bottom)
        return copy(sx, sy, sx + width, sy + height);

    // Pixels known to hold their row's fill colour go as fills: nothing of
    // them is read, and the window's pixels are written from the colour.
    BOOL shown = FALSE;
    uint16_t brushColour = 0;
    HBRUSH brush = nullptr;
    bitmap->Tracker().Cut(left, top, right, bottom, kMinFillWidth,
                          [&](int l, int t, int r, int b, bool solid, uint16_t colour) {
                              if (!solid)
                              {
                                  // One piece shown is enough for TRUE; a later failure does not
                                  // take it back.
                                  shown |= copy(l, t, r, b);
                                  return;
                              }
                              // The brush is kept between pieces, so neighbouring runs of one
                              // colour share it. A brush that could not be made is tried again for
                              // the next solid piece.
                              if (!brush || brushColour != colour)
                              {
                                  if (brush)
                                      DeleteObject(brush);
                                  const uint32_t rgb = UnpackRgb565(colour);
                                  brush = CreateSolidBrush(RGB(rgb >> 16, rgb >> 8, rgb));
                                  brushColour = colour;
                              }
                              // The global FillRect below needs its leading colons: the plain name
                              // would find this class's own method.
                              const RECT rect = {x + (l - sx), y + (t - sy), x + (r - sx), y + (b - sy)};
                              shown |= brush && ::FillRect(dc, &rect, brush);
                          });
    if (brush)
        DeleteObject(brush);
    return shown;
}

void CCanvas::Clear()
{
    // Going through Fill leaves the whole bitmap known as one colour, so the next BlitToDC can
    // paint untouched parts without copying.
    if (CBitmap* bitmap = Target())
        bitmap->Fill(0, 0, bitmap->Width(), bitmap->Height(), 0);
}

int CCanvas::GetWidth()
{
    CBitmap* bitmap = Target();
    return bitmap ? bitmap->Width() : 0;
}

int CCanvas::GetHeight()
{
    CBitmap* bitmap = Target();
    return bitmap ? bitmap->Height() : 0;
}

WORD* CCanvas::GetBits(int row)
{
    // The row is marked at the time of the call only. A pointer kept past a later Fill would write
    // pixels the tracker still reports as solid, so the row has to be asked for again.
    CBitmap* bitmap = Target();
    if (!bitmap || row < 0 || row >= bitmap->Height())
        return nullptr;
    // Whoever has the row may write any pixel of it.
    return bitmap->PixelsToWrite(0, row, bitmap->Width(), row + 1) +
           static_cast<size_t>(row) * static_cast<size_t>(bitmap->Width());
}
