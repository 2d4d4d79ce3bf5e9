// Creatures (players, the hero, monsters): slots 23-37 after IMapThing.
#pragma once

#include "include/things/IMapThing.h"

struct IThingPart;
struct IHeroState;
struct IHeroController;
struct IBitmap;

struct ICreature : IMapThing
{
    virtual const char* GetName() = 0;
    virtual int SetPropNum(int propId, int value) = 0;
    virtual int GetPropNum(int propId) = 0;
    virtual const char* SetPropStr(int propId, const char* text) = 0;
    virtual const char* GetPropStr(int propId) = 0;
    // 0 for a null part, an id of 35 or more, or an entry already taken.
    virtual BOOL AddPart(IThingPart* part) = 0;
    // Clears the entry without releasing the part.
    virtual BOOL RemovePart(DWORD partId) = 0;
    virtual IThingPart* GetPart(DWORD partId) = 0;
    virtual BOOL ChangeState(int stateId, int a, int b) = 0;
    virtual IHeroState* GetState() = 0;
    virtual BOOL SetController(IHeroController* controller) = 0;
    virtual IBitmap* GetHeadImage() = 0;
    virtual void SetDead(BOOL dead) = 0;
    virtual BOOL IsDead() = 0;
    virtual BOOL IsAdvanced() = 0;
};
