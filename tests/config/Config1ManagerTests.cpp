// The start-up load of every table on the sample data, in its fixed order.
#include "config/CConfigManager.h"
#include "include/config/SMONSTER_CONFIG.h"
#include "platform/include/PlatformControl.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/ConfigFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// How a table reports a file it could not load.
enum EReport
{
    // The loader refused the file, or the table refused its content, and the load step wrote one
    // line naming the path.
    LOAD_FAILED, // "加载%s脚本不成功！" with the path
    SILENT,
    GEM,         // the manager's own line for the gem table
    GUARDIAN,    // the guardian tables' own line
    QUADRANT,    // the table's line, then the manager's
    NEVER_FAILS, // the server list loads without its file
};

struct SLoadFile
{
    // Compared with the loader's journal as a plain string, so case and slashes must match the
    // request exactly. The file on disk may be spelled differently, which is why the tests pass
    // this through PlatformResolvePath first.
    const char* path;
    EReport report;
};

// Every file LoadAll requests, in order and spelled as requested.
const SLoadFile kLoadOrder[] = {
    {"Data\\Scp\\mapinfor.res", LOAD_FAILED},
    {"Data\\Scp\\CreatureNude.res", LOAD_FAILED},
    {"Data\\Scp\\monster.cse", LOAD_FAILED},
    {"Data\\Scp\\Equipment.cse", LOAD_FAILED},
    {"Data\\Scp\\Medicament.cse", LOAD_FAILED},
    {"Data\\Scp\\Warrant.cse", LOAD_FAILED},
    {"Data\\Scp\\Valuables.cse", LOAD_FAILED},
    {"Data\\Scp\\XiuyanDuties.cse", LOAD_FAILED},
    {"Data\\Scp\\actorexp.cse", LOAD_FAILED},
    {"Data\\Scp\\actorheadres.cse", LOAD_FAILED},
    {"Data\\Scp\\GoodsSound.cse", LOAD_FAILED},
    {"Data\\Scp\\secret.res", LOAD_FAILED},
    {"Data\\Scp\\ExpDegression.cse", LOAD_FAILED},
    {"data\\scp\\horse.cse", LOAD_FAILED},
    {"Data\\Scp\\SuitEquip.res", LOAD_FAILED},
    {"Data\\Scp\\CastellanGown.cse", LOAD_FAILED},
    {"Data\\Scp\\WeaponSoulDev.cse", SILENT},
    {"Data\\Scp\\WeaponSoulExp.cse", SILENT},
    {"Data\\Scp\\SaintWeaponSoulETable.cse", SILENT},
    {"data\\scp\\TrainAddProp.cse", LOAD_FAILED},
    {"data\\scp\\PetBaseProp.cse", LOAD_FAILED},
    {"data\\scp\\PetAddProp.cse", LOAD_FAILED},
    {"data\\scp\\PetBasePropEx.res", LOAD_FAILED},
    {"data\\scp\\PetTitle.cse", LOAD_FAILED},
    {"Data\\scp\\AIPetSkill.res", SILENT},
    {"Data\\Scp\\avatartransfer.cse", LOAD_FAILED},
    {"data\\scp\\horseavatar.cse", LOAD_FAILED},
    {"Data\\scp\\MSEffectLevel.cse", LOAD_FAILED},
    {"Data\\scp\\MSUpgrade.cse", LOAD_FAILED},
    {"Data\\Scp\\WQTrade.cse", SILENT},
    {"Data\\Scp\\QichengTable.cse", LOAD_FAILED},
    {"data\\scp\\update_actorexp.cse", LOAD_FAILED},
    {"Data\\Scp\\SamsaraLightEffect.cse", LOAD_FAILED},
    {"Data\\Scp\\AnnualMall.cse", SILENT},
    {"Data\\Scp\\CrossSvrMall.cse", SILENT},
    {"Data\\Scp\\DuihuanMall.cse", SILENT},
    {"Data\\Scp\\XmasMall.cse", SILENT},
    {"Data\\Scp\\honourtradeitem.cse", SILENT},
    {"Data\\Scp\\DDGB_Mall.cse", SILENT},
    {"Data\\scp\\SkillAreaManage.res", SILENT},
    {"Data\\Scp\\FragmentExchange.cse", SILENT},
    {"Data\\Scp\\ClanPosCfg.cse", LOAD_FAILED},
    {"Data\\scp\\WorkSkillScp\\EquipDiamond.cse", GEM},
    {"data\\scp\\NewDemonInfo.cse", GUARDIAN},
    {"data\\scp\\NewDemonLetter.cse", GUARDIAN},
    {"data\\scp\\NewDemonPropertys.cse", GUARDIAN},
    {"data\\scp\\NewDemonSkills.cse", GUARDIAN},
    {"data\\scp\\NewDemonStartEquipment.cse", GUARDIAN},
    {"data\\scp\\NewDemonQuanlityInterval.cse", GUARDIAN},
    {"data\\scp\\NewDemonQuanlitySkill.cse", GUARDIAN},
    {"Data\\scp\\MSQuadrant.cse", QUADRANT},
    {"Data\\Update\\Servers.scp", NEVER_FAILS},
    {"Data\\scp\\MSRevertGoodsNum.cse", LOAD_FAILED},
    {"data\\scp\\MSBaseProp.cse", LOAD_FAILED},
    {"data\\scp\\WorkSkillScp\\MSSpecialSkillProp.cse", SILENT},
    {"data\\scp\\PetDirectionConfig.cse", LOAD_FAILED},
    {"data\\scp\\PetOccpExp.cse", LOAD_FAILED},
    {"Data\\Scp\\baseinfo.cse", LOAD_FAILED},
    {"Data\\scp\\WorkSkillScp\\NeiDanBase.cse", LOAD_FAILED},
    {"data\\scp\\EquipmentZL.cse", LOAD_FAILED},
    {"data\\scp\\EquipmentZLSuite.cse", LOAD_FAILED},
    {"data\\scp\\WorkSkillScp\\OccpPetBookInterval.cse", SILENT},
};
// Taken from the array itself, so a row added above also lengthens the expected journal and gets
// its own round in the missing-file test.
const size_t kFileCount = sizeof kLoadOrder / sizeof kLoadOrder[0];

