// JPEG library stand-in: writes real baseline JPEG files through libjpeg.
#include "outside/ijl15/ijl15.h"
#include "platform/include/PlatformControl.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {
// Marks a record that ijlInit prepared.
struct LibraryState
{
    // ijlInit stores this value and Initialised compares it with a fresh LibraryState, so changing
    // the default here changes both sides together.
    unsigned magic = 0x494A4C31; // "IJL1"
};

// Widens libjpeg's error manager with a jump target. OnError gets only the manager's address back
// through info->err and casts it to ErrorExit, so manager has to stay the first member.
struct ErrorExit
{
    jpeg_error_mgr manager;
    jmp_buf jump;
};

// libjpeg's errors end the process by default; here they end the write.
void OnError(j_common_ptr info)
{
    longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr, int) {}

// Any jprops that is not null is read through, so a caller must have it null or set by ijlInit.
bool Initialised(const JPEG_CORE_PROPERTIES* p)
{
    return p && p->jprops && static_cast<const LibraryState*>(p->jprops)->magic == LibraryState().magic;
}

// The order of the tests decides which error a record with several faults reports: sizes and
// formats first, then subsampling, then the file name.
IJLERR Check(const JPEG_CORE_PROPERTIES* p)
{
    // The sign of DIBHeight gives only the row order, so -600 counts as 600 rows and has to match
    // a JPGHeight of 600.
    DWORD height = static_cast<DWORD>(p->DIBHeight < 0 ? -static_cast<long>(p->DIBHeight) : p->DIBHeight);
    if (!p->DIBBytes || p->DIBWidth == 0 || height == 0 || p->DIBWidth > 65500 || height > 65500 ||
        p->DIBChannels != 3 || (p->DIBColor != IJL_BGR && p->DIBColor != IJL_RGB) || p->JPGChannels != 3 ||
        p->JPGColor != IJL_YCBCR || p->JPGWidth != p->DIBWidth || p->JPGHeight != height || p->jquality < 1 ||
        p->jquality > 100)
        return IJL_INVALID_JPEG_PROPERTIES;
    if (p->JPGSubSampling != IJL_NONE && p->JPGSubSampling != IJL_411 && p->JPGSubSampling != IJL_422)
        return IJL_UNSUPPORTED_SUBSAMPLING;
    if (!p->JPGFile || !*p->JPGFile)
        return IJL_INVALID_FILENAME;
    return IJL_OK;
}

// Compresses row by row into a file that the caller opened and closes. The line buffer is made
// before setjmp, so a jump out of libjpeg skips no destructor.
IJLERR Encode(const JPEG_CORE_PROPERTIES* p, FILE* file)
{
    const DWORD width = p->DIBWidth;
    const DWORD height = p->JPGHeight;
    const size_t stride = static_cast<size_t>(width) * 3 + p->DIBPadBytes;
    std::vector<JSAMPLE> line(static_cast<size_t>(width) * 3);

    jpeg_compress_struct info;
    ErrorExit error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnError;
    error.manager.emit_message = Quiet;
    // A libjpeg error in any later call comes back here with a nonzero value.
    if (setjmp(error.jump))
    {
        jpeg_destroy_compress(&info);
        return IJL_EXCEPTION_DETECTED;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality and sampling below
    // then override what the defaults chose.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, static_cast<int>(p->jquality), TRUE);
    // Chroma keeps factor 1, so doubling the luma factor halves chroma: IJL_411 gives 2 by 2,
    // IJL_422 gives 2 by 1.
    int across = p->JPGSubSampling == IJL_NONE ? 1 : 2;
    int down = p->JPGSubSampling == IJL_411 ? 2 : 1;
    info.comp_info[0].h_samp_factor = across;
    info.comp_info[0].v_samp_factor = down;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < height)
    {
        // JPEG rows go top first. With a negative height of 600 rows, scanline 0 reads row 599.
        DWORD row = p->DIBHeight > 0 ? info.next_scanline : height - 1 - info.next_scanline;
        const BYTE* from = p->DIBBytes + stride * row;
        for (DWORD x = 0; x < width; ++x)
        {
            const BYTE* px = from + 3 * x;
            bool bgr = p->DIBColor == IJL_BGR;
            line[3 * x] = bgr ? px[2] : px[0];
            line[3 * x + 1] = px[1];
            line[3 * x + 2] = bgr ? px[0] : px[2];
        }
        JSAMPROW rows[1] = {line.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return IJL_OK;
}
} // namespace

extern "C" IJLERR ijlInit(JPEG_CORE_PROPERTIES* properties)
{
    if (!properties)
        return IJL_INVALID_JPEG_PROPERTIES;
    properties->jprops = new LibraryState;
    return IJL_OK;
}

extern "C" IJLERR ijlWrite(JPEG_CORE_PROPERTIES* properties, IJLIOTYPE ioType)
{
    if (!Initialised(properties))
        return IJL_INVALID_JPEG_PROPERTIES;
    if (ioType != IJL_JFILE_WRITEWHOLEIMAGE)
        return IJL_NOT_IMPLEMENTED;
    // Checked before fopen, so a refused record neither creates nor empties a file.
    if (IJLERR check = Check(properties); check != IJL_OK)
        return check;
    FILE* file = fopen(PlatformResolvePath(properties->JPGFile).c_str(), "wb");
    if (!file)
        return IJL_INVALID_FILENAME;
    IJLERR result = Encode(properties, file);
    // Buffered bytes may reach the disk only at fclose, so its failure spoils a good result but
    // does not replace an earlier error.
    if (fclose(file) != 0 && result == IJL_OK)
        result = IJL_EXCEPTION_DETECTED;
    return result;
}

extern "C" IJLERR ijlFree(JPEG_CORE_PROPERTIES* properties)
{
    if (!Initialised(properties))
        return IJL_INVALID_JPEG_PROPERTIES;
    delete static_cast<LibraryState*>(properties->jprops);
    // With jprops null, a second ijlFree is refused instead of deleting twice.
    properties->jprops = nullptr;
    return IJL_OK;
}
