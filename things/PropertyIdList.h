// The numeric property ids a creature class answers or takes, as ranges of
// ids (both ends included).
#pragma once

#include <cstddef>

struct SPropIdRange
{
    int first;
    int last;
};

template <std::size_t N> bool InPropIdList(const SPropIdRange (&ranges)[N], int propId)
{
    for (const SPropIdRange& range : ranges)
        if (propId >= range.first && propId <= range.last)
            return true;
    return false;
}
