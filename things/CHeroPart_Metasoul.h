// The hero's metasoul column: a container named by the hero's property 1077.
// Only goods that carry a metasoul may enter it, never inner elixirs or soul
// vessels, and the metasoul itself decides the place.
#pragma once

#include "outside/Bellvar/IVoteSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CHeroPart_Metasoul final : public CThingPartOf<IContainerPart>, public IVoteSink
{
  public:
    CHeroPart_Metasoul() : CThingPartOf(THINGPART_METASOUL) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    BOOL OnRelease() override { return FALSE; }
    BOOL SetContextB(const char*, int) override { return FALSE; }

    IContainer* GetContainer() override { return m_pContainer; }
    // The column is never counted, whatever it holds.
    BOOL HasGoods(int, unsigned) override { return FALSE; }
    int GetGoodsNum(int) override { return 0; }
    BOOL HasGoodsEx(int, unsigned) override { return FALSE; }
    int GetGoodsNumEx(int) override { return 0; }
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return 0; }

    BOOL OnVote(IEvent* event) override;

  private:
    IContainer* m_pContainer = nullptr;
};
