// What every things suite stands on, without the library's own code: a base
// hub that loads stand-ins by file name and answers only what a test gives
// it; a hub with the real event server and timer axis loaded by file name, a
// trace and a network link that record, a listener, and libEntrava.so loaded
// as the program loads it.
#pragma once

#include "outside/Bellvar/BellvarTestHooks.h"
#include "outside/Groundel/GroundelTestHooks.h"
#include "outside/Holdcask/HoldcaskTestHooks.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Logvane/ITrace.h"
#include "tests/common/RecordingTrace.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "include/shell/IClientWorld.h"
#include "include/shell/IGlobal.h"
#include "include/shell/IThingTable.h"
#include "include/things/IActor.h"
#include "include/things/IMonster.h"
#include "include/things/INetLink.h"
#include "include/things/IThing.h"
#include "include/things/IThingFactory.h"
#include "things/CThingClassInfo.h"
#include "tests/common/NullGlobal.h"
#include "tests/common/NullThings.h"

#include <map>
#include <string>
#include <vector>

struct IContainer;

namespace things_test {
using test::RecordingTrace;
using test::TraceLine;

class RecordingNetLink final : public INetLink
{
  public:
    BOOL Send(const void* data, int length) override;

    std::vector<std::vector<unsigned char>> sent;
};

// The script loader every things hub gives: it hands each file asked for as
// a table of the rows given here (none for a file not given), cells split at
// tabs, and answers what the sink answers. The tables of a real file are the
// Novaleaf suites' business.
class HubScriptLoader final : public IScriptLoader
{
  public:
    BOOL LoadScript(const char* path, IScriptSink* sink) override;
    void Release() override {}

    std::map<std::string, std::vector<std::string>> files; // by path as asked
    std::vector<std::string> asked;
};

// A thing table by uid; Remove and RemoveByUID take the thing out.
class HubThingTable final : public IThingTable
{
  public:
    void Clear() override { things.clear(); }
    IThing* Find(DWORD low, DWORD high) override;
    IThing* Add(IThing* thing) override;
    int Remove(IThing* thing) override;
    int RemoveByUID(DWORD low, DWORD high) override;
    std::vector<IThing*>* GetAll() override { return &m_all; }

    std::map<ULONGLONG, IThing*> things;

  private:
    std::vector<IThing*> m_all;
};

class HubWorld final : public IClientWorld
{
  public:
    void Clear() override {}
    void Reserved1(DWORD, DWORD, DWORD) override {}
    IThingTable* GetThingTable() override { return &table; }
    DWORD GetControllerExtra() override { return 0; }

    HubThingTable table;
};

// The IGlobal every things hub builds on: a recording trace, the stand-ins
// it loads by file name (freed last), and no system unless a hub makes one.
// Made systems are released by the hub that made them; the containers, the
// event server and the timer axis go here, before the libraries.
class HubBase : public test::NullGlobal
{
  public:
    HubBase();
    ~HubBase() override;

    ICooldownSystem* GetCooldownSystem() override { return m_pCooldown; }
    IContainerManager* GetContainerManager() override { return m_pContainers; }
    IPKSystem* GetPKSystem() override { return m_pPK; }
    IStatusSystem* GetStatusSystem() override { return m_pStatus; }
    IEffectFactory* GetEffectFactory() override { return effectFactory; }
    IWorkSkillSystem* GetWorkSkillSystem() override { return m_pWorkSkill; }
    IClanSystem* GetClanSystem() override { return m_pClan; }

    // Live subscriptions at the event server (empty without one).
    std::vector<BellvarSubscription> Subscriptions() const;
    // Subscriptions whose source or sink is that thing.
    int SubscriptionsNaming(const void* thing) const;
    // Freezes the timer axis' clock.
    void SetClock(DWORD now);
    // The trace lines written since the last call.
    std::vector<std::string> TakeTrace();

    // The container library's test hooks (HoldcaskTestHooks.h).
    std::vector<IContainer*> Containers() const;
    // Containers of this process's managers not yet ended.
    int LiveContainers() const;
    BOOL Put(IContainer* container, const HoldcaskGoods& goods) const;
    BOOL Offer(IContainer* container, WORD message, const HoldcaskGoods& goods) const;
    void SetRefusedBits(IContainer* container, int bits) const;
    void SetFlag(IContainer* container, int flag) const;
    BOOL IsActive(IContainer* container) const;
    // Words 3 to 5 of the context the container was created with.
    std::vector<DWORD> CreateWords(IContainer* container) const;
    // Containers released while still active, since the library was loaded.
    int EndedActive() const;

