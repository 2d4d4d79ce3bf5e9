// One war-soul pet as the server sends it: 145 bytes, little-endian, no
// padding. It is kept as the bytes themselves (records sit at any offset of
// the pet list) and read or written field by field at the fixed offsets.
#pragma once

#include "platform/include/windows.h"
#include "include/things/SGUID.h"

#include <cstring>

struct SPET_DATA
{
    enum : int
    {
        SIZE = 145,
        ID = 8,            // SGUID
        CARRY_GRADE = 57,  // u8
        VARIATION = 58,    // u8
        LEVEL = 59,        // u8
        GROWTH_GRADE = 60, // u8
        TITLE_1 = 61,      // u8 x 3
        TITLE_2 = 62,
        TITLE_3 = 63,
        KIND = 64,          // u8: pet kind, the race of its main inner elixir
        ATTRIBUTES = 78,    // u16 x 5: force, constitution, celerity, mental, wisdom
        CURRENT_VALUE = 88, // i32, written by the pet's monster
        CALL_POINTS = 92,   // u32
        LIFE = 96,          // u32
        APTITUDES = 104,    // u32 x 5, the attributes' order
        DIRECTION = 142,    // u8: advancement direction, 0 = not advanced
        ADVANCEMENT = 143,  // u16: advancement level, 0 = not advanced
    };

    BYTE bytes[SIZE];

    SGUID GetID() const
    {
        SGUID id;
        id.dwData1 = Get32(ID);
        id.wData2 = Get16(ID + 4);
        id.wData3 = Get16(ID + 6);
        id.dwData4 = Get32(ID + 8);
        id.dwData5 = Get32(ID + 12);
        return id;
    }
    BYTE Get8(int offset) const { return bytes[offset]; }
    WORD Get16(int offset) const { return static_cast<WORD>(bytes[offset] | bytes[offset + 1] << 8); }
    DWORD Get32(int offset) const
    {
        return static_cast<DWORD>(bytes[offset]) | static_cast<DWORD>(bytes[offset + 1]) << 8 |
               static_cast<DWORD>(bytes[offset + 2]) << 16 | static_cast<DWORD>(bytes[offset + 3]) << 24;
    }
    void Set16(int offset, WORD value)
    {
        bytes[offset] = static_cast<BYTE>(value);
        bytes[offset + 1] = static_cast<BYTE>(value >> 8);
    }
    void Set32(int offset, DWORD value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<BYTE>(value >> (8 * i));
    }
};
static_assert(sizeof(SPET_DATA) == SPET_DATA::SIZE);

// An SGUID at its 16 wire bytes.
inline SGUID ReadWireGUID(const BYTE* wire)
{
    SPET_DATA scratch{};
    std::memcpy(scratch.bytes + SPET_DATA::ID, wire, sizeof(SGUID));
    return scratch.GetID();
}
