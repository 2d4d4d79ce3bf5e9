// Another player's metasoul column: the player's metasouls are not shown to
// this client, so the part keeps only its master.
#pragma once

#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CActorPart_Metasoul final : public CThingPartOf<IContainerPart>
{
  public:
    CActorPart_Metasoul() : CThingPartOf(THINGPART_METASOUL) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    IContainer* GetContainer() override { return nullptr; }
    BOOL HasGoods(int, unsigned) override { return FALSE; }
    int GetGoodsNum(int) override { return 0; }
    BOOL HasGoodsEx(int, unsigned) override { return FALSE; }
    int GetGoodsNumEx(int) override { return 0; }
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return 0; }
};
