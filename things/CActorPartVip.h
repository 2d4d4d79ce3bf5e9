// A player's VIP standing (hero and other players): the three bytes message
// 0x1075 last brought; level and flag go on the player's map-item view.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/IVipPart.h"

class CActorPartVip : public IVipPart, public IActionSink
{
  public:
    CActorPartVip() = default;
    CActorPartVip(const CActorPartVip&) = delete;
    CActorPartVip& operator=(const CActorPartVip&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override;
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char* buffer, int* length) override;
    BOOL GetContextB(char* buffer, int* length) override;
    BOOL GetContextC(char* buffer, int* length) override;
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

    // State 1, or any level above 0.
    BOOL IsVip() override;
    int GetVipLevel() override { return m_byLevel; }
    int GetVipFlag() override { return m_byFlag; }
    virtual ~CActorPartVip() = default;

    void OnAction(IEvent* event) override;

  private:
    IThing* m_pMaster = nullptr;
    BYTE m_byState = 0;
    BYTE m_byLevel = 0;
    BYTE m_byFlag = 0;
};
