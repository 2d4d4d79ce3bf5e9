// What the part tests stand on: a hub with the real event server, timer axis,
// container library and part-making libraries loaded by file name, a world
// whose thing table the test fills, a creature that keeps parts as every
// creature does, and the library's code built over the hub.
#pragma once

#include "outside/Groundel/GroundelTestHooks.h"
#include "tests/things/ThingsTestHub.h"
#include "include/things/ThingPartIds.h"

#include <map>
#include <string>
#include <vector>

namespace part_test {
struct PartHubOptions
{
    bool eventServer = true;
    bool timerAxis = true;
    bool containers = true;
    bool views = true;   // the item class factory's map-item views
    bool friends = true; // the friend library's three interfaces
};

class PartTestHub final : public things_test::HubBase
{
  public:
    explicit PartTestHub(PartHubOptions options = {});
    ~PartTestHub();

    // Sets the timer axis' clock to now and runs its check.
    void Tick(DWORD now);
    IFriendSystem3* GetFriendSystem3() override { return m_pFriend3; }
    // A loaded stand-in's export (its test hooks), or null.
    using HubBase::ProcAs;
    // A player's view of the item class factory (the test releases it); null
    // without the factory.
    IMapItemView* MakeView();

    // The world's things by uid (the facade's GetThing, GetGoods).
    void AddThing(IThing* thing) { world.table.Add(thing); }
    void RemoveThing(IThing* thing) { world.table.things.erase(thing->GetUID().Value()); }

    things_test::HubWorld world;

  private:
    IFriendSystem* m_pFriend1 = nullptr;
    IFriendSystem2* m_pFriend2 = nullptr;
    IFriendSystem3* m_pFriend3 = nullptr;
};

// The library's code built over the hub as the export builds it; the hub
// first, so that the library's objects go before it.
class PartLibrary
{
  public:
    explicit PartLibrary(PartHubOptions options = {});
    PartLibrary(const PartLibrary&) = delete;
    PartLibrary& operator=(const PartLibrary&) = delete;

    // The trace lines written since the library was built, or since the last call.
    std::vector<std::string> TakeTrace() { return hub.TakeTrace(); }

    PartTestHub hub;
    things_test::InProcessLibrary library{hub};
    IThingFactory* factory = library.factory;
};

// A creature of class 1 or 2 that keeps its parts as every creature does:
// 35 places by part id; AddPart refuses a null part, an id of 35 or more and
// a place already taken; Release releases every part still held (the test
// owns the creature itself). Messages and subscriptions go the way of every
// thing class.
class PartCreature final : public things_test::EventedThing<things_test::StubActor>
{
  public:
    explicit PartCreature(DWORD classId = THINGCLASS_ACTOR, DWORD uidLow = 0x51);
    ~PartCreature();
    PartCreature(const PartCreature&) = delete;
    PartCreature& operator=(const PartCreature&) = delete;

    void Release() override;
    const char* GetName() override { return "part test"; }
    int SetPropNum(int propId, int value) override { return props[propId] = value; }
    int GetPropNum(int propId) override { return props.count(propId) ? props[propId] : 0; }
    BOOL AddPart(IThingPart* part) override;
    BOOL RemovePart(DWORD partId) override;
    IThingPart* GetPart(DWORD partId) override;
    IMapItemView* GetMapItemView() override { return view; }
    void SetMapItemView(IMapItemView* shown) override { view = shown; }

    std::map<int, int> props;
    int releases = 0;
    IMapItemView* view = nullptr; // not owned

  private:
    // Each place is cleared before its part goes, so a part may ask for it.
    void ReleaseParts();

    IThingPart* m_Parts[THINGPART_MAX] = {};
};

// A goods thing in the hub's world under that uid low half, for as long as
// it lives.
class PartGoods
{
  public:
    PartGoods(PartTestHub& hub, DWORD uidLow);
    ~PartGoods();
    PartGoods(const PartGoods&) = delete;
    PartGoods& operator=(const PartGoods&) = delete;
    HoldcaskGoods At(int place, int goodsId, int number, int filterValue = 0) const;

    things_test::TestThing thing;

  private:
    PartTestHub& m_Hub;
};
} // namespace part_test
