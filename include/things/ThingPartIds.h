// Every id a creature's parts are kept under, in one place: the parts of this
// library and the parts the outside libraries make for creatures. A creature
// holds THINGPART_MAX parts, one per id.
#pragma once

#include "platform/include/windows.h"

enum THINGPART_ID : DWORD
{
    // Made by the skill library (the hero).
    THINGPART_SKILL = 4,
    // Made by the cooldown library (the hero, monsters).
    THINGPART_COOLDOWN = 5,
    // Made by the work-skill library (the hero).
    THINGPART_WORKSKILL = 6,
    // Made by the status library (the hero, other players, monsters); the ride
    // part asks it.
    THINGPART_STATUS = 10,
    THINGPART_EQUIP = 11,
    THINGPART_PACKAGE = 12,
    // Made by the player-combat library (the hero, other players); the family
    // part tells it.
    THINGPART_PK = 13,
    THINGPART_CONJURE = 16,
    // Made by the clan library (the hero, other players); the equipment and
    // ride parts ask it for the lord's titles.
    THINGPART_CLAN = 21,
    THINGPART_RIDE = 23,
    THINGPART_FAMILY = 25,
    THINGPART_TRAIN = 26,
    THINGPART_VIP = 27,
    THINGPART_PET = 28,
    THINGPART_METASOUL = 30,
    THINGPART_WARTEAM = 31,
    THINGPART_EDUMON = 33,
    THINGPART_EUDEMONSTORAGE = 34,
    THINGPART_MAX = 35,
};
