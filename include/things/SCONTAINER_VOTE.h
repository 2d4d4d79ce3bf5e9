// The data of a container vote (message 0 or 3, source type 7, the container
// as source): what the container library asks its vote listeners about goods
// that are to enter a place. Exactly 24 bytes, little-endian; a listener
// refuses any other length. Parts read it with ReadContainerVote
// (PartContainers.h), never by a cast over the event's data.
#pragma once

#include "platform/include/windows.h"

struct SCONTAINER_VOTE
{
    DWORD dwReserved0 = 0; // the library's
    DWORD dwContainerID = 0;
    DWORD dwGoodsUIDLow = 0;
    DWORD dwGoodsUIDHigh = 0;
    int nPosition = 0;      // target place in the container
    DWORD dwReserved20 = 0; // the library's
};
static_assert(sizeof(SCONTAINER_VOTE) == 24);
