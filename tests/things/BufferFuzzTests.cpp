// The fuzz target of the buffers, run over a fixed set of random and mutated
// inputs in the normal suite (the sanitizer build catches any stray access).
#include "things/CBufferWriter.h"
#include "things/CPropRecordList.h"
#include "things/ThingGlobals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

// The fuzz target's entry point is declared by hand so that the test can call it as a plain
// function, without a fuzzing driver around it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
// Well-formed buffers, so that mutations reach past the first checks.
std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<std::vector<uint8_t>> seeds;
    CPropRecordList list(256);
    list.Set(CPropRecord(1, 42));
    list.Set(CPropRecord(2, "a name"));
    list.Set(CPropRecord(3, ""));
    // Sized from GetSize() after the last Set, so that Save has room for the records and mutations
    // hit no filler.
    std::vector<uint8_t> records(static_cast<size_t>(list.GetSize()));
    list.Save(records.data(), static_cast<int>(records.size()));
    seeds.push_back(records);

    std::vector<uint8_t> blocks(64);
    CBufferWriter writer(blocks.data(), 64);
    writer.Append(1, 5, "hello");
    writer.Append(2, 0, nullptr);
    writer.Append(3, 3, "abc");
    // Cut from 64 bytes to those the writer used, or most flips would land in the unused tail.
    blocks.resize(static_cast<size_t>(writer.GetSize()));
    seeds.push_back(blocks);
    return seeds;
}
} // namespace

TEST(ThingsBufferFuzz, RandomAndMutatedInputsStayInsideTheBuffers)
{
    // The fixed seed makes each run try the same inputs, so a failure can be repeated.
    std::mt19937 random(20240607);
    std::vector<std::vector<uint8_t>> seeds = Seeds();
    for (const auto& seed : seeds)
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
    for (int i = 0; i < 20000; ++i)
    {
        std::vector<uint8_t> input;
        if (i % 2)
        {
            // Odd rounds take the seeds in turn: i = 1 takes seed 0, i = 3 seed 1, i = 5 seed 0
            // again.
            input = seeds[static_cast<size_t>(i / 2) % seeds.size()];
            for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
                input[random() % input.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
            // About one mutated input in four is also cut short, to anything from no bytes to its
            // full size.
            if (random() % 4 == 0)
                input.resize(random() % (input.size() + 1));
        }
        else
        {
            input.resize(random() % 300);
            for (auto& byte : input)
                byte = static_cast<uint8_t>(random());
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    g_ThingTrace.Release();
}
