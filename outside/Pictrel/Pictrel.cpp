// Canvas library stand-in: canvases and RGB565 bitmaps.
#include "outside/Pictrel/CBitmap.h"
#include "outside/Pictrel/CCanvas.h"

extern "C" BOOL CreateICanvas(DWORD version, ICanvas** out, ITrace*)
{
    if (version != 1 || !out)
        return 0;
    *out = new CCanvas;
    return 1;
}

extern "C" BOOL CreateIBitmap(DWORD version, IBitmap** out, ITrace*)
{
    if (version != 1 || !out)
        return 0;
    *out = new CBitmap;
    return 1;
}

// For tests: canvases and bitmaps created and not yet released.
extern "C" int PictrelLiveObjects()
{
    return CCanvas::LiveCount() + CBitmap::LiveCount();
}
