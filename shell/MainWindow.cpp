#include "shell/MainWindow.h"
#include "shell/Globals.h"

namespace
{
const char kClassName[] = "PelkVarnelMainWindow";

HWND CreateMainWindow(HINSTANCE instance, int width, int height)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    return CreateWindowExA(0, kClassName, "PelkVarnel", WS_POPUP | WS_CLIPCHILDREN, 0, 0, width, height,
                           nullptr, nullptr, instance, nullptr);
}
} // namespace

HWND CreateMainWindow800(HINSTANCE instance)
{
    return CreateMainWindow(instance, 800, 600);
}

HWND CreateMainWindow1024(HINSTANCE instance)
{
    return CreateMainWindow(instance, 1024, 768);
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
