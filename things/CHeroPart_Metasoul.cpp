/*
 * Makes its container in Create, from an id the hero carries, and guards it with one vote
 * subscription. OnVote finds the goods by id, requires a metasoul on them, turns away certain
 * equipment subclasses and leaves the final answer to the metasoul.
 */
#include "things/CHeroPart_Metasoul.h"
#include "include/config/IConfigManager.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/things/ICreature.h"
#include "include/things/IEquipment.h"
#include "include/things/IMetasoul.h"
#include "include/things/IThingClass.h"
#include "include/things/ThingTypes.h"
#include "things/CThingFacade.h"
#include "things/PartContainers.h"
#include "things/PartLife.h"
#include "things/PartTip.h"
#include "things/ThingGlobals.h"

BOOL CHeroPart_Metasoul::Create(IThing* master, const char*, int)
{
    auto* hero = IsActorMaster(master) ? dynamic_cast<ICreature*>(master) : nullptr;
    if (!hero)
        return FALSE;
    m_pMaster = master;
    m_pContainer =
        CreatePartContainer(static_cast<DWORD>(hero->GetPropNum(THINGPROP_METASOUL_CONTAINER)), 12);
    if (!m_pContainer)
        return FALSE;
    // The column is not kept without its vote, since OnVote is where this part's entry rules are
    // applied.
    if (!SubscribeContainerVote(this, 0, m_pContainer, "CHeroPart_Metasoul::Create"))
    {
        DropPartContainer(m_pContainer);
        return FALSE;
    }
    return TRUE;
}

void CHeroPart_Metasoul::Release()
{
    // The vote is keyed by the container, so it must end while m_pContainer still names it.
    UnsubscribeContainerVote(this, 0, m_pContainer);
    ReleasePartContainer(m_pContainer);
    OnRelease();
    delete this;
}

BOOL CHeroPart_Metasoul::OnVote(IEvent* event)
{
    SCONTAINER_VOTE vote;
    if (!ReadContainerVote(event, &vote) || !g_pThingFacade)
        return FALSE;
    IThing* thing = g_pThingFacade->GetGoods(vote.dwGoodsUIDLow, vote.dwGoodsUIDHigh);
    auto* goods = dynamic_cast<IGoods*>(thing);
    IMetasoul* metasoul = goods ? goods->GetMetasoul() : nullptr;
    if (!metasoul)
        return FALSE;
    IConfigManager* config = g_pThingFacade->GetConfigManager();
    if (!config)
        return FALSE;
    IThingClass* info = thing->GetThingClassInfo();
    // Goods that are not equipment leave this null and skip the subclass test.
    auto* equipment = info && info->IsEquipment() ? dynamic_cast<IEquipment*>(thing) : nullptr;
    if (equipment)
    {
        SEQUIPMENT_CONFIG* record =
            config->GetEquipmentConfig(static_cast<int>(equipment->GetGoodsID()), equipment->GetEquipLevel());
        int subclass = record ? record->Goods.nGoodsSubClass : 0;
        // Both ends are refused, while 25 and 35 go on to CanEquip, as does equipment without a
        // record, whose subclass counts as 0.
        if (subclass >= 26 && subclass <= 34)
            return RefuseWithTip(m_pMaster, "内丹、魂器类物品只允许给进阶战魂装备");
    }
    return metasoul->CanEquip(m_pMaster, vote.nPosition);
}
