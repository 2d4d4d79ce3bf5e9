/*
 * Passes a thing's messages and subscriptions to the event server, with the thing's own pointer as
 * source and a source type looked up from its class descriptor. Firing and subscribing use the
 * same lookup, so both sides name a thing alike. Without a server or a thing nothing reaches the
 * server, and the calls that return a BOOL give FALSE.
 */
#include "things/ThingEvents.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CThingFacade.h"
#include "include/things/IThing.h"
#include "include/things/IThingClass.h"
#include "things/ThingGlobals.h"

namespace {
BYTE SourceType(IThing* thing)
{
    // The thing must not be null here; callers test it first. A thing without a class descriptor
    // gets type 0, as an unlisted class does, and its calls still go to the server.
    IThingClass* info = thing->GetThingClassInfo();
    return info ? ThingEventSourceType(info->GetThingClassID()) : 0;
}

// One subscription of the thing as source, of whichever sink kind.
template <class Sink>
BOOL Subscribe(BOOL (IEventServer::*subscribe)(Sink*, WORD, BYTE, void*, const char*), IThing* thing,
               WORD message, Sink* sink, const char* description)
{
    IEventServer* server = ThingEventServer();
    // The member pointer picks the sink kind, so all three kinds share these null checks, and the
    // server's own result is handed back.
    return server && thing ? (server->*subscribe)(sink, message, SourceType(thing), thing, description)
                           : FALSE;
}

// TRUE once asked: the server does not say whether there was a subscription.
template <class Sink>
BOOL Unsubscribe(void (IEventServer::*unsubscribe)(Sink*, WORD, BYTE, void*), IThing* thing, WORD message,
                 Sink* sink)
{
    IEventServer* server = ThingEventServer();
    if (!server || !thing)
        return FALSE;
    (server->*unsubscribe)(sink, message, SourceType(thing), thing);
    return TRUE;
}
} // namespace

BYTE ThingEventSourceType(DWORD thingClassId)
{
    switch (thingClassId)
    {
    case THINGCLASS_ACTOR:
        return EVENT_SRC_ACTOR;
    case THINGCLASS_MONSTER:
        return EVENT_SRC_MONSTER;
    case THINGCLASS_GOODS:
        return EVENT_SRC_GOODS;
    case THINGCLASS_CHUNNEL:
        return EVENT_SRC_CHUNNEL;
    case THINGCLASS_BOX:
        return EVENT_SRC_BOX;
    case THINGCLASS_STALL:
        return EVENT_SRC_STALL;
    default:
        return 0;
    }
}

BOOL FireThingMessage(IThing* thing, WORD message, const void* data, int length)
{
    IEventServer* server = ThingEventServer();
    if (!server || !thing)
        return FALSE;
    // Read before the vote because a listener may release the thing during it; from then on the
    // pointer is only passed along as the source and not dereferenced here.
    BYTE type = SourceType(thing);
    // A zero result is a refusal, and the action listeners then never hear of the message.
    if (!server->FireVote(data, length, message, type, thing))
        return FALSE;
    return server->FireAction(data, length, message, type, thing);
}

void FireThingResponse(IThing* thing, WORD message, const void* data, int length)
{
    // A response has no vote before it, so no listener can hold it back through this call.
    if (IEventServer* server = ThingEventServer(); server && thing)
        server->FireResponse(data, length, message, SourceType(thing), thing);
}

BOOL SubscribeThingResponse(IThing* thing, WORD message, IResponseSink* sink, const char* description)
{
    return Subscribe(&IEventServer::SubscribeResponse, thing, message, sink, description);
}

BOOL SubscribeThingAction(IThing* thing, WORD message, IActionSink* sink, const char* description)
{
    return Subscribe(&IEventServer::SubscribeAction, thing, message, sink, description);
}

BOOL SubscribeThingVote(IThing* thing, WORD message, IVoteSink* sink, const char* description)
{
    return Subscribe(&IEventServer::SubscribeVote, thing, message, sink, description);
}

BOOL UnsubscribeThingResponse(IThing* thing, WORD message, IResponseSink* sink)
{
    return Unsubscribe(&IEventServer::UnsubscribeResponse, thing, message, sink);
}

BOOL UnsubscribeThingAction(IThing* thing, WORD message, IActionSink* sink)
{
    return Unsubscribe(&IEventServer::UnsubscribeAction, thing, message, sink);
}

BOOL UnsubscribeThingVote(IThing* thing, WORD message, IVoteSink* sink)
{
    return Unsubscribe(&IEventServer::UnsubscribeVote, thing, message, sink);
}
