// The ride part of a player (part 23): its rides and whether one is current.
// Slots 11-12 after IThingPart.
#pragma once

#include "include/things/IThingPart.h"

struct IValueHolder;

struct IRidePart : IThingPart
{
    // The look id holder of the first ride of that id, or null.
    virtual IValueHolder* FindRide(DWORD rideId) = 0;
    virtual BOOL IsRiding() = 0;

  protected:
    ~IRidePart() = default;
};
