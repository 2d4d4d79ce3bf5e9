// Friend library stand-in: hands out its three interfaces together; each is
// deleted by its own Release. Its war-team icons are the ones tests set
// (AmicorTestHooks.h).
#include "outside/Amicor/AmicorTestHooks.h"
#include "outside/Amicor/IFriendSystem.h"

#include <atomic>
#include <map>
#include <mutex>

namespace {
std::atomic<int> g_live{0};
std::mutex g_lock;
std::map<int, int> g_icons;

template <typename Interface> class CFriendPart : public Interface
{
  public:
    CFriendPart() { ++g_live; }
    virtual ~CFriendPart() { --g_live; }
    void Release() override { delete this; }
};

class CFriendSystem3 final : public CFriendPart<IFriendSystem3>
{
  public:
    int GetIconValue(int iconId) override
    {
        std::lock_guard<std::mutex> hold(g_lock);
        auto found = g_icons.find(iconId);
        return found == g_icons.end() ? 0 : found->second;
    }
};
} // namespace

extern "C" BOOL CreateAmicor(DWORD version, IGlobal*, IFriendSystem** first, IFriendSystem2** second,
                             IFriendSystem3** third)
{
    if (version != 1 || !first || !second || !third)
        return 0;
    *first = new CFriendPart<IFriendSystem>;
    *second = new CFriendPart<IFriendSystem2>;
    *third = new CFriendSystem3;
    return 1;
}

// For tests: interfaces handed out and not yet released.
extern "C" int AmicorLiveObjects()
{
    return g_live;
}

extern "C" void AmicorSetIconValue(int iconId, int value)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_icons[iconId] = value;
}

extern "C" void AmicorClearIcons()
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_icons.clear();
}