    // The view library's test hooks (GroundelTestHooks.h): its look at a
    // view, the calls the view received in order, views not yet released,
    // and the next count of views that fail to be made.
    SGroundelViewInfo View(IMapItemView* view) const;
    std::vector<SGroundelCall> ViewCalls(IMapItemView* view) const;
    int LiveViews() const;
    void FailViews(int count) const;
    // Parts made by that library ("Condara" ...) and not yet released.
    int LiveParts(const std::string& library) const;
    // The part-making system of that library ("Recharra", "Condara",
    // "Craftlin", "Kinfold", "Fraymark", "Dextrell") leaves the hub.
    void DropSystem(const std::string& library);

    RecordingTrace trace;
    HubScriptLoader scripts;                 // m_pScriptManager
    IEffectFactory* effectFactory = nullptr; // none unless a test gives one

  protected:
    // Loads "<name>.dll" once; null when it is not there.
    HMODULE Load(const char* name);
    FARPROC Proc(const char* library, const char* name) const;
    template <typename T> T ProcAs(const char* library, const char* name) const
    {
        return reinterpret_cast<T>(Proc(library, name));
    }
    void MakeEventServer();
    void MakeTimerAxis();
    void MakeContainers();
    // The view library's item class factory, over this hub.
    void MakeItemClassFactory();
    // The part-making system of that library (as DropSystem names them),
    // loaded and made over this hub.
    void MakeSystem(const std::string& library);

    ICooldownSystem* m_pCooldown = nullptr;
    IContainerManager* m_pContainers = nullptr;
    IPKSystem* m_pPK = nullptr;
    IStatusSystem* m_pStatus = nullptr;
    IWorkSkillSystem* m_pWorkSkill = nullptr;
    IClanSystem* m_pClan = nullptr;

  private:
    std::map<std::string, HMODULE> m_Modules;
};

// The part-making libraries, in the order their systems are made and released.
inline constexpr const char* kPartLibraries[] = {"Recharra", "Condara",  "Craftlin",
                                                 "Kinfold",  "Fraymark", "Dextrell"};

struct HubOptions
{
    bool eventServer = true;
    bool timerAxis = true;
};

class TestHub final : public HubBase
{
  public:
    explicit TestHub(HubOptions options = {});

    RecordingNetLink netLink;
};

// Hears votes, actions and responses; votes pass unless told to refuse.
class EventListener final : public IVoteSink, public IActionSink, public IResponseSink
{
  public:
    struct Heard
    {
        int kind; // BELLVAR_KIND
        WORD message;
        void* source;
        const void* data;
        int length;
    };

    BOOL OnVote(IEvent* event) override;
    void OnAction(IEvent* event) override;
    void OnResponse(IEvent* event) override;
    // Subscribes all three kinds for the message from that source type and source.
    void Listen(IEventServer* server, WORD message, BYTE srcType, void* source);

    BOOL answer = TRUE;
    std::vector<Heard> heard;

  private:
    void Hear(int kind, IEvent* event);
};

// A creature of the given interface answering nothing, with a class record
// of its own: each test thing gives its name and what it does beyond that.
template <class Interface> class StubCreature : public test::NullCreature<Interface>
{
  public:
    IThingClass* GetThingClassInfo() override { return &info; }
    BOOL OnSetPrivateContext(const void*, int) override { return TRUE; }
    BOOL OnSetPublicContext(const void*, int) override { return TRUE; }

    CThingClassInfo info;
};

// An actor answering nothing of the actor's own.
using StubActor = test::NullActor<StubCreature<IActor>>;

// A monster-shaped thing of any class that only counts its releases (the
// test owns it).
class CountingThing final : public test::NullMonster<StubCreature<IMonster>>
{
  public:
    explicit CountingThing(DWORD classId);

    void Release() override { ++releases; }
    const char* GetName() override { return "counting"; }

    int releases = 0;
};

// libEntrava.so loaded by file name, freed at the end.
class EntravaLibrary
{
  public:
    EntravaLibrary();
    ~EntravaLibrary();
    EntravaLibrary(const EntravaLibrary&) = delete;
    EntravaLibrary& operator=(const EntravaLibrary&) = delete;

    BOOL Create(DWORD version, IGlobal* global, IThingFactory** out)
    {
        return m_create(version, global, out);
    }
    // Frees it now; true when nothing of it is mapped any more.
    bool Free();
    bool Loaded() const { return m_create != nullptr; }

  private:
    HMODULE m_module = nullptr;
    PFN_CreateClientThingFactory m_create = nullptr;
};

// Whether a library of that file name is mapped into this process.
bool IsMapped(const char* fileName);

std::vector<unsigned char> Bytes(std::initializer_list<int> values);
} // namespace things_test
