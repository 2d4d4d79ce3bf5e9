// The picture of a canvas as a JPEG file.
//
// Choices made here:
// - Each row of the picture handed to the JPEG library carries the pad
//   bytes it is told of, so widths that are not a multiple of four work too.
// - The canvas's pixels are copied under g_CriticalSection: the cursor
//   thread draws on the front canvas between frames.
// - The canvas's rows are top-down, so the picture goes to the library as
//   such (a positive height).
#pragma once

#include "platform/include/windows.h"

struct ICanvas;

// 1 when the file was written; its folder must exist.
BOOL SaveScreenshotJpeg(ICanvas* canvas, const char* path, int quality);
