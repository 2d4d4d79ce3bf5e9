// What the map-thing tests stand on: a hub with the real event server,
// container library and item class factory loaded by file name, a world
// whose thing table the things remove themselves from, a map scene and a
// window manager that record, a player that can stand in for the hero, and
// the library loaded as the program loads it.
#pragma once

#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/GroundelInspect.h"
#include "outside/Holdcask/HoldcaskInspect.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Playcore/IWindowManager.h"
#include "shell/IClientWorld.h"
#include "shell/IThingTable.h"
#include "tests/things/ThingsTestHub.h"
#include "things/IActor.h"

#include <map>
#include <string>
#include <vector>

struct IContainer;
struct IItemClassFactory;

namespace map_test
{
class MapTable final : public IThingTable
{
  public:
    void Clear() override { things.clear(); }
    IThing* Find(DWORD low, DWORD high) override;
    IThing* Add(IThing* thing) override;
    int Remove(IThing* thing) override;
    int RemoveByUID(DWORD low, DWORD high) override;
    std::vector<IThing*>* GetAll() override { return nullptr; }

    std::map<ULONGLONG, IThing*> things;
};

class MapWorld final : public IClientWorld
{
  public:
    void Clear() override {}
    void Reserved1(DWORD, DWORD, DWORD) override {}
    IThingTable* GetThingTable() override { return &table; }
    DWORD GetControllerExtra() override { return 0; }

    MapTable table;
};

struct SceneCall
{
    bool add;
    int x, y;
    IMapItemView* view;
    int flags;
};

// Shows each view once; RemoveItem of a view not shown is FALSE.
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
    BOOL IsValidTile(const POINT*) override { return TRUE; }
    void Release() override {}

    bool Shows(IMapItemView* view) const;

    RECT rect = {0, 0, 800, 600};
    std::vector<SceneCall> calls;
    std::vector<IMapItemView*> shown;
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
class TestPlayer final : public IActor
{
  public:
    TestPlayer(DWORD uidLow, int prop1002);

    void Release() override {}
    void SetUID(DWORD low, DWORD high) override { uid = {low, high}; }
    THING_UID GetUID() override { return uid; }
    WORD GetThingClassID() override { return uid.GetThingClassID(); }
    void SetLoc(DWORD) override {}
    DWORD* GetLoc(DWORD* loc) override { return loc; }
    IThingClass* GetThingClassInfo() override { return &info; }
    BOOL OnSetPrivateContext(const void*, int) override { return TRUE; }
    BOOL OnGetPrivateContext(void*, int*) override { return FALSE; }
    BOOL OnSetPublicContext(const void*, int) override { return TRUE; }
    BOOL OnGetPublicContext(void*, int*) override { return FALSE; }
    BOOL Command(int, intptr_t, intptr_t) override { return FALSE; }
    BOOL OnMessage(WORD, const void*, int) override { return FALSE; }
    void FireResponse(WORD, const void*, int) override {}
    BOOL SubscribeResponse(WORD, IResponseSink*, const char*) override { return FALSE; }
    BOOL SubscribeAction(WORD, IActionSink*, const char*) override { return FALSE; }
    BOOL SubscribeVote(WORD, IVoteSink*, const char*) override { return FALSE; }
    BOOL UnsubscribeResponse(WORD, IResponseSink*) override { return FALSE; }
    BOOL UnsubscribeAction(WORD, IActionSink*) override { return FALSE; }
    BOOL UnsubscribeVote(WORD, IVoteSink*) override { return FALSE; }
    int Accept(IThingVisitor*) override { return 0; }
    IMapItemView* GetMapItemView() override { return nullptr; }
    void SetMapItemView(IMapItemView*) override {}
    const char* GetName() override { return "player"; }
    int SetPropNum(int, int) override { return 0; }
    int GetPropNum(int id) override { return id == THINGPROP_1002 ? prop1002 : 0; }
    const char* SetPropStr(int, const char*) override { return ""; }
    const char* GetPropStr(int) override { return ""; }
    BOOL AddPart(IThingPart*) override { return FALSE; }
    BOOL RemovePart(DWORD) override { return FALSE; }
    IThingPart* GetPart(DWORD) override { return nullptr; }
    BOOL ChangeState(int, int, int) override { return FALSE; }
    IHeroState* GetState() override { return nullptr; }
    BOOL SetController(IHeroController*) override { return FALSE; }
    IBitmap* GetHeadImage() override { return nullptr; }
    void SetDead(BOOL) override {}
    BOOL IsDead() override { return FALSE; }
    BOOL IsAdvanced() override { return FALSE; }
    int GetProp1001() override { return 0; }
    int GetProp1002() override { return prop1002; }
    int GetProp1065() override { return 0; }
    const void* GetPrivateData8() override { return nullptr; }
    const void* GetPrivateData32() override { return nullptr; }
    const void* GetPrivateRecords(int* count) override
    {
        if (count)
            *count = 0;
        return nullptr;
    }
    const void* GetPrivateData104() override { return nullptr; }

