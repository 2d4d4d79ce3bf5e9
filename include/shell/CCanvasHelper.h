// Holder of the canvas library's module (member of IGlobal), loaded on first use.
#pragma once

#include "platform/include/windows.h"

struct ICanvas;
struct IBitmap;
struct ITrace;

class CCanvasHelper
{
  public:
    CCanvasHelper() = default;
    ~CCanvasHelper();
    CCanvasHelper(const CCanvasHelper&) = delete;
    CCanvasHelper& operator=(const CCanvasHelper&) = delete;

    BOOL LoadCanvasLibrary();
    // The factory's result; 0 when the library or its export is missing.
    BOOL CreateICanvas(ICanvas** canvas, ITrace* trace);
    BOOL CreateIBitmap(IBitmap** bitmap, ITrace* trace);

    HMODULE m_hModule = nullptr;
};
