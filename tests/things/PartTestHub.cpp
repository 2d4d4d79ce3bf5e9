#include "tests/things/PartTestHub.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/Holdcask/IContainerManager.h"
#include "outside/Kinfold/IClanSystem.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/TickrowTestClock.h"
#include "things/IThingPart.h"
#include "things/ThingEvents.h"
#include "things/ThingGlobals.h"
#include "things/ThingLibraryEntry.h"

namespace part_test
{
namespace
{
template <typename Proc> Proc As(FARPROC proc)
{
    return reinterpret_cast<Proc>(proc);
}
} // namespace

IThing* PartTable::Find(DWORD low, DWORD high)
{
    auto it = things.find(THING_UID{low, high}.Value());
    return it == things.end() ? nullptr : it->second;
}

IThing* PartTable::Add(IThing* thing)
{
    return things.emplace(thing->GetUID().Value(), thing).first->second;
}

PartTestHub::PartTestHub(PartHubOptions options)
{
    m_TraceHelper.Attach(&trace);
    m_pNetLink = nullptr;
    m_pWorld = &world;
    if (options.eventServer)
    {
        Load("Bellvar");
        if (auto create = As<PFN_CreateEventServer>(Proc("Bellvar", "CreateEventServer")))
            create(&m_pEventServer, nullptr, nullptr, "Data\\Scp\\Event.res", 1);
    }
    if (options.timerAxis)
    {
        Load("Tickrow");
        if (auto create = As<PFN_CreateAxis>(Proc("Tickrow", "CreateAxis")))
            m_TimerAxisHelper.m_pTimerAxis = create(1);
    }
    if (options.containers)
    {
        Load("Holdcask");
        if (auto create = As<PFN_CreateContainerMgr>(Proc("Holdcask", "CreateContainerMgr")))
            create(&m_pContainers, this);
    }
    Load("Recharra");
    if (auto create = As<PFN_CreateRecharraSysObject>(Proc("Recharra", "CreateRecharraSysObject")))
        create(&m_pCooldown, nullptr, nullptr, "data\\scp\\Recharra.res", this);
    Load("Condara");
    if (auto create = As<PFN_CreateStatusSysObject>(Proc("Condara", "CreateStatusSysObject")))
        create(&m_pStatus, this, 0);
    Load("Craftlin");
    if (auto create = As<PFN_CreateWorkSkillSystemObject>(Proc("Craftlin", "CreateWorkSkillSystemObject")))
        create(&m_pWorkSkill, this, 0);
    Load("Kinfold");
    if (auto create = As<PFN_getKinfoldInstance>(Proc("Kinfold", "getKinfoldInstance")))
        create(1, this, &m_pClan);
    Load("Fraymark");
    if (auto create = As<PFN_CreatePKSystem>(Proc("Fraymark", "CreatePKSystem")))
        create(&m_pPK, this);
    Load("Dextrell");
    if (auto create = As<PFN_CreateSkillManager>(Proc("Dextrell", "CreateSkillManager")))
        create(1, &m_pSkillManager, this);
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
    if (m_pContainers)
        m_pContainers->Release();
    if (m_pEventServer)
        m_pEventServer->Release();
    m_pEventServer = nullptr;
    m_TimerAxisHelper.Release();
    for (auto& [name, module] : m_Modules)
        FreeLibrary(module);
}

HMODULE PartTestHub::Load(const char* name)
{
    HMODULE module = LoadLibraryA((std::string(name) + ".dll").c_str());
    if (module)
        m_Modules[name] = module;
    return module;
}

FARPROC PartTestHub::Proc(const char* library, const char* name) const
{
    auto it = m_Modules.find(library);
    return it == m_Modules.end() ? nullptr : GetProcAddress(it->second, name);
}

std::vector<BellvarSubscription> PartTestHub::Subscriptions() const
{
    auto list = As<PFN_BellvarListSubscriptions>(Proc("Bellvar", "BellvarListSubscriptions"));
    if (!m_pEventServer || !list)
        return {};
    std::vector<BellvarSubscription> live(static_cast<size_t>(list(m_pEventServer, nullptr, 0)));
    list(m_pEventServer, live.data(), static_cast<int>(live.size()));
    return live;
}

std::vector<IContainer*> PartTestHub::Containers() const
{
    auto list = As<PFN_HoldcaskListContainers>(Proc("Holdcask", "HoldcaskListContainers"));
    if (!m_pContainers || !list)
        return {};
    std::vector<IContainer*> live(static_cast<size_t>(list(m_pContainers, nullptr, 0)));
    list(m_pContainers, live.data(), static_cast<int>(live.size()));
    return live;
}

int PartTestHub::LiveContainers() const
{
    auto count = As<PFN_HoldcaskLiveContainers>(Proc("Holdcask", "HoldcaskLiveContainers"));
    return count ? count() : -1;
}

void PartTestHub::Tick(DWORD now)
{
    ITimerAxis* axis = m_TimerAxisHelper.m_pTimerAxis;
    auto set = As<PFN_TickrowSetTestClock>(Proc("Tickrow", "TickrowSetTestClock"));
    if (!axis || !set)
        return;
    set(axis, now);
    axis->OnCheck();
}

int PartTestHub::LiveParts(const std::string& library) const
{
    auto count = As<int (*)()>(Proc(library.c_str(), (library + "LiveParts").c_str()));
    return count ? count() : -1;
}

BOOL PartTestHub::Put(IContainer* container, const HoldcaskGoods& goods) const
{
    auto put = As<PFN_HoldcaskPutGoods>(Proc("Holdcask", "HoldcaskPutGoods"));
    return put ? put(container, &goods) : FALSE;
}

BOOL PartTestHub::Offer(IContainer* container, WORD message, const HoldcaskGoods& goods) const
{
    auto offer = As<PFN_HoldcaskOfferGoods>(Proc("Holdcask", "HoldcaskOfferGoods"));
    return offer ? offer(container, message, &goods) : FALSE;
}

void PartTestHub::SetRefusedBits(IContainer* container, int bits) const
{
    if (auto set = As<PFN_HoldcaskSetRefusedBits>(Proc("Holdcask", "HoldcaskSetRefusedBits")))
        set(container, bits);
}

void PartTestHub::SetFlag(IContainer* container, int flag) const
{
    if (auto set = As<PFN_HoldcaskSetFlag>(Proc("Holdcask", "HoldcaskSetFlag")))
        set(container, flag);
}

BOOL PartTestHub::IsActive(IContainer* container) const
{
    auto active = As<PFN_HoldcaskIsActive>(Proc("Holdcask", "HoldcaskIsActive"));
    return active ? active(container) : FALSE;
}

PartLibrary::PartLibrary(PartHubOptions options) : hub(options)
{
    BuildClientThingFactory(VERSION_THING_FACTORY, &hub, &factory);
    hub.trace.lines.clear();
}

PartLibrary::~PartLibrary()
{
    if (factory)
        factory->Release();
    g_pGlobal = nullptr;
    g_ThingTrace.Release();
}

std::vector<std::string> PartLibrary::TakeTrace()
{
    std::vector<std::string> texts = hub.trace.Texts();
    hub.trace.lines.clear();
    return texts;
}

PartCreature::PartCreature(DWORD classId, DWORD uidLow) : uid{uidLow, classId << 16}
{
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

const void* PartCreature::GetPrivateRecords(int* count)
{
    if (count)
        *count = 0;
    return nullptr;
}

BOOL PartCreature::OnMessage(WORD message, const void* data, int length)
{
    return FireThingMessage(this, message, data, length);
}

void PartCreature::FireResponse(WORD message, const void* data, int length)
{
    FireThingResponse(this, message, data, length);
}

BOOL PartCreature::SubscribeResponse(WORD message, IResponseSink* sink, const char* description)
{
    return SubscribeThingResponse(this, message, sink, description);
}

BOOL PartCreature::SubscribeAction(WORD message, IActionSink* sink, const char* description)
{
    return SubscribeThingAction(this, message, sink, description);
}

BOOL PartCreature::SubscribeVote(WORD message, IVoteSink* sink, const char* description)
{
    return SubscribeThingVote(this, message, sink, description);
}

BOOL PartCreature::UnsubscribeResponse(WORD message, IResponseSink* sink)
{
    return UnsubscribeThingResponse(this, message, sink);
}

BOOL PartCreature::UnsubscribeAction(WORD message, IActionSink* sink)
{
    return UnsubscribeThingAction(this, message, sink);
}

BOOL PartCreature::UnsubscribeVote(WORD message, IVoteSink* sink)
{
    return UnsubscribeThingVote(this, message, sink);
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
