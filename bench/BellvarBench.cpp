// The event server: one action fired to N listeners among M subscriptions (the
// others wait for other messages, other things or other source types, as the
// parts of many things in a world do), beside N plain virtual calls of the
// same sinks; a delivery among many subscriptions of another source type
// beside the same delivery without them; and subscribing one more listener to
// a long list beside subscribing it to a short one.
#include "bench/BenchRatio.h"
#include "outside/Bellvar/IEventServer.h"
#include "platform/include/windows.h"

#include <vector>

namespace {
class CountingSink final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override
    {
        int length = 0;
        benchmark::DoNotOptimize(event->GetData(&length));
        ++calls;
    }
    long calls = 0;
};

// The event a listener is handed, for the floor's direct calls.
class PlainEvent final : public IEvent
{
  public:
    PlainEvent(const void* data, int length) : m_data(data), m_length(length) {}
    void Reserved0() override {}
    DWORD GetMsgID() override { return 0x1067; }
    void Reserved2() override {}
    void* GetSource() override { return nullptr; }
    const void* GetData(int* length) override
    {
        if (length)
            *length = m_length;
        return m_data;
    }

  private:
    const void* m_data;
    int m_length;
};

IEventServer* NewServer()
{
    static PFN_CreateEventServer create = [] {
        HMODULE module = LoadLibraryA("Bellvar.dll");
        return module ? reinterpret_cast<PFN_CreateEventServer>(GetProcAddress(module, "CreateEventServer"))
                      : nullptr;
    }();
    IEventServer* server = nullptr;
    if (!create || !create(&server, nullptr, nullptr, "Data\\Scp\\Event.res", 1))
        return nullptr;
    return server;
}

const WORD kMessage = 0x1067;

void FireOneAction(benchmark::State& state)
{
    const int listeners = static_cast<int>(state.range(0));
    const int subscriptions = static_cast<int>(state.range(1));
    IEventServer* server = NewServer();
    if (!server)
        return state.SkipWithError("Bellvar.dll not loaded");

    std::vector<char> things(subscriptions + 1); // distinct sources
    void* hero = &things[0];
    std::vector<CountingSink> hearing(listeners);
    for (int i = 0; i < listeners; ++i)
    {
        // Listeners on the hero itself, on any creature and on any thing.
        static const BYTE types[] = {EVENT_SRC_ACTOR, EVENT_SRC_CREATURE, EVENT_SRC_THING};
        server->SubscribeAction(&hearing[i], kMessage, types[i % 3], i % 2 ? hero : nullptr, "Bench::Hear");
    }
    CountingSink deaf;
    for (int i = 0; i < subscriptions - listeners; ++i)
    {
        void* other = &things[1 + i];
        switch (i % 3)
        {
        case 0: // another thing's parts
            server->SubscribeAction(&deaf, kMessage, EVENT_SRC_ACTOR, other, "Bench::OtherThing");
            break;
        case 1: // monsters only
            server->SubscribeAction(&deaf, kMessage, EVENT_SRC_MONSTER, other, "Bench::Monster");
            break;
        default: // other messages, the first of them on the hero
            server->SubscribeAction(&deaf, static_cast<WORD>(0x4000 + i / 3 % 255), EVENT_SRC_ACTOR,
                                    i / 3 < 255 ? hero : other, "Bench::OtherMessage");
            break;
        }
    }

    unsigned char payload[84] = {};
    for (auto _ : state)
        server->FireAction(payload, sizeof payload, kMessage, EVENT_SRC_ACTOR, hero);

    long heard = 0;
    for (const CountingSink& sink : hearing)
        heard += sink.calls;
    if (deaf.calls != 0 || heard != static_cast<long>(state.iterations()) * listeners)
        state.SkipWithError("wrong listeners called");
    state.SetItemsProcessed(state.iterations() * listeners);
    server->Release();
}

// The floor: one virtual call of each listener with the event.
void FireOneAction_Floor(benchmark::State& state)
{
    const int listeners = static_cast<int>(state.range(0));
    std::vector<CountingSink> hearing(listeners);
    std::vector<IActionSink*> sinks;
    for (CountingSink& sink : hearing)
        sinks.push_back(&sink);
    unsigned char payload[84] = {};
    for (auto _ : state)
    {
        PlainEvent event(payload, sizeof payload);
        for (IActionSink* sink : sinks)
            sink->OnAction(&event);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * listeners);
}

// One listener of the hero, and others subscriptions of the same message and
// source but another source type (goods), which never hear an actor.
void AmongOtherTypes(benchmark::State& state, int others)
{
    IEventServer* server = NewServer();
    if (!server)
        return state.SkipWithError("Bellvar.dll not loaded");
    char hero = 0;
    CountingSink hearing;
    server->SubscribeAction(&hearing, kMessage, EVENT_SRC_ACTOR, &hero, "Bench::Hear");
    std::vector<CountingSink> deaf(static_cast<size_t>(others));
    for (CountingSink& sink : deaf)
        server->SubscribeAction(&sink, kMessage, EVENT_SRC_GOODS, &hero, "Bench::Goods");
    unsigned char payload[84] = {};
    for (auto _ : state)
        server->FireAction(payload, sizeof payload, kMessage, EVENT_SRC_ACTOR, &hero);
    if (hearing.calls != static_cast<long>(state.iterations()))
        state.SkipWithError("the listener was not called once per event");
    server->Release();
}

void NonMatchingTypes(benchmark::State& state)
{
    AmongOtherTypes(state, static_cast<int>(state.range(0)));
}

void NonMatchingTypes_Floor(benchmark::State& state)
{
    AmongOtherTypes(state, 0);
}

// Subscribing (and unsubscribing again) one listener to a list of n.
void SubscribeInto(benchmark::State& state, int n)
{
    IEventServer* server = NewServer();
    if (!server)
        return state.SkipWithError("Bellvar.dll not loaded");
    std::vector<CountingSink> held(static_cast<size_t>(n));
    for (CountingSink& sink : held)
        server->SubscribeAction(&sink, kMessage, EVENT_SRC_ACTOR, nullptr, "Bench::Held");
    CountingSink one;
    for (auto _ : state)
    {
        server->SubscribeAction(&one, kMessage, EVENT_SRC_ACTOR, nullptr, "Bench::One");
        server->UnsubscribeAction(&one, kMessage, EVENT_SRC_ACTOR, nullptr);
    }
    server->Release();
}

void SubscribeNth(benchmark::State& state)
{
    SubscribeInto(state, static_cast<int>(state.range(0)));
}

void SubscribeNth_Floor(benchmark::State& state)
{
    SubscribeInto(state, 1);
}
} // namespace

BENCHMARK(FireOneAction)
    ->Args({1, 100})
    ->Args({10, 1000})
    ->Args({10, 100000})
    ->Args({100, 10000})
    ->Args({1000, 100000});
BENCHMARK(FireOneAction_Floor)
    ->Args({1, 100})
    ->Args({10, 1000})
    ->Args({10, 100000})
    ->Args({100, 10000})
    ->Args({1000, 100000});
BENCHMARK(NonMatchingTypes)->Arg(1000)->Arg(100000);
BENCHMARK(NonMatchingTypes_Floor)->Arg(1000)->Arg(100000);
BENCHMARK(SubscribeNth)->Arg(1000)->Arg(100000);
BENCHMARK(SubscribeNth_Floor)->Arg(1000)->Arg(100000);
