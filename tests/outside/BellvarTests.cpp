// The event server stand-in, loaded by file name as the holder loads it.
#include "outside/Bellvar/BellvarTestHooks.h"
#include "outside/Bellvar/IEventServer.h"
#include "platform/include/windows.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// Checks the rules that callers of the event server depend on: who hears an event, in what order,
// and what a change made during a delivery does. The fixture loads the library by name, creates
// one server for each test through the library's export and afterwards releases both. A Listener
// can serve as any of the three sink types and records what it heard. Subscribe, Unsubscribe and
// Fire choose the server call by kind, so one table of rows can cover votes, actions and
// responses. Subscriptions() reads the live table back to show what remains.
const int kKinds[] = {BELLVAR_VOTE, BELLVAR_ACTION, BELLVAR_RESPONSE};

const char* KindName(int kind)
{
    switch (kind)
    {
    case BELLVAR_VOTE:
        return "vote";
    case BELLVAR_ACTION:
        return "action";
    default:
        return "response";
    }
}

// Listens as any of the three sinks; records what it heard.
class Listener final : public IActionSink, public IVoteSink, public IResponseSink
{
  public:
    // The log is borrowed and may be null. Listeners that share one log show the order of calls
    // between them, which their separate counters cannot.
    explicit Listener(std::string name = "", std::vector<std::string>* log = nullptr)
        : m_name(std::move(name)), m_pLog(log)
    {
    }

    void OnAction(IEvent* event) override { Hear(event); }
    BOOL OnVote(IEvent* event) override
    {
        // Recorded before answering, so a voter that refuses still counts as having heard the
        // vote.
        Hear(event);
        return answer;
    }
    void OnResponse(IEvent* event) override { Hear(event); }

    BOOL answer = TRUE;
    std::function<void(IEvent*)> during; // run inside each call, after recording
    int calls = 0;
    DWORD msgId = 0;
    void* source = nullptr;
    const void* data = nullptr;
    // Starts at -1, so a delivered length of 0 can be told from no delivery.
    int length = -1;

  private:
    void Hear(IEvent* event)
    {
        ++calls;
        msgId = event->GetMsgID();
        source = event->GetSource();
        data = event->GetData(&length);
        if (m_pLog)
            m_pLog->push_back(m_name);
        // Runs after the recording, so whatever a nested fire logs comes after this listener's own
        // entry. The callback may also test calls, which already includes the current call.
        if (during)
            during(event);
    }

    std::string m_name;
    std::vector<std::string>* m_pLog;
};

// The listener's address converts to the sink base that the chosen call expects. One listener
// therefore has a different sink address for each kind, and must be removed with the kind it was
// added with.
BOOL Subscribe(IEventServer* server, int kind, Listener& listener, WORD message, BYTE srcType, void* source,
               const char* description = "Test::Listen")
{
    if (kind == BELLVAR_VOTE)
        return server->SubscribeVote(&listener, message, srcType, source, description);
    if (kind == BELLVAR_ACTION)
        return server->SubscribeAction(&listener, message, srcType, source, description);
    return server->SubscribeResponse(&listener, message, srcType, source, description);
}

// Removes a subscription only when message, type and source are the ones it was made with;
// otherwise the table stays as it is.
void Unsubscribe(IEventServer* server, int kind, Listener& listener, WORD message, BYTE srcType, void* source)
{
    if (kind == BELLVAR_VOTE)
        server->UnsubscribeVote(&listener, message, srcType, source);
    else if (kind == BELLVAR_ACTION)
        server->UnsubscribeAction(&listener, message, srcType, source);
    else
        server->UnsubscribeResponse(&listener, message, srcType, source);
}

// The BOOL means passed or refused for votes; the tests here judge actions and responses by what
// the listeners recorded.
BOOL Fire(IEventServer* server, int kind, const void* data, int length, WORD message, BYTE srcType,
          void* source)
{
    if (kind == BELLVAR_VOTE)
        return server->FireVote(data, length, message, srcType, source);
    if (kind == BELLVAR_ACTION)
        return server->FireAction(data, length, message, srcType, source);
    return server->FireResponse(data, length, message, srcType, source);
}

class Bellvar : public ::testing::Test
{
  protected:
    // A failed ASSERT leaves this method and skips the test body, but TearDown still runs, so the
    // pointers must be null until they are set.
    void SetUp() override
    {
        m_module = LoadLibraryA("Bellvar.dll");
        ASSERT_NE(m_module, nullptr);
        m_create = reinterpret_cast<PFN_CreateEventServer>(GetProcAddress(m_module, "CreateEventServer"));
        m_list = reinterpret_cast<PFN_BellvarListSubscriptions>(
            GetProcAddress(m_module, "BellvarListSubscriptions"));
        ASSERT_NE(m_create, nullptr);
        ASSERT_NE(m_list, nullptr);
        // Version 1 is the one the library accepts. The resource file need not exist, as the
        // creation test shows.
        ASSERT_TRUE(m_create(&m_server, nullptr, nullptr, "Data\\Scp\\Event.res", 1));
        ASSERT_NE(m_server, nullptr);
    }

