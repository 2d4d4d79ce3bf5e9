// For tests: the image loader's decoding without its cache.
#pragma once

#include "outside/Panelry/Panelry.h"

#include <cstddef>

// The picture of a BMP or TGA file's bytes as the image loader makes it, a new
// bitmap the caller releases; null when the bytes are not a picture it reads.
extern "C" PANELRY_API IBitmap* PanelryDecodeImage(const void* bytes, size_t size);
