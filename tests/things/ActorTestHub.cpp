/*
 * Builds the surroundings in which the tests create players, and the byte contexts the players are
 * filled from. The hub's constructor loads the base libraries, points the shared hub fields at its
 * own recorders as the options allow, then makes the optional services and last the part systems.
 * The destructor drops the part systems before it releases the item class factory. PublicContext
 * and PrivateContext first fill the bytes with a pattern and then overwrite the fields whose
 * values the tests rely on.
 */
#include "tests/things/ActorTestHub.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Kinfold/IClanSystem.h"
#include "outside/Recharra/ICooldownSystem.h"

#include <cstring>

namespace actor_test {
namespace {
// Offsets such as 21 and 605 are not multiples of four, so the int is copied bytewise instead of
// stored through a pointer.
void PutInt(std::vector<unsigned char>& bytes, size_t offset, int value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// The 17 bytes are cleared first, so a short name is followed by zeros. A name of 17 characters or
// more fills the field and leaves no terminator.
void PutName(std::vector<unsigned char>& bytes, const char* name)
{
    std::memset(bytes.data(), 0, 17);
    std::memcpy(bytes.data(), name, strnlen(name, 17));
}
} // namespace

// Levels outside 1 to 9 have no record. A returned pointer lasts as long as the config, because
// std::map does not move its elements, but each call for that level resets the record.
SNEWDEMON_INFO* TestDemonConfig::GetInfo(int level)
{
    if (level < 1 || level > 9)
        return nullptr;
    SNEWDEMON_INFO& info = m_Levels[level];
    info = {};
    info.nLevel = level;
    info.nLookResID = 7000 + level;
    return &info;
}

ActorTestHub::ActorTestHub(ActorHubOptions options)
{
    m_pNetLink = &net;
    for (const char* name : {"Bellvar", "Holdcask", "Groundel"})
        Load(name);
    if (options.map.world)
        m_pWorld = &world;
    if (options.map.mapScene)
        m_pMapScene = &scene;
    if (options.config)
        m_pConfigManager = &config;
    if (options.map.eventServer)
        MakeEventServer();
    if (options.map.containers)
        MakeContainers();
    if (options.map.itemClassFactory)
        MakeItemClassFactory();
    FailViews(0);
    if (!options.partSystems)
        return;
    for (const char* library : things_test::kPartLibraries)
        MakeSystem(library);
}

ActorTestHub::~ActorTestHub()
{
    for (const char* library : things_test::kPartLibraries)
        DropSystem(library);
    if (m_pItemClassFactory)
        m_pItemClassFactory->Release();
    m_pItemClassFactory = nullptr;
    m_pConfigManager = nullptr;
}

std::vector<unsigned char> PublicContext(const char* name, int x, int y)
{
    std::vector<unsigned char> bytes(116);
    // Each byte holds its own offset, so a field read from the wrong place gives a different
    // value.
    for (size_t i = 17; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i);
    PutName(bytes, name);
    bytes[17] = 2; // sex
    bytes[19] = 3; // occupation
    bytes[21] = 5; // direction
    bytes[22] = 0; // state
    WORD pos[2] = {static_cast<WORD>(x), static_cast<WORD>(y)};
    std::memcpy(bytes.data() + 24, pos, sizeof pos);
    PutInt(bytes, 40, 30);  // bar value
    PutInt(bytes, 44, 100); // bar maximum
    PutInt(bytes, 96, 0);   // guardian level
    PutInt(bytes, 100, 0);  // advancement level
    PutInt(bytes, 104, 0);  // ride effect
    PutInt(bytes, 84, 0x00FF8040);
    return bytes;
}

std::vector<unsigned char> PrivateContext(const char* name, int x, int y)
{
    std::vector<unsigned char> bytes(661);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    PutName(bytes, name);
    WORD pos[2] = {static_cast<WORD>(x), static_cast<WORD>(y)};
    std::memcpy(bytes.data() + 17, pos, sizeof pos);
    PutInt(bytes, 21, 1);  // sex
    PutInt(bytes, 29, 2);  // occupation
    PutInt(bytes, 33, 80); // bar value
    PutInt(bytes, 37, 90); // bar maximum
    PutInt(bytes, 49, 1);  // posture
    PutInt(bytes, 53, 7);  // direction
    PutInt(bytes, 605, 0); // guardian level
    PutInt(bytes, 613, 0); // advancement level
    PutInt(bytes, 657, 0); // ride effect
    return bytes;
}

// The command number matters for GROUNDEL_COMMAND alone; for another slot it is ignored.
std::vector<SGroundelCall> CallsOf(const std::vector<SGroundelCall>& calls, int slot, int command)
{
    std::vector<SGroundelCall> out;
    for (const SGroundelCall& call : calls)
        if (call.slot == slot && (slot != GROUNDEL_COMMAND || call.command == command))
            out.push_back(call);
    return out;
}
} // namespace actor_test
