// The effect factory.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IEffectFactory
{
    virtual void Release() = 0;
};

// Writes the new factory into *out; the client passes 0 as the last argument.
typedef BOOL (*PFN_CreateEffectFactory)(IEffectFactory** out, IGlobal* hub, int reserved);
