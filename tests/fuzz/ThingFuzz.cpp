// Fuzz target over the payloads of every thing class the library builds: the
// real libEntrava.so over a hub with the real event server, containers and
// item class factory, loaded once. Each input makes things from private and
// public contexts, sets contexts again, reads them back, sends messages
// (main actions and whatever the parts hear) and releases things; what is
// left is released at the end, so inputs stay apart.
//
// Input: records of [operation byte][thing byte][length word][bytes].
#include "include/things/IThingFactory.h"
#include "include/things/ThingMessages.h"
#include "include/things/ThingTypes.h"
#include "outside/Basemix/BasemixTestHooks.h"
#include "platform/include/PlatformControl.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/things/MapThingTestHub.h"

#include <string>
#include <vector>

namespace {
map_test::MapLibrary* g_pLibrary = nullptr;

IThing* Find(DWORD low, DWORD high)
{
    return g_pLibrary->hub.world.table.Find(low, high);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::KeepModulesLoaded();
    g_pLibrary = new map_test::MapLibrary;
    if (!g_pLibrary->factory)
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    IThingFactory* factory = g_pLibrary->factory;
    for (int i = 0; i < 32 && in.More(); ++i)
    {
        int operation = in.Byte() % 7;
        int which = in.Byte();
        DWORD classId = static_cast<DWORD>(which % THINGCLASS_MAX);
        DWORD low = static_cast<DWORD>(which >> 3) + 1;
        DWORD high = classId << 16;
        std::string bytes = in.Bytes(in.Word());
        int length = static_cast<int>(bytes.size());
        const void* payload = bytes.empty() ? nullptr : bytes.data();
        IThing* thing = Find(low, high);
        switch (operation)
        {
        case 0:
        case 1: {
            if (thing)
                break;
            IThing* made = operation == 0
                               ? factory->CreateThingByPrivateContext(classId, low, high, payload, length)
                               : factory->CreateThingByPublicContext(classId, low, high, payload, length);
            if (made && !Find(low, high))
                g_pLibrary->hub.world.table.Add(made);
            break;
        }
        case 2:
            if (thing)
                thing->OnSetPrivateContext(payload, length);
            break;
        case 3:
            if (thing)
                thing->OnSetPublicContext(payload, length);
            break;
        case 4:
            if (thing && length >= 2)
            {
                // A main action or a local one, with the rest as its data.
                WORD message =
                    static_cast<WORD>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
                message =
                    static_cast<WORD>((message & 0x00FF) | (bytes[1] & 1 ? THINGMSG_ACTION : THINGMSG_CSC));
                thing->OnMessage(message, length > 2 ? bytes.data() + 2 : nullptr, length - 2);
            }
            break;
        case 5:
            if (thing)
            {
                std::vector<char> buffer(static_cast<size_t>(length % 1024));
                int got = static_cast<int>(buffer.size());
                if (thing->OnGetPrivateContext(buffer.data(), &got))
                    fuzz::Check(got >= 0 && got <= static_cast<int>(buffer.size()));
                got = static_cast<int>(buffer.size());
                if (thing->OnGetPublicContext(buffer.data(), &got))
                    fuzz::Check(got >= 0 && got <= static_cast<int>(buffer.size()));
            }
            break;
        default:
            if (thing)
                thing->Release();
            break;
        }
    }
    std::vector<IThing*> left;
    for (const auto& [uid, thing] : g_pLibrary->hub.world.table.things)
        left.push_back(thing);
    for (IThing* thing : left)
        if (Find(thing->GetUID().dwLow, thing->GetUID().dwHigh) == thing)
            thing->Release();
    g_pLibrary->hub.world.table.Clear();
    // The hub's recorders would keep every input's calls.
    map_test::MapThingTestHub& hub = g_pLibrary->hub;
    hub.net.sent.clear();
    hub.scene.calls.clear();
    hub.scene.shown.clear();
    hub.windows.calls.clear();
    hub.TakeTrace();
    PlatformClearJournals();
    BasemixSysLogClear();
    return 0;
}
