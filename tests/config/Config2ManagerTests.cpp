// The tables of this suite inside the manager: the start-up load of the sample
// working folder and the slots that forward to them.
#include "config/CConfigManager.h"
#include "include/config/ICreaturePropConfig.h"
#include "include/config/SCASTELLAN_GOWN.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/config/SMONSTER_CONFIG.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config2Fixture.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace config2 {
namespace {
// Each test works on its own copy of the sample folder, so it can delete or overwrite files
// freely. The manager is created but not loaded; a test changes the files first and then calls
// LoadAll.
class ManagerTest : public ConfigTableTest
{
  protected:
    void SetUp() override
    {
        ConfigTableTest::SetUp();
        test::CopyTree(test::SourceDir() + "/sample", m_Folder.Path());
        m_pManager = std::make_unique<CConfigManager>();
    }

    // Searches all the lines gathered so far, for checks that a line was not written anywhere, not
    // just not last.
    bool Traced(const std::string& line) const
    {
        return std::find(m_Trace.texts.begin(), m_Trace.texts.end(), line) != m_Trace.texts.end();
    }

    std::unique_ptr<CConfigManager> m_pManager;
};

TEST_F(ManagerTest, TheSampleFolderLoadsAndTheSlotsAnswerFromIt)
{
    // LoadAll stops at the step that fails, so the last trace line is the most useful thing to
    // print.
    ASSERT_TRUE(m_pManager->LoadAll()) << (m_Trace.texts.empty() ? "" : m_Trace.texts.back());
    IConfigManager* manager = m_pManager.get();

    // The slot gives a usable interface even though LoadAll never reads this table.
    ICreaturePropConfig* props = manager->GetCreaturePropConfig(); // never loaded
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->GetPropValue(1), 0);
    EXPECT_EQ(props->GetCreatureProp(1), nullptr);

    EXPECT_EQ(manager->GetNudePartResID(1, 31, 2), 11312);
    EXPECT_EQ(manager->GetNudePartShowResID(1, 31, 1), 21311);
    // The slot takes a negative occupation and passes it on, and the grid answers zero for it.
    EXPECT_EQ(manager->GetNudePartResID(-1, 0, 1), 0);
    int attack = 0, beHit = 0;
    manager->GetFreeWeaponSound(2, &attack, &beHit);
    EXPECT_EQ(attack, 902);
    EXPECT_EQ(beHit, 952);

    const SMONSTER_CONFIG* monster = manager->GetMonsterConfig(1002);
    EXPECT_STREQ(monster->szName, "狼王");
    EXPECT_EQ(monster->Column(MONSTER_COLUMN_LEVEL), 12);
    // An unknown monster gives a record with id 0 and not null, so callers have to look at the id.
    EXPECT_EQ(manager->GetMonsterConfig(9)->GetMonsterID(), 0);

    EXPECT_EQ(manager->GetActorExp(3), 900);
    EXPECT_EQ(manager->GetUpdateActorExp(10), 15050);
    EXPECT_EQ(manager->GetActorHeadRes(102, 1), 11022);
    EXPECT_EQ(manager->GetActorHeadIDList(1, 1), (std::list<int>{101, 102}));
    // The call answers with one id and hands a second one back through the pointer.
    int last = 0;
    EXPECT_EQ(manager->GetAvatarTransfer(5002, 2, &last), 6022);
    EXPECT_EQ(last, 7002);
    EXPECT_FLOAT_EQ(manager->GetExpDegression(0, -15), 0.3f);
    EXPECT_FLOAT_EQ(manager->GetExpDegression(0, 4), 1.0f);
    EXPECT_FLOAT_EQ(manager->GetExpDegressionEx(0, 0), 0.8f);
    EXPECT_FLOAT_EQ(manager->GetExpDegressionEx(1, -15), 0.25f);

    EXPECT_EQ(manager->GetGoodsSound(1001, 4), 105);
    ASSERT_NE(manager->GetSuitEquipConfig(2), nullptr);
    EXPECT_EQ(manager->GetSuitEquipConfig(2)->lEffect[5][0], 500);
    const SCASTELLAN_GOWN* gown = manager->GetCastellanGown(3, 2);
    ASSERT_NE(gown, nullptr);
    EXPECT_EQ(gown->lWord[0], 5);
    EXPECT_EQ(gown->lWord[2], 53202);
    EXPECT_EQ(gown->lWord[10], 21);
    EXPECT_EQ(manager->GetCastellanGown(6, 1), nullptr);
    ASSERT_NE(manager->GetEquipmentZL(2, 1, 3), nullptr);
    EXPECT_EQ(manager->GetEquipmentZL(2, 1, 3)->lValue[0], 12);
    ASSERT_NE(manager->GetEquipmentZLSuite(1, 2), nullptr);
    EXPECT_EQ(manager->GetEquipmentZLSuite(1, 2)->nColumn3, 200);

