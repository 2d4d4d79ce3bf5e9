// Switches the primary display between the desktop's mode (the game in a
// window) and a full-screen mode of the game's size, and puts the desktop's
// mode back at exit. One instance, from GetDisplayMode.
#pragma once

#include "platform/include/windows.h"

class CDisplayMode
{
  public:
    // Takes the desktop's mode, once: it is never refreshed.
    CDisplayMode();

    BOOL IsFullScreen() const { return !m_bWindowed; }
    // The windowed flag after the call; a failed switch changes nothing.
    int ToggleFullScreen(HWND window, int width, int height, int bitsPerPixel, int defaultRefresh);
    // The mode of that size and depth with the highest refresh not above the
    // desktop's (or the default, when the desktop reports none).
    BOOL FindAndApplyMode(int width, int height, int bitsPerPixel, int defaultRefresh);
    BOOL ApplyMode(DEVMODEA* mode);
    // Back to the desktop's mode unless windowed.
    void Restore();

  private:
    DEVMODEA m_SavedMode;
    int m_bWindowed = 1;
};

// The first call constructs the instance and registers RestoreDisplayModeAtExit.
CDisplayMode& GetDisplayMode();
void RestoreDisplayModeAtExit();
