/*
 * Makes a type 13 container for one pet and subscribes to the votes on it. Vote 0 is decided by
 * CNeiDanZHuanHua::Use; other votes, and a null event, pass with TRUE. Release works backwards:
 * the subscription ends while the container still exists, then the container goes, then the object
 * itself.
 */
#include "things/CPetPart_Equip.h"
#include "outside/Bellvar/IEvent.h"
#include "things/CNeiDanZHuanHua.h"
#include "things/CThingFacade.h"
#include "things/PartContainers.h"
#include "things/ThingGlobals.h"

namespace {
const DWORD PET_EQUIP_TYPE = 13;
} // namespace

BOOL CPetPart_Equip::Init(const SGUID& petId, IThing* master, DWORD containerId)
{
    m_PetID = petId;
    m_pMaster = master;
    return Create(containerId);
}

BOOL CPetPart_Equip::Create(DWORD containerId)
{
    m_pContainer = CreatePartContainer(containerId, PET_EQUIP_TYPE);
    if (!m_pContainer)
        return FALSE;
    // Without an event server the container stays until Release.
    return SubscribeContainerVote(this, 0, m_pContainer, "CPetPart_Equip::Create");
}

void CPetPart_Equip::Release()
{
    UnsubscribeContainerVote(this, 0, m_pContainer);
    ReleasePartContainer(m_pContainer, -1, FALSE);
    OnReleased();
    delete this;
}

BOOL CPetPart_Equip::OnVote(IEvent* event)
{
    if (event && static_cast<WORD>(event->GetMsgID()) == 0)
        return CNeiDanZHuanHua::Use(this, event);
    return TRUE;
}