    // The two gem searches take different numbers: 31002 is a value and leads to gem 3002, while
    // 3101 is already an id.
    ASSERT_NE(manager->FindEquipDiamond(31002), nullptr);
    EXPECT_EQ(manager->FindEquipDiamond(31002)->nGemID, 3002);
    ASSERT_NE(manager->GetEquipDiamond(3101), nullptr);
    EXPECT_EQ(manager->GetEquipDiamond(3101)->byKind, 2);
    ASSERT_NE(manager->GetEquipDiamondNextLevel(3001), nullptr);
    EXPECT_EQ(manager->GetEquipDiamondNextLevel(3001)->nGemID, 3002);
    EXPECT_EQ(manager->GetEquipDiamondMaxLevel(3101), 2);
    EXPECT_EQ(manager->GetEquipDiamondMaxLevel(1), -1);

    // The graded level asks the published manager for the equipment record.
    IConfigManager* saved = g_ConfigHub.m_pConfigManager;
    // Published only for this last part, after the tables are loaded, and put back at the end.
    g_ConfigHub.m_pConfigManager = manager;
    const int base = manager->GetEquipmentConfig(1002, 0)->nZLBase;
    // A base of zero would blur the zero answer for a medicament. The check is an EXPECT, so a
    // failure still runs on to the line that restores the hub.
    EXPECT_NE(base, 0);
    EXPECT_EQ(manager->GetEquipmentZLLevel(2, 1002), base + 10);
    EXPECT_EQ(manager->GetEquipmentZLLevel(3, 1002), base + 15);
    EXPECT_EQ(manager->GetEquipmentZLLevel(2, 2001), 0); // a medicament
    g_ConfigHub.m_pConfigManager = saved;
}

// Tables are loaded in a fixed order and nothing is undone on failure. The creature body comes
// before the monsters and keeps its ids; the experience table comes after them and still answers 0
// in place of 900.
TEST_F(ManagerTest, AMissingMonsterFileStopsTheLoadAfterTheCreatureBody)
{
    std::remove((m_Folder / "Data/Scp/monster.cse").c_str());
    EXPECT_FALSE(m_pManager->LoadAll());
    EXPECT_EQ(m_Trace.texts.back(), "加载Data\\Scp\\monster.cse脚本不成功！");
    EXPECT_EQ(m_pManager->GetNudePartResID(1, 31, 2), 11312); // loaded before
    EXPECT_EQ(m_pManager->GetActorExp(3), 0);                 // never reached
}

// Occupation 9 is outside the grid, which ends at 5. The monster file is intact but comes later in
// the order, so monster 1002 is not found.
TEST_F(ManagerTest, ABadCreatureBodyStopsTheLoad)
{
    Write("Data/Scp/CreatureNude.res", "<nude><o occupation=\"9\" freeweaponattacksoundid=\"1\" "
                                       "freeweaponbehitsoundid=\"2\"/></nude>");
    EXPECT_FALSE(m_pManager->LoadAll());
    EXPECT_EQ(m_Trace.texts.back(), "加载Data\\Scp\\CreatureNude.res脚本不成功！");
    EXPECT_EQ(m_pManager->GetMonsterConfig(1002)->GetMonsterID(), 0);
}

TEST_F(ManagerTest, ADuplicateGemIsTracedByTheTableAndTheManager)
{
    Write("Data/Scp/WorkSkillScp/EquipDiamond.cse",
          Rows({Row({"5", "宝石", "1", "1", "9"}), Row({"5", "宝石", "2", "1", "10"})}));
    EXPECT_FALSE(m_pManager->LoadAll());
    // The size is unsigned, so subtracting 2 from a shorter list would wrap round to a huge index;
    // the assertion ends the test before that.
    ASSERT_GE(m_Trace.texts.size(), 2u);
    EXPECT_EQ(m_Trace.texts[m_Trace.texts.size() - 2],
              "配置文件 Data\\scp\\WorkSkillScp\\EquipDiamond.cse 宝石ID= 5, 重复");
    EXPECT_EQ(m_Trace.texts.back(), "新宝石系统 创建配置失败");
    // The gem table does not write the usual line naming the file that failed; the manager reports
    // the failed step in its own words.
    EXPECT_FALSE(Traced("加载Data\\scp\\WorkSkillScp\\EquipDiamond.cse脚本不成功！"));
    EXPECT_EQ(m_pManager->GetEquipmentZL(2, 1, 3), nullptr); // a later step
}

// Here the table stays silent, unlike with a duplicate, so the manager's line is the one sign of
// the failure and does not name the file.
TEST_F(ManagerTest, AMissingGemFileGivesOnlyTheManagersLine)
{
    std::remove((m_Folder / "Data/Scp/WorkSkillScp/EquipDiamond.cse").c_str());
    EXPECT_FALSE(m_pManager->LoadAll());
    EXPECT_EQ(m_Trace.texts.back(), "新宝石系统 创建配置失败");
    EXPECT_FALSE(Traced("加载Data\\scp\\WorkSkillScp\\EquipDiamond.cse脚本不成功！"));
}
} // namespace
} // namespace config2
