// Window shapes from bitmaps, and whole-bitmap blits, for the frameless
// main and chat windows.
//
// Choices made here:
// - The key colour is compared channel by channel (the pixel's red with the
//   key's red ...); with the program's white key this is the same as a
//   comparison by byte position, and a coloured key works too.
// - The work bitmaps are deselected before they are deleted, as GDI requires.
#pragma once

#include "platform/include/windows.h"

// Every pixel whose red, green and blue each lie within [key, key + tolerance]
// (per channel, at most 255) is cut out; the rest becomes the region, built
// from one rectangle per horizontal run. Null when the bitmap cannot be read;
// an empty region when every pixel is cut out. The caller owns the region.
HRGN BitmapToRegionEx(HBITMAP bitmap, COLORREF key, COLORREF tolerance);
// With the tolerance 0x101010; null for a null bitmap.
HRGN BitmapToRegion(HBITMAP bitmap, COLORREF key);

// Copies the whole bitmap to (x, y); a bitmap that cannot be read copies nothing.
void BlitBitmap(HDC dc, HBITMAP bitmap, int x, int y);
