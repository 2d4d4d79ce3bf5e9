// The hero's guardian column (part 33): the server names its container in
// message 0x1095; the part makes it and lets in guardian goods only: subclass
// 25 at place 0, subclass 24 at places 1-7, while the hero has a guardian.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CHeroPart_Edumon final : public IContainerPart,
                               public IActionSink,
                               public IVoteSink,
                               public IResponseSink
{
  public:
    CHeroPart_Edumon() = default;
    CHeroPart_Edumon(const CHeroPart_Edumon&) = delete;
    CHeroPart_Edumon& operator=(const CHeroPart_Edumon&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override { return THINGPART_EDUMON; }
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
    virtual ~CHeroPart_Edumon() = default;

    void OnAction(IEvent* event) override;
    BOOL OnVote(IEvent* event) override;
    void OnResponse(IEvent*) override {}

  private:
    static BOOL NoContext(int* length);
    BOOL CreateColumn(DWORD containerId);

    IThing* m_pMaster = nullptr;
    IContainer* m_pContainer = nullptr;
};
