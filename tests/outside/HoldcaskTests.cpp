// The container library stand-in, loaded by file name: containers by id,
// places and entries, the filter and the flag, and the votes it fires at the
// hub's event server.
#include "outside/Bellvar/BellvarTestHooks.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/HoldcaskTestHooks.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerGoods.h"
#include "outside/Holdcask/IContainerManager.h"
#include "include/things/SCONTAINER_VOTE.h"
#include "tests/common/NullGlobal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// Gives the untyped pointer from GetProcAddress its real signature. The cast checks nothing, so
// the PFN type named must match the export exactly. A null pointer stays null, so callers can
// still test the result.
template <typename Proc> Proc As(FARPROC proc)
{
    return reinterpret_cast<Proc>(proc);
}

// A hub that offers only its event server.
class VoteHub final : public test::NullGlobal
{
  public:
    // m_pEventServer comes from the base class. If the export can't be found it isn't set here,
    // which is why the vote test asserts on it before doing anything else.
    VoteHub()
    {
        m_hBellvar = LoadLibraryA("Bellvar.dll");
        if (auto create = As<PFN_CreateEventServer>(GetProcAddress(m_hBellvar, "CreateEventServer")))
            create(&m_pEventServer, nullptr, nullptr, nullptr, 1);
    }
    // The server's code lives in the DLL, so it must be released before the module is unloaded.
    ~VoteHub()
    {
        if (m_pEventServer)
            m_pEventServer->Release();
        if (m_hBellvar)
            FreeLibrary(m_hBellvar);
    }

  private:
    HMODULE m_hBellvar = nullptr;
};

// Holdcask.dll and one manager over a hub (or none).
class Holdcask
{
  public:
    // Both members are initialised before the body runs, so Proc can already use m_module here.
    // The hub isn't owned: declare it before this object so that it is destroyed after it.
    explicit Holdcask(IGlobal* hub) : m_module(LoadLibraryA("Holdcask.dll"))
    {
        if (auto create = As<PFN_CreateContainerMgr>(Proc("CreateContainerMgr")))
            create(&manager, hub);
    }
    // The manager goes first, because its Release runs code inside the module that FreeLibrary may
    // unload.
    ~Holdcask()
    {
        if (manager)
            manager->Release();
        if (m_module)
            FreeLibrary(m_module);
    }
    // A copy would release the same manager and free the same module a second time.
    Holdcask(const Holdcask&) = delete;
    Holdcask& operator=(const Holdcask&) = delete;

    // Yields null when the module didn't load. The wrappers below call the result straight away,
    // so they need the library loaded and the export present.
    FARPROC Proc(const char* name) const { return m_module ? GetProcAddress(m_module, name) : nullptr; }
    // The length travels with the context, and a wrong one is refused. The caller may release the
    // container itself; those left over end with the manager.
    IContainer* Create(DWORD id, DWORD type = 16)
    {
        SCONTAINER_CREATE_CONTEXT context;
        context.dwContainerID = id;
        context.dwContainerType = type;
        context.dwWord5 = 1;
        return manager->CreateContainer(&context, static_cast<int>(sizeof context));
    }
    // Asks twice: a null buffer of size 0 returns the count, then the second call fills a vector
    // of that size. No container may be made or released between the two calls.
    std::vector<IContainer*> List() const
    {
        auto list = As<PFN_HoldcaskListContainers>(Proc("HoldcaskListContainers"));
        std::vector<IContainer*> live(static_cast<size_t>(list(manager, nullptr, 0)));
        list(manager, live.data(), static_cast<int>(live.size()));
        return live;
    }
    // Takes no manager, so the count can be read even after a manager is gone.
    int Live() const { return As<PFN_HoldcaskLiveContainers>(Proc("HoldcaskLiveContainers"))(); }
    // Places goods directly, without a vote and even while the container is inactive. Offer is the
    // route that needs activation and asks the listeners.
    BOOL Put(IContainer* c, const HoldcaskGoods& g) const
    {
        return As<PFN_HoldcaskPutGoods>(Proc("HoldcaskPutGoods"))(c, &g);
    }
    BOOL Take(IContainer* c, int place) const
    {
        return As<PFN_HoldcaskTakeGoods>(Proc("HoldcaskTakeGoods"))(c, place);
    }
    BOOL Offer(IContainer* c, WORD message, const HoldcaskGoods& g) const
    {
        return As<PFN_HoldcaskOfferGoods>(Proc("HoldcaskOfferGoods"))(c, message, &g);
    }
    BOOL IsActive(IContainer* c) const { return As<PFN_HoldcaskIsActive>(Proc("HoldcaskIsActive"))(c); }

