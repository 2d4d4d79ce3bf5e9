// The base of players, the hero and monsters: CMapThing with the creature's
// part array (35 entries by THINGPART_ID) and the answers of a creature that
// has no hero state. Release of the creature ends the parts still attached
// (ReleaseParts) before it leaves the map.
#pragma once

#include "things/CMapThing.h"
#include "include/things/ICreature.h"
#include "include/things/IThingPart.h"
#include "include/things/ThingPartIds.h"

template <class Interface> class CCreatureBase : public CMapThing<Interface>
{
  public:
    // 0 for a null part, an id of 35 or more, or an entry already taken.
    BOOL AddPart(IThingPart* part) override
    {
        if (!part)
            return FALSE;
        DWORD id = part->GetPartID();
        if (id >= THINGPART_MAX || m_Parts[id])
            return FALSE;
        m_Parts[id] = part;
        return TRUE;
    }
    // Clears the entry without releasing the part.
    BOOL RemovePart(DWORD partId) override
    {
        if (partId >= THINGPART_MAX)
            return FALSE;
        m_Parts[partId] = nullptr;
        return TRUE;
    }
    IThingPart* GetPart(DWORD partId) override { return partId < THINGPART_MAX ? m_Parts[partId] : nullptr; }

    BOOL ChangeState(int, int, int) override { return FALSE; }
    IHeroState* GetState() override { return nullptr; }
    BOOL SetController(IHeroController*) override { return FALSE; }

  protected:
    explicit CCreatureBase(DWORD thingClassId) : CMapThing<Interface>(thingClassId)
    {
        this->m_ClassInfo.SetCreature();
    }

    // Each entry is cleared before its part is released, so a part that asks
    // its master for parts while it ends finds none of the ended ones.
    void ReleaseParts()
    {
        for (IThingPart*& entry : m_Parts)
        {
            IThingPart* part = entry;
            entry = nullptr;
            if (part)
                part->Release();
        }
    }

    IThingPart* m_Parts[THINGPART_MAX] = {};
};
