// The war-soul, weapon-soul, sale and guardian tables inside the manager: the
// sample working folder, the forwarding slots and the manager's own lines.
#include "config/CConfigManager.h"
#include "include/config/INewDemonConfig.h"
#include "include/config/SNEIDAN_BASE.h"
#include "include/config/SWEAPON_SOUL.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config4Fixture.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace config4 {
namespace {
// Loads a CConfigManager from a copy of the sample folder and compares what its tables answer with
// the numbers and names in that data. The fixture builds the manager but leaves the hub's pointer
// alone; a test that needs the manager published assigns the pointer itself, and TearDown puts the
// saved one back. Two tests overwrite a file in the copy before LoadAll, to see a refused file
// stop the load and an oversized item pass with a trace. The last test asks a manager that has
// loaded nothing.
class ManagerTest : public ConfigTest
{
  protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        // Tests rewrite files below this folder, so they get a copy and the sample itself stays as
        // it is.
        test::CopyTree(test::SourceDir() + "/sample", m_Folder.Path());
        m_pManager = std::make_unique<CConfigManager>();
        m_pSaved = g_ConfigHub.m_pConfigManager;
    }
    void TearDown() override
    {
        // The fixture's members are destroyed only after TearDown, so the hub lets go of the
        // manager while it still exists.
        g_ConfigHub.m_pConfigManager = m_pSaved;
        ConfigTest::TearDown();
    }

    std::unique_ptr<CConfigManager> m_pManager;
    IConfigManager* m_pSaved = nullptr;
};

TEST_F(ManagerTest, TheSampleAnswersThroughEverySlotOfTheseTables)
{
    ASSERT_TRUE(m_pManager->LoadAll()) << (m_Trace.texts.empty() ? "" : m_Trace.texts.back());
    EXPECT_TRUE(TakeTrace().empty());
    IConfigManager& config = *m_pManager;

    // War souls.
    EXPECT_EQ(config.GetMSBaseProp(0, 101, 0, 1), 50);
    EXPECT_EQ(config.GetMSBaseProp(0, 101, 0, 42), 300);
    EXPECT_EQ(config.GetMSBaseProp(2, 201, 4, 25), 5);
    WORD value = 250, index = 0;
    // Both arguments are read and written: the one that is zero is filled from the other, here
    // index 4 for value 250.
    EXPECT_TRUE(config.GetMSEffectLevel(2, &value, &index));
    EXPECT_EQ(index, 4);
    EXPECT_STREQ(config.GetMSEffectLevelName(2), "中级");
    EXPECT_STREQ(config.GetMSQuadrantName(6), "离象限");
    EXPECT_EQ(config.GetMSQuadrantValue(3, 8), 83);
    ASSERT_NE(config.GetMSUpgradeProp(3, 50, 205), nullptr);
    EXPECT_EQ(config.GetMSUpgradeProp(3, 50, 205)->nValues[10], 510);
    EXPECT_EQ(config.GetMSSpecialSkillProp(11, 7, 502), 45);
    const WORD values[] = {250};
    EXPECT_EQ(config.CalcMSRevertGoodsNum(values, 1), -1) << "the manager is not published yet";
    g_ConfigHub.m_pConfigManager = m_pManager.get();
    // 3 is the base for one value, 10 the amount for group 2, and effect index 4 adds 50 %: 10 *
    // 150 / 100 = 15, so 18 in all.
    EXPECT_EQ(config.CalcMSRevertGoodsNum(values, 1), 3 + 10 * 150 / 100);

    // Weapon souls and inner elixirs.
    ASSERT_NE(config.GetWeaponSoulLevel(1003, 59), nullptr);
    EXPECT_EQ(config.GetWeaponSoulLevel(1003, 59)->nExp, 30000);
    EXPECT_EQ(config.GetWeaponSoulLevel(1001, 2)->nValues[3], 8);
    EXPECT_EQ(config.GetWeaponSoulEffectType(1)->EffectIDs.size(), 3u);
    EXPECT_EQ(config.GetWeaponSoulEffect(7102)->nPosition, 2);
    SNEIDAN_BASE out;
    std::memset(&out, 0, sizeof out);
    ASSERT_NE(config.FindNeiDanBase(5001, 250, &out), nullptr);
    EXPECT_EQ(+out.nValues1[0], 2);
    EXPECT_STREQ(out.szName, "青龙内丹");
    EXPECT_STREQ(config.GetNeiDanBase(2, 1, &out, 0)->szText, "白虎之力");

    // Sales.
    EXPECT_STREQ(config.GetMallSale(103, 1)->szName, "周年宝珠");
    EXPECT_EQ(config.GetMallGroup(3, 5)->count(501), 1u);
    EXPECT_EQ(config.GetMallSale(601, 6)->nItemCount, 0);
    // Mall types run from 1 to 6, so 0 and 7 are the nearest values outside.
    EXPECT_EQ(config.GetMallSale(101, 0), nullptr);
    EXPECT_EQ(config.GetMallSale(101, 7), nullptr);
    EXPECT_EQ(config.GetWQTradeSale(1004)->Items[1].nItemID, 3001);
    EXPECT_EQ(*config.GetWQTradeSaleList(7), (std::vector<int>{1002, 1003}));
    EXPECT_EQ(config.GetWQTradeSaleMap(2)->size(), 2u);
    EXPECT_EQ(config.GetWQTradeListCount(), 1);
    EXPECT_EQ(config.GetFragmentExchange(9002)->nValues[3], 4001);

    // Guardians.
    INewDemonConfig* guardians = config.GetNewDemonConfig();
    ASSERT_NE(guardians, nullptr);
    EXPECT_EQ(guardians->GetInfo(14)->nLookResID, 80014);
    EXPECT_STREQ(guardians->GetProperty(2)->szName, "体质");
    EXPECT_EQ(+guardians->RandomSkill(5, 1)->nID, 304);
    EXPECT_EQ(guardians->GetLetterValue3(2), 23);
    EXPECT_STREQ(guardians->GetStartEquip(402)->szName, "星环三");
    EXPECT_EQ(guardians->GetQualityInterval(3, 3), 40);
}

