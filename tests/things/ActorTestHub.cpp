#include "tests/things/ActorTestHub.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Kinfold/IClanSystem.h"
#include "outside/Recharra/ICooldownSystem.h"

#include <cstring>

namespace actor_test {
namespace {
void PutInt(std::vector<unsigned char>& bytes, size_t offset, int value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

void PutName(std::vector<unsigned char>& bytes, const char* name)
{
    std::memset(bytes.data(), 0, 17);
    std::memcpy(bytes.data(), name, strnlen(name, 17));
}
} // namespace

SNEWDEMON_INFO* TestDemonConfig::GetInfo(int level)
{
    if (level < 1 || level > 9)
        return nullptr;
    SNEWDEMON_INFO& info = m_Levels[level];
    info = {};
    info.nLevel = level;
    info.nLookResID = 7000 + level;
    return &info;
}

ActorTestHub::ActorTestHub(ActorHubOptions options)
{
    m_pNetLink = &net;
    for (const char* name : {"Bellvar", "Holdcask", "Groundel"})
        Load(name);
    if (options.map.world)
        m_pWorld = &world;
    if (options.map.mapScene)
        m_pMapScene = &scene;
    if (options.config)
        m_pConfigManager = &config;
    if (options.map.eventServer)
        MakeEventServer();
    if (options.map.containers)
        MakeContainers();
    if (options.map.itemClassFactory)
        if (auto create = ProcAs<PFN_CreateItemClassFactory>("Groundel", "CreateItemClassFactory"))
            create(3, &m_pItemClassFactory, this);
    FailViews(0);
    if (!options.partSystems)
        return;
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
}

ActorTestHub::~ActorTestHub()
{
    for (const char* library : {"Recharra", "Condara", "Craftlin", "Kinfold", "Fraymark", "Dextrell"})
        DropSystem(library);
    if (m_pItemClassFactory)
        m_pItemClassFactory->Release();
    m_pItemClassFactory = nullptr;
    m_pConfigManager = nullptr;
}

void ActorTestHub::DropSystem(const std::string& library)
{
    auto drop = [](auto*& system) {
        if (system)
            system->Release();
        system = nullptr;
    };
    if (library == "Recharra")
        drop(m_pCooldown);
    else if (library == "Condara")
        drop(m_pStatus);
    else if (library == "Craftlin")
        drop(m_pWorkSkill);
    else if (library == "Kinfold")
        drop(m_pClan);
    else if (library == "Fraymark")
        drop(m_pPK);
    else if (library == "Dextrell")
        drop(m_pSkillManager);
}

std::vector<SGroundelCall> ActorTestHub::ViewCalls(IMapItemView* view) const
{
    auto get = ProcAs<PFN_GroundelViewCalls>("Groundel", "GroundelViewCalls");
    int count = get ? get(view, nullptr, 0) : 0;
    if (count <= 0)
        return {};
    std::vector<SGroundelCall> calls(static_cast<size_t>(count));
    get(view, calls.data(), count);
    return calls;
}

SGroundelViewInfo ActorTestHub::View(IMapItemView* view) const
{
    SGroundelViewInfo info{};
    info.type = -1;
    if (auto get = ProcAs<PFN_GroundelViewInfo>("Groundel", "GroundelViewInfo"))
        get(view, &info);
    return info;
}

int ActorTestHub::LiveViews() const
{
    auto get = ProcAs<PFN_GroundelLiveViews>("Groundel", "GroundelLiveViews");
    return get ? get() : -1;
}

void ActorTestHub::FailViews(int count) const
{
    if (auto set = ProcAs<PFN_GroundelFailViews>("Groundel", "GroundelFailViews"))
        set(count);
}

int ActorTestHub::LiveParts(const std::string& library) const
{
    auto count = ProcAs<int (*)()>(library.c_str(), (library + "LiveParts").c_str());
    return count ? count() : -1;
}

std::vector<unsigned char> PublicContext(const char* name, int x, int y)
{
    std::vector<unsigned char> bytes(116);
    for (size_t i = 17; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i);
    PutName(bytes, name);
    bytes[17] = 2; // sex
    bytes[19] = 3; // occupation
    bytes[21] = 5; // direction
    bytes[22] = 0; // state
    WORD pos[2] = {static_cast<WORD>(x), static_cast<WORD>(y)};
    std::memcpy(bytes.data() + 24, pos, sizeof pos);
    PutInt(bytes, 40, 30);  // bar value
    PutInt(bytes, 44, 100); // bar maximum
    PutInt(bytes, 96, 0);   // guardian level
    PutInt(bytes, 100, 0);  // advancement level
    PutInt(bytes, 104, 0);  // ride effect
    PutInt(bytes, 84, 0x00FF8040);
    return bytes;
}

std::vector<unsigned char> PrivateContext(const char* name, int x, int y)
{
    std::vector<unsigned char> bytes(661);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    PutName(bytes, name);
    WORD pos[2] = {static_cast<WORD>(x), static_cast<WORD>(y)};
    std::memcpy(bytes.data() + 17, pos, sizeof pos);
    PutInt(bytes, 21, 1);  // sex
    PutInt(bytes, 29, 2);  // occupation
    PutInt(bytes, 33, 80); // bar value
    PutInt(bytes, 37, 90); // bar maximum
    PutInt(bytes, 49, 1);  // posture
    PutInt(bytes, 53, 7);  // direction
    PutInt(bytes, 605, 0); // guardian level
    PutInt(bytes, 613, 0); // advancement level
    PutInt(bytes, 657, 0); // ride effect
    return bytes;
}

std::vector<SGroundelCall> CallsOf(const std::vector<SGroundelCall>& calls, int slot, int command)
{
    std::vector<SGroundelCall> out;
    for (const SGroundelCall& call : calls)
        if (call.slot == slot && (slot != GROUNDEL_COMMAND || call.command == command))
            out.push_back(call);
    return out;
}
} // namespace actor_test
