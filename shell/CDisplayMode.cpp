#include "shell/CDisplayMode.h"

CDisplayMode& GetDisplayMode()
{
    static CDisplayMode instance;
    return instance;
}

int CDisplayMode::ToggleFullScreen(HWND, int, int, int, int)
{
    // No mode to switch to: a failed switch changes nothing.
    return m_bWindowed;
}
