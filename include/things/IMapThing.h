// Things shown on the map: slots 20-22 after IThing.
#pragma once

#include "include/things/IThing.h"

struct IThingVisitor;
struct IMapItemView;

struct IMapThing : IThing
{
    // Calls the visitor's operation for the thing's kind; returns its result.
    virtual int Accept(IThingVisitor* visitor) = 0;
    // Null where the thing has no view (goods).
    virtual IMapItemView* GetMapItemView() = 0;
    virtual void SetMapItemView(IMapItemView* view) = 0;
};