// Gives the first count paths of the load order. Journal(kFileCount) is a complete load, and
// Journal(i + 1) is a load that ended at file i, with the refused request as its last entry. The
// count must not exceed kFileCount, as it is not checked here.
std::vector<std::string> Journal(size_t count)
{
    std::vector<std::string> journal;
    for (size_t i = 0; i < count; ++i)
        journal.push_back(kLoadOrder[i].path);
    return journal;
}

// Builds the exact trace expected when this file is missing, in the order the lines are written.
// For example, MSQuadrant.cse expects two lines, the table's own and then the manager's. SILENT
// and NEVER_FAILS both reach the default and expect no line.
std::vector<std::string> TraceOf(const SLoadFile& file)
{
    const std::string failed = std::string("加载") + file.path + "脚本不成功！";
    switch (file.report)
    {
    case LOAD_FAILED:
        return {failed};
    case GEM:
        return {"新宝石系统 创建配置失败"};
    case GUARDIAN:
        return {std::string("ConfigureBase::Create(") + file.path + ")"};
    case QUADRANT:
        return {failed, "m_ConfigMSQuadrant"};
    default:
        return {};
    }
}

// Runs the whole manager on a copy of the sample data. Each test calls LoadAll itself, after it
// has removed a file or the loader if it needs to.
class Manager : public configtest::ConfigTest
{
  protected:
    void SetUp() override
    {
        configtest::ConfigTest::SetUp();
        // The tests rename and delete files, so they work on a copy and the sample in the source
        // tree stays whole for the next test.
        test::CopyTree(test::SourceDir() + "/sample", m_Folder.Path());
        m_Loader.journal.clear();
    }

    // Builds a new manager and empties the journal on each call, so both describe one load only.
    // Reusing a manager would mix loads, because the map table adds to its records on a second
    // load instead of replacing them.
    BOOL LoadAll()
    {
        m_Loader.journal.clear();
        m_Manager = std::make_unique<CConfigManager>();
        return m_Manager->LoadAll();
    }

    // Null until LoadAll runs. It is kept after a failed load as well, so that a test can look at
    // the tables filled before the failure.
    std::unique_ptr<CConfigManager> m_Manager;
};

