// Switches the display between the desktop's mode (the game in a window) and
// a full-screen mode of the game's size; one instance, from GetDisplayMode.
//
// So far the platform offers no display modes: every switch fails, which
// leaves the game windowed.
#pragma once

#include "platform/include/windows.h"

class CDisplayMode
{
public:
    BOOL IsFullScreen() const { return !m_bWindowed; }
    // The windowed flag after the call.
    int ToggleFullScreen(HWND window, int width, int height, int bitsPerPixel, int defaultRefresh);

private:
    int m_bWindowed = 1;
};

CDisplayMode& GetDisplayMode();
