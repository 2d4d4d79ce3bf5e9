// Loot boxes made by the real library from a server context: their view,
// their requests, the server's box messages, their containers and release.
#include "outside/Groundel/IMapItemView.h"
#include "outside/Holdcask/IContainer.h"
#include "tests/things/MapThingTestHub.h"
#include "things/CBox.h"
#include "include/things/ThingMessages.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace map_test;

namespace {
// The thing class sits in the upper 16 bits of the high word. Tests give this form of uid to
// things of another class to see whether the code checks the thing itself.
const THING_UID kUid = {0x66, THINGCLASS_BOX << 16};

// The old size is kept before the resize, which may move the storage, so data must not point into
// bytes. With length 0 the pointer may be null and memcpy must not see it.
void Append(std::vector<unsigned char>& bytes, const void* data, size_t length)
{
    size_t at = bytes.size();
    bytes.resize(at + length);
    if (length)
        std::memcpy(bytes.data() + at, data, length);
}

// Copies the value as it lies in memory, so the type decides the width. Callers name the type, as
// in Append<DWORD>, where the argument alone might give another size.
template <class T> void Append(std::vector<unsigned char>& bytes, T value)
{
    Append(bytes, &value, sizeof value);
}

// Everything not set here is zero, dwState included. The name must be shorter than szName, since
// strncpy writes no terminator when the name fills the field.
SBOX_PROPERTY Property(const char* name, short x, short y, DWORD type = 3)
{
    SBOX_PROPERTY p{};
    std::strncpy(p.szName, name, sizeof p.szName);
    p.nX = x;
    p.nY = y;
    p.dwViewContext[0] = 0x11;
    p.dwViewContext[1] = 0x22;
    p.dwBoxType = type;
    p.dwBoxParam = 0x99;
    return p;
}

// Writes the record, a count and then the ids. A count of -1 means the true number; any other
// value is written as given, so a context can promise more ids than it holds.
std::vector<unsigned char> Public(const SBOX_PROPERTY& p, std::vector<DWORD> ids, int count = -1)
{
    std::vector<unsigned char> bytes;
    Append(bytes, &p, sizeof p);
    Append<DWORD>(bytes, count < 0 ? static_cast<DWORD>(ids.size()) : static_cast<DWORD>(count));
    for (DWORD id : ids)
        Append(bytes, id);
    return bytes;
}

// Each word becomes four bytes. The first is the kind the box acts on: 1 opens, 2 brings the
// container list, 3 closes and 4 changes permissions.
std::vector<unsigned char> Message(std::initializer_list<int> words)
{
    std::vector<unsigned char> bytes;
    for (int w : words)
        Append(bytes, w);
    return bytes;
}

// The context lives only until this returns, so the box cannot rely on its memory later. A failed
// creation comes back as null, and the caller releases the box.
IBox* MakeBox(MapLibrary& lib, const SBOX_PROPERTY& p, std::vector<DWORD> ids = {})
{
    auto context = Public(p, std::move(ids));
    return static_cast<IBox*>(
        lib.CreatePublic(THINGCLASS_BOX, kUid, context.data(), static_cast<int>(context.size())));
}

// Keeps a copy of each vote's and response's data: the box's record lives
// only during the call.
class BoxListener final : public IVoteSink, public IResponseSink, public IActionSink
{
  public:
    struct Heard
    {
        int kind;
        void* source;
        std::vector<DWORD> words;
    };
    // The answer is the test's to set: with FALSE the listener refuses the vote, and the box must
    // not go on to its window.
    BOOL OnVote(IEvent* event) override
    {
        Hear(BELLVAR_VOTE, event);
        return answer;
    }
    void OnResponse(IEvent* event) override { Hear(BELLVAR_RESPONSE, event); }
    void OnAction(IEvent* event) override { Hear(BELLVAR_ACTION, event); }
    // A null source hears these messages from any actor. Stop must be called with the same source
    // before the listener goes out of scope, or the server keeps a dead sink.
    void Listen(IEventServer* server, void* source)
    {
        server->SubscribeVote(this, THINGMSG_ACTION_BOX, EVENT_SRC_ACTOR, source, "Test");
        server->SubscribeResponse(this, THINGMSG_ACTION_BOX, EVENT_SRC_ACTOR, source, "Test");
    }
    void Stop(IEventServer* server, void* source)
    {
        server->UnsubscribeVote(this, THINGMSG_ACTION_BOX, EVENT_SRC_ACTOR, source);
        server->UnsubscribeResponse(this, THINGMSG_ACTION_BOX, EVENT_SRC_ACTOR, source);
    }

