// IThing slots 12-19 over a thing interface, written once for map things and
// goods: each passes this thing as its IThing pointer to ThingEvents.h, so a
// subscription by source matches whichever interface the caller held.
#pragma once

#include "things/ThingEvents.h"

template <class Interface> class CThingEventSlots : public Interface
{
  public:
    // A listener may release this thing: nothing after the fire touches it.
    BOOL OnMessage(WORD message, const void* data, int length) override
    {
        return FireThingMessage(Self(), message, data, length);
    }
    void FireResponse(WORD message, const void* data, int length) override
    {
        FireThingResponse(Self(), message, data, length);
    }
    BOOL SubscribeResponse(WORD message, IResponseSink* sink, const char* description) override
    {
        return SubscribeThingResponse(Self(), message, sink, description);
    }
    BOOL SubscribeAction(WORD message, IActionSink* sink, const char* description) override
    {
        return SubscribeThingAction(Self(), message, sink, description);
    }
    BOOL SubscribeVote(WORD message, IVoteSink* sink, const char* description) override
    {
        return SubscribeThingVote(Self(), message, sink, description);
    }
    BOOL UnsubscribeResponse(WORD message, IResponseSink* sink) override
    {
        return UnsubscribeThingResponse(Self(), message, sink);
    }
    BOOL UnsubscribeAction(WORD message, IActionSink* sink) override
    {
        return UnsubscribeThingAction(Self(), message, sink);
    }
    BOOL UnsubscribeVote(WORD message, IVoteSink* sink) override
    {
        return UnsubscribeThingVote(Self(), message, sink);
    }

  protected:
    CThingEventSlots() = default;
    ~CThingEventSlots() = default;

    IThing* Self() { return static_cast<IThing*>(this); }
};
