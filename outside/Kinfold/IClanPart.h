// The clan part (THINGPART_CLAN) a player receives from the clan system, as
// the client calls it: slots 12 and 19 after IThingPart's eleven.
#pragma once

#include "include/things/IThingPart.h"

struct IClanPart : IThingPart
{
    virtual void Reserved11() {}
    // Slot 12 (meaning chosen here): non-zero when the player holds a lord's title.
    virtual int IsLord() = 0;
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual void Reserved18() {}
    // Slot 19 (meaning chosen here): non-zero when the player holds that lord's rank (1-5).
    virtual BOOL HasRank(int rank) = 0;

  protected:
    ~IClanPart() = default;
};
