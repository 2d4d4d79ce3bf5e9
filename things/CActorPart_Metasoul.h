// Another player's metasoul column: the player's metasouls are not shown to
// this client, so the part keeps only its master.
#pragma once

#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CActorPart_Metasoul final : public IContainerPart
{
  public:
    CActorPart_Metasoul() = default;
    CActorPart_Metasoul(const CActorPart_Metasoul&) = delete;
    CActorPart_Metasoul& operator=(const CActorPart_Metasoul&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override { return THINGPART_METASOUL; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int* length) override { return NoContext(length); }
    BOOL GetContextB(char*, int* length) override { return NoContext(length); }
    BOOL GetContextC(char*, int* length) override { return NoContext(length); }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

    IContainer* GetContainer() override { return nullptr; }
    BOOL HasGoods(int, unsigned) override { return FALSE; }
    int GetGoodsNum(int) override { return 0; }
    BOOL HasGoodsEx(int, unsigned) override { return FALSE; }
    int GetGoodsNumEx(int) override { return 0; }
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return 0; }

    virtual ~CActorPart_Metasoul() = default;

  private:
    static BOOL NoContext(int* length)
    {
        if (length)
            *length = 0;
        return FALSE;
    }

    IThing* m_pMaster = nullptr;
};
