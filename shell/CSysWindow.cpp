/*
 * Registers a window class, creates one top-level window of it, and can then strip its frame and
 * shape it by a bitmap. The class name buffer ties the steps together: a new name must be set
 * before RegisterWndClass, and CreateWnd finds the class through the same buffer. The last two
 * steps do nothing until a window exists.
 */
#include "shell/CSysWindow.h"
#include "shell/FrameRegion.h"

#include <cstdio>

namespace {
const int kIconResource = 224;
const int kRegionBitmap = 243;
const COLORREF kRegionKey = 0xFFFFFF; // white is outside the window
const DWORD kFramedStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
const DWORD kFramelessStyle = WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// The framed sum is 0x80000000 popup, 0x02000000 clipping, 0xC00000 caption and 0xB0000 for system
// menu and boxes; the frameless one lacks popup and caption.
static_assert(kFramedStyle == 0x82CB0000u && kFramelessStyle == 0x20B0000u);
} // namespace

CSysWindow::CSysWindow() : m_hWnd(nullptr), m_hInstance(nullptr)
{
    SetNames("SysWindow", "SysWindow");
}

void CSysWindow::SetNames(const char* className, const char* title)
{
    // A null name becomes an empty string, because passing null for %s is undefined.
    snprintf(m_szClassName, sizeof m_szClassName, "%s", className ? className : "");
    snprintf(m_szTitle, sizeof m_szTitle, "%s", title ? title : "");
}

BOOL CSysWindow::RegisterWndClass(HINSTANCE instance, WNDPROC procedure)
{
    m_hInstance = instance;
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kIconResource));
    windowClass.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(kIconResource));
    windowClass.hCursor = nullptr;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = m_szClassName;
    return RegisterClassExA(&windowClass) != 0;
}

BOOL CSysWindow::CreateWnd(HINSTANCE instance, int showCommand, HWND parent)
{
    m_hInstance = instance;
    m_hWnd = CreateWindowExA(0, m_szClassName, m_szTitle, kFramedStyle, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                             parent, nullptr, instance, nullptr);
    if (!m_hWnd)
        return FALSE;
    ShowWindow(m_hWnd, showCommand);
    UpdateWindow(m_hWnd);
    return TRUE;
}

void CSysWindow::RemoveFrame()
{
    if (!m_hWnd)
        return;
    SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(kFramelessStyle));
    // Windows caches the frame, so the new style takes effect only with SWP_FRAMECHANGED; the
    // other flags keep place, size, z-order and activation.
    SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSysWindow::ApplyBitmapRegion()
{
    if (!m_hWnd)
        return;
    HBITMAP shape = LoadBitmapA(m_hInstance, MAKEINTRESOURCEA(kRegionBitmap));
    if (HRGN region = BitmapToRegion(shape, kRegionKey))
    {
        // The clip region is set while the handle is still ours; after SetWindowRgn it may be
        // neither used nor deleted here.
        if (HDC dc = GetDC(m_hWnd))
        {
            SelectClipRgn(dc, region); // the device context keeps a copy
            ReleaseDC(m_hWnd, dc);
        }
        SetWindowRgn(m_hWnd, region, TRUE); // the window owns the region from now on
    }
    if (shape)
        DeleteObject(shape);
}
