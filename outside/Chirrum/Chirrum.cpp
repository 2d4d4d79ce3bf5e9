// Chat service stand-in: creates the object and deletes it on Release.
#include "outside/Chirrum/IChatService.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CChatService final : public IChatService
{
public:
    CChatService() { ++g_live; }
    ~CChatService() { --g_live; }
    void Release() override { delete this; }
    // Nothing is said in this stand-in, so its panes have no line to draw.
    void Draw(ICanvas*) override {}
};
} // namespace

extern "C" BOOL CreateChirrum(DWORD version, IGlobal*, IChatService** out)
{
    if (version != 1 || !out)
        return 0;
    *out = new CChatService;
    return 1;
}

// For tests: services created and not yet released.
extern "C" int ChirrumLiveObjects()
{
    return g_live;
}
