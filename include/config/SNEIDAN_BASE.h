// An inner-elixir base record. Byte-packed: the configuration manager copies it
// whole into buffers that Entrava owns, so both sides read it at this layout.
#pragma once

#include <cstddef>

#pragma pack(push, 1)
struct SNEIDAN_BASE
{
    int nID;          // column 0
    char szName[17];  // column 1
    int nValues1[16]; // columns 2-17: [0] the grade, [1] the value compared with a minimum
    char szText[128]; // column 18
    int nValues2[17]; // columns 19-35: [2] the lookup key
};
#pragma pack(pop)
static_assert(sizeof(SNEIDAN_BASE) == 281, "inner-elixir record layout");
static_assert(offsetof(SNEIDAN_BASE, nValues1) == 21, "no gap after the name");
static_assert(offsetof(SNEIDAN_BASE, nValues2) == 213, "no gap after the text");
