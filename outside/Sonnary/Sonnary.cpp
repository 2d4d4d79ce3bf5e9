// Sound system stand-in: creates the object and deletes it on Release.
#include "outside/Sonnary/ISoundSystem.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};

class CSoundSystem final : public ISoundSystem
{
  public:
    CSoundSystem() { ++g_live; }
    ~CSoundSystem() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateSound(IGlobal*, ISoundSystem** out, int)
{
    if (!out)
        return 0;
    *out = new CSoundSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int SonnaryLiveObjects()
{
    return g_live;
}