TEST_F(ManagerTest, ABadQuadrantRowStopsTheLoadWithTheManagersLine)
{
    // Row 1 is accepted; quadrant 9 is outside 1 to 8 and refuses the whole file.
    test::WriteFile(m_Folder / "Data/Scp/MSQuadrant.cse", "1\t乾\r\n9\t坏\r\n");
    EXPECT_FALSE(m_pManager->LoadAll());
    // The table reports its file first, then the manager adds the name of the member that failed.
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"加载Data\\scp\\MSQuadrant.cse脚本不成功！", "m_ConfigMSQuadrant"}));
    // The refused file is the last one asked for, so LoadAll goes no further after a failure.
    EXPECT_EQ(m_Loader.journal.back(), "Data\\scp\\MSQuadrant.cse");
    EXPECT_NE(m_pManager->GetNewDemonConfig()->GetInfo(1), nullptr) << "the tables before it keep their data";
}

TEST_F(ManagerTest, MallItemsAreCheckedAgainstTheGoodsBeforeThePublication)
{
    // With the hub empty, the item check must get its limits from somewhere other than the
    // published manager.
    g_ConfigHub.m_pConfigManager = nullptr;
    test::WriteFile(m_Folder / "Data/Scp/AnnualMall.cse",
                    "101\t1\t礼包\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t\t\t0\t4001\t0\t100\r\n");
    ASSERT_TRUE(m_pManager->LoadAll());
    // 100 is over the limit of 4001, yet the load succeeds: the mall leaves a trace and does not
    // refuse the file.
    EXPECT_EQ(TakeTrace(),
              std::vector<std::string>{
                  "配置文件 Data\\Scp\\AnnualMall.cse 销售ID= 101 物品ID= 4001超过叠加数量,或物品配置有误"});
    test::WriteFile(m_Folder / "Data/Scp/WQTrade.cse",
                    "1\t1\t商品\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t\t\t0\t4001\t\t99\r\n");
    // A trade row over the limit would refuse its file, so the successful load alone shows that 99
    // passes.
    ASSERT_TRUE(m_pManager->LoadAll()) << "99 is within 4001's limit";
    // Emptied without a comparison: the AnnualMall row with 100 is still in the folder.
    TakeTrace();
}

TEST(ConfigManager4, UnloadedTablesAnswerAsUnknownKeys)
{
    std::unique_ptr<CConfigManager> manager = std::make_unique<CConfigManager>();
    IConfigManager& config = *manager;
    // One zero and one non-zero number make a valid question, so the FALSE below comes from the
    // unknown id.
    WORD value = 1, index = 0;
    EXPECT_FALSE(config.GetMSEffectLevel(1, &value, &index));
    EXPECT_EQ(config.GetMSBaseProp(0, 1, 0, 1), 0);
    EXPECT_EQ(config.GetMSQuadrantValue(1, 1), 0);
    EXPECT_EQ(config.GetMSSpecialSkillProp(1, 1, 1), 0);
    EXPECT_EQ(config.GetMSUpgradeProp(0, 1, 1), nullptr);
    EXPECT_EQ(config.GetWeaponSoulLevel(1, 0), nullptr);
    EXPECT_EQ(config.GetWeaponSoulEffectType(1), nullptr);
    EXPECT_EQ(config.GetWeaponSoulEffect(1), nullptr);
    // A null output pointer is enough here, because an unknown key leaves nothing to write.
    EXPECT_EQ(config.FindNeiDanBase(1, 0, nullptr), nullptr);
    EXPECT_EQ(config.GetNeiDanBase(1, 1, nullptr, 0), nullptr);
    EXPECT_EQ(config.GetWQTradeSale(1), nullptr);
    EXPECT_EQ(config.GetWQTradeSaleList(1), nullptr);
    EXPECT_EQ(config.GetWQTradeSaleMap(1), nullptr);
    EXPECT_EQ(config.GetMallSale(1, 1), nullptr);
    EXPECT_EQ(config.GetMallGroup(1, 1), nullptr);
    EXPECT_EQ(config.GetFragmentExchange(1), nullptr);
    INewDemonConfig* guardians = config.GetNewDemonConfig();
    ASSERT_NE(guardians, nullptr);
    EXPECT_EQ(guardians->GetInfo(1), nullptr);
    EXPECT_EQ(guardians->GetSkill(1), nullptr);
    EXPECT_EQ(guardians->GetLetterValue1(1), 0) << "the letter slots exist from the start";
    EXPECT_EQ(guardians->RandomQualitySkill(1), 0);
}
} // namespace
} // namespace config4
