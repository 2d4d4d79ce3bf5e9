// The bind monitor that the equipment parts embed: it keeps the server's
// list of bound containers (message 0x106E) and counts their minutes down
// once a minute.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Tickrow/ITimerSink.h"
#include "things/IContainerBinder.h"

#include <vector>

struct IThing;

// One bound container.
struct SCONTAINER_BIND
{
    int nContainerID = -1;
    int nCode = -1;       // 4900 for containers 6, 7 and 9, 4312 for the others
    int nMinutesLeft = 0; // a 16-bit count from the server
};

class CContainerBinder : public IContainerBinder, public ITimerSink, public IActionSink
{
  public:
    CContainerBinder() = default;
    CContainerBinder(const CContainerBinder&) = delete;
    CContainerBinder& operator=(const CContainerBinder&) = delete;

    BOOL IsBound(int containerId) override;
    int GetBindRemain(int containerId) override;
    int GetBindCode(int containerId) override;
    int GetBindNum() override;
    BOOL StartBindMonitor() override;
    void StopBindMonitor() override;
    virtual ~CContainerBinder();

    void OnTimer(DWORD timerId) override;
    void OnAction(IEvent* event) override;

    // The thing whose bind messages are followed; set before SubscribeBindMsg.
    void SetMaster(IThing* master) { m_pMaster = master; }
    // Both do nothing without an event server or without a master (a null
    // source would hear every player's bind messages).
    void SubscribeBindMsg();
    void UnsubscribeBindMsg();

  private:
    const SCONTAINER_BIND* Find(int containerId) const;

    IThing* m_pMaster = nullptr;
    int m_bLoaded = 0; // set by the first bind message, never cleared
    std::vector<SCONTAINER_BIND> m_Binds;
};