    BOOL answer = TRUE;
    std::vector<Heard> heard;

  private:
    void Hear(int kind, IEvent* event)
    {
        int length = 0;
        const void* data = event->GetData(&length);
        // The length is rounded down to whole words and the copy uses the size of the vector, so a
        // length that is not a multiple of 4 cannot overrun it. Null data leaves the words zero.
        Heard h{kind, event->GetSource(), std::vector<DWORD>(static_cast<size_t>(length) / 4)};
        if (data && length > 0)
            std::memcpy(h.words.data(), data, h.words.size() * 4);
        heard.push_back(h);
    }
};

// Property 5 and flag 2 of the box's view: the last openable state shown.
int Openable(MapLibrary& lib, IBox* box)
{
    // Stays -1 when the view has never been told, which differs from being told 0. The loop does
    // not stop at the first match, so the latest value wins.
    int shown = -1;
    for (const SGroundelCall& call : lib.hub.ViewCalls(box->GetMapItemView()))
        if (call.slot == GROUNDEL_COMMAND && call.command == 1 && call.arg == 5)
            shown = static_cast<int>(call.value);
    bool flag = (lib.hub.View(box->GetMapItemView()).flags & 2) != 0;
    // The property and the flag must tell the same story: the flag is set exactly when 1 was shown
    // last, and clear for 0 and for a view not told yet.
    EXPECT_EQ(shown == 1, flag);
    return shown;
}
} // namespace

TEST(Box, IsMadeFromItsContextAndShownOnTheMap)
{
    MapLibrary lib;
    TestPlayer hero(0x10, 500);
    // The hero must be known before the box is made, because the box decides then whether it can
    // be opened. Without a hero it would wait for the first player.
    lib.hub.world.table.Add(&hero);
    lib.hub.m_pHero = &hero;
    IBox* box = MakeBox(lib, Property("宝箱", 40, 41), {500});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetThingClassInfo()->GetThingClassID(), static_cast<DWORD>(THINGCLASS_BOX));
    EXPECT_EQ(box->GetBoxType(), 3u);
    EXPECT_EQ(box->GetBoxParam(), 0x99u);
    IMapItemView* view = box->GetMapItemView();
    SGroundelViewInfo info = lib.hub.View(view);
    EXPECT_EQ(info.type, 19);
    // The view receives the two words of dwViewContext, 8 bytes, and not the whole box record.
    EXPECT_EQ(info.contextLength, 8);
    DWORD context[2];
    std::memcpy(context, info.context, 8);
    EXPECT_EQ(context[0], 0x11u);
    EXPECT_EQ(context[1], 0x22u);
    EXPECT_EQ(info.thing, static_cast<IThing*>(box));
    EXPECT_EQ(info.x, 40);
    EXPECT_EQ(info.y, 41);
    EXPECT_TRUE(lib.hub.scene.Shows(view));
    EXPECT_EQ(Openable(lib, box), 1);
    EXPECT_TRUE(box->CanOpen());
    // A new box shows its value (command 4, no data).
    std::vector<SGroundelCall> calls = lib.hub.ViewCalls(view);
    EXPECT_EQ(calls.back().command, 4);
    EXPECT_EQ(calls.back().data, 0);
    DWORD loc = 0;
    box->GetLoc(&loc);
    // The location packs y into the upper 16 bits and x into the lower: 41 is 0x29 and 40 is 0x28,
    // giving 0x00290028.
    EXPECT_EQ(loc, 0x00290028u);
    box->Release();
    // The hero was declared after the library and is destroyed before it, so the hub must stop
    // pointing at it first.
    lib.hub.m_pHero = nullptr;
}

