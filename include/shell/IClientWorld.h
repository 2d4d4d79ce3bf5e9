// The world as every library reaches it through IGlobal::m_pWorld.
#pragma once

#include "platform/include/windows.h"

struct IThingTable;

struct IClientWorld
{
    virtual void Clear() = 0;
    virtual void Reserved1(DWORD a, DWORD b, DWORD c) = 0;
    virtual IThingTable* GetThingTable() = 0;
    // The id of the map the map holder loaded last.
    virtual DWORD GetControllerExtra() = 0;
};
