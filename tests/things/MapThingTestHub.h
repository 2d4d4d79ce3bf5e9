// What the map-thing tests stand on: a hub with the real event server,
// container library and item class factory loaded by file name, a world
// whose thing table the things remove themselves from, a map scene and a
// window manager that record, a player that can stand in for the hero, and
// the library loaded as the program loads it.
#pragma once

#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/GroundelTestHooks.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Playcore/IWindowManager.h"
#include "tests/things/ThingsTestHub.h"

#include <string>
#include <vector>

struct IItemClassFactory;

namespace map_test {
struct SceneCall
{
    bool add;
    int x, y;
    IMapItemView* view;
    int flags;
};

// Shows each view once; RemoveItem of a view not shown is FALSE. Keeps the
// hero views it is given; every tile is as valid and carries the flags the
// test sets.
class RecordingScene final : public IMapScene
{
  public:
    void Draw(ICanvas*, ITTFont*) override {}
    void ScrollTo(int, int) override {}
    DWORD GetDisplayFlag(DWORD) override { return 0; }
    void SetDisplayFlag(DWORD, DWORD, IBitmap*) override {}
    BOOL AddItem(const int* xy, IMapItemView* view, int flags) override;
    BOOL RemoveItem(const int* xy, IMapItemView* view, int flags) override;
    const RECT* GetViewRect() override { return &rect; }
    void ScreenToTile(const POINT*, POINT*) override {}
    BOOL IsValidTile(const POINT*) override { return validTiles; }
    void Release() override {}
    void SetHeroView(IMapItemView* view) override { heroViews.push_back(view); }
    const DWORD* GetTileInfo(const POINT*) override { return &tileFlags; }
    // Gives the path the test set, as {i16 x, i16 y}; records what was asked.
    int FindPath(DWORD from, DWORD to, const void** points) override;

    bool Shows(IMapItemView* view) const;

    RECT rect = {0, 0, 800, 600};
    std::vector<SceneCall> calls;
    std::vector<IMapItemView*> shown;
    std::vector<IMapItemView*> heroViews;
    BOOL validTiles = TRUE;
    DWORD tileFlags = 0;
    std::vector<short> path;                    // x, y, x, y ...
    std::vector<std::pair<DWORD, DWORD>> asked; // from, to
};

struct WindowCall
{
    int window, command;
    intptr_t a;
    THING_UID uid; // what b pointed to
};

class RecordingWindows final : public IWindowManager
{
  public:
    int FilterMessage(UINT, WPARAM, LPARAM) override { return 1; }
    int WindowCommand(int window, int command, intptr_t a, intptr_t b) override;

    std::vector<WindowCall> calls;
};

// A font whose every text has the width the test sets.
class FixedFont final : public ITTFont
{
  public:
    void Release() override {}
    int GetHeight() override { return 12; }
    int GetTextWidth(const char*) override { return width; }

    int width = 0;
};

// A player: class 1 by its descriptor, with a permission id (property 1002).
class TestPlayer final : public things_test::StubActor
{
  public:
    TestPlayer(DWORD uidLow, int prop1002);

    const char* GetName() override { return "player"; }
    int GetPropNum(int id) override { return id == THINGPROP_1002 ? prop1002 : 0; }
    int GetProp1002() override { return prop1002; }

    int prop1002;
};

struct MapHubOptions
{
    bool eventServer = true;
    bool containers = true;
    bool itemClassFactory = true;
    bool mapScene = true;
    bool world = true;
    bool windows = true;
    // The status and cooldown libraries, whose parts monsters carry.
    bool creatureSystems = false;
};

class MapThingTestHub final : public things_test::HubBase
{
  public:
    explicit MapThingTestHub(MapHubOptions options = {});
    ~MapThingTestHub();
    // Takes the status system away (the test gives it back).
    IStatusSystem* TakeStatus()
    {
        IStatusSystem* status = m_pStatus;
        m_pStatus = nullptr;
        return status;
    }
    void GiveStatus(IStatusSystem* status) { m_pStatus = status; }

    // Fires the creation of a thing (0x4037) as the factory does.
    void FireCreated(IThing* thing);

    things_test::RecordingNetLink net;
    things_test::HubWorld world;
    RecordingScene scene;
    RecordingWindows windows;
    FixedFont font;
};

// The real libEntrava.so over the hub, loaded by file name; the hub goes after it.
class MapLibrary
{
  public:
    explicit MapLibrary(MapHubOptions options = {});
    ~MapLibrary();
    MapLibrary(const MapLibrary&) = delete;
    MapLibrary& operator=(const MapLibrary&) = delete;

    IThing* CreatePublic(DWORD classId, THING_UID uid, const void* context, int length);

    MapThingTestHub hub;
    things_test::EntravaLibrary library;
    IThingFactory* factory = nullptr;
};

// The library's code linked into the test, built over the hub.
class InProcessMapLibrary
{
  public:
    explicit InProcessMapLibrary(MapHubOptions options = {}) : hub(options) {}

    MapThingTestHub hub;
    things_test::InProcessLibrary library{hub};
    IThingFactory* factory = library.factory;
};
} // namespace map_test
