// One entry of the gown grid, by title and occupation. The world-thing library
// reads it as three looks of five words each: {body part, man's worn resource,
// man's shown resource, woman's worn resource, woman's shown resource}; the
// equipment parts wear the first look, the ride parts the other two.
#pragma once

struct SCASTELLAN_GOWN
{
    int lWord[15]; // word r from row r of CastellanGown.cse
};
static_assert(sizeof(SCASTELLAN_GOWN) == 60, "fifteen ints");
