// The player-combat system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IPKSystem
{
    virtual void Release() = 0;
};

// Writes the new system into *out.
typedef BOOL (*PFN_CreatePKSystem)(IPKSystem** out, IGlobal* hub);