TEST(Box, PermissionsOfTheContextDecideWhetherTheHeroMayOpen)
{
    struct Case
    {
        std::vector<DWORD> ids;
        int heroId;
        int openable;
    };
    const Case cases[] = {
        {{}, 7, 1},
        {{7}, 7, 1},
        {{1, 2, 7}, 7, 1},
        {{1, 2}, 7, 0},
    };
    for (const Case& c : cases)
    {
        // A new library for each case keeps one case's permissions and hero out of the next.
        MapLibrary lib;
        TestPlayer hero(0x10, c.heroId);
        lib.hub.world.table.Add(&hero);
        lib.hub.m_pHero = &hero;
        IBox* box = MakeBox(lib, Property("b", 1, 1), c.ids);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Openable(lib, box), c.openable);
        // What the view shows and what the box answers must agree: {1, 2} refuses hero 7 in both,
        // while an empty list admits it in both.
        EXPECT_EQ(box->CanOpen(), c.openable);
        box->Release();
        lib.hub.m_pHero = nullptr;
    }
}

TEST(Box, RequestsGoToTheServerByteForByte)
{
    MapLibrary lib;
    IBox* box = MakeBox(lib, Property("r", 1, 1));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->RequestOpen());
    box->RequestClose();
    ASSERT_EQ(lib.hub.net.sent.size(), 2u);
    // Bytes 4 and 5 are the message id 0x103B, low byte first. Bytes 6 to 13 are the box uid, low
    // half 0x66 and high half 0x00060000, and the last four are the request, 1 to open. A close
    // differs only in byte 14, which becomes 3.
    const std::vector<unsigned char> open =
        things_test::Bytes({5, 0, 5, 0, 0x3B, 0x10, 0x66, 0, 0, 0, 0, 0, 6, 0, 1, 0, 0, 0});
    EXPECT_EQ(lib.hub.net.sent[0], open);
    std::vector<unsigned char> close = open;
    close[14] = 3;
    EXPECT_EQ(lib.hub.net.sent[1], close);
    box->Release();
}

TEST(Box, OpenAsksTheVoteThenTheWindow)
{
    MapLibrary lib;
    TestPlayer hero(0x10, 1);
    lib.hub.m_pHero = &hero;
    IBox* box = MakeBox(lib, Property("o", 1, 1));
    ASSERT_NE(box, nullptr);
    BoxListener listener;
    listener.Listen(lib.hub.m_pEventServer, &hero);

    auto open = Message({1, 42});
    box->OnBoxMessage(open.data(), static_cast<int>(open.size()));
    // Opening raises the vote alone; a list is followed by a response as well.
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].source, static_cast<IThing*>(&hero));
    // The event carries the box uid in two halves and then the new state, 1 for an open box.
    EXPECT_EQ(listener.heard[0].words,
              (std::vector<DWORD>{0x66u, static_cast<DWORD>(THINGCLASS_BOX << 16), 1u, 0u}));
    ASSERT_EQ(lib.hub.windows.calls.size(), 1u);
    EXPECT_EQ(lib.hub.windows.calls[0].window, 135);
    EXPECT_EQ(lib.hub.windows.calls[0].command, 2);
    EXPECT_EQ(lib.hub.windows.calls[0].a, 42);
    EXPECT_EQ(lib.hub.windows.calls[0].uid, kUid);
    // The state is kept in the record that GetContext returns, where later tests read it too.
    EXPECT_EQ(static_cast<const SBOX_PROPERTY*>(box->GetContext())->dwState, 1u);

    listener.answer = FALSE;
    box->OnBoxMessage(open.data(), static_cast<int>(open.size()));
    // Still the one call from before: a refused vote stops the second open ahead of the window.
    EXPECT_EQ(lib.hub.windows.calls.size(), 1u);
    // Without its window argument nothing opens.
    listener.answer = TRUE;
    // Six bytes hold the kind but only half of the argument, so the argument counts as absent.
    box->OnBoxMessage(open.data(), 6);
    EXPECT_EQ(lib.hub.windows.calls.size(), 1u);
    lib.hub.m_pHero = nullptr;
    box->Release();
    listener.Stop(lib.hub.m_pEventServer, &hero);
}

