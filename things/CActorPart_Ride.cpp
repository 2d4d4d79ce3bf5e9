/*
 * Keeps the list of a player's rides and shows the current one on the player's view. Three action
 * messages drive it: one brings the list, one mounts a ride from it and one dismounts, so a mount
 * for a ride that is not in the list does nothing. CostumeLook may first swap the ride's plain
 * look for a costume's; Mount then draws the horse's parts or those of a lord's gown.
 * m_nRideState, set through OnNotify, steers both, and Mount remembers which parts it set for
 * Dismount to clear.
 */
#include "things/CActorPart_Ride.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Condara/IStatusPart.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerGoods.h"
#include "outside/Kinfold/IClanPart.h"
#include "include/config/IConfigManager.h"
#include "include/config/SCASTELLAN_GOWN.h"
#include "include/config/SHORSE_CONFIG.h"
#include "include/things/IAvatar.h"
#include "include/things/IContainerPart.h"
#include "include/things/ICreature.h"
#include "include/things/IEquipment.h"
#include "outside/Groundel/IMapItemView.h"
#include "things/CBufferArchive.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "things/PartLife.h"
#include "things/ThingGlobals.h"

namespace {
const WORD MSG_RIDE_UP = 0x105F;
const WORD MSG_RIDE_DOWN = 0x1060;
const WORD MSG_RIDE_LIST = 0x1061;
// Create and Release both walk this list, so a message added here is subscribed and unsubscribed
// alike.
const WORD RIDE_MESSAGES[] = {MSG_RIDE_UP, MSG_RIDE_DOWN, MSG_RIDE_LIST};

const int COSTUME_PLACE = 8;
const int AVATAR_UNEXPIRED = 2;
const int FIRST_LORD_HORSE = 10001;

enum
{
    VIEW_RIDE_EFFECT = 12,
    VIEW_HORSE = 38,
    VIEW_DISMOUNT = 39,
};

IConfigManager* Config()
{
    return g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
}

// The costume column of the rider's equipment part, or null.
IContainer* CostumeColumn(ICreature* rider)
{
    auto* equip = static_cast<IContainerPart*>(rider->GetPart(THINGPART_EQUIP));
    return equip ? equip->GetSubContainer(static_cast<DWORD>(rider->GetPropNum(THINGPROP_COSTUME_CONTAINER)))
                 : nullptr;
}

// The lord's gown the rider wears: the first rank of 4, 1, 3, 2, 5 that the
// clan part says the rider holds.
const SCASTELLAN_GOWN* Gown(ICreature* rider, IConfigManager* config)
{
    auto* clan = static_cast<IClanPart*>(rider->GetPart(THINGPART_CLAN));
    if (!clan || !clan->IsLord())
        return nullptr;
    for (int rank : {4, 1, 3, 2, 5})
        if (clan->HasRank(rank))
            return config->GetCastellanGown(rank, rider->GetPropNum(THINGPROP_OCCUPATION));
    return nullptr;
}
} // namespace

bool CActorPart_Ride::HasHorse(DWORD lookId)
{
    IConfigManager* config = Config();
    return config && config->GetHorseConfig(static_cast<int>(lookId));
}

// The cast relies on Create having let only an actor become master; before that the result is
// null.
ICreature* CActorPart_Ride::Rider() const
{
    return static_cast<ICreature*>(m_pMaster);
}

BOOL CActorPart_Ride::Create(IThing* master, const char*, int)
{
    if (!IsActorMaster(master))
        return FALSE;
    m_pMaster = master;
    IEventServer* server = ThingEventServer();
    if (!server)
        return FALSE;
    for (WORD message : RIDE_MESSAGES)
        server->SubscribeAction(this, message, EVENT_SRC_ACTOR, master, "CActorPart_Ride::Create");
    return TRUE;
}

void CActorPart_Ride::Release()
{
    if (IEventServer* server = ThingEventServer(); server && m_pMaster)
        for (WORD message : RIDE_MESSAGES)
            server->UnsubscribeAction(this, message, EVENT_SRC_ACTOR, m_pMaster);
    delete this;
}

// Code 2 draws the current ride again and ignores its arguments, code 3 sets the ride state, and
// other codes are ignored.
int CActorPart_Ride::OnNotify(int code, int a, int b)
{
    if (code == 2)
        RefreshRide(a, b);
    else if (code == 3)
        SetRideState(a, b);
    return 0;
}

// The pointer leads into m_Rides and is good only until the next list message clears it. With a
// repeated id the first entry wins. The value held is the plain look, before any costume.
IValueHolder* CActorPart_Ride::FindRide(DWORD rideId)
{
    for (SRide& ride : m_Rides)
        if (ride.dwRideID == rideId)
            return &ride.Look;
    return nullptr;
}

void CActorPart_Ride::OnAction(IEvent* event)
{
    if (!event)
        return;
    switch (static_cast<WORD>(event->GetMsgID()))
    {
    case MSG_RIDE_UP:
        OnRideUp(event);
        break;
    case MSG_RIDE_DOWN:
        OnRideDown(event);
        break;
    case MSG_RIDE_LIST:
        OnRideList(event);
        break;
    default:
        break;
    }
}

