// Canvases to take pictures of, and the JPEG files read back.
#pragma once

#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "shell/Globals.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace shot {
// Packs 8-bit channels into 16 bits, 5 for red at the top, 6 for green, 5 for blue; the low bits
// are dropped. Pure red gives 31 << 11 = 0xF800, white 0xFFFF.
inline WORD Rgb565(int r, int g, int b)
{
    return static_cast<WORD>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A canvas of the canvas library with a bitmap of the size, its four
// quarters red, green, blue and white (top-left, top-right, bottom-left,
// bottom-right).
inline ICanvas* MakeQuarteredCanvas(int width, int height)
{
    // Null when a step fails. Otherwise the caller releases the bitmap, reached through GetBitmap,
    // and then the canvas.
    ICanvas* canvas = nullptr;
    IBitmap* bitmap = nullptr;
    if (!g.m_CanvasHelper.CreateICanvas(&canvas, nullptr) || !canvas ||
        !g.m_CanvasHelper.CreateIBitmap(&bitmap, nullptr) || !bitmap || !bitmap->Create(width, height))
        return nullptr;
    canvas->SetBitmap(bitmap);
    // An odd size leaves the extra column or row to the right or bottom: 101 wide gives 50 and 51.
    int cx = width / 2, cy = height / 2;
    RECT quarters[] = {{0, 0, cx, cy}, {cx, 0, width, cy}, {0, cy, cx, height}, {cx, cy, width, height}};
    WORD colours[] = {Rgb565(255, 0, 0), Rgb565(0, 255, 0), Rgb565(0, 0, 255), Rgb565(255, 255, 255)};
    for (int i = 0; i < 4; ++i)
        canvas->FillRect(&quarters[i], colours[i], 0, 255);
    return canvas;
}

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb; // rows top-down
    uint32_t At(int x, int y) const
    {
        // x and y must lie inside the picture; ShowsQuarters checks the size before it asks.
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};

struct Fail
{
    // Must stay first: OnFail turns libjpeg's pointer to this member back into a Fail.
    jpeg_error_mgr manager;
    jmp_buf jump;
};

inline void OnFail(j_common_ptr info)
{
    // libjpeg expects error_exit not to return, and its default ends the process, so this jumps
    // back into ReadJpeg.
    longjmp(reinterpret_cast<Fail*>(info->err)->jump, 1);
}

// The file's picture, or an empty one when it is no JPEG file.
inline Picture ReadJpeg(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (FILE* file = fopen(path.c_str(), "rb"))
    {
        unsigned char chunk[4096];
        for (size_t got; (got = fread(chunk, 1, sizeof chunk, file)) > 0;)
            bytes.insert(bytes.end(), chunk, chunk + got);
        fclose(file);
    }
    Picture picture;
    if (bytes.empty())
        return picture;
    jpeg_decompress_struct info;
    Fail fail;
    info.err = jpeg_std_error(&fail.manager);
    fail.manager.error_exit = OnFail;
    // Answers 0 on the way in and 1 when OnFail jumps here; a half-decoded picture is then given
    // up for an empty one.
    if (setjmp(fail.jump))
    {
        jpeg_destroy_decompress(&info);
        return Picture();
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header, which chooses its own default, and before the start, which fixes the
    // output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = &picture.rgb[static_cast<size_t>(info.output_scanline) * picture.width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

// Each channel within tolerance of the colour's.
inline bool Near(uint32_t a, uint32_t b, int tolerance = 40)
{
    for (int shift : {16, 8, 0})
    {
        // Channels are compared one by one: 0xE01010 against 0xFF0000 differs by 31, 16 and 16,
        // near at 40.
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance)
            return false;
    }
    return true;
}

// Whether the picture shows the quartered canvas the right way up.
inline bool ShowsQuarters(const Picture& p)
{
    int w = p.width, h = p.height;
    // The size check comes first, so an empty picture is never indexed. The points at a quarter
    // and three quarters lie well away from the colour edges, where JPEG blurs; upside down, blue
    // would be at the top left.
    return w > 8 && h > 8 && Near(p.At(w / 4, h / 4), 0xFF0000) && Near(p.At(3 * w / 4, h / 4), 0x00FF00) &&
           Near(p.At(w / 4, 3 * h / 4), 0x0000FF) && Near(p.At(3 * w / 4, 3 * h / 4), 0xFFFFFF) &&
           Near(p.At(0, 0), 0xFF0000) && Near(p.At(w - 1, h - 1), 0xFFFFFF);
}
} // namespace shot
