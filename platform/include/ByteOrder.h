// Little-endian fields of files and messages, read byte by byte (no alignment
// or host order assumed). The caller has checked that the bytes are there.
#pragma once

#include <cstdint>

inline uint16_t ReadLE16(const void* at)
{
    const auto* p = static_cast<const uint8_t*>(at);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t ReadLE32(const void* at)
{
    const auto* p = static_cast<const uint8_t*>(at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
