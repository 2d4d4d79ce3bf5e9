// The hero's guardian column (part 33): the server names its container in
// message 0x1095; the part makes it and lets in guardian goods only: subclass
// 25 at place 0, subclass 24 at places 1-7, while the hero has a guardian.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/ThingPartIds.h"
#include "things/CContainerPart.h"

class CHeroPart_Edumon final : public CContainerPart,
                               public IActionSink,
                               public IVoteSink,
                               public IResponseSink
{
  public:
    CHeroPart_Edumon() : CContainerPart(THINGPART_EDUMON, TRUE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    void OnAction(IEvent* event) override;
    BOOL OnVote(IEvent* event) override;
    void OnResponse(IEvent*) override {}

  private:
    BOOL CreateColumn(DWORD containerId);
};
