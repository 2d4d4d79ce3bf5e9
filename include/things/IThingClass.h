// The class descriptor every thing embeds: its class id and kind flags.
#pragma once

#include "platform/include/windows.h"

struct IThingClass
{
    virtual DWORD GetValue() = 0;        // the whole word
    virtual DWORD GetThingClassID() = 0; // bits 0-7
    virtual BOOL IsCreature() = 0;
    virtual BOOL IsEquipment() = 0;
    virtual BOOL IsMedicament() = 0;
    virtual BOOL IsWarrant() = 0;
    virtual BOOL IsValuables() = 0;
};
