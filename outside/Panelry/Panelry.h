// The window-system library, imported by the program: desktop, windows,
// fonts and image loading. Only what the client calls is here.
#pragma once

#include "platform/include/windows.h"

#include <atomic>

#ifdef PANELRY_BUILD
#define PANELRY_API __attribute__((visibility("default")))
#else
#define PANELRY_API
#endif

struct ICanvas;

// A font the client draws text with.
struct ITTFont
{
    virtual void Release() = 0;
    virtual int GetHeight() = 0;
};

class PANELRY_API XFontCreate
{
public:
    static XFontCreate* GetInstance();
    // face, size, then the client's flags; the sixth argument asks for a bold font.
    ITTFont* CreateFontA(const char* face, int size, int a, int b, int c, int bold, int cacheSize);
};

// The desktop of the window system: the root of the user interface's windows,
// drawn on the canvas it is given.
class PANELRY_API XDesktop
{
public:
    static XDesktop* GetInstance();
    // The canvas the desktop draws on from now on (not owned).
    void SetCanvas(ICanvas* canvas);
    ICanvas* GetCanvas() const;

private:
    std::atomic<ICanvas*> m_pCanvas{nullptr};
};
