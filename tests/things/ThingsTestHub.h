// What the things tests stand on: a hub with the real event server and timer
// axis loaded by file name, a trace and a network link that record, a thing
// that fires its messages as every thing class does, and the library loaded
// as the program loads it.
#pragma once

#include "outside/Bellvar/BellvarInspect.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Logvane/ITrace.h"
#include "shell/IGlobal.h"
#include "things/CThingClassInfo.h"
#include "things/IMonster.h"
#include "things/INetLink.h"
#include "things/IThingFactory.h"

#include <string>
#include <vector>

namespace things_test
{
struct TraceLine
{
    std::string text;
    int colour;
};

class RecordingTrace final : public ITrace
{
  public:
    void Output(const char* text, int colour, int, int, int, int) override
    {
        lines.push_back({text, colour});
    }
    void Release() override {}
    std::vector<std::string> Texts() const;

    std::vector<TraceLine> lines;
};

class RecordingNetLink final : public INetLink
{
  public:
    BOOL Send(const void* data, int length) override;

    std::vector<std::vector<unsigned char>> sent;
};

struct HubOptions
{
    bool eventServer = true;
    bool timerAxis = true;
};

class TestHub final : public IGlobal
{
  public:
    explicit TestHub(HubOptions options = {});
    ~TestHub();

    ICooldownSystem* GetCooldownSystem() override { return nullptr; }
    ISoundSystem* GetSoundSystem() override { return nullptr; }
    IChatService* GetChatService() override { return nullptr; }
    IController* GetController() override { return nullptr; }
    IFriendSystem* GetFriendSystem() override { return nullptr; }
    IInteractSystem* GetInteractSystem() override { return nullptr; }
    IContainerManager* GetContainerManager() override { return nullptr; }
    IPKSystem* GetPKSystem() override { return nullptr; }
    ITeamModule* GetTeamModule() override { return nullptr; }
    IStatusSystem* GetStatusSystem() override { return nullptr; }
    IEffectFactory* GetEffectFactory() override { return effectFactory; }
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

    // Live subscriptions at the event server (empty without one).
    std::vector<BellvarSubscription> Subscriptions() const;
    // Freezes the timer axis' clock.
    void SetClock(DWORD now);

    RecordingTrace trace;
    RecordingNetLink netLink;
    IEffectFactory* effectFactory = nullptr; // none unless a test gives one

  private:
    HMODULE m_hBellvar = nullptr;
    HMODULE m_hTickrow = nullptr;
    PFN_BellvarListSubscriptions m_list = nullptr;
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

// A thing of any class: its messages and subscriptions go the way of every
// thing class; Release only counts (the test owns it).
class TestThing final : public IMonster
{
  public:
    explicit TestThing(DWORD classId, int monsterType = 0);

    void Release() override { ++releases; }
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
    const char* GetName() override { return "test"; }
    int SetPropNum(int, int) override { return 0; }
    int GetPropNum(int) override { return 0; }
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
    int GetMonsterID() override { return 0; }
    const void* GetPrivateRecord() override { return nullptr; }
    int GetMonsterType() override { return monsterType; }
    const void* GetPetRecord() override { return nullptr; }

    THING_UID uid = INVALID_THING_UID;
    CThingClassInfo info;
    int monsterType;
    int releases = 0;
    std::vector<WORD> messages; // every OnMessage, in order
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

// The library's code linked into the test itself, built over a hub as the
// export builds it; for what the export alone cannot reach (the thing
// helpers, the facade, creators put into the tables).
class InProcessLibrary
{
  public:
    explicit InProcessLibrary(TestHub& hub);
    ~InProcessLibrary(); // releases the factory and forgets the hub
    InProcessLibrary(const InProcessLibrary&) = delete;
    InProcessLibrary& operator=(const InProcessLibrary&) = delete;

    BOOL built = FALSE;
    IThingFactory* factory = nullptr;
};

// Whether a library of that file name is mapped into this process.
bool IsMapped(const char* fileName);

std::vector<unsigned char> Bytes(std::initializer_list<int> values);
} // namespace things_test