TEST(Box, ListMakesTheContainersAndShowsTheFirst)
{
    MapLibrary lib;
    IBox* box = MakeBox(lib, Property("l", 1, 1));
    ASSERT_NE(box, nullptr);
    BoxListener listener;
    listener.Listen(lib.hub.m_pEventServer, nullptr);
    // Takes away the lines written while the box was made, so that the next check sees just those
    // of the list.
    lib.hub.TakeTrace();

    // After the kind and the count come pairs of words, the container id first: here 9001 and
    // 9002. Only the first container becomes active, and its id goes to the window.
    auto list = Message({2, 2, 9001, 4, 9002, 5});
    box->OnBoxMessage(list.data(), static_cast<int>(list.size()));
    std::vector<IContainer*> containers = lib.hub.Containers();
    ASSERT_EQ(containers.size(), 2u);
    EXPECT_EQ(containers[0]->GetID(), 9001u);
    EXPECT_EQ(containers[1]->GetID(), 9002u);
    EXPECT_TRUE(lib.hub.IsActive(containers[0]));
    EXPECT_FALSE(lib.hub.IsActive(containers[1]));
    for (IContainer* container : containers)
        EXPECT_EQ(lib.hub.CreateWords(container), (std::vector<DWORD>{0, 1, 1}));
    EXPECT_EQ(lib.hub.TakeTrace(), (std::vector<std::string>{"创建容器 = 9001", "创建容器 = 9002"}));
    ASSERT_EQ(lib.hub.windows.calls.size(), 1u);
    EXPECT_EQ(lib.hub.windows.calls[0].command, 3);
    EXPECT_EQ(lib.hub.windows.calls[0].a, 9001);
    ASSERT_EQ(listener.heard.size(), 2u); // the vote, then the response
    EXPECT_EQ(listener.heard[1].kind, BELLVAR_RESPONSE);
    EXPECT_EQ(listener.heard[1].words,
              (std::vector<DWORD>{0x66u, static_cast<DWORD>(THINGCLASS_BOX << 16), 2u, 0u}));

    // A second list finds the containers that exist.
    box->OnBoxMessage(list.data(), static_cast<int>(list.size()));
    // Containers are matched by id, so repeating the list adds none and writes no creation line.
    EXPECT_EQ(lib.hub.Containers().size(), 2u);
    EXPECT_TRUE(lib.hub.TakeTrace().empty());
    box->Release();
    // The containers belong to the box and go when it is released.
    EXPECT_TRUE(lib.hub.Containers().empty());
    listener.Stop(lib.hub.m_pEventServer, nullptr);
}

TEST(Box, AListWhoseVoteIsRefusedChangesNothingButTheState)
{
    MapLibrary lib;
    IBox* box = MakeBox(lib, Property("v", 1, 1));
    ASSERT_NE(box, nullptr);
    BoxListener listener;
    listener.answer = FALSE;
    listener.Listen(lib.hub.m_pEventServer, nullptr);
    auto list = Message({2, 1, 9001, 4});
    box->OnBoxMessage(list.data(), static_cast<int>(list.size()));
    EXPECT_TRUE(lib.hub.Containers().empty());
    EXPECT_TRUE(lib.hub.windows.calls.empty());
    // The state moves to 2 before the vote is asked, so a refusal stops the containers and the
    // window but does not undo the state.
    EXPECT_EQ(static_cast<const SBOX_PROPERTY*>(box->GetContext())->dwState, 2u);
    listener.Stop(lib.hub.m_pEventServer, nullptr);
    box->Release();
}

TEST(Box, AListCountBeyondItsEntriesReadsOnlyWholeEntries)
{
    MapLibrary lib;
    IBox* box = MakeBox(lib, Property("c", 1, 1));
    ASSERT_NE(box, nullptr);
    struct Case
    {
        std::vector<unsigned char> message;
        size_t containers;
    };
    // The number of entries is limited by the bytes that arrived, not by the count. A promise of
    // 1000000 with one pair behind it gives one container, and a last id without its second word
    // is dropped. The largest count must not overflow when scaled to bytes, and a negative one
    // reads nothing.
    std::vector<Case> cases = {
        {Message({2, 1000000, 9001, 4}), 1}, {Message({2, 3, 9002, 4, 9003}), 1}, // half an entry at the end
        {Message({2, 0x7FFFFFFF}), 0},       {Message({2, -5, 9004, 4}), 0},      {Message({2}), 0},
    };
    for (Case& c : cases)
    {
        // Clears what the previous case made, so that the number below belongs to this message
        // alone.
        for (IContainer* container : lib.hub.Containers())
            container->Release();
        box->OnBoxMessage(c.message.data(), static_cast<int>(c.message.size()));
        EXPECT_EQ(lib.hub.Containers().size(), c.containers);
    }
    auto one = Message({2});
    // Three bytes cannot hold the first word, so the box must return before reading it.
    box->OnBoxMessage(one.data(), 3); // not even a kind
    box->Release();
}

