/*
 * Writes the canvas to a JPEG file in two stages. CopyPixels turns the 16-bit rows into a padded
 * 24-bit buffer while holding g_CriticalSection; the slower encoding by ijl then works on that
 * copy without the lock. A missing canvas, an empty size or an unreadable row ends the work before
 * the encoder starts.
 */
#include "shell/Screenshot.h"
#include "outside/Pictrel/ICanvas.h"
#include "outside/ijl15/ijl15.h"
#include "common/CColor565.h"
#include "shell/Globals.h"

#include <mutex>

#include <cstring>
#include <vector>

namespace {
// The canvas as rows of blue, green and red bytes, each row padded to four
// bytes; false when the canvas has no pixels.
bool CopyPixels(ICanvas* canvas, int width, int height, DWORD pad, std::vector<BYTE>* bytes)
{
    const size_t stride = static_cast<size_t>(width) * 3 + pad;
    bytes->assign(stride * static_cast<size_t>(height), 0);
    // Held over all rows, so that code taking the same lock cannot change the picture halfway
    // through.
    std::lock_guard hold(g_CriticalSection);
    bool complete = true;
    for (int y = 0; y < height && complete; ++y)
    {
        const WORD* row = canvas->GetBits(y);
        if (!row)
        {
            complete = false;
            break;
        }
        BYTE* out = bytes->data() + stride * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x)
        {
            CColor565 colour;
            colour.m_wColor = row[x];
            unsigned rgb = colour.ToRGB();
            // The low byte of the colour value goes first, matching the IJL_BGR setting below.
            out[3 * x] = static_cast<BYTE>(rgb);
            out[3 * x + 1] = static_cast<BYTE>(rgb >> 8);
            out[3 * x + 2] = static_cast<BYTE>(rgb >> 16);
        }
    }
    return complete;
}
} // namespace

BOOL SaveScreenshotJpeg(ICanvas* canvas, const char* path, int quality)
{
    if (!canvas)
        return 0;
    int width = canvas->GetWidth();
    int height = canvas->GetHeight();
    if (width <= 0 || height <= 0)
        return 0;
    // Rounds a row up to a multiple of four bytes: 801 pixels take 2403 bytes, rounded to 2404, so
    // the pad is 1; 800 pixels need none.
    const DWORD pad = static_cast<DWORD>(((width * 24 + 31) / 32) * 4 - width * 3);
    std::vector<BYTE> pixels;
    if (!CopyPixels(canvas, width, height, pad, &pixels))
        return 0;

    JPEG_CORE_PROPERTIES settings;
    memset(&settings, 0, sizeof settings);
    if (ijlInit(&settings) != IJL_OK)
        return 0;
    settings.DIBBytes = pixels.data();
    settings.DIBWidth = static_cast<DWORD>(width);
    settings.DIBHeight = height;
    settings.DIBPadBytes = pad;
    settings.DIBChannels = 3;
    settings.DIBColor = IJL_BGR;
    settings.JPGFile = path;
    settings.JPGWidth = static_cast<DWORD>(width);
    settings.JPGHeight = static_cast<DWORD>(height);
    settings.JPGChannels = 3;
    settings.JPGColor = IJL_YCBCR;
    settings.JPGSubSampling = IJL_411;
    settings.jquality = static_cast<DWORD>(quality);
    BOOL written = ijlWrite(&settings, IJL_JFILE_WRITEWHOLEIMAGE) == IJL_OK;
    // Runs after a failed write too, since ijlInit has succeeded by then.
    ijlFree(&settings);
    return written;
}
