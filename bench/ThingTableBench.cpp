// The world's thing table beside an unordered_map of the same things: a
// server message to a known thing (the receiver, the table, a 64-byte payload
// copied into the thing), filling the table, and clearing it, at sizes where a
// table that is not constant-time per thing shows it.
#include "bench/BenchRatio.h"
#include "include/shell/ServerMessages.h"
#include "tests/common/NullThings.h"
#include "shell/CMainActionDataReceiver.h"
#include "shell/CThingTable.h"
#include "shell/Globals.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace {
// Both the payload length of each message and the size of the copy a thing keeps.
const size_t kPayload = 64;

// The thing used on both sides of each pair. The vector from MakeThings owns it; the tables and
// maps hold plain pointers, and Release takes it out of its table without deleting it.
class BenchThing final : public test::NullThing<>
{
  public:
    BenchThing(THING_UID id, IThingTable* table) : NullThing(id), m_table(table) {}
    // With a null table this does nothing, which the floors and the untimed parts of InsertThings
    // rely on.
    void Release() override
    {
        if (m_table)
            m_table->RemoveByUID(uid.dwLow, uid.dwHigh);
    }
    WORD GetThingClassID() override { return 1; }
    BOOL OnSetPrivateContext(const void*, int) override { return TRUE; }
    BOOL OnSetPublicContext(const void*, int) override { return TRUE; }
    // Ends in the same Take that the floor calls directly, so both sides pay for the same copy and
    // differ only in how they reach the thing.
    BOOL OnMessage(WORD, const void* data, int length) override
    {
        Take(data, length);
        return TRUE;
    }

    void Take(const void* data, int length)
    {
        // A longer message is cut at 64 bytes; a shorter one leaves the rest of m_last as it was.
        memcpy(m_last, data, static_cast<size_t>(length) < kPayload ? static_cast<size_t>(length) : kPayload);
    }
    void SetTable(IThingTable* table) { m_table = table; }

  private:
    IThingTable* m_table;
    unsigned char m_last[kPayload] = {};
};

// n things with scattered uids of class 1 (the low halves spread over every bucket).
std::vector<std::unique_ptr<BenchThing>> MakeThings(size_t n, IThingTable* table)
{
    std::vector<std::unique_ptr<BenchThing>> things;
    things.reserve(n);
    for (size_t i = 0; i < n; ++i)
    {
        // The multiplier is odd, so no two indexes below 2^32 share a low half: 0 gives 17, 1
        // gives 2654435778, and 2 wraps round to 1013904243.
        DWORD low = static_cast<DWORD>(i * 2654435761u + 17);
        things.push_back(
            std::make_unique<BenchThing>(THING_UID{low, 0x00010000u | static_cast<DWORD>(i >> 32)}, table));
    }
    return things;
}

// Must give the number MessageToKnownThing_Floor builds from a message head, the high half in the
// upper 32 bits, or its find would miss.
ULONGLONG Key(const THING_UID& uid)
{
    return uid.Value();
}

// The order in which the messages name the things: every thing, shuffled.
std::vector<size_t> Shuffled(size_t n)
{
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    // The fixed seed gives a path and its floor the same order in every run.
    std::shuffle(order.begin(), order.end(), std::mt19937(42));
    return order;
}

// Builds at most 65536 messages ahead of the timing, one to a thing. Needs at least one thing, as
// the stride divides by the number of messages.
std::vector<std::vector<unsigned char>> Messages(const std::vector<std::unique_ptr<BenchThing>>& things)
{
    std::vector<std::vector<unsigned char>> messages;
    for (size_t i : Shuffled(things.size() < 65536 ? things.size() : 65536))
    {
        // Spreads the messages over a larger set: 1000000 things give a stride of 15, so the last
        // index is 65535 * 15 = 983025. With 1000 or 100000 things the stride is 1.
        size_t which = i * (things.size() / (things.size() < 65536 ? things.size() : 65536));
        THING_UID uid = things[which]->GetUID();
        STHING_ACTION_HEAD head = {uid.dwLow, uid.dwHigh, 0x1003};
        // Filled whole with the payload byte first; the head is then copied over the front.
        std::vector<unsigned char> message(sizeof head + kPayload, 0x5A);
        memcpy(message.data(), &head, sizeof head);
        messages.push_back(std::move(message));
    }
    return messages;
}

