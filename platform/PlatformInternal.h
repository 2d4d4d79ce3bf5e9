// Pieces shared by the platform's own sources.
#pragma once

#include "platform/include/windows.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
// Kernel objects behind a HANDLE; CloseHandle deletes them.
struct KernelObject
{
    virtual ~KernelObject() = default;
};
HANDLE RegisterHandle(KernelObject* object);
KernelObject* LookupHandle(HANDLE handle);
// Kernel objects that WaitForSingleObject waits on by themselves (threads).
struct WaitableObject : KernelObject
{
    virtual DWORD Wait(DWORD milliseconds) = 0;
};
template <class T> T* LookupHandleAs(HANDLE handle)
{
    return dynamic_cast<T*>(LookupHandle(handle));
}

bool EqualsNoCase(const std::string& a, const std::string& b);
std::string EnvSetting(const char* name);
std::string ProgramPath();

// Built-in modules (KERNEL32.DLL ...): their exports by name.
FARPROC BuiltinExport(const std::string& module, const char* name);
bool IsBuiltinModule(const std::string& name);

// Keyboard state from key messages taken off a queue; hot keys and capture
// of a window that is destroyed (Input.cpp).
void NoteKeyMessage(const MSG& msg);
void ForgetWindowInput(HWND window);
// Surfaces, device contexts and the region of a window that is destroyed (Gdi.cpp).
void ForgetWindowGdi(HWND window);
// The window's rectangle (screen) and its client rectangle in window
// coordinates; false for a gone window (Window.cpp).
bool WindowGeometry(HWND window, RECT* windowRect, RECT* clientInWindow);
// Visible windows that are not children, in the order they were made.
std::vector<HWND> ShownTopLevelWindows();
// Every window that is not a child, shown or not, in the order they were made.
struct TopLevelWindow
{
    HWND window;
    RECT rect;
    bool visible;
    bool minimized;
    DWORD thread;
    std::string text;
};
std::vector<TopLevelWindow> TopLevelWindows();
// Whether anything was ever drawn on the window (Gdi.cpp).
bool WindowWasDrawn(HWND window);
// Grows each time the window's pixels may have changed (Gdi.cpp).
unsigned long long WindowDrawCount(HWND window);
// Pictures of the windows at exit (WindowPictures.cpp): armed when a window is
// made; a shown top-level window that is destroyed leaves its last frame.
void ArmWindowPictures();
void KeepPictureOfClosingWindow(HWND window);
// Whether a window-relative point lies in the window's region (true without one).
bool WindowRegionContains(HWND window, LONG x, LONG y);
} // namespace platform
