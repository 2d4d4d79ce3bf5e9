// A look at the player-combat parts of the stand-in, for tests.
#pragma once

#include "platform/include/windows.h"

struct IThingPart;

extern "C" {
// Copies at most capacity of the part's SetCompanions calls, in order, as
// (present, kind) pairs, and returns how many there are; -1 for a part
// this library did not make or already ended.
int FraymarkCompanionCalls(IThingPart* part, int (*out)[2], int capacity);
}

typedef int (*PFN_FraymarkCompanionCalls)(IThingPart* part, int (*out)[2], int capacity);
