// What the player and hero tests stand on: the map-thing hub (event server,
// containers, item class factory, a recording scene and world) with the
// part-making libraries loaded by file name, a configuration manager whose
// body-part, head, light and guardian answers are made from their keys, and
// the library's code built over the hub.
#pragma once

#include "include/config/INewDemonConfig.h"
#include "tests/things/GoodsTestConfig.h"
#include "tests/things/MapThingTestHub.h"

#include <map>
#include <string>
#include <vector>

namespace actor_test {
// Guardian levels 1-9 have a look resource of 7000 + level.
class TestDemonConfig final : public things_test::NullDemonConfig
{
  public:
    SNEWDEMON_INFO* GetInfo(int level) override;

  private:
    std::map<int, SNEWDEMON_INFO> m_Levels;
};

// Bare part resource occupation * 1000 + part * 10 + sex; head resource
// 5000 + key; light effect 900 + level * 10 + occupation.
class ActorConfig final : public things_test::GoodsConfig
{
  public:
    int GetNudePartResID(int occupation, int part, int sex) override
    {
        return occupation * 1000 + part * 10 + sex;
    }
    int GetActorHeadRes(int key, int) override { return 5000 + key; }
    int GetSamsaraLightEffect(int level, int occupation) override { return 900 + level * 10 + occupation; }
    INewDemonConfig* GetNewDemonConfig() override { return &demons; }

    TestDemonConfig demons;
};

struct ActorHubOptions
{
    map_test::MapHubOptions map;
    bool config = true;
    bool partSystems = true;
};

class ActorTestHub final : public things_test::HubBase
{
  public:
    explicit ActorTestHub(ActorHubOptions options = {});
    ~ActorTestHub();

    things_test::RecordingNetLink net;
    things_test::HubWorld world;
    map_test::RecordingScene scene;
    ActorConfig config;
};

class ActorLibrary
{
  public:
    explicit ActorLibrary(ActorHubOptions options = {}) : hub(options) { hub.trace.lines.clear(); }
    ActorLibrary(const ActorLibrary&) = delete;
    ActorLibrary& operator=(const ActorLibrary&) = delete;

    std::vector<std::string> TakeTrace() { return hub.TakeTrace(); }

    ActorTestHub hub;
    things_test::InProcessLibrary library{hub};
    IThingFactory* factory = library.factory;
};

// A public context of another player (116 bytes): a name, a position and a
// distinct value in every field.
std::vector<unsigned char> PublicContext(const char* name = "other", int x = 40, int y = 50);
// A private context of the hero (661 bytes): the property n of the block
// holds n * 3 (the direction 7, the posture 1), at position (x, y).
std::vector<unsigned char> PrivateContext(const char* name = "hero", int x = 60, int y = 70);
// The view calls of one kind: (command, arg, value) of each Command of that
// number, or (slot, arg) of each other slot.
std::vector<SGroundelCall> CallsOf(const std::vector<SGroundelCall>& calls, int slot, int command);
} // namespace actor_test
