// Message ids of the world things. The high nibble names the range.
#pragma once

#include "platform/include/windows.h"

enum THINGMSG_RANGE : WORD
{
    THINGMSG_CSC = 0x1000,     // main actions exchanged with the server, 0x1000-0x10FF
    THINGMSG_ACTION = 0x4000,  // local actions fired inside the client, 0x4000-0x40FF
    THINGMSG_REQUEST = 0x5000, // requests of the user-interface side to the hero, 0x5000-0x50FF
};

// Server: a main action without payload releases the thing it names.
constexpr WORD THINGMSG_CSC_RELEASE = 0x1002;
// Local: the context a thing was just created from, fired by the factory.
constexpr WORD THINGMSG_ACTION_CREATED = 0x4037;
// Local: every thing fires it first thing in its release.
constexpr WORD THINGMSG_ACTION_RELEASE = 0x4041;
