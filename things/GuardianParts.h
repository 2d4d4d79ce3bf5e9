// What the hero's guardian column and guardian storage share: the check that
// a message comes from the part's own master, creating their container and
// reading a goods vote down to the goods' level-0 equipment record.
#pragma once

#include "platform/include/windows.h"
#include "include/things/SCONTAINER_VOTE.h"

struct IContainer;
struct IEvent;
struct IThing;
struct IVoteSink;
struct SEQUIPMENT_CONFIG;

// The event's source exists, is a thing of class 1 and is the master.
BOOL IsFromMaster(IEvent* event, IThing* master);

// Creates the container {id, type}, activates it and subscribes sink to its
// votes 0 and 3 under description. Without an event server the container is
// traced, released and forgotten, and the result is FALSE.
BOOL CreateGuardianContainer(IContainer*& container, DWORD containerId, DWORD containerType, IVoteSink* sink,
                             const char* description);
// Undoes the votes (with an event server) and releases the goods and the
// container, walking that many places (GetCount when negative).
void ReleaseGuardianContainer(IContainer*& container, IVoteSink* sink, int places);

// A vote of exactly 24 bytes for goods the world holds as equipment, with a
// configuration manager: the goods' level-0 equipment record and the vote.
const SEQUIPMENT_CONFIG* GuardianVoteRecord(IEvent* event, SCONTAINER_VOTE* vote);
