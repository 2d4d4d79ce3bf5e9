// One action fired to N listeners among M subscriptions: the other ones wait
// for other messages, other things or other source types, as the parts of
// many things in a world do.
#include "outside/Bellvar/IEventServer.h"
#include "platform/include/windows.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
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

void FireOneAction(benchmark::State& state)
{
    const int listeners = static_cast<int>(state.range(0));
    const int subscriptions = static_cast<int>(state.range(1));
    HMODULE module = LoadLibraryA("Bellvar.dll");
    auto create = module ? reinterpret_cast<PFN_CreateEventServer>(GetProcAddress(module, "CreateEventServer")) : nullptr;
    IEventServer* server = nullptr;
    if (!create || !create(&server, nullptr, nullptr, "Data\\Scp\\Event.res", 1))
    {
        state.SkipWithError("Bellvar.dll not loaded");
        return;
    }

    const WORD message = 0x1067;
    std::vector<char> things(subscriptions + 1); // distinct sources
    void* hero = &things[0];
    std::vector<CountingSink> hearing(listeners);
    for (int i = 0; i < listeners; ++i)
    {
        // Listeners on the hero itself, on any creature and on any thing.
        static const BYTE types[] = {EVENT_SRC_ACTOR, EVENT_SRC_CREATURE, EVENT_SRC_THING};
        server->SubscribeAction(&hearing[i], message, types[i % 3], i % 2 ? hero : nullptr, "Bench::Hear");
    }
    CountingSink deaf;
    for (int i = 0; i < subscriptions - listeners; ++i)
    {
        void* other = &things[1 + i];
        switch (i % 3)
        {
        case 0: // another thing's parts
            server->SubscribeAction(&deaf, message, EVENT_SRC_ACTOR, other, "Bench::OtherThing");
            break;
        case 1: // monsters only
            server->SubscribeAction(&deaf, message, EVENT_SRC_MONSTER, other, "Bench::Monster");
            break;
        default: // other messages, the first of them on the hero
            server->SubscribeAction(&deaf, static_cast<WORD>(0x4000 + i / 3 % 255), EVENT_SRC_ACTOR,
                                    i / 3 < 255 ? hero : other, "Bench::OtherMessage");
            break;
        }
    }

    unsigned char payload[84] = {};
    for (auto _ : state)
        server->FireAction(payload, sizeof payload, message, EVENT_SRC_ACTOR, hero);

    long heard = 0;
    for (const CountingSink& sink : hearing)
        heard += sink.calls;
    if (deaf.calls != 0 || heard != static_cast<long>(state.iterations()) * listeners)
        state.SkipWithError("wrong listeners called");
    state.SetItemsProcessed(state.iterations() * listeners);
    server->Release();
    FreeLibrary(module);
}
BENCHMARK(FireOneAction)->Args({1, 100})->Args({10, 1000})->Args({10, 100000})->Args({100, 10000})->Args({1000, 100000});
} // namespace
