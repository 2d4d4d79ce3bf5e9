// Pictures of what the windows show, for runs without a display: at exit each
// shown top-level window becomes a PNG file in the folder PLATFORM_SAVE_WINDOWS
// names. The main window is usually destroyed before the program ends, so a
// shown window that is destroyed leaves its last frame behind.
#include "platform/GdiInternal.h"
#include "platform/include/PlatformControl.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace {
const char* kSetting = "PLATFORM_SAVE_WINDOWS";

struct KeptPictures
{
    std::mutex lock;
    std::map<HWND, PlatformWindowPixels> closed; // handles grow, so the map keeps the making order
};

KeptPictures& Kept()
{
    static KeptPictures* kept = new KeptPictures; // read at exit, after the static destructors
    return *kept;
}

// Plain locals only: libpng leaves through longjmp on an error.
bool WritePng(FILE* file, int width, int height, const png_byte* rgb)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgb + static_cast<size_t>(y) * static_cast<size_t>(width) * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool SavePicture(const std::string& path, const PlatformWindowPixels& picture)
{
    std::vector<png_byte> rgb(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
    for (size_t i = 0; i < picture.pixels.size() && i * 3 + 2 < rgb.size(); ++i)
    {
        uint32_t colour = platform::Rgb565ToRgb(picture.pixels[i]);
        rgb[i * 3] = static_cast<png_byte>(colour >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(colour >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(colour);
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
    {
        fprintf(stderr, "Window picture %s not written: %s\n", path.c_str(), strerror(errno));
        return false;
    }
    bool written = WritePng(file, picture.width, picture.height, rgb.data());
    if (fclose(file) != 0)
        written = false;
    if (!written)
    {
        fprintf(stderr, "Window picture %s not written: the PNG could not be finished\n", path.c_str());
        remove(path.c_str());
    }
    return written;
}

void SaveAtExit()
{
    std::string folder = platform::EnvSetting(kSetting);
    if (!folder.empty())
        PlatformSaveWindowPictures(folder.c_str());
    fflush(stderr);
}
} // namespace

// Registered once a window exists, so the handler runs before the destructors
// of everything made earlier; it reads only state that is never destroyed.
void platform::ArmWindowPictures()
{
    static std::mutex lock;
    static bool armed = false;
    std::lock_guard<std::mutex> guard(lock);
    if (!armed && !EnvSetting(kSetting).empty())
        armed = atexit(SaveAtExit) == 0;
}

void platform::KeepPictureOfClosingWindow(HWND window)
{
    if (EnvSetting(kSetting).empty() || !IsWindowVisible(window) ||
        (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) || !WindowWasDrawn(window))
        return;
    PlatformWindowPixels frame = PlatformReadWindowFrame(window);
    if (frame.width <= 0 || frame.height <= 0)
        return;
    std::lock_guard<std::mutex> guard(Kept().lock);
    Kept().closed[window] = std::move(frame);
}

int PlatformSaveWindowPictures(const char* folder)
{
    if (!folder || !*folder)
        return 0;
    std::map<HWND, PlatformWindowPixels> pictures;
    {
        std::lock_guard<std::mutex> guard(Kept().lock);
        pictures = Kept().closed;
    }
    for (HWND window : platform::ShownTopLevelWindows())
        if (platform::WindowWasDrawn(window))
            pictures[window] = PlatformReadWindowFrame(window);
    int written = 0, number = 0;
    for (const auto& entry : pictures)
    {
        if (entry.second.width <= 0 || entry.second.height <= 0)
            continue;
        std::string path = std::string(folder) + "/window-" + std::to_string(++number) + ".png";
        if (SavePicture(path, entry.second))
            ++written;
    }
    return written;
}
