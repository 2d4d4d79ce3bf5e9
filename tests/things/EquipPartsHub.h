// What the equipment, package and metasoul column tests stand on: the part
// hub (real event server, timer axis and containers) with a configuration
// manager that answers the look tables, a player with a real map-item view
// of the item class factory, the clan and ride parts the look asks and
// tells, real goods made by the factory, and the tips the player hears.
#pragma once

#include "include/config/INewDemonConfig.h"
#include "include/config/SCASTELLAN_GOWN.h"
#include "include/things/IContainerPart.h"
#include "outside/Bellvar/IActionSink.h"
#include "outside/Groundel/GroundelTestHooks.h"
#include "outside/Kinfold/IClanPart.h"
#include "tests/things/FakePart.h"
#include "tests/things/GoodsTestConfig.h"
#include "tests/things/PartTestHub.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct IEffectFactory;
struct IEquipment;
struct IGoods;
struct IItemClassFactory;

namespace equip_test {
class GuardianTable final : public things_test::NullDemonConfig
{
  public:
    SNEWDEMON_INFO* GetInfo(int level) override;
    int RandomQualityByRows(const int*, int) override { return 1; }

    std::map<int, int> looks; // guardian level -> look resource
    SNEWDEMON_INFO info = {};
};

// Bare-hand sounds 100 + occupation / 200 + occupation for occupations 0-5;
// goods sounds goods id * 10 + kind; robes and guardians as put in.
class EquipConfig final : public things_test::GoodsConfig
{
  public:
    void GetFreeWeaponSound(int occupation, int* attack, int* beHit) override;
    int GetGoodsSound(int goodsId, int kind) override { return goodsId * 10 + kind; }
    SCASTELLAN_GOWN* GetCastellanGown(int title, int occupation) override;
    INewDemonConfig* GetNewDemonConfig() override { return &guardians; }

    std::map<std::pair<int, int>, SCASTELLAN_GOWN> gowns;
    GuardianTable guardians;
};

// The clan part of the clan library as the look asks it.
class ClanPart final : public things_test::FakePart<IClanPart>
{
  public:
    ClanPart() : FakePart(THINGPART_CLAN) {}
    BOOL Create(IThing* master, const char*, int) override;
    IThing* GetMaster() override { return m_pMaster; }
    int IsLord() override { return ranks.empty() ? 0 : 1; }
    BOOL HasRank(int rank) override;

    std::set<int> ranks;
    std::vector<int> asked;

  private:
    IThing* m_pMaster = nullptr;
};

// A ride part that only hears.
class RidePart final : public things_test::FakePart<IThingPart>
{
  public:
    RidePart() : FakePart(THINGPART_RIDE) {}
    int OnNotify(int code, int a, int b) override;

    std::vector<std::tuple<int, int, int>> notices;
};

// The texts of the player's 0x403E tips.
class TipListener final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
    std::vector<std::string> tips;
};

// One call a view received: command, arg, and the value (command 1) or the
// data word (the others).
struct ViewCall
{
    int command;
    long long arg;
    long long value;
    bool operator==(const ViewCall& o) const
    {
        return command == o.command && arg == o.arg && value == o.value;
    }
};

class EquipWorld
{
  public:
    EquipWorld(part_test::PartHubOptions options = {}, DWORD masterClass = THINGCLASS_ACTOR);
    ~EquipWorld();
    EquipWorld(const EquipWorld&) = delete;
    EquipWorld& operator=(const EquipWorld&) = delete;

    // A part of the player made and attached; null when Create refused it.
    template <class T> T* Attach()
    {
        auto* part = new T;
        if (!part->Create(&player, nullptr, 0))
        {
            part->Release();
            return nullptr;
        }
        return player.AddPart(part) ? part : nullptr;
    }
    ClanPart* AddClan();
    RidePart* AddRide();
    // Gives the player a view of its own.
    void AddView();
    // The view's calls since the last call.
    std::vector<ViewCall> TakeCalls();
    // A goods record and goods of it made by the factory, in the world.
    SEQUIPMENT_CONFIG& Record(int goodsId, const char* name, int subclass, std::vector<int> places = {});
    IEquipment* MakeEquipment(int goodsId, DWORD uidLow, int level = 0);
    IEquipment* MakeCostume(int goodsId, DWORD uidLow);
    // Equipment carrying a metasoul of its own (which lets itself be worn anywhere).
    IEquipment* MakeSoulEquipment(int goodsId, DWORD uidLow);
    IGoods* MakeGoods(const std::vector<unsigned char>& context, DWORD uidLow, bool privateContext = true);
    HoldcaskGoods Entry(IGoods* goods, int place) const;
    std::vector<std::string> TakeTips();
    // Subscriptions at the event server, the library's own and the test's
    // tip listener among them.
    size_t SubscriptionCount() const { return hub.Subscriptions().size(); }

    part_test::PartLibrary library;
    part_test::PartTestHub& hub = library.hub;
    EquipConfig config;
    part_test::PartCreature player;
    TipListener tips;

  private:
    HMODULE m_Groundel = nullptr;
    HMODULE m_Glimmar = nullptr;
    IEffectFactory* m_pEffects = nullptr;
    IItemClassFactory* m_pViews = nullptr;
    PFN_GroundelViewCalls m_pCalls = nullptr;
    int m_nCallsSeen = 0;
    std::vector<std::pair<DWORD, DWORD>> m_Goods; // uids of the goods made
};

// A look message: flag, then (goods id, level) for places 0-15.
std::vector<unsigned char> LookMessage(DWORD flag, std::map<int, std::pair<DWORD, int>> places);
} // namespace equip_test