TEST(Box, CloseReleasesTheFirstContainerUnlessItsFlagKeepsIt)
{
    struct Case
    {
        DWORD type;
        int flag;
        bool released;
    };
    // Only type 3 together with flag 1 keeps the first container. The same flag on type 1 or 2
    // does not hold it back.
    const Case cases[] = {{3, 0, true}, {3, 1, false}, {1, 1, true}, {2, 1, true}};
    for (const Case& c : cases)
    {
        // Shows type and flag as one number: a failure marked 31 is type 3 with flag 1.
        SCOPED_TRACE(c.type * 10 + c.flag);
        MapLibrary lib;
        IBox* box = MakeBox(lib, Property("x", 1, 1, c.type));
        ASSERT_NE(box, nullptr);
        auto list = Message({2, 2, 9001, 4, 9002, 5});
        box->OnBoxMessage(list.data(), static_cast<int>(list.size()));
        // The flag belongs to the container, so it can be set only after the list has made it.
        lib.hub.SetFlag(lib.hub.Containers()[0], c.flag);
        auto close = Message({3});
        box->OnBoxMessage(close.data(), static_cast<int>(close.size()));
        EXPECT_EQ(lib.hub.windows.calls.back().command, 4);
        // Closing concerns the first container alone; the second remains in either case, which
        // makes 1 or 2 and never 0.
        EXPECT_EQ(lib.hub.Containers().size(), c.released ? 1u : 2u);
        EXPECT_EQ(static_cast<const SBOX_PROPERTY*>(box->GetContext())->dwState, 3u);
        box->Release();
        // A container kept by its flag through the close is still freed with the box.
        EXPECT_TRUE(lib.hub.Containers().empty());
    }
}

TEST(Box, PermissionMessagesChangeWhatTheHeroMayDo)
{
    MapLibrary lib;
    TestPlayer hero(0x10, 77);
    lib.hub.world.table.Add(&hero);
    lib.hub.m_pHero = &hero;
    IBox* box = MakeBox(lib, Property("p", 1, 1), {5});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Openable(lib, box), 0);
    struct Step
    {
        int operation;
        int openable;
        BOOL canOpen;
    };
    // Each step starts from what the last one left, so the order matters. The message carries no
    // player id and acts on the hero: 1 lets it open, 2 takes that away again, and 0 lets it open
    // once more. The unknown operation 9 changes nothing.
    const Step steps[] = {{1, 1, TRUE}, {2, 0, FALSE}, {0, 1, TRUE}, {9, 1, TRUE}};
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.operation);
        auto message = Message({4, s.operation});
        box->OnBoxMessage(message.data(), static_cast<int>(message.size()));
        EXPECT_EQ(Openable(lib, box), s.openable);
        EXPECT_EQ(box->CanOpen(), s.canOpen);
    }
    lib.hub.m_pHero = nullptr;
    box->Release();
}

TEST(Box, ABoxMadeBeforeTheHeroWaitsForTheFirstPlayer)
{
    MapLibrary lib;
    IBox* box = MakeBox(lib, Property("w", 1, 1), {33});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Openable(lib, box), -1); // nothing shown yet
    // With no hero there is nobody to ask about, so the answer is no, although the list names id
    // 33.
    EXPECT_FALSE(box->CanOpen());
    int subscribed = 0;
    // The wait needs a single subscription to created actors from any source, since the player's
    // address is not known yet.
    for (const BellvarSubscription& s : lib.hub.Subscriptions())
        if (s.message == THINGMSG_ACTION_CREATED && s.srcType == EVENT_SRC_ACTOR && !s.source)
            ++subscribed;
    EXPECT_EQ(subscribed, 1);

    TestPlayer monsterLike(0x20, 33);
    // It carries the permitted id 33, so only its class can keep it from ending the wait.
    monsterLike.info.SetThingClassID(THINGCLASS_MONSTER); // not a player by its descriptor
    lib.hub.FireCreated(&monsterLike);
    EXPECT_EQ(Openable(lib, box), -1);

    TestPlayer player(0x21, 33);
    lib.hub.FireCreated(&player);
    EXPECT_EQ(Openable(lib, box), 1);
    TestPlayer other(0x22, 1);
    // This player's id 1 is not on the list. If the box were still waiting, it would now be shown
    // as closed to the player, so an unchanged 1 proves the wait is over.
    lib.hub.FireCreated(&other); // the pending list is empty now
    EXPECT_EQ(Openable(lib, box), 1);
    box->Release();
    // The factory is released by hand so the subscriptions can be checked while the hub still
    // exists. The pointer is cleared because the factory must not be used or released again.
    lib.factory->Release();
    lib.factory = nullptr;
    EXPECT_TRUE(lib.hub.Subscriptions().empty());
}