    void TearDown() override
    {
        // The server goes before its library, since its code lives there. The pointer is null when
        // a test has already released the server itself.
        if (m_server)
            m_server->Release();
        if (m_module)
            FreeLibrary(m_module);
    }

    // Asks twice: a null buffer of size 0 returns the count, and the second call fills a vector of
    // that size. Needs a live server, because the export answers -1 for a null one.
    std::vector<BellvarSubscription> Subscriptions()
    {
        std::vector<BellvarSubscription> result(m_list(m_server, nullptr, 0));
        int count = m_list(m_server, result.data(), static_cast<int>(result.size()));
        EXPECT_EQ(count, static_cast<int>(result.size()));
        return result;
    }

    // Compares source addresses without following them, so it can be asked about a thing that has
    // already been deleted.
    bool AnyNames(void* thing)
    {
        auto live = Subscriptions();
        return std::any_of(live.begin(), live.end(),
                           [&](const BellvarSubscription& s) { return s.source == thing; });
    }

    HMODULE m_module = nullptr;
    PFN_CreateEventServer m_create = nullptr;
    PFN_BellvarListSubscriptions m_list = nullptr;
    IEventServer* m_server = nullptr;
};

// Which fired types a subscription to each type hears; every other pair is silent.
struct TypeRow
{
    BYTE listened;
    std::vector<BYTE> hears;
};
// The tree has two levels below THING: ACTOR and MONSTER sit under CREATURE, and both are heard by
// THING as well. CONTAINER and WORLD stand apart, so a subscription to THING does not hear them.
const TypeRow kTypeTree[] = {
    {EVENT_SRC_THING,
     {EVENT_SRC_THING, EVENT_SRC_CREATURE, EVENT_SRC_ACTOR, EVENT_SRC_MONSTER, EVENT_SRC_GOODS,
      EVENT_SRC_CHUNNEL, EVENT_SRC_BOX, EVENT_SRC_STALL}},
    {EVENT_SRC_CREATURE, {EVENT_SRC_CREATURE, EVENT_SRC_ACTOR, EVENT_SRC_MONSTER}},
    {EVENT_SRC_ACTOR, {EVENT_SRC_ACTOR}},
    {EVENT_SRC_MONSTER, {EVENT_SRC_MONSTER}},
    {EVENT_SRC_GOODS, {EVENT_SRC_GOODS}},
    {EVENT_SRC_CONTAINER, {EVENT_SRC_CONTAINER}},
    {EVENT_SRC_CHUNNEL, {EVENT_SRC_CHUNNEL}},
    {EVENT_SRC_BOX, {EVENT_SRC_BOX}},
    {EVENT_SRC_WORLD, {EVENT_SRC_WORLD}},
    {EVENT_SRC_STALL, {EVENT_SRC_STALL}},
};

TEST_F(Bellvar, ASubscriptionHearsItsTypeAndEveryTypeUnderIt)
{
    for (int kind : kKinds)
    {
        std::vector<std::unique_ptr<Listener>> listeners;
        for (const TypeRow& row : kTypeTree)
        {
            // One listener for each row, in row order, so that index i means the same in both
            // lists. The pointers keep the sink addresses fixed while the vector grows.
            listeners.push_back(std::make_unique<Listener>());
            ASSERT_TRUE(Subscribe(m_server, kind, *listeners.back(), 0x1002, row.listened, nullptr));
        }
        int thing = 0;
        for (const TypeRow& fired : kTypeTree)
        {
            // Counts start again for each fired type, so the expectation below concerns one event.
            for (auto& listener : listeners)
                listener->calls = 0;
            Fire(m_server, kind, nullptr, 0, 0x1002, fired.listened, &thing);
            for (size_t i = 0; i < listeners.size(); ++i)
            {
                const auto& hears = kTypeTree[i].hears;
                // Gives 0 or 1, so a double delivery fails as well as a missing one. Firing
                // MONSTER expects 1 for the THING, CREATURE and MONSTER rows and 0 for the rest.
                int expected = std::count(hears.begin(), hears.end(), fired.listened);
                EXPECT_EQ(listeners[i]->calls, expected)
                    << KindName(kind) << ": subscribed type " << int(kTypeTree[i].listened) << ", fired type "
                    << int(fired.listened);
            }
        }
        for (size_t i = 0; i < listeners.size(); ++i)
            Unsubscribe(m_server, kind, *listeners[i], 0x1002, kTypeTree[i].listened, nullptr);
    }
    // Once all three kinds are unsubscribed the table must be empty, which shows that each removal
    // found its entry.
    EXPECT_TRUE(Subscriptions().empty());
}

TEST_F(Bellvar, ASubscriptionHearsItsSourceOrAnySourceWhenItNamesNone)
{
    // Sources are compared by address alone, so plain ints can stand for things.
    int a = 0, b = 0;
    struct Row
    {
        void* subscribed;
        void* fired;
        int heard;
    } rows[] = {
        {nullptr, &a, 1}, {&a, &a, 1}, {&a, &b, 0}, {&a, nullptr, 0}, {nullptr, nullptr, 1},
    };
    for (int kind : kKinds)
        for (const Row& row : rows)
        {
            Listener listener;
            Subscribe(m_server, kind, listener, 0x1067, EVENT_SRC_ACTOR, row.subscribed);
            Fire(m_server, kind, nullptr, 0, 0x1067, EVENT_SRC_ACTOR, row.fired);
            EXPECT_EQ(listener.calls, row.heard)
                << KindName(kind) << ": subscribed " << row.subscribed << ", fired " << row.fired;
            // The listener ends with this pass while the server lives on with its address, so it
            // has to be unsubscribed here.
            Unsubscribe(m_server, kind, listener, 0x1067, EVENT_SRC_ACTOR, row.subscribed);
        }
}

