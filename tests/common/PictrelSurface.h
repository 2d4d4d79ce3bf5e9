// A canvas of the canvas library over a bitmap of its own, both made through
// the library loaded by file name and released with the surface.
#pragma once

#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "platform/include/windows.h"

namespace test {
struct PictrelSurface
{
    ICanvas* canvas = nullptr;
    IBitmap* bitmap = nullptr;

    PictrelSurface() = default;
    PictrelSurface(const PictrelSurface&) = delete;
    PictrelSurface& operator=(const PictrelSurface&) = delete;
    ~PictrelSurface()
    {
        if (canvas)
            canvas->Release();
        if (bitmap)
            bitmap->Release();
    }

    // The bitmap width x height pixels of black, attached to the canvas.
    bool Make(int width, int height, ITrace* trace = nullptr)
    {
        HMODULE pictrel = LoadLibraryA("Pictrel.dll");
        auto createCanvas = reinterpret_cast<PFN_CreateICanvas>(GetProcAddress(pictrel, "CreateICanvas"));
        auto createBitmap = reinterpret_cast<PFN_CreateIBitmap>(GetProcAddress(pictrel, "CreateIBitmap"));
        if (!createCanvas || !createBitmap || !createCanvas(1, &canvas, trace) ||
            !createBitmap(1, &bitmap, trace))
            return false;
        canvas->SetBitmap(bitmap);
        return bitmap->Create(width, height);
    }
};
} // namespace test
