// Goods context bytes for the suites, little-endian, field by field.
#pragma once

#include "platform/include/windows.h"

#include <vector>

namespace things_test {
// Little-endian context bytes built field by field.
class ContextBytes
{
  public:
    ContextBytes& U8(int v);
    ContextBytes& U16(int v);
    ContextBytes& U32(DWORD v);
    ContextBytes& Text(const char* text, int width); // zero-padded
    ContextBytes& Zeros(int n);
    // The 17-byte goods head.
    ContextBytes& Head(DWORD goodsId, DWORD number, DWORD flags, DWORD param, int metasoulFlags);
    // Bytes 17-84 of an equipment context.
    ContextBytes& Equipment(DWORD cur, DWORD max, std::vector<int> effects, DWORD level, DWORD param,
                            const char* inscription = "", int inscriptionFlag = 0,
                            DWORD inscriptionEffect = 0, int zl = 0, int prop10 = 0);
    // A 54-byte metasoul context.
    ContextBytes& Metasoul(DWORD id, std::vector<int> gems = {}, int extra = 0);
    std::vector<unsigned char> bytes;
};
} // namespace things_test
