// The hero's equipment column: the equipment container named by the hero's
// property 1060 with its bind monitor, and the costume column as a member.
// It votes on what may be worn where and keeps the hero's look in step with
// the server's look messages.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/ThingPartIds.h"
#include "things/CContainerPart.h"
#include "things/CAvatarEquipPart.h"
#include "things/CContainerBinder.h"

class CHeroPart_Equip final : public CContainerPart,
                              public IActionSink,
                              public IVoteSink,
                              public IResponseSink
{
  public:
    CHeroPart_Equip() : CContainerPart(THINGPART_EQUIP, FALSE) {}

    // Both columns are made whatever becomes of the first; TRUE when both are.
    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    IContainerBinder* GetContainerBinder() override { return &m_Binder; }
    // The costume container, asked by its id.
    IContainer* GetSubContainer(DWORD containerId) override;

    void OnAction(IEvent* event) override;

    BOOL OnVote(IEvent* event) override;
    void OnResponse(IEvent* event) override;

  private:
    BOOL CreateEquipContainer(IThing* master);
    bool IsCostumeShown();

    CContainerBinder m_Binder;
    CAvatarEquipPart m_Avatar;
};
