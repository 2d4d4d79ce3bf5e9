// Team-play module stand-in: creates the object and deletes it on Release.
#include "outside/Cohorra/ITeamModule.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};

class CTeamModule final : public ITeamModule
{
  public:
    CTeamModule() { ++g_live; }
    ~CTeamModule() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateCohorra(DWORD version, IGlobal*, ITeamModule** out)
{
    if (version != 1 || !out)
        return 0;
    *out = new CTeamModule;
    return 1;
}

// For tests: modules created and not yet released.
extern "C" int CohorraLiveObjects()
{
    return g_live;
}
