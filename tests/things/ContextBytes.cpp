/*
 * Appends the fields of a goods context to one growing byte vector, lowest byte first. The wider
 * writers are built on U8, and each returns the object, so calls chain in the order of the layout;
 * nothing fills in a field that is left out.
 */
#include "tests/things/ContextBytes.h"

#include <cstring>

namespace things_test {
ContextBytes& ContextBytes::U8(int v)
{
    bytes.push_back(static_cast<unsigned char>(v));
    return *this;
}

ContextBytes& ContextBytes::U16(int v)
{
    // 0x1234 is stored as 34 12.
    return U8(v & 0xFF).U8(v >> 8 & 0xFF);
}

ContextBytes& ContextBytes::U32(DWORD v)
{
    return U16(static_cast<int>(v & 0xFFFF)).U16(static_cast<int>(v >> 16));
}

ContextBytes& ContextBytes::Text(const char* text, int width)
{
    // A text as long as the width or longer is cut and gets no terminator.
    for (int i = 0; i < width; ++i)
        U8(i < static_cast<int>(strlen(text)) ? static_cast<unsigned char>(text[i]) : 0);
    return *this;
}

ContextBytes& ContextBytes::Zeros(int n)
{
    bytes.insert(bytes.end(), static_cast<size_t>(n), 0);
    return *this;
}

ContextBytes& ContextBytes::Head(DWORD goodsId, DWORD number, DWORD flags, DWORD param, int metasoulFlags)
{
    return U32(goodsId).U32(number).U32(flags).U32(param).U8(metasoulFlags);
}

ContextBytes& ContextBytes::Equipment(DWORD cur, DWORD max, std::vector<int> effects, DWORD level,
                                      DWORD param, const char* inscription, int inscriptionFlag,
                                      DWORD inscriptionEffect, int zl, int prop10)
{
    U32(cur).U32(max);
    // Missing effects become 0 and surplus ones are dropped, keeping the block at 68 bytes.
    effects.resize(10);
    for (int id : effects)
        U16(id);
    U32(level).U32(param).Text(inscription, 17).U8(inscriptionFlag).U32(inscriptionEffect);
    return U8(zl).U8(prop10).Zeros(8);
}

ContextBytes& ContextBytes::Metasoul(DWORD id, std::vector<int> gems, int extra)
{
    U32(id).Zeros(35);
    gems.resize(4);
    for (int g : gems)
        U16(g);
    return U16(extra).Zeros(5);
}
} // namespace things_test
