// The hero's metasoul column: a container named by the hero's property 1077.
// Only goods that carry a metasoul may enter it, never inner elixirs or soul
// vessels, and the metasoul itself decides the place.
#pragma once

#include "outside/Bellvar/IVoteSink.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CHeroPart_Metasoul final : public IContainerPart, public IVoteSink
{
  public:
    CHeroPart_Metasoul() = default;
    CHeroPart_Metasoul(const CHeroPart_Metasoul&) = delete;
    CHeroPart_Metasoul& operator=(const CHeroPart_Metasoul&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override { return THINGPART_METASOUL; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return FALSE; }
    BOOL GetContextA(char*, int* length) override { return NoContext(length); }
    BOOL GetContextB(char*, int* length) override { return NoContext(length); }
    BOOL GetContextC(char*, int* length) override { return NoContext(length); }
    int OnNotify(int, int, int) override { return 0; }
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

    virtual ~CHeroPart_Metasoul() = default;

    BOOL OnVote(IEvent* event) override;

  private:
    static BOOL NoContext(int* length)
    {
        if (length)
            *length = 0;
        return FALSE;
    }

    IThing* m_pMaster = nullptr;
    IContainer* m_pContainer = nullptr;
};
