/*
 * Loads Pictrel.dll on first use and passes on the canvases and bitmaps its two factories make.
 * The module handle is kept for later calls and freed in the destructor, so the objects must not
 * outlive the helper unless something else holds the library.
 */
#include "include/shell/CCanvasHelper.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"

CCanvasHelper::~CCanvasHelper()
{
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
}

BOOL CCanvasHelper::LoadCanvasLibrary()
{
    // A failed load leaves the handle null, so the next call tries again.
    if (!m_hModule)
        m_hModule = LoadLibraryA("Pictrel.dll");
    return m_hModule != nullptr;
}

BOOL CCanvasHelper::CreateICanvas(ICanvas** canvas, ITrace* trace)
{
    try
    {
        // A failed load ends quietly here, while CreateIBitmap writes a text to the debugger
        // output.
        if (!LoadCanvasLibrary())
            return FALSE;
        auto create = reinterpret_cast<PFN_CreateICanvas>(GetProcAddress(m_hModule, "CreateICanvas"));
        if (!create)
        {
            OutputDebugStringA("Can not Get CreateICanvas!");
            return FALSE;
        }
        return create(1, canvas, trace);
    }
    catch (...)
    {
        return FALSE;
    }
}

BOOL CCanvasHelper::CreateIBitmap(IBitmap** bitmap, ITrace* trace)
{
    try
    {
        if (!LoadCanvasLibrary())
            throw "Can not load Pictrel.dll";
        auto create = reinterpret_cast<PFN_CreateIBitmap>(GetProcAddress(m_hModule, "CreateIBitmap"));
        if (!create)
            throw "Can not Get CreateIBitmap!";
        return create(1, bitmap, trace);
    }
    catch (const char* text)
    {
        // Receives the two literals thrown above; other exceptions end in the silent catch below.
        OutputDebugStringA(text);
        return FALSE;
    }
    catch (...)
    {
        return FALSE;
    }
}
