// What the part tests stand on: a hub with the real event server, timer axis,
// container library and part-making libraries loaded by file name, a world
// whose thing table the test fills, a creature that keeps parts as every
// creature does, and the library's code built over the hub.
#pragma once

#include "outside/Holdcask/HoldcaskInspect.h"
#include "shell/IClientWorld.h"
#include "shell/IThingTable.h"
#include "tests/things/ThingsTestHub.h"
#include "things/CThingClassInfo.h"
#include "things/IActor.h"
#include "things/IThingFactory.h"
#include "things/ThingPartIds.h"

#include <map>
#include <string>
#include <vector>

struct IContainer;

namespace part_test
{
struct PartHubOptions
{
    bool eventServer = true;
    bool timerAxis = true;
    bool containers = true;
};

class PartTable final : public IThingTable
{
  public:
    void Clear() override { things.clear(); }
    IThing* Find(DWORD low, DWORD high) override;
    IThing* Add(IThing* thing) override;
    int Remove(IThing*) override { return 0; }
    int RemoveByUID(DWORD, DWORD) override { return 0; }
    std::vector<IThing*>* GetAll() override { return nullptr; }

    std::map<ULONGLONG, IThing*> things;
};

class PartWorld final : public IClientWorld
{
  public:
    void Clear() override {}
    void Reserved1(DWORD, DWORD, DWORD) override {}
    IThingTable* GetThingTable() override { return &table; }
    DWORD GetControllerExtra() override { return 0; }

    PartTable table;
};

class PartTestHub final : public IGlobal
{
  public:
    explicit PartTestHub(PartHubOptions options = {});
    ~PartTestHub();
    PartTestHub(const PartTestHub&) = delete;
    PartTestHub& operator=(const PartTestHub&) = delete;

    ICooldownSystem* GetCooldownSystem() override { return m_pCooldown; }
    ISoundSystem* GetSoundSystem() override { return nullptr; }
    IChatService* GetChatService() override { return nullptr; }
    IController* GetController() override { return nullptr; }
    IFriendSystem* GetFriendSystem() override { return nullptr; }
    IInteractSystem* GetInteractSystem() override { return nullptr; }
    IContainerManager* GetContainerManager() override { return m_pContainers; }
    IPKSystem* GetPKSystem() override { return m_pPK; }
    ITeamModule* GetTeamModule() override { return nullptr; }
    IStatusSystem* GetStatusSystem() override { return m_pStatus; }
    IEffectFactory* GetEffectFactory() override { return nullptr; }
    IMedicineSystem* GetMedicineSystem() override { return nullptr; }
    IWorkSkillSystem* GetWorkSkillSystem() override { return m_pWorkSkill; }
    INpcTradeSystem* GetNpcTradeSystem() override { return nullptr; }
    IWordFilter* GetWordFilter() override { return nullptr; }
    IClanSystem* GetClanSystem() override { return m_pClan; }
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

    // Live subscriptions at the event server (empty without one).
    std::vector<BellvarSubscription> Subscriptions() const;
    // Live containers of the container manager, in the order they were made.
    std::vector<IContainer*> Containers() const;
    // Containers of this process's managers not yet ended.
    int LiveContainers() const;
    // Sets the timer axis' clock to now and runs its check.
    void Tick(DWORD now);
    // Parts made by that library ("Condara" ...) and not yet released.
    int LiveParts(const std::string& library) const;

    // The container library's test hooks (HoldcaskInspect.h).
    BOOL Put(IContainer* container, const HoldcaskGoods& goods) const;
    BOOL Offer(IContainer* container, WORD message, const HoldcaskGoods& goods) const;
    void SetRefusedBits(IContainer* container, int bits) const;
    void SetFlag(IContainer* container, int flag) const;
    BOOL IsActive(IContainer* container) const;

    // The world's things by uid (the facade's GetThing, GetGoods).
    void AddThing(IThing* thing) { world.table.Add(thing); }
    void RemoveThing(IThing* thing) { world.table.things.erase(thing->GetUID().Value()); }

    things_test::RecordingTrace trace;
    PartWorld world;

  private:
    HMODULE Load(const char* name);
    FARPROC Proc(const char* library, const char* name) const;

