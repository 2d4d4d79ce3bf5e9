// A window of a class of its own that does only what every window does, for
// tests that draw on it or move it.
#pragma once

#include "platform/include/windows.h"

namespace test {
inline HWND PlainWindow(const char* className, DWORD style, int x, int y, int width, int height)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = className;
    RegisterClassExA(&windowClass); // a second time in one process is refused, and the class stays
    return CreateWindowExA(0, className, "", style, x, y, width, height, nullptr, nullptr, nullptr, nullptr);
}
} // namespace test
