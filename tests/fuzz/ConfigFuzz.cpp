// Fuzz target over the whole configuration load: the sample's data files in a
// working folder of their own, one of them (the input's first byte chooses,
// in the order the load reads them) replaced by the rest of the input, then
// every table read in order through the real script loader, and the
// manager's look-ups asked. The file is put back after each input.
#include "config/ConfigHub.h"
#include "include/config/ConfigLibrary.h"
#include "include/config/IConfigManager.h"
#include "include/shell/IGlobal.h"
#include "include/shell/ITraceHelper.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace {
// Forwards to the real loader and notes the paths, in the order asked.
class CNotingLoader final : public IScriptLoader
{
  public:
    BOOL LoadScript(const char* path, IScriptSink* sink) override
    {
        if (noting)
            paths.push_back(path ? path : "");
        return target->LoadScript(path, sink);
    }
    void Release() override {}
    IScriptLoader* target = nullptr;
    bool noting = false;
    std::vector<std::string> paths;
};

test::TempFolder* g_pFolder = nullptr;
CNotingLoader g_Loader;
fuzz::QuietTrace g_Trace;
std::vector<std::string> g_Originals;

std::string PosixPath(const std::string& path)
{
    return PlatformResolvePath(path.c_str());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::KeepModulesLoaded();
    g_pFolder = new test::TempFolder;
    test::CopyTree(test::SourceDir() + "/sample", g_pFolder->Path());
    if (chdir(g_pFolder->Path().c_str()) != 0)
        abort();
    HMODULE module = LoadLibraryA("Novaleaf.dll");
    auto create =
        module ? reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(module, "CreateNovaleafManager"))
               : nullptr;
    if (!create || !create(&g_Loader.target, nullptr, &g_Trace))
        abort();
    g_ConfigHub.m_pScriptManager = &g_Loader;
    g_ConfigTrace.m_pTrace = &g_Trace;
    g_Loader.noting = true;
    LoadAllConfiguration();
    g_Loader.noting = false;
    if (g_Loader.paths.empty())
        abort();
    for (const std::string& path : g_Loader.paths)
        g_Originals.push_back(test::FileExists(PosixPath(path)) ? test::ReadFile(PosixPath(path)) : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    size_t which = in.Byte() % g_Loader.paths.size();
    std::string file = PosixPath(g_Loader.paths[which]);
    test::WriteFile(file, in.Rest());
    LoadAllConfiguration();
    IConfigManager* manager = GetConfigManager();
    for (int id = -1; id < 4; ++id)
    {
        manager->GetMapInfo(id);
        for (int part = 0; part < 3; ++part)
            manager->GetNudePartResID(id, part, id & 1);
    }
    unsigned count = 0;
    manager->GetMapInfoList(nullptr, &count);
    test::WriteFile(file, g_Originals[which]);
    return 0;
}
