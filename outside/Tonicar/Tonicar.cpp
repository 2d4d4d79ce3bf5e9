// Medicine system stand-in. The client forgets what it was given, so the
// library keeps every system it made and frees them when it is unloaded.
#include "outside/Tonicar/IMedicineSystem.h"

#include <atomic>
#include <memory>
#include <vector>

namespace {
std::atomic<int> g_live{0};

class CMedicineSystem final : public IMedicineSystem
{
  public:
    CMedicineSystem() { ++g_live; }
    ~CMedicineSystem() { --g_live; }
};

std::vector<std::unique_ptr<CMedicineSystem>> g_systems;
} // namespace

extern "C" BOOL CreateTonicar(DWORD version, IGlobal*, IMedicineSystem** out)
{
    if (version != 2 || !out)
        return 0;
    g_systems.push_back(std::make_unique<CMedicineSystem>());
    *out = g_systems.back().get();
    return 1;
}

// For tests: systems created and not yet freed.
extern "C" int TonicarLiveObjects()
{
    return g_live;
}
