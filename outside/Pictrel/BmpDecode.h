// Reading BMP files: the bytes of a whole file into RGB565 pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Uncompressed 24-bit files and 16-bit files (5-5-5, or 5-6-5 and 5-5-5 given
// by bit fields), bottom-up or top-down, each side from 1 to maxSide. false
// for anything else and for data shorter than the header says; the outputs
// are only written on success. Rows come out top row first.
bool DecodeBmp(const unsigned char* data, size_t length, int maxSide, int& width, int& height,
               std::vector<uint16_t>& pixels);
