// The world's table of things by uid, as Entrava reaches it through
// IClientWorld::GetThingTable. The table does not own the things: a thing's
// Release removes its own entry.
#pragma once

#include "platform/include/windows.h"

#include <vector>

struct IThing;

struct IThingTable
{
    virtual void Clear() = 0;
    virtual IThing* Find(DWORD uidLow, DWORD uidHigh) = 0;
    // The thing stored under the uid: an earlier one with that uid stays.
    virtual IThing* Add(IThing* thing) = 0;
    virtual int Remove(IThing* thing) = 0;
    virtual int RemoveByUID(DWORD uidLow, DWORD uidHigh) = 0;
    // Every thing in table order; valid until the next GetAll.
    virtual std::vector<IThing*>* GetAll() = 0;
};
