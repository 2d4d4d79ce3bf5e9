// Interaction system stand-in: creates the object and deletes it on Release.
#include "outside/Mingarra/IInteractSystem.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};

class CInteractSystem final : public IInteractSystem
{
  public:
    CInteractSystem() { ++g_live; }
    ~CInteractSystem() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateMingarra(DWORD version, IGlobal*, IInteractSystem** out)
{
    if (version != 1 || !out)
        return 0;
    *out = new CInteractSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int MingarraLiveObjects()
{
    return g_live;
}
