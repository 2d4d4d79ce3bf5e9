// Another player's equipment column: no container, only the player's look
// kept in step with the server's look messages, and the look flag of the
// last one.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CActorPart_Equip final : public IContainerPart, public IActionSink, public IResponseSink
{
  public:
    CActorPart_Equip() = default;
    CActorPart_Equip(const CActorPart_Equip&) = delete;
    CActorPart_Equip& operator=(const CActorPart_Equip&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override { return THINGPART_EQUIP; }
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

    virtual ~CActorPart_Equip() = default;

    void OnAction(IEvent* event) override;
    // The robe response; the bind list (0x106E) is heard and ignored.
    void OnResponse(IEvent* event) override;
    int GetLookFlag() const { return m_nLookFlag; }

  private:
    static BOOL NoContext(int* length)
    {
        if (length)
            *length = 0;
        return FALSE;
    }
    bool IsCostumeShown();

    IThing* m_pMaster = nullptr;
    int m_nLookFlag = 0;
};
