// What the suites that link the library's code add to the hub: creatures
// answering nothing, a thing that fires its messages as every thing class
// does, and the library's code built over a hub as the export builds it.
#pragma once

#include "tests/things/HubBase.h"
#include "things/ThingEvents.h"

namespace things_test {
// Messages and subscriptions go the way of every thing class.
template <class Base> class EventedThing : public Base
{
  public:
    BOOL OnMessage(WORD message, const void* data, int length) override
    {
        return FireThingMessage(this, message, data, length);
    }
    void FireResponse(WORD message, const void* data, int length) override
    {
        FireThingResponse(this, message, data, length);
    }
    BOOL SubscribeResponse(WORD message, IResponseSink* sink, const char* description) override
    {
        return SubscribeThingResponse(this, message, sink, description);
    }
    BOOL SubscribeAction(WORD message, IActionSink* sink, const char* description) override
    {
        return SubscribeThingAction(this, message, sink, description);
    }
    BOOL SubscribeVote(WORD message, IVoteSink* sink, const char* description) override
    {
        return SubscribeThingVote(this, message, sink, description);
    }
    BOOL UnsubscribeResponse(WORD message, IResponseSink* sink) override
    {
        return UnsubscribeThingResponse(this, message, sink);
    }
    BOOL UnsubscribeAction(WORD message, IActionSink* sink) override
    {
        return UnsubscribeThingAction(this, message, sink);
    }
    BOOL UnsubscribeVote(WORD message, IVoteSink* sink) override
    {
        return UnsubscribeThingVote(this, message, sink);
    }
};

// A thing of any class: its messages and subscriptions go the way of every
// thing class; Release only counts (the test owns it).
class TestThing final : public EventedThing<test::NullMonster<StubCreature<IMonster>>>
{
  public:
    explicit TestThing(DWORD classId, int monsterType = 0);

    void Release() override { ++releases; }
    BOOL OnMessage(WORD message, const void* data, int length) override;
    const char* GetName() override { return "test"; }
    int GetMonsterType() override { return monsterType; }

    int monsterType;
    int releases = 0;
    std::vector<WORD> messages; // every OnMessage, in order
};

// The library's code linked into the test itself, built over a hub as the
// export builds it; for what the export alone cannot reach (the thing
// helpers, the facade, creators put into the tables).
class InProcessLibrary
{
  public:
    explicit InProcessLibrary(IGlobal& hub);
    ~InProcessLibrary(); // releases the factory and forgets the hub
    InProcessLibrary(const InProcessLibrary&) = delete;
    InProcessLibrary& operator=(const InProcessLibrary&) = delete;

    BOOL built = FALSE;
    IThingFactory* factory = nullptr;
};
} // namespace things_test
