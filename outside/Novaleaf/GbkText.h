// Checks that bytes are GBK text.
#pragma once

#include <cstddef>

// The offset of the first byte that does not belong to a GBK character (a zero
// byte, 0x80, 0xFF, a lead byte without a valid trail byte), or size when all do.
size_t FindNonGbk(const char* text, size_t size);
