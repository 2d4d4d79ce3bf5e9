// What every thing class does in IThing slots 12-19: its messages go to the
// event server with the thing as source and the source type of its class.
//
// The source type comes from the thing's own class descriptor, never from
// its uid (the server writes the uid). The source is always the IThing
// pointer, so that subscriptions by source match whichever interface the
// caller held.
#pragma once

#include "platform/include/windows.h"

struct IThing;
struct IResponseSink;
struct IActionSink;
struct IVoteSink;

// Players and the hero 3, monsters 4, goods 6, portals 9, boxes 10, stalls
// 15; 0 for an id without things.
BYTE ThingEventSourceType(DWORD thingClassId);

// A vote and, unless a listener refuses, an action; returns the action's
// result, 0 when refused or without an event server. The thing may have been
// released by a listener when this returns.
BOOL FireThingMessage(IThing* thing, WORD message, const void* data, int length);
void FireThingResponse(IThing* thing, WORD message, const void* data, int length);
BOOL SubscribeThingResponse(IThing* thing, WORD message, IResponseSink* sink, const char* description);
BOOL SubscribeThingAction(IThing* thing, WORD message, IActionSink* sink, const char* description);
BOOL SubscribeThingVote(IThing* thing, WORD message, IVoteSink* sink, const char* description);
BOOL UnsubscribeThingResponse(IThing* thing, WORD message, IResponseSink* sink);
BOOL UnsubscribeThingAction(IThing* thing, WORD message, IActionSink* sink);
BOOL UnsubscribeThingVote(IThing* thing, WORD message, IVoteSink* sink);