    IContainerManager* manager = nullptr;

  private:
    HMODULE m_module;
};

// The high half of the UID is fixed, so uidLow 0x10 gives 0x0004000000000010. The struct starts
// zeroed and the copy stops one byte short, so the name is always terminated.
HoldcaskGoods Goods(int place, DWORD uidLow, int goodsId, int number, int filterValue = 0,
                    const char* name = "")
{
    HoldcaskGoods g{};
    g.place = place;
    g.uidLow = uidLow;
    g.uidHigh = 0x00040000;
    g.goodsId = goodsId;
    g.number = number;
    g.filterValue = filterValue;
    std::strncpy(g.name, name, sizeof g.name - 1);
    return g;
}

class VoteListener final : public IVoteSink
{
  public:
    // Copies the payload, so a test can inspect it after the event has been delivered. The mask
    // keeps the low 16 bits of the message ID, and the return value is the listener's vote.
    BOOL OnVote(IEvent* event) override
    {
        int length = 0;
        const auto* data = static_cast<const unsigned char*>(event->GetData(&length));
        heard.push_back({static_cast<WORD>(event->GetMsgID() & 0xFFFF), event->GetSource(),
                         std::vector<unsigned char>(data, data + length)});
        return answer;
    }
    struct Heard
    {
        WORD message;
        void* source;
        std::vector<unsigned char> data;
    };
    std::vector<Heard> heard;
    // TRUE lets the goods in; a test sets FALSE to refuse them.
    BOOL answer = TRUE;
};
} // namespace

TEST(Holdcask, ContainersAreMadeFromTheirContextAndFoundByIdUntilReleased)
{
    Holdcask library(nullptr);
    ASSERT_NE(library.manager, nullptr);
    IContainer* a = library.Create(1060);
    // Zero is an ordinary id, not a sign for "none".
    IContainer* b = library.Create(0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetID(), 1060u);
    EXPECT_EQ(library.manager->GetContainer(1060), a);
    EXPECT_EQ(library.manager->GetContainer(0), b);
    EXPECT_EQ(library.manager->GetContainer(7), nullptr);
    // The order is that of creation, not of id: 1060 comes before 0.
    EXPECT_EQ(library.List(), (std::vector<IContainer*>{a, b}));
    // A new container is empty, inactive and without flag.
    EXPECT_EQ(a->GetCount(), 0);
    EXPECT_EQ(a->GetGoods(0), nullptr);
    EXPECT_FALSE(library.IsActive(a));
    EXPECT_EQ(a->GetFlag(), 0);

    // One id names one container; broken contexts make none.
    EXPECT_EQ(library.Create(1060, 9), nullptr);
    SCONTAINER_CREATE_CONTEXT context;
    context.dwContainerID = 5;
    // Id 5 is unused, so a duplicate can't be the reason for this refusal.
    EXPECT_EQ(library.manager->CreateContainer(&context, 19), nullptr);
    EXPECT_EQ(library.manager->CreateContainer(nullptr, 20), nullptr);
    EXPECT_EQ(library.Live(), 2);

    a->Release();
    EXPECT_EQ(library.manager->GetContainer(1060), nullptr);
    EXPECT_EQ(library.List(), std::vector<IContainer*>{b});
    // The id is free again.
    IContainer* again = library.Create(1060);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(library.Live(), 2);
}

TEST(Holdcask, ReleasingTheManagerEndsTheContainersLeft)
{
    HMODULE keep = LoadLibraryA("Holdcask.dll"); // the count stays readable after the manager goes
    // Taken through the extra module reference, since the pointer is called after the inner scope
    // has given up its own.
    auto live = As<PFN_HoldcaskLiveContainers>(GetProcAddress(keep, "HoldcaskLiveContainers"));
    ASSERT_NE(live, nullptr);
    {
        Holdcask library(nullptr);
        library.Create(1);
        IContainer* c = library.Create(2);
        // One container holds goods, so the teardown covers a filled container as well as an empty
        // one.
        library.Put(c, Goods(3, 0x10, 5, 1));
        EXPECT_EQ(live(), 2);
    }
    EXPECT_EQ(live(), 0);
    FreeLibrary(keep);
}