TEST_F(Manager, LoadsTheSampleInItsOrder)
{
    // The lookups below dereference their results directly, so a failed load has to end the test
    // here.
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(m_Loader.journal, Journal(kFileCount));
    EXPECT_TRUE(TakeTrace().empty());
    // The loader's own messages are checked separately from the configuration trace, and the first
    // of them is printed when this fails.
    EXPECT_TRUE(m_LoaderTrace.texts.empty()) << (m_LoaderTrace.texts.empty() ? "" : m_LoaderTrace.texts[0]);

    IConfigManager& config = *m_Manager;
    EXPECT_EQ(config.GetMapInfoCount(), 3);
    ASSERT_NE(config.GetMapInfo(1), nullptr);
    EXPECT_STREQ(config.GetMapInfo(1)->szMapName, "新手村");
    // A map without the attribute counts as open with 1, so the 0 shows that the value was really
    // read from the file.
    EXPECT_EQ(config.GetMapInfo(3)->nOpen, 0);
    EXPECT_STREQ(config.GetGoodsConfig(1001)->szName, "青铜剑");
    EXPECT_EQ(config.GetEquipmentConfig(1001, 9)->Goods.nGoodsID, 1001);
    EXPECT_EQ(config.GetEquipmentConfig(1002, 0)->nPhysicalDefence[0], 200);
    EXPECT_EQ(config.GetEquipmentConfig(1001, 0)->nZLBase, 40);
    EXPECT_EQ(config.GetMedicamentConfig(2001)->Goods.nExtra, 3);
    EXPECT_EQ(config.GetWarrantConfig(3001)->nGoodsClass, GOODS_CLASS_WARRANT);
    EXPECT_EQ(config.GetValuablesConfig(4001)->nGoodsClass, GOODS_CLASS_VALUABLES);
    EXPECT_EQ(config.GetGoodsConfig(5001)->nGoodsID, 5001);

    // The other tables of the sample, one lookup each.
    EXPECT_STREQ(config.GetMonsterConfig(1001)->szName, "野狼");
    EXPECT_EQ(config.GetActorExp(2), 400);
    EXPECT_EQ(config.GetGoodsSound(1001, 0), 101);
    EXPECT_NE(config.GetSuitEquipConfig(1), nullptr);
    EXPECT_NE(config.GetEquipmentZL(1, 1, 1), nullptr);
    // The graded level reads the equipment's base through the published manager.
    IConfigManager* saved = g_ConfigHub.m_pConfigManager;
    // The lookup of the graded level goes through this global pointer and not through config, so
    // the manager under test has to be published before the call.
    g_ConfigHub.m_pConfigManager = m_Manager.get();
    // With 2 as the first argument, item 1001 comes to 50, against the base of 40 checked above.
    EXPECT_EQ(config.GetEquipmentZLLevel(2, 1001), 50);
    // The manager dies with the fixture, so leaving its address in the global hub would give later
    // tests a dangling pointer.
    g_ConfigHub.m_pConfigManager = saved;
}

// Makes one complete attempt per file: move it away, load, put it back, then compare result,
// journal and trace. Only one file is missing in any round, so the place where the load ends can
// be tied to that file.
TEST_F(Manager, EachMissingFileStopsTheLoadThere)
{
    for (size_t i = 0; i < kFileCount; ++i)
    {
        const SLoadFile& file = kLoadOrder[i];
        // Resolved while the file is still in place, because the rename needs the name on disk and
        // not the requested spelling.
        const std::string present = PlatformResolvePath(file.path);
        const std::string away = present + ".away";
        // If the file could not be moved, the load would find it and the expectations below would
        // say nothing.
        ASSERT_EQ(std::rename(present.c_str(), away.c_str()), 0) << file.path;
        // Throws away lines left over from before, so that the trace compared at the end of the
        // round belongs to this load alone.
        TakeTrace();
        BOOL loaded = LoadAll();
        // Put back before any expectation is checked, so the next round misses only its own file
        // even when this one fails.
        std::rename(away.c_str(), present.c_str());
        if (file.report == NEVER_FAILS)
        {
            EXPECT_TRUE(loaded) << file.path;
            // The load goes on past the missing server list, so the files listed after it are
            // requested too.
            EXPECT_EQ(m_Loader.journal, Journal(kFileCount)) << file.path;
        }
        else
        {
            EXPECT_FALSE(loaded) << file.path;
            // The refused file is itself in the journal. With monster.cse at index 2, three
            // requests are expected and Equipment.cse is not among them.
            EXPECT_EQ(m_Loader.journal, Journal(i + 1)) << file.path;
        }
        EXPECT_EQ(TakeTrace(), TraceOf(file)) << file.path;
    }
}

