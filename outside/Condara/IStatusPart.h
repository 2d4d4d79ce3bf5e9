// The status part (THINGPART_STATUS) a creature receives from the status
// system, as the client calls it: slot 13 after IThingPart's eleven.
#pragma once

#include "include/things/IThingPart.h"

struct IStatusPart : IThingPart
{
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    // Slot 13 (meaning chosen here): non-zero while the creature has that status.
    virtual int HasStatus(int statusId) = 0;

  protected:
    ~IStatusPart() = default;
};
