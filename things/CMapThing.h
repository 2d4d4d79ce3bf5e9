// The base of every thing on the map (portals, boxes, stalls, players, the
// hero, monsters): the uid, the class descriptor, the map-item view and the
// event slots 12-19 (CThingEventSlots, shared with the goods). A class
// derives from CMapThing<ITS_INTERFACE> and keeps its contexts, its Create
// and its Release; creatures derive from CCreatureBase, which adds the part
// array.
#pragma once

#include "things/CThingClassInfo.h"
#include "things/CThingEventSlots.h"
#include "include/things/IMapThing.h"

template <class Interface> class CMapThing : public CThingEventSlots<Interface>
{
  public:
    CMapThing(const CMapThing&) = delete;
    CMapThing& operator=(const CMapThing&) = delete;

    void SetUID(DWORD uidLow, DWORD uidHigh) override { m_UID = {uidLow, uidHigh}; }
    THING_UID GetUID() override { return m_UID; }
    WORD GetThingClassID() override { return m_UID.GetThingClassID(); }
    IThingClass* GetThingClassInfo() override { return &m_ClassInfo; }
    BOOL OnGetPrivateContext(void*, int*) override { return FALSE; }
    BOOL OnGetPublicContext(void*, int*) override { return FALSE; }
    BOOL Command(int, intptr_t, intptr_t) override { return FALSE; }

    IMapItemView* GetMapItemView() override { return m_pView; }
    void SetMapItemView(IMapItemView* view) override { m_pView = view; }

  protected:
    // Sets the descriptor's class id; the class adds its kind flag.
    explicit CMapThing(DWORD thingClassId) { m_ClassInfo.SetThingClassID(thingClassId); }
    // Things end through Release, which deletes the most derived class.
    virtual ~CMapThing() = default;

    // x in the low 16 bits, y in the high 16 bits.
    static DWORD PackLoc(int x, int y)
    {
        return static_cast<WORD>(x) | static_cast<DWORD>(static_cast<WORD>(y)) << 16;
    }

    THING_UID m_UID = INVALID_THING_UID;
    CThingClassInfo m_ClassInfo;
    IMapItemView* m_pView = nullptr; // owned by the class's Release
};
