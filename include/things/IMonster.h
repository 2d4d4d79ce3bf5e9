// Monsters: slots 38-41 after ICreature.
#pragma once

#include "include/things/ICreature.h"

// A monster of this type gets no creation message from the factory.
constexpr int MONSTER_TYPE_SILENT_CREATE = 16;

struct IMonster : ICreature
{
    virtual int GetMonsterID() = 0;
    virtual const void* GetPrivateRecord() = 0;
    virtual int GetMonsterType() = 0;
    virtual const void* GetPetRecord() = 0;
};
