// Account system stand-in: creates the object and deletes it on Release.
#include "outside/Ledgerim/IAccountSystem.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};

class CAccountSystem final : public IAccountSystem
{
  public:
    CAccountSystem() { ++g_live; }
    ~CAccountSystem() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateLedgerim(DWORD version, IAccountSystem** out)
{
    if (version != 1 || !out)
        return 0;
    *out = new CAccountSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int LedgerimLiveObjects()
{
    return g_live;
}
