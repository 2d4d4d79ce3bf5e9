// Device contexts of windows and the pixels blitted through them. Nothing is
// shown: each window keeps the last pixels drawn on its client area (RGB565),
// so that a test or a person can look at what the client drew.
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace
{
struct WindowPixels
{
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;
};

struct GdiState
{
    std::mutex lock;
    std::map<HDC, HWND> dcWindow;
    std::map<HWND, WindowPixels> windows;
    uintptr_t nextDc = 0x20000;
};

GdiState& State()
{
    static GdiState* state = new GdiState;
    return *state;
}

bool IsRgb565(const BITMAPINFO* info)
{
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biBitCount != 16 || h.biCompression != BI_BITFIELDS || h.biHeight >= 0 || h.biWidth <= 0)
        return false;
    DWORD masks[3];
    memcpy(masks, info->bmiColors, sizeof masks);
    return masks[0] == 0xF800 && masks[1] == 0x07E0 && masks[2] == 0x001F;
}
} // namespace

HDC WINAPI GetDC(HWND window)
{
    if (!IsWindow(window))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(State().lock);
    HDC dc = reinterpret_cast<HDC>(State().nextDc);
    State().nextDc += 4;
    State().dcWindow[dc] = window;
    return dc;
}

int WINAPI ReleaseDC(HWND window, HDC dc)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().dcWindow.find(dc);
    if (it == State().dcWindow.end() || it->second != window)
        return 0;
    State().dcWindow.erase(it);
    return 1;
}

int WINAPI SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                             UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info,
                             UINT colorUse)
{
    if (!bits || !info || colorUse != DIB_RGB_COLORS || !IsRgb565(info) || startScan != 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    HWND window;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        auto it = State().dcWindow.find(dc);
        if (it == State().dcWindow.end())
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        window = it->second;
    }
    RECT client;
    if (!GetClientRect(window, &client))
        return 0;
    const int srcWidth = info->bmiHeader.biWidth;
    const int srcHeight = static_cast<int>(lines < static_cast<UINT>(-info->bmiHeader.biHeight)
                                               ? lines
                                               : static_cast<UINT>(-info->bmiHeader.biHeight));
    const uint16_t* source = static_cast<const uint16_t*>(bits);

    std::lock_guard<std::mutex> guard(State().lock);
    WindowPixels& target = State().windows[window];
    if (target.width != client.right || target.height != client.bottom)
    {
        target.width = client.right;
        target.height = client.bottom;
        target.pixels.assign(static_cast<size_t>(target.width) * static_cast<size_t>(target.height), 0);
    }
    // Clipped to the source image and to the client area, one span per row.
    int left = std::max({0, -xSrc, -xDest});
    int right = std::min({static_cast<int>(width), srcWidth - xSrc, target.width - xDest});
    int copied = 0;
    for (int row = 0; row < static_cast<int>(height); ++row)
    {
        int sy = ySrc + row;
        int dy = yDest + row;
        if (sy < 0 || sy >= srcHeight || dy < 0 || dy >= target.height)
            continue;
        if (left < right)
            memcpy(&target.pixels[static_cast<size_t>(dy) * static_cast<size_t>(target.width) +
                                  static_cast<size_t>(xDest + left)],
                   &source[static_cast<size_t>(sy) * static_cast<size_t>(srcWidth) + static_cast<size_t>(xSrc + left)],
                   static_cast<size_t>(right - left) * sizeof(uint16_t));
        ++copied;
    }
    return copied;
}

PlatformWindowPixels PlatformReadWindowPixels(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    PlatformWindowPixels result;
    auto it = State().windows.find(window);
    if (it != State().windows.end())
    {
        result.width = it->second.width;
        result.height = it->second.height;
        result.pixels = it->second.pixels;
    }
    return result;
}
