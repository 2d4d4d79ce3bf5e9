// Event server stand-in: the factory the holder looks up, and a look at the
// subscriptions for tests.
#include "outside/Bellvar/BellvarTestHooks.h"
#include "outside/Bellvar/CEventServer.h"

#include <algorithm>

extern "C" BOOL CreateEventServer(IEventServer** out, IResMgr*, ITrace*, const char* eventFile, int version)
{
    if (!out)
        return FALSE;
    *out = nullptr;
    if (version != 1)
        return FALSE;
    *out = new CEventServer(eventFile);
    return TRUE;
}

extern "C" int BellvarListSubscriptions(IEventServer* server, BellvarSubscription* out, int capacity)
{
    auto* own = dynamic_cast<CEventServer*>(server);
    if (!own)
        return -1;
    std::vector<BellvarSubscription> live = own->ListSubscriptions();
    if (out && capacity > 0)
        std::copy_n(live.begin(), std::min<size_t>(live.size(), static_cast<size_t>(capacity)), out);
    return static_cast<int>(live.size());
}