// Message 0 acts as a wildcard only when the kind is vote and the subscribed type is CONTAINER.
// With another kind or type it stays silent for other messages, and a nonzero message matches just
// itself.
TEST_F(Bellvar, MessageZeroHearsEveryMessageOnlyForContainerVotes)
{
    struct Row
    {
        int kind;
        WORD listenedMessage;
        BYTE listenedType;
        WORD firedMessage;
        BYTE firedType;
        int heard;
    } rows[] = {
        {BELLVAR_VOTE, 0, EVENT_SRC_CONTAINER, 3, EVENT_SRC_CONTAINER, 1},
        {BELLVAR_VOTE, 0, EVENT_SRC_CONTAINER, 0x1234, EVENT_SRC_CONTAINER, 1},
        {BELLVAR_VOTE, 0, EVENT_SRC_CONTAINER, 0, EVENT_SRC_CONTAINER, 1},
        {BELLVAR_VOTE, 0, EVENT_SRC_CONTAINER, 3, EVENT_SRC_ACTOR, 0},
        {BELLVAR_VOTE, 0, EVENT_SRC_THING, 3, EVENT_SRC_ACTOR, 0},
        {BELLVAR_VOTE, 0, EVENT_SRC_ACTOR, 0x1067, EVENT_SRC_ACTOR, 0},
        {BELLVAR_VOTE, 3, EVENT_SRC_CONTAINER, 3, EVENT_SRC_CONTAINER, 1},
        {BELLVAR_VOTE, 3, EVENT_SRC_CONTAINER, 4, EVENT_SRC_CONTAINER, 0},
        {BELLVAR_ACTION, 0, EVENT_SRC_CONTAINER, 3, EVENT_SRC_CONTAINER, 0},
        {BELLVAR_RESPONSE, 0, EVENT_SRC_CONTAINER, 3, EVENT_SRC_CONTAINER, 0},
        {BELLVAR_ACTION, 0x1067, EVENT_SRC_ACTOR, 0x1068, EVENT_SRC_ACTOR, 0},
        {BELLVAR_ACTION, 0x1067, EVENT_SRC_ACTOR, 0x1067, EVENT_SRC_ACTOR, 1},
    };
    int container = 0;
    for (const Row& row : rows)
    {
        Listener listener;
        Subscribe(m_server, row.kind, listener, row.listenedMessage, row.listenedType, &container);
        Fire(m_server, row.kind, nullptr, 0, row.firedMessage, row.firedType, &container);
        EXPECT_EQ(listener.calls, row.heard)
            << KindName(row.kind) << " subscribed " << row.listenedMessage << "/" << int(row.listenedType)
            << ", fired " << row.firedMessage << "/" << int(row.firedType);
        Unsubscribe(m_server, row.kind, listener, row.listenedMessage, row.listenedType, &container);
    }
}

TEST_F(Bellvar, ListenersOfOneEventAreCalledInTheOrderTheySubscribed)
{
    // Four lists can hear a container vote: exact or every message, this source or any.
    int container = 0;
    std::vector<std::string> log;
    // The names say which list an entry belongs to: exact message or every message, then this
    // container or any. Expecting them in subscription order shows that the server merges the
    // lists instead of emptying one after another.
    Listener a("exact/this", &log), b("every/any", &log), c("exact/any", &log), d("every/this", &log);
    m_server->SubscribeVote(&a, 3, EVENT_SRC_CONTAINER, &container, "A");
    m_server->SubscribeVote(&b, 0, EVENT_SRC_CONTAINER, nullptr, "B");
    m_server->SubscribeVote(&c, 3, EVENT_SRC_CONTAINER, nullptr, "C");
    m_server->SubscribeVote(&d, 0, EVENT_SRC_CONTAINER, &container, "D");
    // The same sink on message 0 and message 3 of one container hears a message-3 vote twice.
    m_server->SubscribeVote(&a, 0, EVENT_SRC_CONTAINER, &container, "A2");

    // All four listeners answer TRUE by default; a refusal would end the vote early and cut the
    // log short.
    EXPECT_TRUE(m_server->FireVote(nullptr, 0, 3, EVENT_SRC_CONTAINER, &container));
    EXPECT_EQ(log,
              (std::vector<std::string>{"exact/this", "every/any", "exact/any", "every/this", "exact/this"}));
}

// Three action listeners on one event (the second through the source's own
// list); one of them changes the table while it is being called.
struct ChangeRow
{
    const char* what;
    int during; // index of the listener that acts
    // Receives the server, the listeners A to D as an array, and the source thing. It runs inside
    // the delivery.
    std::function<void(IEventServer*, Listener*[], void*)> change;
    // Heard by the event during which the change is made.
    std::vector<std::string> first;
    // Heard by the next event, with the change fully in place.
    std::vector<std::string> second;
};

