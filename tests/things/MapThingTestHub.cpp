#include "tests/things/MapThingTestHub.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Holdcask/IContainerManager.h"
#include "things/ThingGlobals.h"
#include "things/ThingLibraryEntry.h"
#include "things/ThingMessages.h"

#include <algorithm>

namespace map_test
{
namespace
{
template <class T> T As(FARPROC proc)
{
    return reinterpret_cast<T>(proc);
}
} // namespace

IThing* MapTable::Find(DWORD low, DWORD high)
{
    auto it = things.find(THING_UID{low, high}.Value());
    return it == things.end() ? nullptr : it->second;
}

IThing* MapTable::Add(IThing* thing)
{
    return things.emplace(thing->GetUID().Value(), thing).first->second;
}

int MapTable::Remove(IThing* thing)
{
    for (auto it = things.begin(); it != things.end(); ++it)
        if (it->second == thing)
        {
            things.erase(it);
            return 1;
        }
    return 0;
}

int MapTable::RemoveByUID(DWORD low, DWORD high)
{
    return things.erase(THING_UID{low, high}.Value()) ? 1 : 0;
}

BOOL RecordingScene::AddItem(const int* xy, IMapItemView* view, int flags)
{
    calls.push_back({true, xy[0], xy[1], view, flags});
    if (!view || Shows(view))
        return FALSE;
    shown.push_back(view);
    return TRUE;
}

BOOL RecordingScene::RemoveItem(const int* xy, IMapItemView* view, int flags)
{
    calls.push_back({false, xy[0], xy[1], view, flags});
    auto it = std::find(shown.begin(), shown.end(), view);
    if (it == shown.end())
        return FALSE;
    shown.erase(it);
    return TRUE;
}

bool RecordingScene::Shows(IMapItemView* view) const
{
    return std::find(shown.begin(), shown.end(), view) != shown.end();
}

int RecordingWindows::WindowCommand(int window, int command, intptr_t a, intptr_t b)
{
    THING_UID uid = INVALID_THING_UID;
    if (b)
        uid = *reinterpret_cast<const THING_UID*>(b);
    calls.push_back({window, command, a, uid});
    return 1;
}

TestPlayer::TestPlayer(DWORD uidLow, int id) : uid{uidLow, THINGCLASS_ACTOR << 16}, prop1002(id)
{
    info.SetThingClassID(THINGCLASS_ACTOR);
    info.SetCreature();
}

MapThingTestHub::MapThingTestHub(MapHubOptions options)
{
    m_TraceHelper.Attach(&trace);
    m_pNetLink = &net;
    m_pFont2 = &font;
    for (const char* name : {"Bellvar", "Holdcask", "Groundel"})
        m_Modules[name] = LoadLibraryA((std::string(name) + ".dll").c_str());
    if (options.world)
        m_pWorld = &world;
    if (options.mapScene)
        m_pMapScene = &scene;
    if (options.windows)
        m_pWindowManager = &windows;
    if (options.eventServer)
        if (auto create = As<PFN_CreateEventServer>(Proc("Bellvar", "CreateEventServer")))
            create(&m_pEventServer, nullptr, nullptr, "Data\\Scp\\Event.res", 1);
    if (options.containers)
        if (auto create = As<PFN_CreateContainerMgr>(Proc("Holdcask", "CreateContainerMgr")))
            create(&m_pContainers, this);
    if (options.itemClassFactory)
        if (auto create = As<PFN_CreateItemClassFactory>(Proc("Groundel", "CreateItemClassFactory")))
            create(3, &m_pItemClassFactory, this);
    FailViews(0);
}

MapThingTestHub::~MapThingTestHub()
{
    if (m_pItemClassFactory)
        m_pItemClassFactory->Release();
    if (m_pContainers)
        m_pContainers->Release();
    if (m_pEventServer)
        m_pEventServer->Release();
    m_pEventServer = nullptr;
    for (auto& [name, module] : m_Modules)
        if (module)
            FreeLibrary(module);
}

FARPROC MapThingTestHub::Proc(const char* library, const char* name) const
{
    auto it = m_Modules.find(library);
    return it == m_Modules.end() || !it->second ? nullptr : GetProcAddress(it->second, name);
}

std::vector<BellvarSubscription> MapThingTestHub::Subscriptions() const
{
    auto list = As<PFN_BellvarListSubscriptions>(Proc("Bellvar", "BellvarListSubscriptions"));
    if (!m_pEventServer || !list)
        return {};
    std::vector<BellvarSubscription> live(static_cast<size_t>(list(m_pEventServer, nullptr, 0)));
    list(m_pEventServer, live.data(), static_cast<int>(live.size()));
    return live;
}

int MapThingTestHub::SubscriptionsNaming(const void* thing) const
{
    int count = 0;
    for (const BellvarSubscription& s : Subscriptions())
        if (s.source == thing || s.sink == thing)
            ++count;
    return count;
}

SGroundelViewInfo MapThingTestHub::View(IMapItemView* view) const
{
    SGroundelViewInfo info{};
    info.type = -1;
    if (auto get = As<PFN_GroundelViewInfo>(Proc("Groundel", "GroundelViewInfo")))
        get(view, &info);
    return info;
}

std::vector<SGroundelCall> MapThingTestHub::ViewCalls(IMapItemView* view) const
{
    auto get = As<PFN_GroundelViewCalls>(Proc("Groundel", "GroundelViewCalls"));
    if (!get)
        return {};
    int count = get(view, nullptr, 0);
    if (count <= 0)
        return {};
    std::vector<SGroundelCall> calls(static_cast<size_t>(count));
    get(view, calls.data(), count);
    return calls;
}

int MapThingTestHub::LiveViews() const
{
    auto get = As<PFN_GroundelLiveViews>(Proc("Groundel", "GroundelLiveViews"));
    return get ? get() : -1;
}

void MapThingTestHub::FailViews(int count) const
{
    if (auto set = As<PFN_GroundelFailViews>(Proc("Groundel", "GroundelFailViews")))
        set(count);
}

std::vector<IContainer*> MapThingTestHub::Containers() const
{
    auto list = As<PFN_HoldcaskListContainers>(Proc("Holdcask", "HoldcaskListContainers"));
    if (!list || !m_pContainers)
        return {};
    std::vector<IContainer*> live(static_cast<size_t>(list(m_pContainers, nullptr, 0)));
    list(m_pContainers, live.data(), static_cast<int>(live.size()));
    return live;
}

BOOL MapThingTestHub::Put(IContainer* container, const HoldcaskGoods& goods) const
{
    auto put = As<PFN_HoldcaskPutGoods>(Proc("Holdcask", "HoldcaskPutGoods"));
    return put ? put(container, &goods) : FALSE;
}

void MapThingTestHub::SetFlag(IContainer* container, int flag) const
{
    if (auto set = As<PFN_HoldcaskSetFlag>(Proc("Holdcask", "HoldcaskSetFlag")))
        set(container, flag);
}

BOOL MapThingTestHub::IsActive(IContainer* container) const
{
    auto active = As<PFN_HoldcaskIsActive>(Proc("Holdcask", "HoldcaskIsActive"));
    return active ? active(container) : FALSE;
}

std::vector<std::string> MapThingTestHub::TakeTrace()
{
    std::vector<std::string> lines = trace.Texts();
    trace.lines.clear();
    return lines;
}

void MapThingTestHub::FireCreated(IThing* thing)
{
    if (!m_pEventServer)
        return;
    BYTE type = EVENT_SRC_ACTOR;
    if (m_pEventServer->FireVote(nullptr, 0, THINGMSG_ACTION_CREATED, type, thing))
        m_pEventServer->FireAction(nullptr, 0, THINGMSG_ACTION_CREATED, type, thing);
}

MapLibrary::MapLibrary(MapHubOptions options) : hub(options)
{
    if (library.Loaded())
        library.Create(2, &hub, &factory);
}

MapLibrary::~MapLibrary()
{
    if (factory)
        factory->Release();
    factory = nullptr;
    library.Free();
}

IThing* MapLibrary::CreatePublic(DWORD classId, THING_UID uid, const void* context, int length)
{
    IThing* thing = factory ? factory->CreateThingByPublicContext(classId, uid.dwLow, uid.dwHigh, context, length)
                            : nullptr;
    if (thing)
        hub.world.table.Add(thing);
    return thing;
}

InProcessMapLibrary::InProcessMapLibrary(MapHubOptions options) : hub(options)
{
    BuildClientThingFactory(VERSION_THING_FACTORY, &hub, &factory);
}

InProcessMapLibrary::~InProcessMapLibrary()
{
    if (factory)
        factory->Release();
    g_pGlobal = nullptr;
    g_ThingTrace.Release();
}
} // namespace map_test
