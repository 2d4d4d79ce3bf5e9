// The player-combat part (THINGPART_PK) a player receives from the
// player-combat system, as the client calls it: slot 25 after IThingPart's eleven.
#pragma once

#include "include/things/IThingPart.h"

struct IPKPart : IThingPart
{
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual void Reserved18() {}
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    // Slot 25 (meaning chosen here): whether the player has companions of that
    // kind (3: family members), which the combat rules spare.
    virtual void SetCompanions(int present, int kind) = 0;

  protected:
    ~IPKPart() = default;
};
