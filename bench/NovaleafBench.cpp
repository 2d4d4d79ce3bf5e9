// One .cse table of 100k rows and 40 columns through the script loader (a sink
// that walks every row and counts its cells) beside reading the same file's
// bytes into a buffer.
#include "bench/BenchFolder.h"
#include "bench/BenchRatio.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "platform/include/windows.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
class CCountingSink final : public IScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*) override
    {
        long cells = 0;
        for (int r = 0; r < table->GetCount(); ++r)
            cells += table->GetAt(r)->pTable->GetCount();
        benchmark::DoNotOptimize(cells);
        return TRUE;
    }
    BOOL OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*) override { return FALSE; }
};

// A header, then rows of an id, a GBK name and numbers.
std::string WriteTable(int rows)
{
    const std::filesystem::path folder = BenchFolder("NovaleafBench");
    if (folder.empty())
        return "";
    std::filesystem::path path = folder / ("table" + std::to_string(rows) + ".cse");
    if (std::filesystem::exists(path))
        return path.string();
    std::ofstream file(path, std::ios::binary);
    for (int c = 0; c < 40; ++c)
        file << (c ? "\t" : "") << "列" << c;
    file << "\r\n";
    for (int r = 0; r < rows; ++r)
    {
        file << 1000 + r << "\t狼王" << r;
        for (int c = 2; c < 40; ++c)
            file << "\t" << ((r * 31 + c * 7) % 5000 - 100);
        file << "\r\n";
    }
    return path.string();
}

void LoadTable(benchmark::State& state)
{
    std::string path = WriteTable(static_cast<int>(state.range(0)));
    HMODULE module = LoadLibraryA("Novaleaf.dll");
    auto create =
        module ? reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(module, "CreateNovaleafManager"))
               : nullptr;
    IScriptLoader* loader = nullptr;
    if (!create || !create(&loader, nullptr, nullptr))
        return state.SkipWithError("Novaleaf.dll did not load");
    CCountingSink sink;
    for (auto _ : state)
        if (!loader->LoadScript(path.c_str(), &sink))
            return state.SkipWithError("the table did not load");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    loader->Release();
}

// The floor: the file's bytes read into a buffer that is kept.
void LoadTable_Floor(benchmark::State& state)
{
    std::string path = WriteTable(static_cast<int>(state.range(0)));
    std::vector<char> bytes;
    for (auto _ : state)
    {
        FILE* file = fopen(path.c_str(), "rb");
        if (!file)
            return state.SkipWithError("no table file");
        fseek(file, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(ftell(file)));
        fseek(file, 0, SEEK_SET);
        benchmark::DoNotOptimize(fread(bytes.data(), 1, bytes.size(), file));
        fclose(file);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(LoadTable)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTable_Floor)->Arg(100000)->Unit(benchmark::kMillisecond);
