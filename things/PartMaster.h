// What a part reaches through its master: the creature behind it, its
// sibling parts and its map-item view. A master whose class descriptor does
// not say creature (or none at all) has none of them.
#pragma once

#include "platform/include/windows.h"

struct IThing;
struct ICreature;
struct IThingPart;
struct IMapItemView;

ICreature* MasterCreature(IThing* master);
IThingPart* MasterPart(IThing* master, DWORD partId);
IMapItemView* MasterView(IThing* master);
