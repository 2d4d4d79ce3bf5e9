// Player characters (other players and the hero): slots 38-44 after ICreature.
#pragma once

#include "include/things/ICreature.h"

struct IActor : ICreature
{
    virtual int GetProp1001() = 0;
    virtual int GetProp1002() = 0;
    virtual int GetProp1065() = 0;
    // The hero's private block; other players give null (and a count of 0).
    virtual const void* GetPrivateData8() = 0;
    virtual const void* GetPrivateData32() = 0;
    virtual const void* GetPrivateRecords(int* count) = 0;
    virtual const void* GetPrivateData104() = 0;
};