void CActorPart_Ride::OnRideUp(IEvent* event)
{
    int length = 0;
    const void* data = event->GetData(&length);
    // The message must be exactly 8 bytes long, though only the ride id in the first 4 is read.
    if (!data || length != 8)
        return;
    CBufferArchive reader(data, length);
    DWORD rideId = 0;
    ArchiveRead(reader, rideId);
    if (IValueHolder* look = FindRide(rideId))
        Mount(rideId, CostumeLook(static_cast<DWORD>(look->GetValue())));
}

void CActorPart_Ride::OnRideDown(IEvent*)
{
    Dismount();
}

void CActorPart_Ride::OnRideList(IEvent* event)
{
    // Saved before the reset, because the end of the method must know whether the player was
    // already riding. A message too short for the 8-byte head leaves an empty list and no current
    // ride.
    const DWORD wasRiding = m_dwCurRide;
    m_Rides.clear();
    m_dwCurRide = 0;
    int length = 0;
    const void* data = event->GetData(&length);
    if (!data || length < 8)
        return;
    CBufferArchive reader(data, length);
    DWORD current = 0;
    int count = 0;
    ArchiveRead(reader, current);
    ArchiveRead(reader, count);
    m_dwCurRide = current;
    // Only the entries the message carries: the count is the server's word.
    const int carried = (length - 8) / 8;
    // A message of 32 bytes carries (32 - 8) / 8 = 3 entries, so a count of 5 still reads 3, and a
    // negative count reads none.
    for (int i = 0; i < count && i < carried; ++i)
    {
        DWORD rideId = 0, lookId = 0;
        ArchiveRead(reader, rideId);
        ArchiveRead(reader, lookId);
        m_Rides.emplace_back();
        m_Rides.back().dwRideID = rideId;
        m_Rides.back().Look.SetValue(static_cast<int>(lookId));
    }
    // Mounts only when the player goes from no ride to a ride. If one was already current, the new
    // id is stored but nothing is drawn here.
    if (!wasRiding && m_dwCurRide)
        if (IValueHolder* look = FindRide(m_dwCurRide))
            Mount(m_dwCurRide, CostumeLook(static_cast<DWORD>(look->GetValue())));
}

void CActorPart_Ride::RefreshRide(int, int)
{
    if (!m_dwCurRide)
        return;
    if (IValueHolder* look = FindRide(m_dwCurRide))
        Mount(m_dwCurRide, CostumeLook(static_cast<DWORD>(look->GetValue())));
}

// The state is kept only when b is 4; another b sets it back to 0. CostumeLook later uses it where
// a costume's goods id is expected.
void CActorPart_Ride::SetRideState(int a, int b)
{
    m_nRideState = b == 4 ? a : 0;
}

// Picks the look to mount with. If the rider has a costume container, the goods at place 8 decide;
// if not, the ride state stands in for the costume. The plain look comes back when neither
// applies.
DWORD CActorPart_Ride::CostumeLook(DWORD lookId)
{
    ICreature* rider = Rider();
    if (!rider || !rider->GetPart(THINGPART_EQUIP))
        return lookId;
    IConfigManager* config = Config();
    if (IContainer* costumes = CostumeColumn(rider))
    {
        IContainerGoods* entry = costumes->GetGoods(COSTUME_PLACE);
        if (!entry || !config)
            return lookId;
        const ULONGLONG uid = entry->GetUID();
        // The facade needs no test of its own: config is not null here, and Config gets it through
        // the facade. The 64-bit id is split into its low and high halves.
        auto* costume = static_cast<IEquipment*>(
            g_pThingFacade->GetEquipment(static_cast<DWORD>(uid), static_cast<DWORD>(uid >> 32)));
        IAvatar* avatar = costume ? costume->GetAvatar() : nullptr;
        if (avatar && avatar->GetExpireState() == AVATAR_UNEXPIRED && m_nRideState != 0)
            return static_cast<DWORD>(
                config->GetHorseAvatar(static_cast<int>(costume->GetGoodsID()), static_cast<int>(lookId)));
        // A missing or expired costume also ends the ride state. Callers run CostumeLook while
        // building Mount's arguments, so Mount already sees the 0 when it works out hide.
        m_nRideState = 0;
        return lookId;
    }
    // A result of 0 means there is no such look, and the plain one is kept.
    if (m_nRideState != 0 && config)
        if (int look = config->GetHorseAvatar(m_nRideState, static_cast<int>(lookId)))
            return static_cast<DWORD>(look);
    return lookId;
}

