// A canvas of the canvas library: draws into the bitmap attached to it.
// Slots the client does not call are placeholders; the client gives no slot
// for DrawText, so one was chosen.
#pragma once

#include "outside/Pictrel/IBitmap.h"
#include "platform/include/windows.h"

struct ITrace;

struct ICanvas
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    // The attached bitmap's size in pixels, 0 without one.
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    // Draws the bitmap with its top-left corner at (x, y), clipped; pixels of
    // the transparent colour are not drawn.
    virtual void DrawBitmap(int x, int y, IBitmap* bitmap) = 0;
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    // Fills the rectangle (right and bottom excluded, clipped to the bitmap)
    // with an RGB565 colour: mode 3 blends it over the pixels with alpha
    // (0 keeps them, 255 replaces them); any other mode replaces them.
    virtual void FillRect(const RECT* rect, WORD colour, int mode, int alpha) = 0;
    // Text in the library's own font with its top-left
    // corner at (x, y), only the ink drawn.
    virtual void DrawText(int x, int y, const char* text, WORD colour) = 0;
    virtual void Reserved20() {}
    // The first pixel of a row of the attached bitmap (row 0 is the top), or
    // null for a row outside it; the row holds GetWidth () RGB565 pixels.
    virtual WORD* GetBits(int row) = 0;
    virtual void Reserved22() {}
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    // Does not release the attached bitmap: its owner does.
    virtual void Release() = 0;
    virtual void Reserved29() {}
    virtual void Reserved30() {}
    virtual void Reserved31() {}
    virtual void Reserved32() {}
    virtual void Reserved33() {}
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    virtual void Reserved36() {}
    virtual void Reserved37() {}
    virtual void Reserved38() {}
    // Attaches the bitmap (null detaches); the canvas does not own it.
    virtual void SetBitmap(IBitmap* bitmap) = 0;
    virtual IBitmap* GetBitmap() = 0;
    virtual void Reserved41() {}
    virtual void Reserved42() {}
    // Copies the bitmap's rectangle (sx, sy, width, height) to the device
    // context at (x, y), clipped to both; FALSE without a bitmap or device.
    virtual BOOL BlitToDC(HDC dc, int x, int y, int sx, int sy, int width, int height) = 0;
    virtual void Reserved44() {}
    virtual void Reserved45() {}
    virtual void Reserved46() {}
    virtual void Reserved47() {}
    virtual void Reserved48() {}
    virtual void Reserved49() {}
    virtual void Reserved50() {}
    // Every pixel of the attached bitmap to 0 (black).
    virtual void Clear() = 0;
};

// Writes a new canvas without a bitmap into *out; version must be 1. The trace object may be null.
typedef BOOL (*PFN_CreateICanvas)(DWORD version, ICanvas** out, ITrace* trace);