void MessageToKnownThing(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    g.m_pWorld = &g.m_World;
    // The receiver is handed only message bytes, so the things go into the global world's own
    // table.
    IThingTable* table = g.m_World.GetThingTable();
    auto things = MakeThings(n, table);
    for (auto& thing : things)
        table->Add(thing.get());
    auto messages = Messages(things);
    CMainActionDataReceiver receiver;
    size_t next = 0;
    for (auto _ : state)
    {
        const auto& message = messages[next];
        // Wraps by comparison, without a division in the timed loop; the floor steps in the same
        // way.
        next = next + 1 == messages.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(receiver.OnReceived(message.data(), static_cast<DWORD>(message.size())));
    }
    // The table outlives this function and the things do not, so it must be emptied while they are
    // still alive.
    table->Clear();
}

void MessageToKnownThing_Floor(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    auto things = MakeThings(n, nullptr);
    std::unordered_map<ULONGLONG, BenchThing*> map;
    for (auto& thing : things)
        map.emplace(Key(thing->GetUID()), thing.get());
    auto messages = Messages(things);
    size_t next = 0;
    for (auto _ : state)
    {
        const auto& message = messages[next];
        next = next + 1 == messages.size() ? 0 : next + 1;
        STHING_ACTION_HEAD head;
        memcpy(&head, message.data(), sizeof head);
        // The result is used unchecked because every message was made from a thing that is in the
        // map.
        auto found = map.find(static_cast<ULONGLONG>(head.dwUIDHigh) << 32 | head.dwUIDLow);
        found->second->Take(message.data() + sizeof head, static_cast<int>(message.size() - sizeof head));
        benchmark::DoNotOptimize(found->second);
    }
}

void InsertThings(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    // The things start without a table, as the table they are added to is made anew each turn.
    auto things = MakeThings(n, nullptr);
    for (auto _ : state)
    {
        // Making the table and growing it from empty belong to the timed part, as they do for the
        // map in the floor.
        auto table = std::make_unique<CThingTable>();
        for (auto& thing : things)
            table->Add(thing.get());
        state.PauseTiming();
        // The things need the table's address for the clearing only, so that each release can
        // remove its entry. Afterwards it is set back to null, because that table is gone.
        for (auto& thing : things)
            thing->SetTable(table.get());
        table.reset(); // releases every thing, untimed
        for (auto& thing : things)
            thing->SetTable(nullptr);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void InsertThings_Floor(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    auto things = MakeThings(n, nullptr);
    for (auto _ : state)
    {
        auto map = std::make_unique<std::unordered_map<ULONGLONG, BenchThing*>>();
        for (auto& thing : things)
            map->emplace(Key(thing->GetUID()), thing.get());
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Clearing releases every thing, and each release removes its own entry.
void ClearTable(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    // Declared before the things, which take its address, and so destroyed after them: it must
    // hold none of them by the end, which the last Clear sees to.
    CThingTable table;
    auto things = MakeThings(n, &table);
    for (auto _ : state)
    {
        state.PauseTiming();
        // Each Clear leaves nothing behind, so every turn fills the table again, untimed.
        for (auto& thing : things)
            table.Add(thing.get());
        state.ResumeTiming();
        table.Clear();
    }
    if (table.GetCount() != 0)
        state.SkipWithError("the table is not empty");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ClearTable_Floor(benchmark::State& state)
{
    const size_t n = static_cast<size_t>(state.range(0));
    // The null table matters here: Release then leaves the map alone while the loop below walks
    // it, and the entries go together in clear.
    auto things = MakeThings(n, nullptr);
    std::unordered_map<ULONGLONG, BenchThing*> map;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (auto& thing : things)
            map.emplace(Key(thing->GetUID()), thing.get());
        state.ResumeTiming();
        // Every thing is released, as the table must do, then the map emptied.
        for (auto& [uid, thing] : map)
            static_cast<IThing*>(thing)->Release();
        map.clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

// A path and its floor need the same arguments and the same unit. The reporter pairs them by the
// text after the slash and divides the times as reported, so microseconds over milliseconds would
// come out 1000 times too high.
BENCHMARK(MessageToKnownThing)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(MessageToKnownThing_Floor)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(InsertThings)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertThings_Floor)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClearTable_Floor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
