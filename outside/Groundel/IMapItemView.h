// A map-item view of the item class factory: how a thing shows on the map.
// Only the slots the client calls so far are here; the rest are to come.
#pragma once

struct IMapItemView
{
    // Slot 0. Command 1 sets view property arg from *data, command 2 reads it into *data.
    virtual int Command(int command, int arg, void* data) = 0;
};
