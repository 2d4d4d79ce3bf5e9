// Fuzz target over the bounded archive, the record list and the block
// buffers: whatever the bytes, nothing is read or written outside the
// buffers and the offsets stay inside them.
#include "outside/Basemix/BasemixTestHooks.h"
#include "outside/Logvane/ITrace.h"
#include "things/CBufferArchive.h"
#include "things/CBufferReader.h"
#include "things/CBufferWriter.h"
#include "things/CPropRecordList.h"
#include "things/ThingGlobals.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// The overflow reports go nowhere, so that a long run does not pile them up.
class QuietTrace final : public ITrace
{
  public:
    void Output(const char*, int, int, int, int, int) override {}
    void Release() override {}
};

// The fuzz input read as values; zeros once it runs out.
class Input
{
  public:
    // Keeps the pointer without copying, so the bytes must outlive this object.
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_pos < m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Lowest byte first: 01 00 00 80 becomes 0x80000001, a negative int, so negative lengths and
    // offsets turn up too.
    int Int()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<int>(value);
    }

  private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void Check(bool condition)
{
    if (!condition)
        abort();
}

void FuzzArchive(const uint8_t* data, size_t size, Input& in)
{
    std::vector<char> buffer(data, data + size);
    // One byte more than the archive, so the block is not empty even for an empty input.
    std::vector<char> scratch(size + 1);
    CBufferArchive archive(buffer.data(), static_cast<int>(buffer.size()));
    // Taken before the first move, while all of the buffer is still left.
    int capacity = archive.GetLeft();
    for (int i = 0; i < 64 && in.More(); ++i)
    {
        // Passed on unclamped: the archive itself must refuse negative or oversized values.
        int value = in.Int();
        switch (in.Byte() % 5)
        {
        case 0:
            archive.Write(scratch.data(), value);
            break;
        case 1:
            archive.Read(scratch.data(), value);
            break;
        case 2:
            archive.Seek(value);
            break;
        case 3:
            archive.SeekTo(value);
            break;
        default:
            DWORD word;
            ArchiveRead(archive, word);
            break;
        }
        Check(archive.GetOffset() >= 0 && archive.GetOffset() <= capacity);
        // Offset and rest must add up to the capacity: with 10 bytes and offset 4, 6 are left.
        Check(archive.GetLeft() == capacity - archive.GetOffset());
    }
}

void FuzzRecords(const uint8_t* data, size_t size, Input& in)
{
    CPropRecordList list;
    // Limits run from 5 to 65540, so some lists are too small for their data and refuse to load.
    list.SetMaxSize((in.Int() & 0xFFFF) + 5);
    if (!list.Load(data, static_cast<int>(size)))
        return;
    std::vector<char> saved(static_cast<size_t>(list.GetSize()));
    // The buffer is exactly GetSize() bytes, so a list that understates its size fails here.
    // Loading the result again must give the same count and size.
    Check(list.Save(saved.data(), static_cast<int>(saved.size())));
    CPropRecordList again(list.GetMaxSize());
    Check(again.Load(saved.data(), static_cast<int>(saved.size())));
    Check(again.GetCount() == list.GetCount() && again.GetSize() == list.GetSize());
}

void FuzzBlocks(const uint8_t* data, size_t size, Input& in)
{
    CBufferReader reader;
    if (reader.Attach(data, static_cast<int>(size)))
    {
        std::vector<char> out(80); // holds every capacity the input can claim
        // The round limit, 5 for 24 bytes, turns a reader that stops advancing into a failed check
        // instead of an endless loop.
        for (size_t i = 0; i < size / 8 + 2 && !reader.IsEnd(); ++i)
        {
            int length = in.Byte() % 80;
            reader.ReadNext(out.data(), &length);
        }
        Check(reader.IsEnd());
    }

    std::vector<char> target(static_cast<size_t>(in.Byte()) + 4);
    CBufferWriter writer(target.data(), static_cast<int>(target.size()));
    // As large as the target, so a length that fits the target can also be read from here.
    std::vector<char> source(target.size());
    for (int i = 0; i < 8 && in.More(); ++i)
    {
        int length = in.Int();
        writer.Append(static_cast<DWORD>(i), length, source.data());
        Check(writer.GetSize() <= writer.GetCapacity());
    }
    // Whatever mix of appends was accepted or refused, the result must still be readable as
    // blocks.
    Check(reader.Attach(target.data(), writer.GetSize()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static because the global holder keeps its address from one input to the next.
    static QuietTrace trace;
    if (g_ThingTrace.GetTrace() != &trace)
    {
        g_ThingTrace.Release();
        g_ThingTrace.Attach(&trace);
    }
    Input in(data, size);
    // All three parts draw on the same input. A round here takes 5 bytes, so up to 320 bytes can
    // be used up before the records read their limit, which is then 5.
    FuzzArchive(data, size, in);
    FuzzRecords(data, size, in);
    FuzzBlocks(data, size, in);
    BasemixSysLogClear();
    return 0;
}