TEST(Holdcask, TheCountCountsPlacesAndStaysWhenGoodsLeave)
{
    Holdcask library(nullptr);
    IContainer* c = library.Create(36);
    ASSERT_TRUE(library.Put(c, Goods(0, 0x10, 7, 3, 1, "短剑")));
    ASSERT_TRUE(library.Put(c, Goods(4, 0x11, 8, 2)));
    // The count is the highest place used plus one: goods at 0 and 4 give 5, although just two
    // places are filled.
    EXPECT_EQ(c->GetCount(), 5);

    // Covers both edges of the range, gaps inside it (1 and 3) and an index far beyond it.
    struct Case
    {
        int index;
        bool held;
    } cases[] = {{-1, false}, {0, true}, {1, false}, {3, false}, {4, true}, {5, false}, {1 << 30, false}};
    for (const Case& k : cases)
        EXPECT_EQ(c->GetGoods(k.index) != nullptr, k.held) << k.index;

    IContainerGoods* entry = c->GetGoods(0);
    EXPECT_EQ(entry->GetUID(), 0x0004000000000010ull);
    EXPECT_EQ(entry->GetNumber(), 3);
    EXPECT_EQ(entry->GetGoodsID(), 7);
    EXPECT_EQ(entry->GetFilterValue(), 1);
    EXPECT_STREQ(entry->GetName(), "短剑");
    EXPECT_TRUE(c->HoldsGoods(0x11, 0x00040000));
    // Both halves of the UID must match.
    EXPECT_FALSE(c->HoldsGoods(0x11, 0));
    EXPECT_FALSE(c->HoldsGoods(0x12, 0x00040000));

    // Taking goods out empties the place; the places stay.
    EXPECT_TRUE(library.Take(c, 4));
    EXPECT_FALSE(library.Take(c, 4));
    EXPECT_FALSE(library.Take(c, 99));
    EXPECT_EQ(c->GetCount(), 5);
    EXPECT_EQ(c->GetGoods(4), nullptr);
    EXPECT_FALSE(c->HoldsGoods(0x11, 0x00040000));

    // Places outside the container's range are refused.
    EXPECT_FALSE(library.Put(c, Goods(-1, 0x13, 1, 1)));
    EXPECT_FALSE(library.Put(c, Goods(HOLDCASK_MAX_PLACES, 0x13, 1, 1)));
    EXPECT_TRUE(library.Put(c, Goods(HOLDCASK_MAX_PLACES - 1, 0x13, 1, 1)));
    // One entry at the last place raises the count to the maximum.
    EXPECT_EQ(c->GetCount(), HOLDCASK_MAX_PLACES);

    // A long name is cut, never read past.
    HoldcaskGoods longName = Goods(1, 0x14, 1, 1);
    // Fills the whole field and leaves no terminator, so the library has to supply the end itself.
    std::memset(longName.name, 'x', sizeof longName.name);
    library.Put(c, longName);
    EXPECT_EQ(std::string(c->GetGoods(1)->GetName()), std::string(31, 'x'));
}

TEST(Holdcask, TheFilterRefusesTheBitsItIsToldAndEntriesOfOtherContainers)
{
    Holdcask library(nullptr);
    IContainer* c = library.Create(1);
    IContainer* other = library.Create(2);
    library.Put(c, Goods(0, 0x10, 7, 1, 6));
    library.Put(other, Goods(0, 0x11, 7, 1, 0));
    IContainerGoods* entry = c->GetGoods(0);
    EXPECT_TRUE(c->CheckGoods(entry, entry->GetFilterValue()));
    // Bit 2 is now refused. 6 & 2 is 2, so value 6 fails; 1 & 2 is 0, so value 1 passes. The value
    // passed in decides, not the 6 stored in the entry.
    As<PFN_HoldcaskSetRefusedBits>(library.Proc("HoldcaskSetRefusedBits"))(c, 2);
    EXPECT_FALSE(c->CheckGoods(entry, 6));
    EXPECT_TRUE(c->CheckGoods(entry, 1));
    // Value 0 has no refused bit, so the refusal comes from the entry belonging to another
    // container.
    EXPECT_FALSE(c->CheckGoods(other->GetGoods(0), 0));
    EXPECT_FALSE(c->CheckGoods(nullptr, 0));

    As<PFN_HoldcaskSetFlag>(library.Proc("HoldcaskSetFlag"))(c, 1);
    EXPECT_EQ(c->GetFlag(), 1);
    EXPECT_EQ(other->GetFlag(), 0);
}