    std::map<std::string, HMODULE> m_Modules;
    ICooldownSystem* m_pCooldown = nullptr;
    IContainerManager* m_pContainers = nullptr;
    IPKSystem* m_pPK = nullptr;
    IStatusSystem* m_pStatus = nullptr;
    IWorkSkillSystem* m_pWorkSkill = nullptr;
    IClanSystem* m_pClan = nullptr;
};

// The library's code built over the hub as the export builds it; the hub
// first, so that the library's objects go before it.
class PartLibrary
{
  public:
    explicit PartLibrary(PartHubOptions options = {});
    ~PartLibrary();
    PartLibrary(const PartLibrary&) = delete;
    PartLibrary& operator=(const PartLibrary&) = delete;

    // The trace lines written since the library was built, or since the last call.
    std::vector<std::string> TakeTrace();

    PartTestHub hub;
    IThingFactory* factory = nullptr;
};

// A creature of class 1 or 2 that keeps its parts as every creature does:
// 35 places by part id; AddPart refuses a null part, an id of 35 or more and
// a place already taken; Release releases every part still held (the test
// owns the creature itself). Messages and subscriptions go the way of every
// thing class.
class PartCreature final : public IActor
{
  public:
    explicit PartCreature(DWORD classId = THINGCLASS_ACTOR, DWORD uidLow = 0x51);
    ~PartCreature();
    PartCreature(const PartCreature&) = delete;
    PartCreature& operator=(const PartCreature&) = delete;

    void Release() override;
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
    BOOL OnMessage(WORD message, const void* data, int length) override;
    void FireResponse(WORD message, const void* data, int length) override;
    BOOL SubscribeResponse(WORD message, IResponseSink* sink, const char* description) override;
    BOOL SubscribeAction(WORD message, IActionSink* sink, const char* description) override;
    BOOL SubscribeVote(WORD message, IVoteSink* sink, const char* description) override;
    BOOL UnsubscribeResponse(WORD message, IResponseSink* sink) override;
    BOOL UnsubscribeAction(WORD message, IActionSink* sink) override;
    BOOL UnsubscribeVote(WORD message, IVoteSink* sink) override;
    int Accept(IThingVisitor*) override { return 0; }
    IMapItemView* GetMapItemView() override { return nullptr; }
    void SetMapItemView(IMapItemView*) override {}
    const char* GetName() override { return "part test"; }
    int SetPropNum(int propId, int value) override { return props[propId] = value; }
    int GetPropNum(int propId) override { return props.count(propId) ? props[propId] : 0; }
    const char* SetPropStr(int, const char*) override { return ""; }
    const char* GetPropStr(int) override { return ""; }
    BOOL AddPart(IThingPart* part) override;
    BOOL RemovePart(DWORD partId) override;
    IThingPart* GetPart(DWORD partId) override;
    BOOL ChangeState(int, int, int) override { return FALSE; }
    IHeroState* GetState() override { return nullptr; }
    BOOL SetController(IHeroController*) override { return FALSE; }
    IBitmap* GetHeadImage() override { return nullptr; }
    void SetDead(BOOL) override {}
    BOOL IsDead() override { return FALSE; }
    BOOL IsAdvanced() override { return FALSE; }
    int GetProp1001() override { return 0; }
    int GetProp1002() override { return 0; }
    int GetProp1065() override { return 0; }
    const void* GetPrivateData8() override { return nullptr; }
    const void* GetPrivateData32() override { return nullptr; }
    const void* GetPrivateRecords(int* count) override;
    const void* GetPrivateData104() override { return nullptr; }

    THING_UID uid;
    CThingClassInfo info;
    std::map<int, int> props;
    int releases = 0;

  private:
    // Each place is cleared before its part goes, so a part may ask for it.
    void ReleaseParts();

    IThingPart* m_Parts[THINGPART_MAX] = {};
};

// A goods thing in the hub's world under that uid low half, for as long as
// it lives.
class PartGoods
{
  public:
    PartGoods(PartTestHub& hub, DWORD uidLow);
    ~PartGoods();
    PartGoods(const PartGoods&) = delete;
    PartGoods& operator=(const PartGoods&) = delete;
    HoldcaskGoods At(int place, int goodsId, int number, int filterValue = 0) const;

    things_test::TestThing thing;

  private:
    PartTestHub& m_Hub;
};
} // namespace part_test