// A listener removed before its turn is not called, and one added during the delivery waits for
// the next event. Removing and adding B again therefore costs it the running event and moves it
// behind C: first A, C, then A, C, B.
TEST_F(Bellvar, ChangesDuringADeliveryTakeEffectAtOnceAndSpareTheRunningEvent)
{
    // B, index 1, is subscribed on the source itself and the others on any source. The removal has
    // to name the same source, or it would match nothing.
    auto unsubscribe = [](int index) {
        return [index](IEventServer* server, Listener* l[], void* source) {
            server->UnsubscribeAction(l[index], 0x1067, EVENT_SRC_ACTOR, index == 1 ? source : nullptr);
        };
    };
    const ChangeRow rows[] = {
        {"A unsubscribes itself", 0, unsubscribe(0), {"A", "B", "C"}, {"B", "C"}},
        {"B unsubscribes itself", 1, unsubscribe(1), {"A", "B", "C"}, {"A", "C"}},
        {"A unsubscribes C", 0, unsubscribe(2), {"A", "B"}, {"A", "B"}},
        {"C unsubscribes A", 2, unsubscribe(0), {"A", "B", "C"}, {"B", "C"}},
        {"A subscribes D",
         0,
         [](IEventServer* server, Listener* l[], void* source) {
             server->SubscribeAction(l[3], 0x1067, EVENT_SRC_ACTOR, source, "D");
         },
         {"A", "B", "C"},
         {"A", "B", "C", "D"}},
        {"A unsubscribes B and subscribes it again",
         0,
         [](IEventServer* server, Listener* l[], void* source) {
             server->UnsubscribeAction(l[1], 0x1067, EVENT_SRC_ACTOR, source);
             server->SubscribeAction(l[1], 0x1067, EVENT_SRC_ACTOR, source, "B again");
         },
         {"A", "C"},
         {"A", "C", "B"}},
        {"B unsubscribes what is not subscribed",
         1,
         [](IEventServer* server, Listener* l[], void* source) {
             // Neither call matches: D was not subscribed, and C is subscribed with a null source
             // instead of this one. Both events must still reach A, B and C.
             server->UnsubscribeAction(l[3], 0x1067, EVENT_SRC_ACTOR, source);
             server->UnsubscribeAction(l[2], 0x1067, EVENT_SRC_ACTOR, source);
         },
         {"A", "B", "C"},
         {"A", "B", "C"}},
    };
    int thing = 0;
    for (const ChangeRow& row : rows)
    {
        std::vector<std::string> log;
        Listener a("A", &log), b("B", &log), c("C", &log), d("D", &log);
        Listener* l[] = {&a, &b, &c, &d};
        m_server->SubscribeAction(&a, 0x1067, EVENT_SRC_ACTOR, nullptr, "A");
        m_server->SubscribeAction(&b, 0x1067, EVENT_SRC_ACTOR, &thing, "B");
        m_server->SubscribeAction(&c, 0x1067, EVENT_SRC_ACTOR, nullptr, "C");
        // Limits the change to the first event; without it the second fire would repeat the change
        // and blur its own result.
        bool done = false;
        l[row.during]->during = [&](IEvent*) {
            if (!done)
                row.change(m_server, l, &thing);
            done = true;
        };

        m_server->FireAction(nullptr, 0, 0x1067, EVENT_SRC_ACTOR, &thing);
        EXPECT_EQ(log, row.first) << row.what;
        log.clear();
        m_server->FireAction(nullptr, 0, 0x1067, EVENT_SRC_ACTOR, &thing);
        EXPECT_EQ(log, row.second) << row.what;

        for (Listener* listener : l)
        {
            // Tries both sources for all four listeners, because the row decides which of them are
            // still subscribed and how. Removing an absent one does nothing.
            m_server->UnsubscribeAction(listener, 0x1067, EVENT_SRC_ACTOR, nullptr);
            m_server->UnsubscribeAction(listener, 0x1067, EVENT_SRC_ACTOR, &thing);
        }
        EXPECT_TRUE(Subscriptions().empty()) << row.what;
    }
}

// Message 1 reaches first, which fires message 2; second then fires message 3 and removes later.
// All of that ends before the outer event moves on, so later is already gone when its turn comes.
TEST_F(Bellvar, NestedFiresDeliverAtOnceAndTheirChangesHoldForTheOuterEvent)
{
    int hero = 0;
    std::vector<std::string> log;
    Listener first("first:1", &log), later("later:1", &log), second("second:2", &log), third("third:3", &log);
    m_server->SubscribeAction(&first, 1, EVENT_SRC_ACTOR, &hero, "first");
    m_server->SubscribeAction(&later, 1, EVENT_SRC_ACTOR, &hero, "later");
    m_server->SubscribeAction(&second, 2, EVENT_SRC_ACTOR, nullptr, "second");
    m_server->SubscribeResponse(&third, 3, EVENT_SRC_ACTOR, &hero, "third");
    first.during = [&](IEvent*) { m_server->FireAction(nullptr, 0, 2, EVENT_SRC_ACTOR, &hero); };
    second.during = [&](IEvent*) {
        m_server->FireResponse(nullptr, 0, 3, EVENT_SRC_ACTOR, &hero);
        m_server->UnsubscribeAction(&later, 1, EVENT_SRC_ACTOR, &hero);
    };

    m_server->FireAction(nullptr, 0, 1, EVENT_SRC_ACTOR, &hero);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "second:2", "third:3"}));
    // The three left are first, second and third.
    EXPECT_EQ(Subscriptions().size(), 3u);
}