TEST(Box, ThePendingListIsDecidedByTheNewPlayersOwnPermission)
{
    MapLibrary lib;
    IBox* box = MakeBox(lib, Property("d", 1, 1), {33});
    ASSERT_NE(box, nullptr);
    // A hero without the permission appears before the player who has it is made.
    TestPlayer hero(0x30, 7);
    // The hub already has a hero with id 7, who is not on the list. If the box asked about that
    // hero instead of the player in the message, it would show 0.
    lib.hub.world.table.Add(&hero);
    lib.hub.m_pHero = &hero;
    TestPlayer player(0x31, 33);
    lib.hub.FireCreated(&player);
    EXPECT_EQ(Openable(lib, box), 1) << "the new player's property 1002 decides";
    box->Release();
    lib.hub.m_pHero = nullptr;
}

TEST(Box, ANewBoxIsInStateZeroWhateverTheServerSent)
{
    for (DWORD serverState : {0u, 1u, 2u, 3u})
    {
        MapLibrary lib;
        SBOX_PROPERTY p = Property("z", 1, 1);
        p.dwState = serverState;
        IBox* box = MakeBox(lib, p);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(static_cast<const SBOX_PROPERTY*>(box->GetContext())->dwState, 0u) << serverState;
        EXPECT_EQ(lib.hub.ViewCalls(box->GetMapItemView()).back().command, 4) << serverState;
        // A later context keeps the state the box's own messages set.
        auto open = Message({1, 7});
        box->OnBoxMessage(open.data(), static_cast<int>(open.size()));
        // The record still carries the server's state, while the box was just opened by its own
        // message. The new record must be taken without its state, and the second call with 0
        // shows this even when the server's state happened to be 1.
        EXPECT_TRUE(box->OnSetPrivateContext(&p, sizeof p));
        EXPECT_EQ(static_cast<const SBOX_PROPERTY*>(box->GetContext())->dwState, 1u) << serverState;
        p.dwState = 0;
        EXPECT_TRUE(box->OnSetPrivateContext(&p, sizeof p));
        EXPECT_EQ(static_cast<const SBOX_PROPERTY*>(box->GetContext())->dwState, 1u) << serverState;
        // Drops earlier requests, so the one counted after the release can only come from the
        // release.
        lib.hub.net.sent.clear();
        box->Release();
        EXPECT_EQ(lib.hub.net.sent.size(), 1u) << "the opened box asks to be closed";
    }
    // Never opened: no close request at its release.
    MapLibrary lib;
    SBOX_PROPERTY p = Property("n", 1, 1);
    // The server claims the box is open, but no open message came. The release goes by the box's
    // own state, still 0, and therefore sends nothing.
    p.dwState = 1;
    IBox* box = MakeBox(lib, p);
    ASSERT_NE(box, nullptr);
    lib.hub.net.sent.clear();
    box->Release();
    EXPECT_TRUE(lib.hub.net.sent.empty());
}

TEST(Box, AShortPublicContextFailsAfterWhatItHeld)
{
    MapLibrary lib;
    // One id where two are promised: 72 bytes of record, 4 of count and 4 of id make 80, and 84
    // would be needed.
    auto context = Public(Property("s", 1, 1), {5}, 2);
    EXPECT_EQ(lib.CreatePublic(THINGCLASS_BOX, kUid, context.data(), static_cast<int>(context.size())),
              nullptr);
    // The lengths sit around the edges: 71 cuts the record short, while 72 and 75 hold the record
    // but not the whole count that follows it.
    for (int length : {0, 71, 72, 75})
        EXPECT_EQ(lib.CreatePublic(THINGCLASS_BOX, kUid, context.data(), length), nullptr) << length;
    // A creation that fails late must also give back the map view it may have made.
    EXPECT_EQ(lib.hub.LiveViews(), 0);
}

