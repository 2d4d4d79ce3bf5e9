// What the pet, ride, guardian and summon part tests stand on: the real event
// server, timer axis, container library and item class factory loaded by file
// name; a configuration manager answering the records a test puts in; a world
// the test fills; a creature with a real map-item view that keeps its parts,
// its states and its death; and the parts of the sibling libraries the test
// must control (status, clan, costume column, VIP).
#pragma once

#include "outside/Condara/IStatusPart.h"
#include "outside/Groundel/GroundelTestHooks.h"
#include "outside/Kinfold/IClanPart.h"
#include "include/config/SCASTELLAN_GOWN.h"
#include "include/config/SHORSE_CONFIG.h"
#include "include/config/SNEIDAN_BASE.h"
#include "include/config/SPET_TITLE.h"
#include "include/things/IContainerPart.h"
#include "include/things/IVipPart.h"
#include "include/things/ThingPartIds.h"
#include "tests/things/FakePart.h"
#include "tests/things/GoodsTestConfig.h"
#include "tests/things/ThingsTestHub.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct IGoods;

namespace parts_test {
class PartsConfig final : public things_test::GoodsConfig
{
  public:
    SHORSE_CONFIG* GetHorseConfig(int id) override { return Find(horses, id); }
    SCASTELLAN_GOWN* GetCastellanGown(int rank, int occupation) override
    {
        return Find(gowns, std::make_pair(rank, occupation));
    }
    int GetHorseAvatar(int key, int pairKey) override
    {
        auto it = horseAvatars.find({key, pairKey});
        return it == horseAvatars.end() ? 0 : it->second;
    }
    SPET_TITLE* GetPetTitle(int id) override { return Find(petTitles, id); }
    SNEIDAN_BASE* FindNeiDanBase(int key, unsigned minimum, SNEIDAN_BASE* out) override;

    // A horse with its two looks {part, resource, shown resource}.
    void AddHorse(int id, SHORSE_LOOK first, SHORSE_LOOK second);
    void AddPetTitle(int id, const char* text);

    std::map<int, SHORSE_CONFIG> horses;
    std::map<std::pair<int, int>, SCASTELLAN_GOWN> gowns;
    std::map<std::pair<int, int>, int> horseAvatars;
    std::map<int, SPET_TITLE> petTitles;
    // Inner-elixir records by goods id; the minimum each lookup was asked with.
    std::map<int, SNEIDAN_BASE> neiDan;
    std::vector<unsigned> neiDanMinimums;

  private:
    template <class M, class K> static typename M::mapped_type* Find(M& map, const K& key)
    {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }
};

struct PartsHubOptions
{
    bool eventServer = true;
    bool containers = true;
    bool config = true;
};

class PartsHub final : public things_test::HubBase
{
  public:
    explicit PartsHub(PartsHubOptions options = {});
    ~PartsHub();

    // A fresh view of the item class factory; the caller releases it.
    IMapItemView* MakeView();
    // Sets the timer axis' clock to now and runs its check.
    void Tick(DWORD now);
    // Live subscriptions whose source or sink is that object.
    std::vector<BellvarSubscription> Naming(const void* object) const;

    things_test::RecordingNetLink net;
    things_test::HubWorld world;
    PartsConfig config;
};

// The hub, then the library's code built over it: the library goes first.
class PartsLibrary
{
  public:
    explicit PartsLibrary(PartsHubOptions options = {}) : hub(options) { hub.trace.lines.clear(); }

    // Equipment made through the factory from its context, in the world until
    // released; the config knows it as class 1 of that subclass.
    IGoods* MakeEquipment(DWORD uidLow, int goodsId, int subclass, const char* inscription = "",
                          DWORD flags = 0x200);

