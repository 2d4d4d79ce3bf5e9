// A bitmap of the canvas library: RGB565 pixels. Slots the client does not
// call are placeholders; the client gives no slot for DrawText, so one was chosen.
#pragma once

#include "platform/include/windows.h"

struct ITrace;
struct ITTFont;
struct ICanvas;

// Pixels of this RGB565 colour (magenta) are transparent when a bitmap is drawn.
const WORD PICTREL_TRANSPARENT = 0xF81F;

struct IBitmap
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    // Gives the bitmap this size, every pixel 0; FALSE (and no change) for a
    // side below 1 or above 16384.
    virtual BOOL Create(int width, int height) = 0;
    // Text in the library's own font with its top-left
    // corner at (x, y), only the ink drawn. The font is the window system's;
    // the library draws every font alike. The last argument is accepted as
    // the client passes it (1).
    virtual void DrawText(ITTFont* font, int x, int y, const char* text, WORD colour, int flags) = 0;
    // The size; 0 before Create.
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    // Copies the source's rectangle (sx, sy, width, height)
    // to (x, y) of this bitmap, clipped to both; the last argument is accepted
    // as the client passes it (0).
    virtual void CopyRect(int x, int y, int width, int height, IBitmap* source, int sx, int sy,
                          int flags) = 0;
    virtual void Reserved7() {}
    // Draws the bitmap into the canvas's bitmap with its top-left corner at
    // (x, y), clipped; pixels of the transparent colour are not drawn.
    virtual void Draw(ICanvas* canvas, int x, int y) = 0;
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual void Reserved18() {}
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    // A BMP file's bytes (16-bit 5-5-5 or 5-6-5, or 24-bit) become the
    // bitmap's size and pixels; FALSE, and no change, for anything else or
    // for data shorter than the file says. The length is passed so that a
    // truncated file is never read past its end.
    virtual BOOL LoadFromMemory(const void* data, DWORD length) = 0;
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    virtual void Release() = 0;
};

// Writes a new empty bitmap into *out; version must be 1. The trace object may be null.
typedef BOOL (*PFN_CreateIBitmap)(DWORD version, IBitmap** out, ITrace* trace);
