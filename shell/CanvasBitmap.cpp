/*
 * Builds a canvas together with a bitmap of the given size and takes both down again. After a
 * failed bitmap the canvas still needs DropCanvasWithBitmap.
 */
#include "shell/CanvasBitmap.h"

#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "shell/Globals.h"

bool MakeCanvasWithBitmap(ICanvas*& canvas, int width, int height, ITrace* trace)
{
    if (!g.m_CanvasHelper.CreateICanvas(&canvas, trace) || !canvas)
    {
        canvas = nullptr;
        return false;
    }
    IBitmap* bitmap = nullptr;
    if (!g.m_CanvasHelper.CreateIBitmap(&bitmap, trace) || !bitmap)
        return false;
    bitmap->Create(width, height);
    canvas->SetBitmap(bitmap);
    return true;
}

void DropCanvasWithBitmap(ICanvas*& canvas)
{
    if (!canvas)
        return;
    // The bitmap is reached only through the canvas, so it has to be fetched before the canvas is
    // released.
    if (IBitmap* bitmap = canvas->GetBitmap())
        bitmap->Release();
    canvas->Release();
    canvas = nullptr;
}