    PartsHub hub;
    things_test::InProcessLibrary library{hub};
};

// A player or monster with a real view: keeps its parts by id (a part is
// released when the creature is), its properties, every state it was put
// in, and whether it is dead. It tells nobody of its own release: the test
// owns it.
class PartsCreature final : public things_test::EventedThing<things_test::StubActor>
{
  public:
    PartsCreature(PartsHub& hub, DWORD classId = THINGCLASS_ACTOR, DWORD uidLow = 0x51, bool withView = true);
    ~PartsCreature();
    PartsCreature(const PartsCreature&) = delete;
    PartsCreature& operator=(const PartsCreature&) = delete;

    void Release() override;
    const char* GetName() override { return "rider"; }
    IMapItemView* GetMapItemView() override { return view; }
    int SetPropNum(int id, int value) override { return props[id] = value; }
    int GetPropNum(int id) override { return props.count(id) ? props[id] : 0; }
    BOOL AddPart(IThingPart* part) override;
    BOOL RemovePart(DWORD id) override;
    IThingPart* GetPart(DWORD id) override { return id < THINGPART_MAX ? parts[id] : nullptr; }
    BOOL ChangeState(int id, int, int) override
    {
        states.push_back(id);
        return TRUE;
    }
    BOOL IsDead() override { return dead; }
    int GetProp1002() override { return 7; }

    // Calls of the view since the last call.
    std::vector<SGroundelCall> TakeViewCalls();

    std::map<int, int> props;
    std::vector<int> states;
    BOOL dead = FALSE;
    IMapItemView* view = nullptr;
    IThingPart* parts[THINGPART_MAX] = {};
    int releases = 0;

  private:
    void ReleaseParts();
    PartsHub& m_Hub;
    size_t m_nSeenCalls = 0;
};

using things_test::FakePart;

class FakeStatusPart final : public FakePart<IStatusPart>
{
  public:
    FakeStatusPart() : FakePart(THINGPART_STATUS) {}
    int HasStatus(int id) override { return statuses.count(id) ? 1 : 0; }
    std::set<int> statuses;
};

class FakeClanPart final : public FakePart<IClanPart>
{
  public:
    FakeClanPart() : FakePart(THINGPART_CLAN) {}
    int IsLord() override { return lord; }
    BOOL HasRank(int rank) override { return ranks.count(rank) ? TRUE : FALSE; }
    int lord = 0;
    std::set<int> ranks;
};

class FakeVipPart final : public FakePart<IVipPart>
{
  public:
    explicit FakeVipPart(int level) : FakePart(THINGPART_VIP), level(level) {}
    BOOL IsVip() override { return level > 0; }
    int GetVipLevel() override { return level; }
    int GetVipFlag() override { return 0; }
    int level;
};

// An equipment part holding a costume column the test made.
class FakeEquipPart final : public FakePart<IContainerPart>
{
  public:
    FakeEquipPart() : FakePart(THINGPART_EQUIP) {}
    IContainer* GetContainer() override { return nullptr; }
    BOOL HasGoods(int, unsigned) override { return FALSE; }
    int GetGoodsNum(int) override { return 0; }
    BOOL HasGoodsEx(int, unsigned) override { return FALSE; }
    int GetGoodsNumEx(int) override { return 0; }
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD id) override { return id == costumeId ? costumes : nullptr; }
    int GetCapacity() override { return 0; }
    DWORD costumeId = 0;
    IContainer* costumes = nullptr;
};

// A part made, created on the creature and attached, or null.
template <class Part> Part* Attach(PartsCreature& creature, Part* part)
{
    if (!part->Create(&creature, nullptr, 0))
    {
        part->Release();
        return nullptr;
    }
    creature.AddPart(part);
    return part;
}

// The bytes of a message from little-endian fields.
class Bytes
{
  public:
    Bytes& U8(int v);
    Bytes& U16(int v);
    Bytes& U32(DWORD v);
    Bytes& Raw(const std::vector<unsigned char>& more);
    Bytes& Zeros(int n);
    int Length() const { return static_cast<int>(bytes.size()); }
    const unsigned char* Data() const { return bytes.data(); }
    std::vector<unsigned char> bytes;
};
} // namespace parts_test
