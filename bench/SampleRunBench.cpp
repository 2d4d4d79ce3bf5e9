// The sample run: the program started as it starts on a copy of sample/
// (800x600 layout, the chat panes in their own window) and its session played
// up to the hero standing on the map. Then one drawn frame, a frame step on
// the timer axis's test clock, against one copy of the 800x600 canvas; and the
// configuration manager's LoadAll over the copy against reading the files it
// loads.
#include "bench/BenchFolder.h"
#include "bench/BenchRatio.h"
#include "bench/FrameBench.h"
#include "config/CConfigManager.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "outside/Steerly/IController.h"
#include "platform/include/PlatformControl.h"
#include "shell/CChatMgr.h"
#include "shell/Globals.h"
#include "shell/MainWindow.h"
#include "shell/WinMain.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {
const int kWidth = 800;
const int kHeight = 600;
// The session's last message comes before 1100 ms, its screenshot at 1500.
const DWORD kSessionPlayed = 1200;

// A copy of the sample folder in a temporary folder of its own, made the
// current folder.
bool EnterSampleCopy()
{
    const std::string& folder = BenchFolder("SampleRunBench");
    if (folder.empty())
        return false;
    std::error_code failed;
    std::filesystem::copy(CLIENT_SOURCE_DIR "/sample", folder + "/work",
                          std::filesystem::copy_options::recursive, failed);
    return !failed && chdir((folder + "/work").c_str()) == 0;
}

// Start-up as the program does it, then the session's messages until the
// hero is on the map, each turn a frame step as in the program's loop.
bool StartSampleRun()
{
    if (!EnterSampleCopy())
        return false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    g.m_nClientType = static_cast<int>(GetPrivateProfileIntA("Option", "ClientType", 1, ".\\config.ini"));
    HWND window = g.GetClientType() == 1 ? CreateMainWindow800(instance) : CreateMainWindow1024(instance);
    CreateDirectoryA("Log", nullptr);
    g_TraceHelper.Create(instance, 2, window, 0, "Log\\trace.txt", 0);
    if (!window || !g_GameApp.InitGame(instance, window, nullptr, g_TraceHelper.GetTrace(), 0, 0))
        return false;
    g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>("Sample Realm Sample World"), 0);
    const DWORD start = GetTickCount();
    MSG msg = {};
    while (GetTickCount() - start < kSessionPlayed)
    {
        if (IController* controller = g.GetController())
            controller->SetBusy(TRUE);
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (IController* controller = g.GetController())
            controller->SetBusy(FALSE);
        g_GameApp.RunFrame();
        Sleep(1);
    }
    // After every library is loaded: the exit runs it before their own static objects go.
    atexit(ShutDownClient);
    return g.m_pMapScene && g.m_pHero && CChatMgr::GetInstance().GetIndependentStyle() &&
           g.GetClientType() == 1;
}

bool SampleRunReady()
{
    static const bool ready = StartSampleRun();
    return ready;
}

CBenchClock g_clock;

void SampleFrame(benchmark::State& state)
{
    // The test clock goes on from the axis's own time: no frames are owed.
    static const bool ready = SampleRunReady() && g_clock.Bind(g.m_TimerAxisHelper.GetInterface()->GetTick());
    if (!ready)
    {
        state.SkipWithError("the sample run did not reach the map with the chat window");
        return;
    }
    TimeFrameSteps(state, g_clock, kWidth, kHeight);
}
BENCHMARK(SampleFrame)->Unit(benchmark::kMicrosecond);

// The floor: one copy of the 800x600 canvas.
void SampleFrame_Floor(benchmark::State& state)
{
    CopyPixelsFloor(state, kWidth, kHeight);
}
BENCHMARK(SampleFrame_Floor)->Unit(benchmark::kMicrosecond);

// Hands every load on to the program's script loader and keeps the paths.
class CPathRecorder final : public IScriptLoader
{
  public:
    explicit CPathRecorder(IScriptLoader* target) : m_pTarget(target) {}
    BOOL LoadScript(const char* path, IScriptSink* sink) override
    {
        if (path)
            paths.push_back(PlatformResolvePath(path));
        return m_pTarget->LoadScript(path, sink);
    }
    void Release() override {}
    std::vector<std::string> paths;

  private:
    IScriptLoader* m_pTarget;
};

// The files one LoadAll over the copy reads, once recorded.
const std::vector<std::string>& LoadedFiles()
{
    static const std::vector<std::string> files = [] {
        IScriptLoader* loader = g.m_pScriptManager;
        CPathRecorder recorder(loader);
        g.m_pScriptManager = &recorder;
        CConfigManager manager;
        manager.LoadAll();
        g.m_pScriptManager = loader;
        return recorder.paths;
    }();
    return files;
}

void LoadAll(benchmark::State& state)
{
    if (!SampleRunReady() || !g.m_pScriptManager)
    {
        state.SkipWithError("no sample run");
        return;
    }
    for (auto _ : state)
    {
        auto manager = std::make_unique<CConfigManager>();
        if (!manager->LoadAll())
        {
            state.SkipWithError("LoadAll failed");
            return;
        }
        benchmark::DoNotOptimize(manager.get());
    }
}
BENCHMARK(LoadAll)->Unit(benchmark::kMillisecond);

// The floor: the bytes of every file LoadAll loads read into kept buffers.
void LoadAll_Floor(benchmark::State& state)
{
    if (!SampleRunReady() || !g.m_pScriptManager || LoadedFiles().empty())
    {
        state.SkipWithError("no sample run");
        return;
    }
    std::vector<std::vector<char>> kept(LoadedFiles().size());
    for (auto _ : state)
        for (size_t i = 0; i < kept.size(); ++i)
        {
            FILE* file = fopen(LoadedFiles()[i].c_str(), "rb");
            if (!file)
                return state.SkipWithError(("cannot read " + LoadedFiles()[i]).c_str());
            fseek(file, 0, SEEK_END);
            kept[i].resize(static_cast<size_t>(ftell(file)));
            fseek(file, 0, SEEK_SET);
            benchmark::DoNotOptimize(fread(kept[i].data(), 1, kept[i].size(), file));
            fclose(file);
        }
}
BENCHMARK(LoadAll_Floor)->Unit(benchmark::kMillisecond);
} // namespace
