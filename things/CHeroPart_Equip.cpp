/*
 * Runs two columns side by side, the equipment container held here and the costume container
 * inside m_Avatar, and draws the hero from what the server sends. Create makes both and
 * subscribes; after that the event server drives the part. OnVote decides on goods for the
 * equipment container, OnAction draws a new look, and OnResponse draws only the robe. Release
 * takes the costume column down first, then the subscriptions, then the equipment container.
 */
#include "things/CHeroPart_Equip.h"
#include "include/config/IConfigManager.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/things/IEquipment.h"
#include "include/things/ThingTypes.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerGoods.h"
#include "things/CThingFacade.h"
#include "things/EquipLook.h"
#include "things/PartContainers.h"
#include "things/PartLife.h"
#include "things/PartTip.h"
#include "things/ThingGlobals.h"

namespace {
const char* const kDescription = "CActorPart_Equip::Create";
const int kRightHand = 7;
const int kLeftHand = 8;

// Either mark makes a weapon two-handed: subclass 14 or hand kind 2. A missing record counts as
// not two-handed.
bool IsTwoHanded(const SEQUIPMENT_CONFIG* record)
{
    return record && (record->Goods.nGoodsSubClass == 14 || record->nHandKind == 2);
}

SEQUIPMENT_CONFIG* RecordOf(IConfigManager* config, IEquipment* equipment)
{
    return config->GetEquipmentConfig(static_cast<int>(equipment->GetGoodsID()), equipment->GetEquipLevel());
}
} // namespace

BOOL CHeroPart_Equip::Create(IThing* master, const char*, int)
{
    // The two results are kept in variables because && over the calls themselves would skip the
    // costume column when the equipment column fails.
    BOOL equipment = CreateEquipContainer(master);
    BOOL costume = m_Avatar.CreateAvatarContainer(master);
    return equipment && costume ? TRUE : FALSE;
}

BOOL CHeroPart_Equip::CreateEquipContainer(IThing* master)
{
    if (!IsActorMaster(master))
        return FALSE;
    m_pMaster = master;
    m_Binder.SetMaster(master);
    m_pContainer = CreatePartContainer(static_cast<DWORD>(MasterProp(master, THINGPROP_EQUIP_CONTAINER)), 16);
    if (!m_pContainer)
        return FALSE;
    IEventServer* server = ThingEventServer();
    // Without an event server the column could neither vote nor hear of looks, so the container
    // just made is given up and the create fails.
    if (!server)
    {
        DropPartContainer(m_pContainer);
        return FALSE;
    }
    server->SubscribeAction(this, MSG_EQUIP_LOOK, EVENT_SRC_ACTOR, master, kDescription);
    SubscribeContainerVote(this, 0, m_pContainer, "CHeroPart_Equip::Create");
    server->SubscribeResponse(this, MSG_EQUIP_RESPONSE, EVENT_SRC_ACTOR, master, kDescription);
    m_Binder.SubscribeBindMsg();
    m_Binder.StartBindMonitor();
    return TRUE;
}

void CHeroPart_Equip::Release()
{
    m_Avatar.Release();
    if (IEventServer* server = ThingEventServer())
    {
        // CreateEquipContainer can return before it sets the master, and these two subscriptions
        // are keyed by the master.
        if (m_pMaster)
        {
            server->UnsubscribeAction(this, MSG_EQUIP_LOOK, EVENT_SRC_ACTOR, m_pMaster);
            server->UnsubscribeResponse(this, MSG_EQUIP_RESPONSE, EVENT_SRC_ACTOR, m_pMaster);
        }
        UnsubscribeContainerVote(this, 0, m_pContainer);
        m_Binder.UnsubscribeBindMsg();
        m_Binder.StopBindMonitor();
    }
    ReleasePartContainer(m_pContainer);
    OnRelease();
    delete this;
}

IContainer* CHeroPart_Equip::GetSubContainer(DWORD containerId)
{
    // The costume id is read from the master's property at each call, so a changed property takes
    // effect at once.
    if (containerId != static_cast<DWORD>(MasterProp(m_pMaster, THINGPROP_COSTUME_CONTAINER)))
        return nullptr;
    return m_Avatar.GetContainer();
}

