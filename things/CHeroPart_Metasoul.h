// The hero's metasoul column: a container named by the hero's property 1077.
// Only goods that carry a metasoul may enter it, never inner elixirs or soul
// vessels, and the metasoul itself decides the place.
#pragma once

#include "outside/Bellvar/IVoteSink.h"
#include "include/things/ThingPartIds.h"
#include "things/CContainerPart.h"

class CHeroPart_Metasoul final : public CContainerPart, public IVoteSink
{
  public:
    // The column is never counted, whatever it holds.
    CHeroPart_Metasoul() : CContainerPart(THINGPART_METASOUL, FALSE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    BOOL OnRelease() override { return FALSE; }
    BOOL SetContextB(const char*, int) override { return FALSE; }

    BOOL OnVote(IEvent* event) override;
};
