// GBK texts cut to a length: a cut may fall between the two bytes of a character.
#pragma once

#include <cstddef>

// The length of the longest start of text (length bytes) that ends on a
// character boundary: a lead byte left without its second byte is dropped.
size_t GbkWholeLength(const char* text, size_t length);
