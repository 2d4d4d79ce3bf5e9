#include "tests/things/MapThingTestHub.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "include/things/ThingMessages.h"

#include <algorithm>

namespace map_test {
BOOL RecordingScene::AddItem(const int* xy, IMapItemView* view, int flags)
{
    calls.push_back({true, xy[0], xy[1], view, flags});
    // The call is recorded before this check, so a refused null or repeated view still shows up in
    // calls.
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

int RecordingScene::FindPath(DWORD from, DWORD to, const void** points)
{
    asked.push_back({from, to});
    // With no path set, points stays untouched and the count is 0; six stored shorts count as 3
    // points.
    if (path.empty())
        return 0;
    *points = path.data();
    return static_cast<int>(path.size() / 2);
}

bool RecordingScene::Shows(IMapItemView* view) const
{
    return std::find(shown.begin(), shown.end(), view) != shown.end();
}

int RecordingWindows::WindowCommand(int window, int command, intptr_t a, intptr_t b)
{
    THING_UID uid = INVALID_THING_UID;
    // The uid itself is copied, so the record stays readable after the caller's variable is gone.
    // A null b is kept as INVALID_THING_UID.
    if (b)
        uid = *reinterpret_cast<const THING_UID*>(b);
    calls.push_back({window, command, a, uid});
    return 1;
}

TestPlayer::TestPlayer(DWORD uidLow, int id) : prop1002(id)
{
    uid = {uidLow, THINGCLASS_ACTOR << 16};
    info.SetThingClassID(THINGCLASS_ACTOR);
    info.SetCreature();
}

MapThingTestHub::MapThingTestHub(MapHubOptions options)
{
    m_pNetLink = &net;
    m_pFont2 = &font;
    for (const char* name : {"Bellvar", "Holdcask", "Groundel"})
        Load(name);
    if (options.world)
        m_pWorld = &world;
    if (options.mapScene)
        m_pMapScene = &scene;
    if (options.windows)
        m_pWindowManager = &windows;
    if (options.eventServer)
        MakeEventServer();
    if (options.containers)
        MakeContainers();
    if (options.itemClassFactory)
        MakeItemClassFactory();
    if (options.creatureSystems)
    {
        MakeSystem("Recharra");
        MakeSystem("Condara");
    }
    FailViews(0);
}

MapThingTestHub::~MapThingTestHub()
{
    DropSystem("Recharra");
    DropSystem("Condara");
    if (m_pItemClassFactory)
        m_pItemClassFactory->Release();
}

void MapThingTestHub::FireCreated(IThing* thing)
{
    if (!m_pEventServer)
        return;
    BYTE type = EVENT_SRC_ACTOR;
    // The vote comes first; if it returns false, the action is not fired.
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
    // The factory's code lives in the library, so it has to be released before Free unloads that
    // code.
    if (factory)
        factory->Release();
    factory = nullptr;
    library.Free();
}

IThing* MapLibrary::CreatePublic(DWORD classId, THING_UID uid, const void* context, int length)
{
    IThing* thing = factory
                        ? factory->CreateThingByPublicContext(classId, uid.dwLow, uid.dwHigh, context, length)
                        : nullptr;
    if (thing)
        hub.world.table.Add(thing);
    return thing;
}

} // namespace map_test