void CHeroPart_Equip::OnAction(IEvent* event)
{
    SEQUIP_LOOK look;
    if (!ReadEquipLook(event, &look) || !g_pThingFacade || !g_pThingFacade->GetConfigManager() ||
        !m_pContainer)
        return;
    DrawEquipLook(m_pMaster, look);
    // This column keeps no flag of its own: the message's decides.
    if (look.dwFlag == 0)
        DrawLordRobe(m_pMaster);
    NotifyRideOfLook(m_pMaster, TRUE, look.dwFlag, look.dwGoodsID[EQUIP_LOOK_PLACES - 1]);
}

// Either flag is enough, the container's own or the look flag kept by m_Avatar. Without a costume
// container the answer is false whatever the look flag says.
bool CHeroPart_Equip::IsCostumeShown()
{
    IContainer* costume = m_Avatar.GetContainer();
    if (!costume)
        return false;
    return costume->GetFlag() != 0 || m_Avatar.GetLookFlag() != 0;
}

void CHeroPart_Equip::OnResponse(IEvent* event)
{
    WORD value = 0;
    if (!ReadEquipResponse(event, &value) || !g_pThingFacade || !g_pThingFacade->GetConfigManager() ||
        value != EQUIP_RESPONSE_ROBE)
        return;
    // A response carries no look flag, so the costume column's state decides here, unlike in
    // OnAction.
    if (!IsCostumeShown())
        DrawLordRobe(m_pMaster);
    NotifyRideOfLook(m_pMaster, FALSE, 0, 0);
}

BOOL CHeroPart_Equip::OnVote(IEvent* event)
{
    SCONTAINER_VOTE vote;
    if (!ReadContainerVote(event, &vote) || !g_pThingFacade)
        return FALSE;
    auto* equipment =
        dynamic_cast<IEquipment*>(g_pThingFacade->GetEquipment(vote.dwGoodsUIDLow, vote.dwGoodsUIDHigh));
    IConfigManager* config = g_pThingFacade->GetConfigManager();
    if (!equipment || !config)
        return FALSE;
    SEQUIPMENT_CONFIG* record = RecordOf(config, equipment);
    // Without a record the subclass is 0, outside 26 to 34, and the decision passes to the checks
    // below.
    int subclass = record ? record->Goods.nGoodsSubClass : 0;
    if (subclass >= 26 && subclass <= 34)
        return RefuseWithTip(m_pMaster, "内丹、魂器类物品只允许给进阶战魂装备");
    if (equipment->GetAvatar())
        return RefuseWithTip(m_pMaster, "此装备位置错误，无法装备！");
    if (!equipment->CanEquip(m_pMaster, vote.nPosition))
        return FALSE;
    // A left-hand item depends on what the right hand holds. An empty place 7 allows it at once;
    // goods there that cannot be found as equipment refuse it, because their record cannot be
    // checked; a weapon of hand kind 2 refuses it with a tip naming both items.
    if (vote.nPosition == kLeftHand)
    {
        IContainerGoods* right = m_pContainer ? m_pContainer->GetGoods(kRightHand) : nullptr;
        if (!right)
            return TRUE;
        // The lookup takes the 64-bit id in halves: 0x0000000500000007 goes in as low 7 and high
        // 5.
        ULONGLONG uid = right->GetUID();
        auto* weapon = dynamic_cast<IEquipment*>(
            g_pThingFacade->GetEquipment(static_cast<DWORD>(uid), static_cast<DWORD>(uid >> 32)));
        if (!weapon)
            return FALSE;
        if (IsTwoHanded(RecordOf(config, weapon)))
            return RefuseWithTip(m_pMaster, "右手已装配双手武器%s，%s装备失败！", weapon->GetName(),
                                 equipment->GetName());
    }
    // The opposite case: a two-handed weapon needs place 8 empty, and anything there refuses it.
    // The tip takes the name from the container's goods, so no equipment lookup is needed.
    if (vote.nPosition == kRightHand && IsTwoHanded(record))
        if (IContainerGoods* left = m_pContainer ? m_pContainer->GetGoods(kLeftHand) : nullptr)
            return RefuseWithTip(m_pMaster, "左手已装配%s，%s装备失败！", left->GetName(),
                                 equipment->GetName());
    return TRUE;
}
