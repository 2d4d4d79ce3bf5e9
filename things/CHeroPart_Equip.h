// The hero's equipment column: the equipment container named by the hero's
// property 1060 with its bind monitor, and the costume column as a member.
// It votes on what may be worn where and keeps the hero's look in step with
// the server's look messages.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"
#include "things/CAvatarEquipPart.h"
#include "things/CContainerBinder.h"

class CHeroPart_Equip final : public IContainerPart,
                              public IActionSink,
                              public IVoteSink,
                              public IResponseSink
{
  public:
    CHeroPart_Equip() = default;
    CHeroPart_Equip(const CHeroPart_Equip&) = delete;
    CHeroPart_Equip& operator=(const CHeroPart_Equip&) = delete;

    // Both columns are made whatever becomes of the first; TRUE when both are.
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

    IContainer* GetContainer() override { return m_pContainer; }
    BOOL HasGoods(int, unsigned) override { return FALSE; }
    int GetGoodsNum(int) override { return 0; }
    BOOL HasGoodsEx(int, unsigned) override { return FALSE; }
    int GetGoodsNumEx(int) override { return 0; }
    IContainerBinder* GetContainerBinder() override { return &m_Binder; }
    // The costume container, asked by its id.
    IContainer* GetSubContainer(DWORD containerId) override;
    int GetCapacity() override { return 0; }

    virtual ~CHeroPart_Equip() = default;

    void OnAction(IEvent* event) override;
    BOOL OnVote(IEvent* event) override;
    void OnResponse(IEvent* event) override;

  private:
    static BOOL NoContext(int* length)
    {
        if (length)
            *length = 0;
        return FALSE;
    }
    BOOL CreateEquipContainer(IThing* master);
    bool IsCostumeShown();

    IThing* m_pMaster = nullptr;
    IContainer* m_pContainer = nullptr;
    CContainerBinder m_Binder;
    CAvatarEquipPart m_Avatar;
};
