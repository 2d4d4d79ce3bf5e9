// The skill part (THINGPART_SKILL) a creature receives from the skill
// manager, as the client calls it: slot 26 after IThingPart's eleven.
#pragma once

#include "include/things/IThingPart.h"

struct ISkillPart : IThingPart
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
    virtual void Reserved25() {}
    // Slot 26 (meaning chosen here): the level the creature has learnt of the
    // skill at that index; 0 when it has not learnt it.
    virtual int GetSkillLevel(int index) = 0;

  protected:
    ~ISkillPart() = default;
};
