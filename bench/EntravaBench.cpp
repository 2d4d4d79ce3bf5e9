// The hot paths of Entrava's buffers: building a client move message through
// the archive, reading a block buffer, and drawing from the random pool.
#include "things/CBufferArchive.h"
#include "things/CBufferReader.h"
#include "things/CBufferWriter.h"
#include "things/CRandomPool.h"
#include "include/things/MessageHeads.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
void BuildMoveMessage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<short> points(static_cast<size_t>(2 * count), 5);
    // The largest run, 252 points, writes 2 * 252 * 2 = 1008 bytes of coordinates, which leaves 16
    // bytes for the head and the count. A larger Arg needs a larger buffer.
    char buffer[1024];
    for (auto _ : state)
    {
        CBufferArchive archive(buffer, sizeof buffer);
        SMAIN_ACTION_HEAD_EX head;
        head.head.wActionID = 0x1003;
        ArchiveWrite(archive, head);
        ArchiveWrite(archive, count);
        archive.Write(points.data(), static_cast<int>(points.size() * sizeof(short)));
        benchmark::DoNotOptimize(archive.GetOffset());
    }
}
BENCHMARK(BuildMoveMessage)->Arg(1)->Arg(16)->Arg(252);

void ReadBlockBuffer(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    // Room for 24 bytes an entry, 16 of them data, and 4 more for the whole buffer: 196 bytes for
    // 8 entries.
    std::vector<char> buffer(static_cast<size_t>(entries) * 24 + 4);
    CBufferWriter writer(buffer.data(), static_cast<int>(buffer.size()));
    const char data[16] = {};
    for (int i = 0; i < entries; ++i)
        writer.Append(static_cast<DWORD>(i + 1), sizeof data, data);
    for (auto _ : state)
    {
        // A fresh reader each turn starts at the front again, since the loop below leaves it at
        // the end.
        CBufferReader reader;
        reader.Attach(buffer.data(), writer.GetSize());
        char out[16];
        while (!reader.IsEnd())
        {
            // Passed by address, so it is set back to the full 16 before each read.
            int length = sizeof out;
            benchmark::DoNotOptimize(reader.ReadNext(out, &length));
        }
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(ReadBlockBuffer)->Arg(8)->Arg(256);

DWORD FixedCounter()
{
    return 0x13579BDF;
}

// A draw is an array read; every 4096th draw refills the pool.
void DrawRandom(benchmark::State& state)
{
    // Built once outside the timed loop; the refills fall inside it and are spread over the draws.
    CRandomPool pool(FixedCounter);
    for (auto _ : state)
        benchmark::DoNotOptimize(pool.Next());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawRandom);
} // namespace