// Needs occupation 3 and a status that fits the sex: status 51 or 30060 gives effect 99 for sex 1,
// status 77 or 30070 gives 161 for sex 2. In other cases the result is 0 and nothing is shown.
int CActorPart_Ride::RideEffect()
{
    ICreature* rider = Rider();
    if (!rider || rider->GetPropNum(THINGPROP_OCCUPATION) != 3)
        return 0;
    auto* status = static_cast<IStatusPart*>(rider->GetPart(THINGPART_STATUS));
    if (!status)
        return 0;
    const int sex = rider->GetPropNum(THINGPROP_SEX);
    if (sex == 1 && (status->HasStatus(51) || status->HasStatus(30060)))
        return 99;
    if (sex == 2 && (status->HasStatus(77) || status->HasStatus(30070)))
        return 161;
    return 0;
}

// Does not test for a missing rider; Mount and Dismount do so before they call it.
void CActorPart_Ride::ShowRideEffect(int shown)
{
    // The dead show no ride effect, as they show no other one.
    if (Rider()->IsDead())
        return;
    const int effect = RideEffect();
    IMapItemView* view = Rider()->GetMapItemView();
    if (effect && view)
        view->Command(VIEW_RIDE_EFFECT, shown, reinterpret_cast<void*>(static_cast<intptr_t>(effect)));
}

// An unknown look or a missing rider changes nothing, not even the current ride. Otherwise the
// status effect is hidden while riding, and Dismount shows it again.
void CActorPart_Ride::Mount(DWORD rideId, DWORD lookId)
{
    ICreature* rider = Rider();
    IConfigManager* config = Config();
    const SHORSE_CONFIG* horse = config ? config->GetHorseConfig(static_cast<int>(lookId)) : nullptr;
    if (!rider || !horse)
        return;
    ShowRideEffect(0);
    m_dwCurRide = rideId;
    CMapItemViewHelper view(rider->GetMapItemView());

    IContainer* costumes = CostumeColumn(rider);
    const bool hide = (costumes && costumes->GetFlag()) || m_nRideState != 0;

    const bool man = rider->GetPropNum(THINGPROP_SEX) == 1;
    if (const SCASTELLAN_GOWN* gown = Gown(rider, config))
    {
        // Two groups of five numbers: r[5] is a part, r[6] and r[7] its resource and shown
        // resource for a man, r[8] and r[9] for a woman; r[10] to r[14] repeat this for the second
        // part. A part number of 0 skips the group.
        const int* r = gown->lWord;
        if (r[5])
        {
            m_nFirstPart = r[5];
            view.SetPartShow(r[5], man ? r[7] : r[9]);
            view.SetPart(r[5], man ? r[6] : r[8]);
        }
        if (r[10])
        {
            m_nSecondPart = r[10];
            view.SetPartShow(r[10], man ? r[12] : r[14]);
            view.SetPart(r[10], man ? r[11] : r[13]);
        }
        const SHORSE_LOOK& second = horse->Look[1];
        // With a gown the horse's first look is not drawn, and its second one only when a costume
        // or ride state is active. It comes after the gown's second part, so it wins if both name
        // the same part.
        if (hide && second.nPart)
        {
            m_nSecondPart = second.nPart;
            view.SetPartShow(second.nPart, second.nShowResID);
            view.SetPart(second.nPart, second.nResID);
        }
    }
    else
    {
        const SHORSE_LOOK& first = horse->Look[0];
        if (first.nPart)
        {
            // Remembered because Dismount knows neither the horse nor the gown and clears by part
            // number.
            m_nFirstPart = first.nPart;
            view.SetPartShow(first.nPart, first.nShowResID);
            view.SetPart(first.nPart, first.nResID);
        }
        const SHORSE_LOOK& second = horse->Look[1];
        if (second.nPart)
        {
            m_nSecondPart = second.nPart;
            view.SetPartShow(second.nPart, second.nShowResID);
            view.SetPart(second.nPart, second.nResID);
        }
    }
    view.SetPosture(2);
    // Horse ids from 10001 up are sent to the view less 10000, so 10003 sends 3; lower ids send no
    // command.
    if (horse->nHorseID >= FIRST_LORD_HORSE)
        if (IMapItemView* shown = rider->GetMapItemView())
            shown->Command(VIEW_HORSE, horse->nHorseID - 10000, nullptr);
}

// Empties the two remembered parts, then returns to the rider's own posture: 2 takes the special
// call, 0 stays 0, and another value such as 3 becomes 1. The current ride is cleared first, so a
// later RefreshRide does not mount again.
void CActorPart_Ride::Dismount()
{
    ICreature* rider = Rider();
    if (!rider)
        return;
    m_dwCurRide = 0;
    CMapItemViewHelper view(rider->GetMapItemView());
    view.SetPartShow(m_nFirstPart, 0);
    view.SetPart(m_nFirstPart, 0);
    view.SetPartShow(m_nSecondPart, 0);
    view.SetPart(m_nSecondPart, 0);
    const int posture = rider->GetPropNum(THINGPROP_POSTURE);
    if (posture == 2)
        view.SetSpecialPosture();
    else
        view.SetPosture(posture == 0 ? 0 : 1);
    if (IMapItemView* shown = rider->GetMapItemView())
        shown->Command(VIEW_DISMOUNT, 0, nullptr);
    ShowRideEffect(1);
}