TEST_F(Bellvar, AListenerMayFireItsOwnMessageAgain)
{
    int hero = 0;
    std::vector<std::string> log;
    Listener a("A", &log), b("B", &log);
    m_server->SubscribeAction(&a, 5, EVENT_SRC_ACTOR, nullptr, "A");
    m_server->SubscribeAction(&b, 5, EVENT_SRC_ACTOR, nullptr, "B");
    a.during = [&](IEvent*) {
        // The counter is raised before the callback runs, so it is 1 in the outer call and 2 in
        // the nested one, which ends the recursion.
        if (a.calls == 1)
            m_server->FireAction(nullptr, 0, 5, EVENT_SRC_ACTOR, &hero);
    };
    m_server->FireAction(nullptr, 0, 5, EVENT_SRC_ACTOR, &hero);
    // The nested event runs to its end inside A's outer call: A outer, A nested, B nested, then B
    // for the outer event.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "A", "B", "B"}));
}

// A thing of the world library: it and its part listen on the thing itself
// and unsubscribe when the thing is released, which deletes them.
class Thing final : public IActionSink
{
  public:
    // The part merely stores the pointer to its master, so passing this before construction ends
    // is fine. The thing subscribes ahead of its part, which gives the order "thing", "part" in
    // the log.
    Thing(IEventServer* server, std::vector<std::string>* log) : m_pServer(server), m_pLog(log), m_part(this)
    {
        server->SubscribeAction(this, 0x1002, EVENT_SRC_ACTOR, this, "Thing::Create");
        server->SubscribeAction(&m_part, 0x1002, EVENT_SRC_ACTOR, this, "Part::Create");
    }
    void OnAction(IEvent*) override { m_pLog->push_back("thing"); }
    void Release()
    {
        // Both subscriptions must go before the delete, because the server holds the addresses of
        // the thing and of the part inside it. The object has to come from new, and no pointer to
        // it may be used afterwards.
        m_pServer->UnsubscribeAction(&m_part, 0x1002, EVENT_SRC_ACTOR, this);
        m_pServer->UnsubscribeAction(this, 0x1002, EVENT_SRC_ACTOR, this);
        delete this;
    }

  private:
    struct Part final : IActionSink
    {
        explicit Part(Thing* master) : m_pMaster(master) {}
        // As a nested type, the part may reach its master's private log.
        void OnAction(IEvent*) override { m_pMaster->m_pLog->push_back("part"); }
        Thing* m_pMaster;
    };
    IEventServer* m_pServer;
    std::vector<std::string>* m_pLog;
    Part m_part;
};

// Releases the source thing of a 0x1002 action that has a payload pointer and length 0.
class ReleaseManager final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override
    {
        int length = -1;
        const void* data = event->GetData(&length);
        // A payload pointer with length 0 is the signal to release; a null payload or a positive
        // length is not. The source travels as void*, so a 0x1002 event in this form must have a
        // Thing as its source.
        if (data && length == 0 && event->GetSource())
            static_cast<Thing*>(event->GetSource())->Release();
    }
};

TEST_F(Bellvar, AThingReleasedByAListenerIsNotCalledAndLeavesNoSubscription)
{
    std::vector<std::string> log;
    ReleaseManager manager;
    // Subscribed first and on THING, so it hears an ACTOR event from any source before the things
    // hear their own.
    m_server->SubscribeAction(&manager, 0x1002, EVENT_SRC_THING, nullptr, "CThingActionCSCManager::Build");
    Thing* hero = new Thing(m_server, &log);
    Thing* other = new Thing(m_server, &log);
    unsigned char message[16] = {};

    // Length 4 is no release signal, so the hero and its part are both called.
    m_server->FireAction(message, 4, 0x1002, EVENT_SRC_ACTOR, hero);
    EXPECT_EQ(log, (std::vector<std::string>{"thing", "part"}));

    log.clear();
    // The manager deletes the hero before the hero's own turn in this delivery. The log must stay
    // empty, since calling the thing or its part now would use freed memory.
    m_server->FireAction(message + 10, 0, 0x1002, EVENT_SRC_ACTOR, hero);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(AnyNames(hero));
    EXPECT_TRUE(AnyNames(other));
    // The manager's one subscription plus the two of the other thing.
    EXPECT_EQ(Subscriptions().size(), 3u);

    m_server->FireAction(message, 0, 0x1002, EVENT_SRC_ACTOR, other);
    // The other thing took its two along, which leaves the manager's.
    EXPECT_EQ(Subscriptions().size(), 1u);
}

