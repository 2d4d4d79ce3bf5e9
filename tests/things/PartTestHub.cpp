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
    Load("Recharra");
    if (auto create = ProcAs<PFN_CreateRecharraSysObject>("Recharra", "CreateRecharraSysObject"))
        create(&m_pCooldown, nullptr, nullptr, "data\\scp\\Recharra.res", this);
    Load("Condara");
    if (auto create = ProcAs<PFN_CreateStatusSysObject>("Condara", "CreateStatusSysObject"))
        create(&m_pStatus, this, 0);
    Load("Craftlin");
    if (auto create = ProcAs<PFN_CreateWorkSkillSystemObject>("Craftlin", "CreateWorkSkillSystemObject"))
        create(&m_pWorkSkill, this, 0);
    Load("Kinfold");
    if (auto create = ProcAs<PFN_getKinfoldInstance>("Kinfold", "getKinfoldInstance"))
        create(1, this, &m_pClan);
    Load("Fraymark");
    if (auto create = ProcAs<PFN_CreatePKSystem>("Fraymark", "CreatePKSystem"))
        create(&m_pPK, this);
    Load("Dextrell");
    if (auto create = ProcAs<PFN_CreateSkillManager>("Dextrell", "CreateSkillManager"))
        create(1, &m_pSkillManager, this);
    if (options.views)
    {
        Load("Groundel");
        if (auto create = ProcAs<PFN_CreateItemClassFactory>("Groundel", "CreateItemClassFactory"))
            create(3, &m_pItemClassFactory, this);
    }
    if (options.friends)
    {
        Load("Amicor");
        if (auto create = ProcAs<PFN_CreateAmicor>("Amicor", "CreateAmicor"))
            create(1, this, &m_pFriend1, &m_pFriend2, &m_pFriend3);
    }
}

PartTestHub::~PartTestHub()
{
    if (m_pCooldown)
        m_pCooldown->Release();
    if (m_pStatus)
        m_pStatus->Release();
    if (m_pWorkSkill)
        m_pWorkSkill->Release();
    if (m_pClan)
        m_pClan->Release();
    if (m_pPK)
        m_pPK->Release();
    if (m_pSkillManager)
        m_pSkillManager->Release();
    m_pSkillManager = nullptr;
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

std::vector<SGroundelCall> PartTestHub::ViewCalls(IMapItemView* view) const
{
    auto get = ProcAs<PFN_GroundelViewCalls>("Groundel", "GroundelViewCalls");
    int count = get ? get(view, nullptr, 0) : 0;
    if (count <= 0)
        return {};
    std::vector<SGroundelCall> calls(static_cast<size_t>(count));
    get(view, calls.data(), count);
    return calls;
}

int PartTestHub::LiveParts(const std::string& library) const
{
    auto count = ProcAs<int (*)()>(library.c_str(), (library + "LiveParts").c_str());
    return count ? count() : -1;
}

PartLibrary::PartLibrary(PartHubOptions options) : hub(options)
{
    hub.trace.lines.clear();
}

PartCreature::PartCreature(DWORD classId, DWORD uidLow)
{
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
