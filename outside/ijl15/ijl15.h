// The JPEG library as the program imports it: three functions and the
// settings record they share. Only writing a whole picture to a file is
// offered; the record holds the fields the program fills, and the library's
// own state behind them.
#pragma once

#include "platform/include/windows.h"

typedef int IJLERR;
// Errors are negative; callers rely only on IJL_OK.
#define IJL_OK 0
#define IJL_EXCEPTION_DETECTED (-1)
#define IJL_UNSUPPORTED_SUBSAMPLING (-3)
#define IJL_INVALID_JPEG_PROPERTIES (-8)
#define IJL_INVALID_FILENAME (-10)
#define IJL_NOT_IMPLEMENTED (-99)

typedef int IJLIOTYPE;
#define IJL_JFILE_WRITEWHOLEIMAGE 9

typedef int IJL_COLOR;
#define IJL_RGB 1
#define IJL_BGR 2
#define IJL_YCBCR 3

typedef int IJL_JPGSUBSAMPLING;
#define IJL_NONE 0
#define IJL_411 1 // chroma halved both ways
#define IJL_422 2 // chroma halved across

struct JPEG_CORE_PROPERTIES
{
    DWORD UseJPEGPROPERTIES;
    // The picture: rows one after the other, each followed by the pad bytes.
    // A positive height has the top row first, a negative one the bottom row.
    BYTE* DIBBytes;
    DWORD DIBWidth;
    int DIBHeight;
    DWORD DIBPadBytes;
    DWORD DIBChannels;
    IJL_COLOR DIBColor;
    // The file.
    LPCSTR JPGFile;
    DWORD JPGWidth;
    DWORD JPGHeight;
    DWORD JPGChannels;
    IJL_COLOR JPGColor;
    IJL_JPGSUBSAMPLING JPGSubSampling;
    DWORD jquality; // 1 to 100
    void* jprops;   // the library's own, between ijlInit and ijlFree
};

extern "C" {
IJLERR ijlInit(JPEG_CORE_PROPERTIES* properties);
// Writes the picture to JPGFile (created or emptied; its folder must exist).
IJLERR ijlWrite(JPEG_CORE_PROPERTIES* properties, IJLIOTYPE ioType);
IJLERR ijlFree(JPEG_CORE_PROPERTIES* properties);
}