// A failed LoadAll does not roll back. The maps come first and stay loaded, monster.cse is third
// and fails, and the equipment file after it is not reached.
TEST_F(Manager, TablesBeforeTheFailureKeepTheirData)
{
    std::remove(PlatformResolvePath("Data\\Scp\\monster.cse").c_str());
    EXPECT_FALSE(LoadAll());
    EXPECT_EQ(m_Manager->GetMapInfoCount(), 3);
    // An unknown goods number is answered with a record whose id is 0, not with null, so the
    // dereference holds even though no goods were loaded.
    EXPECT_EQ(m_Manager->GetGoodsConfig(1001)->nGoodsID, 0) << "the goods come after the monsters";
}

// Without a loader the failure leaves no trace line, unlike a file that the loader refuses.
TEST_F(Manager, NoLoaderLoadsNothing)
{
    g_ConfigHub.m_pScriptManager = nullptr;
    EXPECT_FALSE(LoadAll());
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_EQ(m_Manager->GetMapInfoCount(), 0);
}

// The names need no load, so a plain manager without the fixture is enough. Numbers 1 to 5 have
// names, and the values on either side share the name for unknown.
TEST(ConfigManager, OccupationNames)
{
    CConfigManager manager;
    IConfigManager& config = manager;
    struct
    {
        // Unsigned, so -1 arrives as the largest value and must be caught by the upper bound.
        unsigned occupation;
        const char* name;
    } const cases[] = {{0, "未明确的"}, {1, "战士"}, {2, "法师"},     {3, "幻师"},
                       {4, "暗巫"},     {5, "弓手"}, {6, "未明确的"}, {unsigned(-1), "未明确的"}};
    for (const auto& c : cases)
        EXPECT_STREQ(config.GetOccupationName(c.occupation), c.name) << c.occupation;
}

// Fixes the answer of each lookup when its table is empty, since callers depend on the form it
// takes: a record with id 0, a null pointer, an empty name, a count of 0 or -1.
TEST(ConfigManager, UnloadedLookupsAnswerAsUnknownKeys)
{
    CConfigManager manager;
    IConfigManager& config = manager;
    EXPECT_EQ(config.GetMapInfo(1), nullptr);
    EXPECT_EQ(config.GetMapInfoCount(), 0);
    // The goods lookups down to the valuables return a record in every case here, so a caller
    // tells an unknown item by its id of 0.
    EXPECT_EQ(config.GetGoodsConfig(1001)->nGoodsID, 0);
    EXPECT_EQ(config.GetEquipmentConfig(1001, 0)->Goods.nGoodsID, 0);
    EXPECT_EQ(config.GetMedicamentConfig(1)->Goods.nGoodsID, 0);
    EXPECT_EQ(config.GetWarrantConfig(1)->nGoodsID, 0);
    EXPECT_EQ(config.GetValuablesConfig(1)->nGoodsID, 0);
    // These return null for an unknown key, so a caller has to test the pointer before using it.
    EXPECT_EQ(config.GetSecretConfig(1), nullptr);
    EXPECT_EQ(config.GetHorseConfig(1), nullptr);
    EXPECT_STREQ(config.GetMSEffectLevelName(1), "");
    EXPECT_STREQ(config.GetMSQuadrantName(1), "");
    // The unknown answer is -1 here, where the counts answer 0.
    EXPECT_EQ(config.CalcMSRevertGoodsNum(nullptr, 0), -1);
    EXPECT_EQ(config.GetServerArea("一区"), nullptr);
    EXPECT_EQ(config.GetWQTradeListCount(), 0);
}
} // namespace