// The caller's pattern: the action is fired only when the vote passes.
TEST_F(Bellvar, ARefusedVoteStopsTheAction)
{
    struct Row
    {
        // One voter for each answer, subscribed in this order.
        std::vector<BOOL> answers;
        BOOL passed;
        int votesHeard; // votes stop at the first refusal
    } rows[] = {
        {{}, TRUE, 0},
        {{TRUE}, TRUE, 1},
        {{2}, TRUE, 1},
        {{FALSE}, FALSE, 1},
        {{TRUE, FALSE, TRUE}, FALSE, 2},
        {{FALSE, TRUE}, FALSE, 1},
    };
    int hero = 0;
    for (const Row& row : rows)
    {
        std::vector<std::string> log;
        std::vector<std::unique_ptr<Listener>> voters;
        for (BOOL answer : row.answers)
        {
            voters.push_back(std::make_unique<Listener>("vote", &log));
            voters.back()->answer = answer;
            m_server->SubscribeVote(voters.back().get(), 0x1033, EVENT_SRC_ACTOR, &hero, "Voter");
        }
        Listener refuserElsewhere("elsewhere", &log);
        // Would refuse, but listens for another message. If the server asked it, both the vote's
        // result and the log would show it.
        refuserElsewhere.answer = FALSE;
        m_server->SubscribeVote(&refuserElsewhere, 0x1034, EVENT_SRC_ACTOR, &hero, "Elsewhere");
        Listener action("action", &log);
        m_server->SubscribeAction(&action, 0x1033, EVENT_SRC_ACTOR, &hero, "Action");

        BOOL passed = m_server->FireVote(nullptr, 0, 0x1033, EVENT_SRC_ACTOR, &hero);
        if (passed)
            m_server->FireAction(nullptr, 0, 0x1033, EVENT_SRC_ACTOR, &hero);

        // Compared as truth values, since a BOOL that means yes need not equal TRUE.
        EXPECT_EQ(passed != FALSE, row.passed != FALSE) << row.answers.size() << " voters";
        // Rebuilds the whole log: answers TRUE, FALSE, TRUE give two "vote" entries and nothing
        // else, while a single TRUE gives "vote" and then "action".
        std::vector<std::string> expected(row.votesHeard, "vote");
        if (row.passed)
            expected.push_back("action");
        EXPECT_EQ(log, expected) << row.answers.size() << " voters";

        for (auto& voter : voters)
            m_server->UnsubscribeVote(voter.get(), 0x1033, EVENT_SRC_ACTOR, &hero);
        m_server->UnsubscribeVote(&refuserElsewhere, 0x1034, EVENT_SRC_ACTOR, &hero);
        m_server->UnsubscribeAction(&action, 0x1033, EVENT_SRC_ACTOR, &hero);
    }
}

TEST_F(Bellvar, TheEventCarriesThePayloadAndSourceUnchanged)
{
    unsigned char buffer[256] = {};
    int hero = 0;
    struct Row
    {
        const void* data;
        int length;
    } rows[] = {
        {buffer, 10}, {buffer + 10, 0}, {nullptr, 0}, {buffer, 256}, {nullptr, 8},
    };
    for (int kind : kKinds)
        for (const Row& row : rows)
        {
            Listener listener;
            Subscribe(m_server, kind, listener, 0x4037, EVENT_SRC_ACTOR, nullptr);
            Fire(m_server, kind, row.data, row.length, 0x4037, EVENT_SRC_ACTOR, &hero);
            // Stops at a missing call, since the fields below would still hold their starting
            // values.
            ASSERT_EQ(listener.calls, 1) << KindName(kind);
            EXPECT_EQ(listener.data, row.data) << KindName(kind) << " length " << row.length;
            EXPECT_EQ(listener.length, row.length) << KindName(kind);
            EXPECT_EQ(listener.source, &hero) << KindName(kind);
            // Compares the low word, where the message stands, and leaves the upper word of the id
            // open.
            EXPECT_EQ(listener.msgId & 0xFFFF, 0x4037u) << KindName(kind);
            Unsubscribe(m_server, kind, listener, 0x4037, EVENT_SRC_ACTOR, nullptr);
        }
}

