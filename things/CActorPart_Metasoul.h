// Another player's metasoul column: the player's metasouls are not shown to
// this client, so the part keeps only its master.
#pragma once

#include "include/things/ThingPartIds.h"
#include "things/CContainerPart.h"

class CActorPart_Metasoul final : public CContainerPart
{
  public:
    CActorPart_Metasoul() : CContainerPart(THINGPART_METASOUL, FALSE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
};
