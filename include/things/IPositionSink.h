// Second interface of players and monsters: the map-item view reports a tile
// position to it.
#pragma once

struct IPositionSink
{
    // xy: two signed 16-bit values x, y.
    virtual void OnPosition(int ignored, const short* xy) = 0;
};
