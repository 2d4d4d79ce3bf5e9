// The hero's bag: a container of the container library named by the hero's
// property 1061, released with every goods thing in it when the hero goes.
// What may enter it is the container library's and the server's business, so
// it hears nothing.
#pragma once

#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CHeroPart_Package final : public IContainerPart
{
  public:
    CHeroPart_Package() = default;
    CHeroPart_Package(const CHeroPart_Package&) = delete;
    CHeroPart_Package& operator=(const CHeroPart_Package&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override { return THINGPART_PACKAGE; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int* length) override { return NoContext(length); }
    BOOL GetContextB(char*, int* length) override { return NoContext(length); }
    BOOL GetContextC(char*, int* length) override { return NoContext(length); }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

    IContainer* GetContainer() override { return m_pContainer; }
    BOOL HasGoods(int goodsId, unsigned n) override;
    int GetGoodsNum(int goodsId) override;
    BOOL HasGoodsEx(int goodsId, unsigned n) override;
    int GetGoodsNumEx(int goodsId) override;
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return 0; }

    virtual ~CHeroPart_Package() = default;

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
