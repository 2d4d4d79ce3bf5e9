// Friend library stand-in: hands out its three interfaces together; each is
// deleted by its own Release.
#include "outside/Amicor/IFriendSystem.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

template <typename Interface>
class CFriendPart final : public Interface
{
public:
    CFriendPart() { ++g_live; }
    ~CFriendPart() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateAmicor(DWORD version, IGlobal*, IFriendSystem** first, IFriendSystem2** second,
                             IFriendSystem3** third)
{
    if (version != 1 || !first || !second || !third)
        return 0;
    *first = new CFriendPart<IFriendSystem>;
    *second = new CFriendPart<IFriendSystem2>;
    *third = new CFriendPart<IFriendSystem3>;
    return 1;
}

// For tests: interfaces handed out and not yet released.
extern "C" int AmicorLiveObjects()
{
    return g_live;
}
