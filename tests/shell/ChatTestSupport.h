// Pieces the cursor and chat-window suites share: pictures written as files,
// a main window with the game application's canvases, and the chat panes of
// a user interface. Every case runs in a child process of its own: the cursor
// layer, the chat manager and the desktop are process-wide.
#pragma once

#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "platform/include/PlatformControl.h"
#include "shell/CChatMgr.h"
#include "shell/Globals.h"
#include "shell/MainWindow.h"
#include "tests/common/BmpFile.h"
#include "tests/common/PlainWindow.h"
#include "tests/common/TestSupport.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace chat {
inline uint16_t Rgb565(int r, int g, int b)
{
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// An uncompressed top-down TGA of 32 bits; pixel gives red, green, blue, alpha.
inline std::string TgaBytes(int width, int height, const std::function<uint32_t(int, int)>& pixel)
{
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            uint32_t rgba = pixel(x, y);
            bytes += static_cast<char>(rgba >> 8);  // blue
            bytes += static_cast<char>(rgba >> 16); // green
            bytes += static_cast<char>(rgba >> 24); // red
            bytes += static_cast<char>(rgba);       // alpha
        }
    return bytes;
}

using test::BmpBytes;

inline void WriteBinary(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    test::WriteFile(path, bytes);
}

// The test cursor: 9x9 of one colour with a transparent top-left pixel; its
// hot spot puts its top row's third pixel on the mouse, so the image covers
// (x - 2, y) to (x + 7, y + 9) and the cursor rectangle (x - 3, y - 1) to (x + 8, y + 10).
const int kHandSide = 9;
const uint16_t kHandColour = 0xF810; // (255, 0, 128)
inline void WriteHand(const std::string& folder)
{
    WriteBinary(folder + "/Data/Pic/Cursor/Hand.tga",
                TgaBytes(kHandSide, kHandSide,
                         [](int x, int y) -> uint32_t { return x == 0 && y == 0 ? 0 : 0xFF0080FFu; }));
}

// Whether the test cursor's image covers the client point when the mouse is at (mx, my).
inline bool HandCovers(int mx, int my, int x, int y)
{
    int ix = x - (mx - 2), iy = y - my;
    return ix >= 0 && iy >= 0 && ix < kHandSide && iy < kHandSide && !(ix == 0 && iy == 0);
}

// The chat background of the tests: blue, with a yellow top-left pixel.
const uint16_t kBackgroundColour = 0x001F;
const uint16_t kBackgroundCorner = 0xFFE0;
inline void WriteChatBackground(const std::string& folder)
{
    WriteBinary(folder + "/Data/Pic/Chat/ChatBk.bmp", BmpBytes(290, 559, [](int x, int y) -> uint32_t {
                    return x == 0 && y == 0 ? 0xFFFF00u : 0x0000FFu;
                }));
}

inline uint16_t PixelAt(const PlatformWindowPixels& pixels, int x, int y)
{
    return pixels.pixels.at(static_cast<size_t>(y) * pixels.width + x);
}

// The canvas's pixels, read through a plain window of its size.
inline PlatformWindowPixels CanvasPixels(ICanvas* canvas)
{
    IBitmap* bitmap = canvas->GetBitmap();
    const int width = bitmap->GetWidth(), height = bitmap->GetHeight();
    static HWND window = nullptr;
    if (!window)
    {
        window = test::PlainWindow("ChatTestSurface", WS_POPUP, 0, 0, width, height);
    }
    MoveWindow(window, 0, 0, width, height, FALSE);
    HDC dc = GetDC(window);
    canvas->BlitToDC(dc, 0, 0, 0, 0, width, height);
    ReleaseDC(window, dc);
    return PlatformReadWindowPixels(window);
}

// A canvas of the size with a bitmap from the canvas library, filled by pixel.
inline ICanvas* MakeCanvas(int width, int height, const std::function<uint16_t(int, int)>& pixel)
{
    ICanvas* canvas = nullptr;
    IBitmap* bitmap = nullptr;
    if (!g.m_CanvasHelper.CreateICanvas(&canvas, nullptr) ||
        !g.m_CanvasHelper.CreateIBitmap(&bitmap, nullptr))
        return nullptr;
    bitmap->Create(width, height);
    canvas->SetBitmap(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            RECT dot = {x, y, x + 1, y + 1};
            canvas->FillRect(&dot, pixel(x, y), 0, 255);
        }
    return canvas;
}

// A main window of the layout, shown, the working folder the current one.
inline void SetUpMainWindow(int clientType)
{
    g.m_nClientType = clientType;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    g.m_hWnd = clientType == 1 ? CreateMainWindow800(instance) : CreateMainWindow1024(instance);
    ShowWindow(g.m_hWnd, SW_SHOW);
    GetCurrentDirectoryA(sizeof g.m_szWorkDir, g.m_szWorkDir);
}

// Moves the main window's top-left corner to (x, y), keeping its size.
inline void MoveMainWindow(int x, int y)
{
    RECT rect;
    GetWindowRect(g.m_hWnd, &rect);
    MoveWindow(g.m_hWnd, x, y, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

// The mouse at a point of the main window's client area.
inline void MouseAtClient(int x, int y)
{
    POINT origin = {0, 0};
    ClientToScreen(g.m_hWnd, &origin);
    SetCursorPos(origin.x + x, origin.y + y);
}

// The user interface's chat panes, as the window-system library holds them.
struct Panes
{
    XWindow normal{451, 0x07E0};
    XWindow system{474, 0xFFE0};
    XWindow horn{501, 0xF800};
    XWindow styled{472, 0x7BEF};

    // Each pane at its place in the game picture.
    Panes()
    {
        const RECT places[] = {{0, 420, 300, 590}, {0, 300, 300, 410}, {500, 0, 790, 100}, {10, 10, 20, 20}};
        XWindow* windows[] = {&normal, &system, &horn, &styled};
        for (int i = 0; i < 4; ++i)
        {
            windows[i]->SetWndRect(&places[i]);
            XDesktop::GetInstance()->AddWindow(windows[i]);
        }
    }
    ~Panes()
    {
        for (XWindow* window : {&normal, &system, &horn, &styled})
            XDesktop::GetInstance()->RemoveWindow(window);
    }
};

inline RECT RectOf(XWindow& window)
{
    RECT rect;
    window.GetWndRect(&rect);
    return rect;
}

inline bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}
} // namespace chat
