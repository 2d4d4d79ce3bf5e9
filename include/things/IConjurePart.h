// The summon part of a creature (part 16): what the server last said about
// the creature's summoned creatures. Slots 11-13 after IThingPart.
#pragma once

#include "include/things/IThingPart.h"

#include <list>

struct IConjurePart : IThingPart
{
    // All ones in both halves until the server names one.
    virtual ULONGLONG GetConjureUID() = 0;
    virtual BOOL IsConjured(DWORD uidLow, DWORD uidHigh) = 0;
    // The caller's list, made a copy of the summoned uids in message order.
    virtual std::list<ULONGLONG>& GetConjureList(std::list<ULONGLONG>& out) = 0;

  protected:
    ~IConjurePart() = default;
};
