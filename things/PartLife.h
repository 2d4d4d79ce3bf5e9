// What every part and every creator of parts share: the master checks of
// Create, attaching a made part to its creature, and taking a message that
// may be incomplete.
#pragma once

#include "platform/include/windows.h"

struct IEvent;
struct IThing;
struct ICreature;
struct IThingPart;
struct IActionSink;

// The master's class descriptor says thing class 1 (a player or the hero).
BOOL IsActorMaster(IThing* master);
// The master's class descriptor says creature.
BOOL IsCreatureMaster(IThing* master);

// ICreature::AddPart, and a part the creature refuses (no creature, an id of
// 35 or more, an id already taken) is released at once: left alone it would
// keep its subscriptions and timers with nobody to end them.
BOOL AttachPart(ICreature* creature, IThingPart* part);

// The event's data when it holds at least minimum bytes. Fewer: the part's
// trace line "<className>::OnAction 收到不完整消息,长度(%d)" with the length,
// and FALSE. A null event gives FALSE without a trace.
BOOL TakePartMessage(IEvent* event, const char* className, int minimum, const void** data, int* length);

// A part's action subscription on its master, made and undone only when there
// are an event server and a master: without a master it would hear every
// source of the kind.
void SubscribeMasterAction(IActionSink* sink, WORD message, BYTE srcType, IThing* master,
                           const char* description);
void UnsubscribeMasterAction(IActionSink* sink, WORD message, BYTE srcType, IThing* master);