TEST_F(Bellvar, TheInspectionListsWhatIsLiveAndUnsubscribingWhatIsAbsentChangesNothing)
{
    int hero = 0, monster = 0;
    Listener a, b;
    EXPECT_TRUE(m_server->SubscribeAction(&a, 0x1067, EVENT_SRC_ACTOR, &hero, "CActorPart_Equip::Create"));
    EXPECT_TRUE(m_server->SubscribeVote(&a, 0, EVENT_SRC_CONTAINER, &monster, "CHeroPart_Equip::Create"));
    EXPECT_TRUE(m_server->SubscribeResponse(&b, 0x105A, EVENT_SRC_ACTOR, nullptr, nullptr));
    // The same subscription again is counted once and keeps its description.
    EXPECT_TRUE(m_server->SubscribeAction(&a, 0x1067, EVENT_SRC_ACTOR, &hero, "Again"));
    // A null sink is refused and adds no entry, so the list below holds three.
    EXPECT_FALSE(m_server->SubscribeAction(nullptr, 0x1067, EVENT_SRC_ACTOR, &hero, "Nobody"));

    // The list follows the order of subscribing across all kinds: action, vote, response.
    auto live = Subscriptions();
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[0].kind, BELLVAR_ACTION);
    // The cast matters: the action and vote bases of one listener have different addresses, and
    // the table holds the one that was subscribed.
    EXPECT_EQ(live[0].sink, static_cast<IActionSink*>(&a));
    EXPECT_EQ(live[0].message, 0x1067);
    EXPECT_EQ(live[0].srcType, EVENT_SRC_ACTOR);
    EXPECT_EQ(live[0].source, &hero);
    EXPECT_STREQ(live[0].description, "CActorPart_Equip::Create");
    EXPECT_EQ(live[1].kind, BELLVAR_VOTE);
    EXPECT_EQ(live[1].sink, static_cast<IVoteSink*>(&a));
    EXPECT_STREQ(live[1].description, "CHeroPart_Equip::Create");
    EXPECT_EQ(live[2].kind, BELLVAR_RESPONSE);
    EXPECT_EQ(live[2].source, nullptr);
    // A null description is listed as an empty string, so a reader of the list may use it without
    // a null test.
    EXPECT_STREQ(live[2].description, "");

    // Each differs from a live subscription in one value.
    m_server->UnsubscribeVote(&a, 0x1067, EVENT_SRC_ACTOR, &hero);
    m_server->UnsubscribeAction(&b, 0x1067, EVENT_SRC_ACTOR, &hero);
    m_server->UnsubscribeAction(&a, 0x1068, EVENT_SRC_ACTOR, &hero);
    m_server->UnsubscribeAction(&a, 0x1067, EVENT_SRC_CREATURE, &hero);
    m_server->UnsubscribeAction(&a, 0x1067, EVENT_SRC_ACTOR, nullptr);
    // A container vote with message 3 would reach this message 0 subscription, yet removing it
    // needs the exact value 0. Matching for removal is stricter than matching for delivery.
    m_server->UnsubscribeVote(&a, 3, EVENT_SRC_CONTAINER, &monster);
    m_server->UnsubscribeResponse(&b, 0x105A, EVENT_SRC_ACTOR, &hero);
    EXPECT_EQ(Subscriptions().size(), 3u);

    m_server->UnsubscribeAction(&a, 0x1067, EVENT_SRC_ACTOR, &hero);
    // Removing it a second time finds nothing and must leave the other two alone.
    m_server->UnsubscribeAction(&a, 0x1067, EVENT_SRC_ACTOR, &hero);
    EXPECT_FALSE(AnyNames(&hero));
    EXPECT_TRUE(AnyNames(&monster));
    m_server->UnsubscribeVote(&a, 0, EVENT_SRC_CONTAINER, &monster);
    m_server->UnsubscribeResponse(&b, 0x105A, EVENT_SRC_ACTOR, nullptr);
    EXPECT_TRUE(Subscriptions().empty());

    BellvarSubscription spare{};
    EXPECT_EQ(m_list(nullptr, &spare, 1), -1);
}

TEST_F(Bellvar, ReleaseCallsNoListenerEvenFromInsideADelivery)
{
    int hero = 0;
    std::vector<std::string> log;
    Listener a("A", &log), b("B", &log);
    m_server->SubscribeAction(&a, 0x1033, EVENT_SRC_ACTOR, nullptr, "A");
    m_server->SubscribeAction(&b, 0x1033, EVENT_SRC_ACTOR, nullptr, "B");
    a.during = [&](IEvent*) {
        // TearDown would release whatever the member holds, so it is cleared together with the
        // release.
        m_server->Release();
        m_server = nullptr;
    };
    // A local copy, because the callback sets the member to null while this call is still running.
    IEventServer* server = m_server;
    server->FireAction(nullptr, 0, 0x1033, EVENT_SRC_ACTOR, &hero);
    // B was next in line, but the release ends the delivery after A returns.
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    EXPECT_EQ(m_server, nullptr); // gone; the leak check sees it was deleted
}

TEST_F(Bellvar, CreationWantsAnOutPointerAndVersionOneAndNoEventFile)
{
    test::TempFolder folder;
    test::WriteFile(folder / "Data/Scp/Event.res",
                    test::ReadFile(test::SourceDir() + "/sample/Data/Scp/Event.res"));
    // These strings must outlive the rows, which keep pointers to their text.
    std::string present = folder.Path() + "\\Data\\Scp\\Event.res";
    std::string missing = folder.Path() + "\\Data\\Scp\\None.res";
    struct Row
    {
        bool out;
        const char* file;
        int version;
        BOOL created;
    } rows[] = {
        {true, present.c_str(), 1, TRUE},  {true, missing.c_str(), 1, TRUE},
        {true, nullptr, 1, TRUE},          {true, present.c_str(), 0, FALSE},
        {true, present.c_str(), 2, FALSE}, {false, present.c_str(), 1, FALSE},
    };
    for (const Row& row : rows)
    {
        // Filled with a non-null value beforehand, so the check for null after a failure shows
        // that creation cleared it.
        IEventServer* server = reinterpret_cast<IEventServer*>(&folder); // any stale value
        BOOL created = m_create(row.out ? &server : nullptr, nullptr, nullptr, row.file, row.version);
        EXPECT_EQ(created, row.created) << (row.file ? row.file : "(none)") << " version " << row.version;
        // With no out pointer there is no server to look at; the returned FALSE is the whole
        // result.
        if (!row.out)
            continue;
        if (created)
        {
            ASSERT_NE(server, nullptr);
            // A new server starts without subscriptions, whether the event file was there, missing
            // or not named.
            EXPECT_EQ(m_list(server, nullptr, 0), 0);
            server->Release();
        }
        else
            EXPECT_EQ(server, nullptr);
    }
}
} // namespace

