// What every container part does with its container: make it, hear its
// votes, count its goods and release it with the goods in it.
#pragma once

#include "platform/include/windows.h"
#include "include/things/SCONTAINER_VOTE.h"

struct IContainer;
struct IEvent;
struct IVoteSink;

// Makes the container {id, type, 1, 1, 1} through the facade's container
// manager, traces "创建容器 = %u" and activates it. Null without a manager or
// when the manager makes none.
IContainer* CreatePartContainer(DWORD containerId, DWORD containerType);

// The votes of one message of the container (source type 7, the container as
// source). FALSE without an event server or without a container: a null
// source would hear every container.
BOOL SubscribeContainerVote(IVoteSink* sink, WORD message, IContainer* container, const char* description);
void UnsubscribeContainerVote(IVoteSink* sink, WORD message, IContainer* container);

// A container made a moment ago and not kept: traces "释放容器 = %u",
// releases it and forgets it.
void DropPartContainer(IContainer*& container);

// Releases the goods thing of every entry below places (below GetCount when
// places is negative), skipping empty places and goods the world no longer
// has; then deactivates the container, traces "释放容器 = %u" unless told
// not to, releases it and forgets it. Votes are the caller's to undo first.
void ReleasePartContainer(IContainer*& container, int places = -1, BOOL trace = TRUE);

// The counts of the goods of that id, walked as ReleasePartContainer walks;
// filtered: only entries that the container's CheckGoods accepts. 0 (FALSE)
// without a container.
BOOL PartHasGoods(IContainer* container, int goodsId, unsigned n, BOOL filtered, int places = -1);
int PartGoodsNum(IContainer* container, int goodsId, BOOL filtered, int places = -1);

// The event's data when it is a vote record of exactly 24 bytes.
BOOL ReadContainerVote(IEvent* event, SCONTAINER_VOTE* vote);
