// The keyword filter. It has no release operation: the client never frees it.
#pragma once

#include "platform/include/windows.h"

struct IWordFilter
{
    // Copies text to output with its keywords masked. length is the length of
    // text as the caller counts it: at most that many bytes are taken, and
    // output must hold length + 1 bytes. reserved: the client passes 0.
    virtual BOOL Filter(const char* text, char* output, int length, int reserved) = 0;
};

// Writes the filter into *out.
typedef BOOL (*PFN_CreateSievron)(IWordFilter** out);