namespace {
// A list long enough to keep an index: a repeated subscription adds nothing,
// an unsubscribed one is gone at once, and the order of the rest stays.
TEST_F(Bellvar, ALongListKeepsOneSubscriptionPerSinkAndItsOrder)
{
    int hero = 0;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 40; ++i)
    {
        listeners.push_back(std::make_unique<Listener>(std::to_string(i), &log));
        ASSERT_TRUE(m_server->SubscribeAction(listeners.back().get(), 5, EVENT_SRC_ACTOR, &hero, "Long"));
    }
    // Repeats every third one, 0 to 39, 14 in all. They report success but add nothing, so the
    // count stays 40, and the order checked later shows that they did not move.
    for (int i = 0; i < 40; i += 3)
        EXPECT_TRUE(m_server->SubscribeAction(listeners[i].get(), 5, EVENT_SRC_ACTOR, &hero, "Again"));
    EXPECT_EQ(Subscriptions().size(), 40u);
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i)
    {
        // Removes the even ones, so 1, 3 and so on up to 39 remain, 20 listeners in their old
        // order.
        if (i % 2 == 0)
            m_server->UnsubscribeAction(listeners[i].get(), 5, EVENT_SRC_ACTOR, &hero);
        else
            expected.push_back(std::to_string(i));
    }
    m_server->FireAction(nullptr, 0, 5, EVENT_SRC_ACTOR, &hero);
    EXPECT_EQ(log, expected);
    // Subscribed again after its removal, a sink comes last.
    m_server->SubscribeAction(listeners[0].get(), 5, EVENT_SRC_ACTOR, &hero, "Back");
    log.clear();
    m_server->FireAction(nullptr, 0, 5, EVENT_SRC_ACTOR, &hero);
    // Listener 0 was first and now stands after 39: removal gives up the old place.
    expected.push_back("0");
    EXPECT_EQ(log, expected);
}
// The same event fired again and again, with the table changed in between:
// each fire hears exactly the live subscriptions, in the order they were made.
TEST_F(Bellvar, RepeatedEventsFollowEveryChangeBetweenThem)
{
    int hero = 0, other = 0;
    std::vector<std::string> log;
    Listener own("own", &log), creature("creature", &log), thing("thing", &log), late("late", &log);
    // The three differ in type and source, so one event gathers them from separate lists: own
    // needs an ACTOR from hero, creature takes any source, and thing accepts several types but
    // just hero.
    m_server->SubscribeAction(&own, 7, EVENT_SRC_ACTOR, &hero, "Own");
    m_server->SubscribeAction(&creature, 7, EVENT_SRC_CREATURE, nullptr, "Creature");
    m_server->SubscribeAction(&thing, 7, EVENT_SRC_THING, &hero, "Thing");
    auto fire = [&](BYTE type, void* source) {
        log.clear();
        m_server->FireAction(nullptr, 0, 7, type, source);
        // Returns a copy, so the result stays intact when the next fire clears the log.
        return log;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &hero), (Names{"own", "creature", "thing"}));
    // Fired again with nothing changed, so a result kept from the first fire must serve as well as
    // a fresh one.
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &hero), (Names{"own", "creature", "thing"}));
    // Own drops out because it listens for ACTOR; the other two cover MONSTER through the types
    // above it.
    EXPECT_EQ(fire(EVENT_SRC_MONSTER, &hero), (Names{"creature", "thing"}));
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &other), (Names{"creature"}));
    // Must show up for both sources fired before, so whatever the server kept for either event has
    // to take it in.
    m_server->SubscribeAction(&late, 7, EVENT_SRC_CREATURE, nullptr, "Late");
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &hero), (Names{"own", "creature", "thing", "late"}));
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &other), (Names{"creature", "late"}));
    m_server->UnsubscribeAction(&creature, 7, EVENT_SRC_CREATURE, nullptr);
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &hero), (Names{"own", "thing", "late"}));
    m_server->UnsubscribeAction(&own, 7, EVENT_SRC_ACTOR, &hero);
    // The table has the same entries as before, but own has moved behind late. The next fire must
    // follow the new order.
    m_server->SubscribeAction(&own, 7, EVENT_SRC_ACTOR, &hero, "Own again");
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &hero), (Names{"thing", "late", "own"}));
    m_server->UnsubscribeAction(&late, 7, EVENT_SRC_CREATURE, nullptr);
    // Creature and late were the two that accepted any source; with both gone, nothing listens to
    // other.
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &other), Names{});
    EXPECT_EQ(fire(EVENT_SRC_ACTOR, &hero), (Names{"thing", "own"}));
}
} // namespace
