// The main window in its two layouts.
#pragma once

#include "platform/include/windows.h"

HWND CreateMainWindow800(HINSTANCE instance);
HWND CreateMainWindow1024(HINSTANCE instance);
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