TEST(Box, ThePrivateContextIsExactly72Bytes)
{
    MapLibrary lib;
    IBox* box = MakeBox(lib, Property("q", 1, 1));
    ASSERT_NE(box, nullptr);
    SBOX_PROPERTY p = Property("新", 2, 2);
    lib.hub.TakeTrace();
    EXPECT_FALSE(box->OnSetPrivateContext(&p, 71));
    // The same line is written for a wrong length, even though the buffer here is not null.
    EXPECT_EQ(lib.hub.TakeTrace(),
              std::vector<std::string>{"CBox::OnSetPrivateContext Failed! [buf == NULL]"});
    EXPECT_TRUE(box->OnSetPrivateContext(&p, 72));
    EXPECT_STREQ(static_cast<const SBOX_PROPERTY*>(box->GetContext())->szName, "新");
    box->Release();
}

TEST(Box, ReleaseClosesAnOpenBoxAndReleasesItsGoodsAndContainers)
{
    MapLibrary lib;
    IBox* box = MakeBox(lib, Property("g", 8, 9));
    ASSERT_NE(box, nullptr);
    auto list = Message({2, 1, 9001, 4});
    box->OnBoxMessage(list.data(), static_cast<int>(list.size()));
    IContainer* container = lib.hub.Containers()[0];
    things_test::TestThing goods(THINGCLASS_GOODS);
    goods.SetUID(0x5, THINGCLASS_GOODS << 16);
    things_test::TestThing notGoods(THINGCLASS_MONSTER);
    // The uid claims goods but the thing is a monster. The box must ask the thing for its class
    // before releasing it, and not go by the uid.
    notGoods.SetUID(0x6, THINGCLASS_GOODS << 16); // the uid lies about its class
    lib.hub.world.table.Add(&goods);
    lib.hub.world.table.Add(&notGoods);
    HoldcaskGoods entry{};
    entry.place = 0;
    entry.uidLow = 0x5;
    entry.uidHigh = THINGCLASS_GOODS << 16;
    lib.hub.Put(container, entry);
    // The entry is used again, so uidHigh keeps the goods class from the first one; only the place
    // and the low half change.
    entry.place = 2;
    entry.uidLow = 0x6;
    lib.hub.Put(container, entry);
    // Fetched now because the box cannot be asked once it is released, and the scene is checked
    // for this view afterwards.
    IMapItemView* view = box->GetMapItemView();
    lib.hub.net.sent.clear();
    lib.hub.TakeTrace();
    things_test::EventListener released;
    // The listener names the box as its source, so it hears the release of this box alone.
    released.Listen(lib.hub.m_pEventServer, THINGMSG_ACTION_RELEASE, EVENT_SRC_BOX, box);
    const size_t windowCalls = lib.hub.windows.calls.size();

    box->Release();
    // The release message comes first: vote and action, before the window closes.
    ASSERT_EQ(released.heard.size(), 2u);
    EXPECT_EQ(released.heard[0].message, THINGMSG_ACTION_RELEASE);
    // After Release the pointer serves only as an address to compare with; nothing may be called
    // through it.
    EXPECT_EQ(released.heard[0].source, static_cast<void*>(static_cast<IThing*>(box)));
    EXPECT_EQ(lib.hub.windows.calls.size(), windowCalls + 1);
    // The listener dies before the library does, so its subscriptions have to be taken off by
    // hand, with the same source as before.
    lib.hub.m_pEventServer->UnsubscribeVote(&released, THINGMSG_ACTION_RELEASE, EVENT_SRC_BOX, box);
    lib.hub.m_pEventServer->UnsubscribeAction(&released, THINGMSG_ACTION_RELEASE, EVENT_SRC_BOX, box);
    lib.hub.m_pEventServer->UnsubscribeResponse(&released, THINGMSG_ACTION_RELEASE, EVENT_SRC_BOX, box);
    // The goods are released once through the container's entry, and the monster under the goods
    // uid is left alone.
    EXPECT_EQ(goods.releases, 1);
    EXPECT_EQ(notGoods.releases, 0);
    EXPECT_TRUE(lib.hub.Containers().empty());
    ASSERT_EQ(lib.hub.windows.calls.back().command, 4);
    ASSERT_EQ(lib.hub.net.sent.size(), 1u);
    EXPECT_EQ(lib.hub.net.sent[0][14], 3); // the close request
    EXPECT_FALSE(lib.hub.scene.Shows(view));
    EXPECT_EQ(lib.hub.LiveViews(), 0);
    // The box also takes itself out of the thing table, so a later lookup of its uid cannot return
    // a dead box.
    EXPECT_EQ(lib.hub.world.table.things.count(kUid.Value()), 0u);
    EXPECT_EQ(lib.hub.SubscriptionsNaming(box), 0);
    EXPECT_TRUE(lib.hub.TakeTrace().empty());
}

