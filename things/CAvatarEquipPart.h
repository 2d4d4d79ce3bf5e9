// The hero's costume column, a member of the hero's equipment part: a
// container named by the hero's property 1070 that takes only costumes, its
// bind monitor, and the look flag of the last look message.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "things/CContainerBinder.h"

struct IContainer;
struct IThing;

class CAvatarEquipPart final : public IVoteSink, public IActionSink
{
  public:
    CAvatarEquipPart() = default;
    CAvatarEquipPart(const CAvatarEquipPart&) = delete;
    CAvatarEquipPart& operator=(const CAvatarEquipPart&) = delete;

    BOOL OnVote(IEvent* event) override;
    void OnAction(IEvent* event) override;
    virtual ~CAvatarEquipPart() = default;
    // Undoes the subscriptions and releases the container with its goods.
    virtual void Release();

    // Makes the container and subscribes; FALSE when the master is no
    // player, or the manager, the container or the event server is missing.
    BOOL CreateAvatarContainer(IThing* master);
    IContainer* GetContainer() { return m_pContainer; }
    int GetLookFlag() const { return m_nLookFlag; }

  private:
    IContainer* m_pContainer = nullptr;
    IThing* m_pMaster = nullptr;
    CContainerBinder m_Binder;
    int m_nLookFlag = 0;
};
