// The hero's bag: a container of the container library named by the hero's
// property 1061, released with every goods thing in it when the hero goes.
// What may enter it is the container library's and the server's business, so
// it hears nothing.
#pragma once

#include "include/things/ThingPartIds.h"
#include "things/CContainerPart.h"

class CHeroPart_Package final : public CContainerPart
{
  public:
    CHeroPart_Package() : CContainerPart(THINGPART_PACKAGE, TRUE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
};
