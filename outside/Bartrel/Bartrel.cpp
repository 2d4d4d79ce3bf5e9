// NPC trade system stand-in: creates the object and deletes it on Release.
#include "outside/Bartrel/INpcTradeSystem.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};

class CNpcTradeSystem final : public INpcTradeSystem
{
  public:
    CNpcTradeSystem() { ++g_live; }
    ~CNpcTradeSystem() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateNpcBartrel(DWORD version, IGlobal*, INpcTradeSystem** out)
{
    if (version != 1 || !out)
        return 0;
    *out = new CNpcTradeSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int BartrelLiveObjects()
{
    return g_live;
}
