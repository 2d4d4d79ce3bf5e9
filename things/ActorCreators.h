// The creators of class 1: the hero from its private context (18 parts and
// the controllers 1 and 2) and another player from a public context (13
// parts). Each part step makes one part; on a failed step the creator traces
// the step's text, releases every part made so far (the failed one too) and
// the thing, and returns null. The steps are tables so that each step's
// failure can be shown.
#pragma once

#include "platform/include/windows.h"

struct IThing;
struct IThingPart;

enum PART_MAKE_RESULT
{
    PART_MADE,
    PART_NO_SYSTEM, // the part-making system is missing
    PART_NOT_MADE,  // no part, or its Create failed (*out may hold it)
};

typedef PART_MAKE_RESULT (*PART_MAKER)(IThing* master, IThingPart** out);

struct SCreatorPartStep
{
    PART_MAKER make;
    const char* noSystemText; // traced with uid low, uid high and the name
    const char* notMadeText;
};

constexpr int HERO_PART_STEPS = 18;
constexpr int ACTOR_PART_STEPS = 13;
extern SCreatorPartStep g_HeroPartSteps[HERO_PART_STEPS];
extern SCreatorPartStep g_ActorPartSteps[ACTOR_PART_STEPS];
