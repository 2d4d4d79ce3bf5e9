// Canvas library stand-in: canvases and RGB565 bitmaps.
#include "outside/Pictrel/CBitmap.h"
#include "outside/Pictrel/CCanvas.h"
#include "outside/Pictrel/FreeTypeFont.h"

// The first canvas or bitmap opens the font, so that a missing font file is
// told in the creator's trace.
extern "C" BOOL CreateICanvas(DWORD version, ICanvas** out, ITrace* trace)
{
    if (version != 1 || !out)
        return 0;
    FreeTypeFont::Load(trace);
    *out = new CCanvas;
    return 1;
}

extern "C" BOOL CreateIBitmap(DWORD version, IBitmap** out, ITrace* trace)
{
    if (version != 1 || !out)
        return 0;
    FreeTypeFont::Load(trace);
    *out = new CBitmap;
    return 1;
}

// For tests: canvases and bitmaps created and not yet released.
extern "C" int PictrelLiveObjects()
{
    return CCanvas::LiveCount() + CBitmap::LiveCount();
}