TEST(Holdcask, OfferedGoodsAreVotedOnAtTheHubsEventServer)
{
    // Declared before the library, so the event server outlives the manager that uses it.
    VoteHub hub;
    ASSERT_NE(hub.m_pEventServer, nullptr);
    Holdcask library(&hub);
    IContainer* c = library.Create(1060, 16);
    IContainer* other = library.Create(1061, 36);
    VoteListener listener, everyContainer;
    // Hears message 3 from c alone, while the next subscription leaves both message and source
    // open.
    hub.m_pEventServer->SubscribeVote(&listener, 3, EVENT_SRC_CONTAINER, c, "Test::Vote");
    hub.m_pEventServer->SubscribeVote(&everyContainer, 0, EVENT_SRC_CONTAINER, nullptr, "Test::Vote");

    // Inactive: refused without a vote.
    EXPECT_FALSE(library.Offer(c, 3, Goods(2, 0x10, 7, 4)));
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(everyContainer.heard.empty());

    c->Activate();
    other->Activate();
    EXPECT_TRUE(library.Offer(c, 3, Goods(2, 0x10, 7, 4)));
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].message, 3);
    EXPECT_EQ(listener.heard[0].source, static_cast<void*>(c));
    // The size must be right before the bytes are copied into the struct below.
    ASSERT_EQ(listener.heard[0].data.size(), sizeof(SCONTAINER_VOTE));
    SCONTAINER_VOTE vote;
    std::memcpy(&vote, listener.heard[0].data.data(), sizeof vote);
    // This field carries the container type given to Create, and dwReserved20 carries the number
    // of goods, 4.
    EXPECT_EQ(vote.dwReserved0, 16u);
    EXPECT_EQ(vote.dwContainerID, 1060u);
    EXPECT_EQ(vote.dwGoodsUIDLow, 0x10u);
    EXPECT_EQ(vote.dwGoodsUIDHigh, 0x00040000u);
    EXPECT_EQ(vote.nPosition, 2);
    EXPECT_EQ(vote.dwReserved20, 4u);
    EXPECT_NE(c->GetGoods(2), nullptr);
    // Message 0 of type 7 hears every container's votes.
    EXPECT_EQ(everyContainer.heard.size(), 1u);

    // A refusal leaves the place as it was; the other container hears nothing of it.
    listener.answer = FALSE;
    EXPECT_FALSE(library.Offer(c, 3, Goods(5, 0x11, 7, 1)));
    EXPECT_EQ(c->GetGoods(5), nullptr);
    // The same goods pass here, because the refusing listener is bound to c and everyContainer
    // still answers TRUE.
    EXPECT_TRUE(library.Offer(other, 3, Goods(5, 0x11, 7, 1)));
    EXPECT_NE(other->GetGoods(5), nullptr);
    // The refused offer was heard too, which makes two. The out-of-range place that follows is
    // turned down before any vote, so the number stays at two.
    EXPECT_EQ(listener.heard.size(), 2u);
    EXPECT_FALSE(library.Offer(c, 3, Goods(HOLDCASK_MAX_PLACES, 0x11, 7, 1)));
    EXPECT_EQ(listener.heard.size(), 2u);

    // Deactivated again, it takes nothing; deactivating twice is harmless.
    c->Deactivate();
    c->Deactivate();
    EXPECT_FALSE(library.Offer(c, 0, Goods(6, 0x12, 7, 1)));

    // The listeners are locals that die before the hub does, so they are unsubscribed while still
    // alive.
    hub.m_pEventServer->UnsubscribeVote(&listener, 3, EVENT_SRC_CONTAINER, c);
    hub.m_pEventServer->UnsubscribeVote(&everyContainer, 0, EVENT_SRC_CONTAINER, nullptr);
}

TEST(Holdcask, WithoutAnEventServerNobodyRefuses)
{
    // With no hub there is nobody to ask, so an active container accepts the offer. Activation is
    // still done first.
    Holdcask library(nullptr);
    IContainer* c = library.Create(1);
    c->Activate();
    EXPECT_TRUE(library.Offer(c, 0, Goods(1, 0x10, 7, 1)));
    EXPECT_NE(c->GetGoods(1), nullptr);
}