TEST(Box, WithoutWindowsNetworkTableOrMapTheReleaseStillEnds)
{
    MapHubOptions options;
    options.windows = false;
    options.world = false;
    options.mapScene = false;
    MapLibrary lib(options);
    // Cleared after the library is built, so the box finds no network when it wants to send its
    // close request.
    lib.hub.m_pNetLink = nullptr;
    IBox* box = MakeBox(lib, Property("n", 1, 1));
    ASSERT_NE(box, nullptr);
    // Opening first puts the box in state 1, so its release goes through the close steps, each of
    // which must cope with its missing partner.
    auto open = Message({1, 3});
    box->OnBoxMessage(open.data(), static_cast<int>(open.size()));
    lib.hub.TakeTrace();
    box->Release();
    // The absent thing table is the only thing reported, with the box's name "n" in the text; the
    // other absences pass silently.
    EXPECT_EQ(lib.hub.TakeTrace(), std::vector<std::string>{"从ThingTable中清除n失败！"});
    EXPECT_EQ(lib.hub.LiveViews(), 0);
}

TEST(Box, TheServersBoxMessageReachesTheBoxItNames)
{
    MapLibrary lib;
    TestPlayer hero(0x10, 1);
    lib.hub.m_pHero = &hero;
    IBox* box = MakeBox(lib, Property("o", 1, 1));
    ASSERT_NE(box, nullptr);

    // The server's 0x103B comes to the hero: box uid, then the box's part.
    std::vector<unsigned char> message;
    Append<DWORD>(message, kUid.dwLow);
    Append<DWORD>(message, kUid.dwHigh);
    Append<int>(message, 1);
    Append<int>(message, 42);
    IEventServer* server = lib.hub.m_pEventServer;
    // The library finds the box by the first 8 bytes and hands on the rest, so the box sees the
    // same kind and argument as in a direct call.
    server->FireAction(message.data(), static_cast<int>(message.size()), THINGMSG_CSC_BOX, EVENT_SRC_ACTOR,
                       static_cast<IThing*>(&hero));
    ASSERT_EQ(lib.hub.windows.calls.size(), 1u);
    EXPECT_EQ(lib.hub.windows.calls[0].command, 2);
    EXPECT_EQ(lib.hub.windows.calls[0].a, 42);

    // Shorter than the uid, another uid, or a uid of something not a box: nothing.
    server->FireAction(message.data(), 7, THINGMSG_CSC_BOX, EVENT_SRC_ACTOR, static_cast<IThing*>(&hero));
    std::vector<unsigned char> unknown = message;
    // Changes the lowest byte of the uid from 0x66 to 0x67, which names no thing in the table.
    unknown[0] = 0x67;
    server->FireAction(unknown.data(), static_cast<int>(unknown.size()), THINGMSG_CSC_BOX, EVENT_SRC_ACTOR,
                       static_cast<IThing*>(&hero));
    TestPlayer player(0x68, 1);
    // The lookup succeeds this time, so the thing's own class has to be checked before it is
    // treated as a box; otherwise a player would be used through the wrong type.
    player.uid = {0x68, THINGCLASS_BOX << 16}; // a box's uid on a player
    lib.hub.world.table.Add(&player);
    std::vector<unsigned char> wrong = message;
    wrong[0] = 0x68;
    server->FireAction(wrong.data(), static_cast<int>(wrong.size()), THINGMSG_CSC_BOX, EVENT_SRC_ACTOR,
                       static_cast<IThing*>(&hero));
    // Still the one call from the valid message: none of the three others reached a window.
    EXPECT_EQ(lib.hub.windows.calls.size(), 1u);
    // The player is destroyed before the library, so the table must not go on pointing at it.
    lib.hub.world.table.Remove(&player);
    lib.hub.m_pHero = nullptr;
    box->Release();
}
