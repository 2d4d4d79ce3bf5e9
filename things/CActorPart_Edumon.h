// Another player's guardian (part 33): the client keeps nothing of it. The
// part subscribes nothing, so its listeners are never called.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IThingPart.h"
#include "include/things/ThingPartIds.h"

struct IContainer;

class CActorPart_Edumon final : public CThingPartOf<IThingPart>,
                                public IActionSink,
                                public IVoteSink,
                                public IResponseSink
{
  public:
    CActorPart_Edumon() : CThingPartOf(THINGPART_EDUMON) {}

    BOOL Create(IThing*, const char*, int) override { return TRUE; }
    void Release() override
    {
        OnRelease();
        delete this;
    }

    void OnAction(IEvent*) override {}
    BOOL OnVote(IEvent*) override { return TRUE; }
    void OnResponse(IEvent*) override {}

  private:
    // Null for good, as the master: nothing sets them.
    IContainer* m_pContainer = nullptr;
};
