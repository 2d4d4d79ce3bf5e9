// What every goods class shares: the uid, the class descriptor, no place and
// no view on the map, and the thing messages sent to the event server with
// the goods source type and the item as source.
#pragma once

#include "things/CThingClassInfo.h"
#include "include/things/IMapThing.h"
#include "include/things/ThingTypes.h"
#include "include/things/IThingVisitor.h"
#include "things/CThingEventSlots.h"

#include <cstring>

// Shared steps of the goods classes, written once.
namespace goods {
// The creation step: the goods record's name (at most 31 characters) into
// name and its subclass into *subclass (may be null). FALSE, traced, when
// there is no configuration manager or no record.
BOOL ApplyGoodsRecord(DWORD goodsId, char* name, int nameSize, int* subclass);
// Takes the item out of the world's thing table when there is one. Unlike
// the map scene, the table may hold the item before the first map loads, so
// only the table's presence decides.
void RemoveFromThingTable(IThing* item, const char* name);
// Trace an effect that could not be made, in the effect colour.
void TraceEffectFailure(int id, const char* name);
void TraceInscriptionEffectFailure(const char* name);
void TraceCostumeEffectFailure(int id, const char* name);
// Attaches the 54-byte metasoul context to the item of that uid: updates the
// metasoul it already holds, takes it over from another holder (the new
// context is then not applied) or enters a new one.
BOOL AttachMetasoul(int* metasoulId, THING_UID uid, const void* context, int length);
// At release: the metasoul goes with the item only while the item still holds it.
void DropMetasoul(int metasoulId, THING_UID uid);
} // namespace goods

template <class TInterface> class CGoodsBase : public CThingEventSlots<TInterface>
{
  public:
    CGoodsBase() { m_ClassInfo.SetThingClassID(THINGCLASS_GOODS); }

    void SetUID(DWORD low, DWORD high) override { m_Uid = {low, high}; }
    THING_UID GetUID() override { return m_Uid; }
    WORD GetThingClassID() override { return m_Uid.GetThingClassID(); }
    void SetLoc(DWORD) override {}
    DWORD* GetLoc(DWORD* loc) override
    {
        if (loc)
            *loc = 0;
        return loc;
    }
    IThingClass* GetThingClassInfo() override { return &m_ClassInfo; }
    BOOL OnGetPrivateContext(void*, int*) override { return FALSE; }
    BOOL Command(int, intptr_t, intptr_t) override { return FALSE; }
    int Accept(IThingVisitor* visitor) override { return visitor ? visitor->VisitGoods() : 0; }
    IMapItemView* GetMapItemView() override { return nullptr; }
    void SetMapItemView(IMapItemView*) override {}

  protected:
    THING_UID m_Uid = INVALID_THING_UID;
    CThingClassInfo m_ClassInfo;
};
