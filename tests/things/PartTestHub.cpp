/*
 * Sets up the surroundings for part tests. The hub's constructor makes the optional services first
 * and the part libraries after them, and the destructor drops those libraries before it releases
 * the friend interfaces and the item class factory. PartCreature holds parts by id and releases
 * them, while PartGoods keeps its thing in the hub's world table for as long as it lives.
 */
#include "tests/things/PartTestHub.h"
#include "outside/Amicor/IFriendSystem.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Kinfold/IClanSystem.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "include/things/IThingPart.h"

namespace part_test {
PartTestHub::PartTestHub(PartHubOptions options)
{
    m_pNetLink = nullptr;
    m_pWorld = &world;
    if (options.eventServer)
        MakeEventServer();
    if (options.timerAxis)
        MakeTimerAxis();
    if (options.containers)
        MakeContainers();
    for (const char* library : things_test::kPartLibraries)
        MakeSystem(library);
    if (options.views)
        MakeItemClassFactory();
    if (options.friends)
    {
        Load("Amicor");
        // One call fills the three interfaces; without the export they stay null and the
        // destructor skips them.
        if (auto create = ProcAs<PFN_CreateAmicor>("Amicor", "CreateAmicor"))
            create(1, this, &m_pFriend1, &m_pFriend2, &m_pFriend3);
    }
}

PartTestHub::~PartTestHub()
{
    for (const char* library : things_test::kPartLibraries)
        DropSystem(library);
    if (m_pFriend1)
        m_pFriend1->Release();
    if (m_pFriend2)
        m_pFriend2->Release();
    if (m_pFriend3)
        m_pFriend3->Release();
    if (m_pItemClassFactory)
        m_pItemClassFactory->Release();
    m_pItemClassFactory = nullptr;
}

void PartTestHub::Tick(DWORD now)
{
    ITimerAxis* axis = m_TimerAxisHelper.m_pTimerAxis;
    // Without the clock export the time could not be set, so the check is not run either.
    if (!axis || !Proc("Tickrow", "TickrowSetTestClock"))
        return;
    SetClock(now);
    axis->OnCheck();
}

IMapItemView* PartTestHub::MakeView()
{
    const unsigned char context[4] = {1, 0, 0, 0};
    return m_pItemClassFactory ? m_pItemClassFactory->CreateView(1, context, sizeof context) : nullptr;
}

PartLibrary::PartLibrary(PartHubOptions options) : hub(options)
{
    // Runs after the members are built, so lines traced while building them do not reach a test's
    // first TakeTrace.
    hub.trace.lines.clear();
}

PartCreature::PartCreature(DWORD classId, DWORD uidLow)
{
    // The class sits in the upper 16 bits of the high half: class 1 gives 0x10000.
    uid = {uidLow, classId << 16};
    info.SetThingClassID(classId);
    if (classId == THINGCLASS_ACTOR || classId == THINGCLASS_MONSTER)
        info.SetCreature();
}

PartCreature::~PartCreature()
{
    ReleaseParts();
}

void PartCreature::Release()
{
    // Counts explicit releases; the destructor goes straight to ReleaseParts and leaves the count
    // alone.
    ++releases;
    ReleaseParts();
}

void PartCreature::ReleaseParts()
{
    for (IThingPart*& part : m_Parts)
        if (part)
        {
            IThingPart* held = part;
            part = nullptr;
            held->Release();
        }
}

BOOL PartCreature::AddPart(IThingPart* part)
{
    if (!part)
        return FALSE;
    DWORD id = part->GetPartID();
    if (id >= THINGPART_MAX || m_Parts[id])
        return FALSE;
    m_Parts[id] = part;
    return TRUE;
}

BOOL PartCreature::RemovePart(DWORD partId)
{
    if (partId >= THINGPART_MAX)
        return FALSE;
    // Clears the place without releasing the part, which stays the caller's to release. An empty
    // place also returns TRUE.
    m_Parts[partId] = nullptr;
    return TRUE;
}

IThingPart* PartCreature::GetPart(DWORD partId)
{
    return partId < THINGPART_MAX ? m_Parts[partId] : nullptr;
}

PartGoods::PartGoods(PartTestHub& hub, DWORD uidLow) : thing(THINGCLASS_GOODS), m_Hub(hub)
{
    thing.uid = {uidLow, THINGCLASS_GOODS << 16};
    // The uid is set first because the table finds things by it, and the destructor erases by the
    // same uid, so it must not change meanwhile.
    hub.AddThing(&thing);
}

PartGoods::~PartGoods()
{
    m_Hub.RemoveThing(&thing);
}

HoldcaskGoods PartGoods::At(int place, int goodsId, int number, int filterValue) const
{
    HoldcaskGoods goods{};
    goods.place = place;
    goods.uidLow = thing.uid.dwLow;
    goods.uidHigh = thing.uid.dwHigh;
    goods.goodsId = goodsId;
    goods.number = number;
    goods.filterValue = filterValue;
    return goods;
}
} // namespace part_test
