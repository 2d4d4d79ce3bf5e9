// This suite's tables inside the manager: the start-up load of the sample
// working folder and the slots that forward to them.
#include "config/CConfigManager.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config3Fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace config3 {
namespace {
// The manager is built with the fixture, before SetUp runs, and loads nothing by itself. Each test
// calls LoadAll after it has changed the files it needs changed.
class ManagerTest : public ConfigTableTest
{
  protected:
    // The base SetUp comes first because it saves the client type that is overwritten here. The
    // sample is copied into the test's folder, so a test can replace or remove a file without
    // touching the original.
    void SetUp() override
    {
        ConfigTableTest::SetUp();
        test::CopyTree(test::SourceDir() + "/sample", m_Folder.Path());
        g_ConfigHub.m_nClientType = 1;
    }

    // Looks for the exact text the tables pass to the loader, so the path has to be given with
    // backslashes.
    bool Requested(const std::string& path) const
    {
        return std::find(m_Loader.journal.begin(), m_Loader.journal.end(), path) != m_Loader.journal.end();
    }

    std::unique_ptr<CConfigManager> m_pManager = std::make_unique<CConfigManager>();
};

TEST_F(ManagerTest, TheSampleFolderLoadsAndTheSlotsAnswerFromIt)
{
    // When the load fails, the message shows the last trace, which names the file that stopped it.
    ASSERT_TRUE(m_pManager->LoadAll()) << (m_Trace.texts.empty() ? "" : m_Trace.texts.back());
    EXPECT_TRUE(TakeTrace().empty());
    // The questions go through the interface pointer, so they reach the tables by the same slots
    // that the manager's callers use.
    IConfigManager* manager = m_pManager.get();

    ASSERT_NE(manager->GetSecretConfig(1), nullptr);
    EXPECT_EQ(manager->GetSecretConfig(1)->nStuffTotal, 2);
    EXPECT_EQ(manager->GetSecretConfig(1)->Stuff[1].nNum, 1);
    EXPECT_EQ(manager->GetSecretConfig(2)->nCountOnlinePrecision, 5);
    EXPECT_EQ(manager->GetSecretConfig(3), nullptr);

    ASSERT_NE(manager->GetHorseConfig(120), nullptr);
    EXPECT_EQ(manager->GetHorseConfig(120)->Look[0].nResID, 31201);
    EXPECT_EQ(manager->GetHorseConfig(3), nullptr);
    EXPECT_EQ(manager->GetHorseAvatar(9, 100), 120);
    EXPECT_EQ(manager->GetHorseAvatar(5001, 2), 121);
    EXPECT_EQ(manager->GetHorseAvatar(9, 3), 0);
    ASSERT_NE(manager->GetQichengConfig(2), nullptr);
    EXPECT_EQ(manager->GetQichengConfig(2)->lValue[5], 61);

    ASSERT_NE(manager->GetTrainAddProp(1, 10), nullptr);
    EXPECT_EQ(manager->GetTrainAddProp(1, 10)->lValue[0], 1200);
    EXPECT_STREQ(manager->GetTrainAddProp(1, 10)->szName, "训练10");
    EXPECT_EQ(manager->GetTrainAddProp(1, 11), nullptr);
    ASSERT_NE(manager->GetPetBaseProp(1, 3), nullptr);
    EXPECT_EQ(manager->GetPetBaseProp(1, 3)->lValue[4], 40);
    ASSERT_NE(manager->GetPetAddProp(2, 1), nullptr);
    EXPECT_EQ(manager->GetPetAddProp(2, 1)->lValue[6], 60);
    EXPECT_EQ(manager->GetPetAddProp(1, 3), nullptr);
    EXPECT_EQ(manager->GetPetBasePropEx()->nConstitRateOfHp, 400);
    EXPECT_EQ(manager->GetPetPotentialAdd(4), 5);
    EXPECT_EQ(manager->GetPetGrowRate(2), 20);
    EXPECT_EQ(manager->GetPetCarryRate(6), 30);
    EXPECT_EQ(manager->GetPetCarryRate(7), 0);
    ASSERT_NE(manager->GetPetTitle(3), nullptr);
    EXPECT_STREQ(manager->GetPetTitle(3)->szTitle, "王者之风");
    ASSERT_NE(manager->GetAIPetSkill(2), nullptr);
    EXPECT_EQ(manager->GetAIPetSkill(2)->nSkillV2ID, -1);
    EXPECT_EQ(manager->GetAIPetSkill(1)->nCommonColding, 1500);
    ASSERT_NE(manager->GetPetDirectionConfig(2), nullptr);
    EXPECT_EQ(manager->GetPetDirectionConfig(2)->wValue[0], 2001);
    EXPECT_EQ(manager->GetPetOccpExp(5), 1100);
    EXPECT_EQ(manager->GetPetOccpExp(3), 0);
    ASSERT_NE(manager->GetOccpPetBookInterval(2), nullptr);
    EXPECT_EQ(manager->GetOccpPetBookInterval(2)->lValue[3][5], 224);

    EXPECT_EQ(manager->GetSamsaraLightEffect(50, 2), 1042);
    EXPECT_EQ(manager->GetSamsaraLightEffect(5, 2), 0);
    ASSERT_NE(manager->GetClanPosConfig(2, 2), nullptr);
    EXPECT_EQ(manager->GetClanPosConfig(2, 2)->lValue[2], 6);
    EXPECT_EQ(manager->GetClanPosConfig(3, 1), nullptr);
    EXPECT_STREQ(manager->GetServerArea("青龙"), "一区");
    EXPECT_STREQ(manager->GetServerArea("玄武"), "三区");
    EXPECT_EQ(manager->GetServerArea("无名"), nullptr);
    EXPECT_EQ(manager->GetServerArea(nullptr), nullptr);
    ASSERT_NE(manager->GetBaseInfo(1), nullptr);
    // These two values depend on the client type 1 chosen in SetUp. Another type would take the
    // layout from other columns.
    EXPECT_EQ(manager->GetBaseInfo(1)->lLayout[0], 100);
    EXPECT_EQ(manager->GetBaseInfo(1)->lLayout[1], 200);
    EXPECT_EQ(manager->GetBaseInfo(3), nullptr);

    // The area check takes the map from the hub's world and the spot from the object. Both have to
    // be set before the first question, and TearDown puts the hub's own world back.
    g_ConfigHub.m_pWorld = &m_World;
    m_World.mapID = 1;
    CFakeActor object;
    object.loc = Loc(110, 70);
    EXPECT_TRUE(manager->IsInSkillArea(&object, 0));
    object.loc = Loc(19, 19);
    EXPECT_TRUE(manager->IsInSkillArea(&object, 0));
    object.loc = Loc(50, 50);
    EXPECT_FALSE(manager->IsInSkillArea(&object, 0));
    m_World.mapID = 2;
    EXPECT_FALSE(manager->IsInSkillArea(&object, 0));
    object.loc = Loc(10, 10);
    EXPECT_TRUE(manager->IsInSkillArea(&object, 0));
    EXPECT_FALSE(manager->IsInSkillArea(&object, 1));

    // The pet computation reads the sample's pet tables through the slots.
    unsigned char pet[145] = {};
    pet[59] = 1;   // level
    pet[64] = 1;   // kind
    // The constitution is a 16-bit number with its low byte first, so 100 fits in this byte and
    // the next one stays 0.
    pet[80] = 100; // constitution
    const int* result = manager->CalcPetProp(reinterpret_cast<const SPET_DATA*>(pet), nullptr, nullptr);
    ASSERT_NE(result, nullptr);
    // Constitution 100 at the sample's rate of 400 gives 100 x 400 x 100 / 10000 = 400 hit points,
    // and the sample's tables supply the other 50.
    EXPECT_EQ(result[0], 450);
}

TEST_F(ManagerTest, ARepeatedClanPositionStopsTheLoadAtItsStep)
{
    // Both rows have the pair (1, 1), so the clan table rejects the file that replaces the
    // sample's.
    Write("Data/Scp/ClanPosCfg.cse", "1\t1\r\n1\t1\r\n");
    EXPECT_FALSE(m_pManager->LoadAll());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"配置文件 Data\\Scp\\ClanPosCfg.cse 等级 =1 职位= 1重复",
                                                     "加载Data\\Scp\\ClanPosCfg.cse脚本不成功！"}));
    // LoadAll runs its tables in a fixed order and stops at the first failure. The journal
    // therefore ends with the clan file, the light effects loaded before it still answer, and the
    // pet directions stay empty.
    EXPECT_EQ(m_Loader.journal.back(), "Data\\Scp\\ClanPosCfg.cse");
    EXPECT_NE(m_pManager->GetSamsaraLightEffect(50, 2), 0) << "loaded before";
    EXPECT_EQ(m_pManager->GetPetDirectionConfig(2), nullptr) << "never reached";
}

TEST_F(ManagerTest, AMissingServerListLoadsOnAndAnswersNull)
{
    // The server list reports success without its file, so the manager goes on to the later steps.
    // The name lookup then gives null, as it does for an unknown server.
    std::remove((m_Folder / "Data/Update/Servers.scp").c_str());
    ASSERT_TRUE(m_pManager->LoadAll());
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_TRUE(Requested("Data\\Update\\Servers.scp"));
    EXPECT_EQ(m_pManager->GetServerArea("青龙"), nullptr);
    EXPECT_NE(m_pManager->GetPetDirectionConfig(2), nullptr) << "the steps after it ran";
}
} // namespace
} // namespace config3
