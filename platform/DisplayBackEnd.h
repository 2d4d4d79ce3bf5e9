// The real display the windows are shown on, when there is one (SdlDisplay.cpp).
// Headless runs keep every window in memory and these calls do nothing. All
// display work is done on the thread that opened the display, while it peeks
// or waits for messages.
#pragma once

#include "platform/PlatformInternal.h"

namespace platform {
// The first call decides: a display is used when DISPLAY or WAYLAND_DISPLAY is
// set, PLATFORM_HEADLESS is not 1 and the display opens. False once it is lost.
bool DisplayOpen();
// The display's size; false when headless.
bool DisplayDesktopSize(DWORD* width, DWORD* height);
// Whether the calling thread shows the windows (it must pump while waiting).
bool PumpsDisplay();
// Brings the display up to date with the windows and posts its input as messages.
void PumpDisplay();
// A window being destroyed leaves the display at once.
void DisplayForgetWindow(HWND window);
// A display mode was put in force: full screen at its size, or back to the desktop.
void DisplayModeChanged(bool fullScreen, DWORD width, DWORD height);
// DefWindowProcA was given a press on a window's caption: the window follows the mouse.
void DisplayBeginMove(HWND window);
} // namespace platform

namespace platform {
// The virtual-key code of an SDL key code, 0 for a key without one (SdlKeys.cpp).
UINT VirtualKeyOf(int sdlKey);
} // namespace platform