    THING_UID uid;
    CThingClassInfo info;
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
};

class MapThingTestHub final : public IGlobal
{
  public:
    explicit MapThingTestHub(MapHubOptions options = {});
    ~MapThingTestHub();
    MapThingTestHub(const MapThingTestHub&) = delete;
    MapThingTestHub& operator=(const MapThingTestHub&) = delete;

    ICooldownSystem* GetCooldownSystem() override { return nullptr; }
    ISoundSystem* GetSoundSystem() override { return nullptr; }
    IChatService* GetChatService() override { return nullptr; }
    IController* GetController() override { return nullptr; }
    IFriendSystem* GetFriendSystem() override { return nullptr; }
    IInteractSystem* GetInteractSystem() override { return nullptr; }
    IContainerManager* GetContainerManager() override { return m_pContainers; }
    IPKSystem* GetPKSystem() override { return nullptr; }
    ITeamModule* GetTeamModule() override { return nullptr; }
    IStatusSystem* GetStatusSystem() override { return nullptr; }
    IEffectFactory* GetEffectFactory() override { return nullptr; }
    IMedicineSystem* GetMedicineSystem() override { return nullptr; }
    IWorkSkillSystem* GetWorkSkillSystem() override { return nullptr; }
    INpcTradeSystem* GetNpcTradeSystem() override { return nullptr; }
    IWordFilter* GetWordFilter() override { return nullptr; }
    IClanSystem* GetClanSystem() override { return nullptr; }
    void SetScreenUpdate(BOOL) override {}
    ILoginInfo* GetLoginInfo() override { return nullptr; }
    IFriendSystem2* GetFriendSystem2() override { return nullptr; }
    IAccountSystem* GetAccountSystem() override { return nullptr; }
    IFriendSystem3* GetFriendSystem3() override { return nullptr; }
    int GetSharedValue1() override { return 0; }
    int SetSharedValue1(int) override { return 0; }
    void SetSharedValue2(int) override {}
    int GetSharedValue2() override { return 0; }
    int GetClientType() override { return 1; }

    std::vector<BellvarSubscription> Subscriptions() const;
    // Subscriptions whose source is that thing.
    int SubscriptionsNaming(const void* thing) const;
    // The item class factory's look at a view.
    SGroundelViewInfo View(IMapItemView* view) const;
    std::vector<SGroundelCall> ViewCalls(IMapItemView* view) const;
    int LiveViews() const;
    void FailViews(int count) const;
    std::vector<IContainer*> Containers() const;
    BOOL Put(IContainer* container, const HoldcaskGoods& goods) const;
    void SetFlag(IContainer* container, int flag) const;
    BOOL IsActive(IContainer* container) const;
    std::vector<std::string> TakeTrace();
    // Fires the creation of a thing (0x4037) as the factory does.
    void FireCreated(IThing* thing);

    things_test::RecordingTrace trace;
    things_test::RecordingNetLink net;
    MapWorld world;
    RecordingScene scene;
    RecordingWindows windows;
    FixedFont font;

  private:
    FARPROC Proc(const char* library, const char* name) const;

    std::map<std::string, HMODULE> m_Modules;
    IContainerManager* m_pContainers = nullptr;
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
    explicit InProcessMapLibrary(MapHubOptions options = {});
    ~InProcessMapLibrary();
    InProcessMapLibrary(const InProcessMapLibrary&) = delete;
    InProcessMapLibrary& operator=(const InProcessMapLibrary&) = delete;

    MapThingTestHub hub;
    IThingFactory* factory = nullptr;
};
} // namespace map_test
