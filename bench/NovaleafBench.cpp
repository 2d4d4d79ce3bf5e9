// Loading a .cse table of a few thousand rows, as the start-up load does for the larger files.
#include "outside/Novaleaf/IScriptLoader.h"
#include "platform/include/windows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace
{
// Reads every cell, converting the numbers in place as the tables do.
class CReadingSink final : public IScriptSink
{
public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*) override
    {
        long sum = 0;
        for (int r = 1; r < table->GetCount(); ++r)
        {
            IScriptTable* row = table->GetAt(r)->pTable;
            for (int c = 0; c < row->GetCount(); ++c)
            {
                SCRIPT_VALUE* cell = row->GetAt(c);
                if (cell->nKind == SCRIPT_TEXT && c != 1)
                {
                    cell->nInt = atoi(cell->pszText);
                    cell->nKind = SCRIPT_INT;
                }
                sum += cell->nKind == SCRIPT_INT ? cell->nInt : 0;
            }
        }
        benchmark::DoNotOptimize(sum);
        return TRUE;
    }
    BOOL OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*) override { return FALSE; }
};

// A file of rows rows and 40 columns: a header, then an id, a GBK name and numbers.
std::string WriteTable(const std::filesystem::path& folder, int rows)
{
    std::filesystem::path path = folder / ("table" + std::to_string(rows) + ".cse");
    std::ofstream file(path, std::ios::binary);
    for (int c = 0; c < 40; ++c)
        file << (c ? "\t" : "") << "列" << c;
    file << "\n";
    for (int r = 0; r < rows; ++r)
    {
        file << 1000 + r << "\t狼王" << r;
        for (int c = 2; c < 40; ++c)
            file << "\t" << ((r * 31 + c * 7) % 5000 - 100);
        file << "\n";
    }
    return path.string();
}

void BM_LoadTable(benchmark::State& state)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("NovaleafBench." + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string path = WriteTable(folder, static_cast<int>(state.range(0)));

    HMODULE module = LoadLibraryA("Novaleaf.dll");
    auto create = module ? reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(module, "CreateNovaleafManager"))
                         : nullptr;
    IScriptLoader* loader = nullptr;
    if (!create || !create(&loader, nullptr, nullptr))
    {
        state.SkipWithError("Novaleaf.dll did not load");
        std::filesystem::remove_all(folder);
        return;
    }
    CReadingSink sink;
    for (auto _ : state)
    {
        if (!loader->LoadScript(path.c_str(), &sink))
        {
            state.SkipWithError("the table did not load");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    loader->Release();
    FreeLibrary(module);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadTable)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
} // namespace
