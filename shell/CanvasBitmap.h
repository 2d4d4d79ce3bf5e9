// A canvas drawing on a bitmap of its own, as the frame and the chat window
// keep them, made through the hub's canvas holder.
#pragma once

struct ICanvas;
struct ITrace;

// False when the canvas or its bitmap could not be made; a canvas made
// without a bitmap is kept (and has nothing to draw on).
bool MakeCanvasWithBitmap(ICanvas*& canvas, int width, int height, ITrace* trace);
// Releases the bitmap, then the canvas, and forgets it; nothing when none.
void DropCanvasWithBitmap(ICanvas*& canvas);
