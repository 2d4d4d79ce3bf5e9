// Recipes, the server list, clan positions, base information and light
// effects: their readers, duplicate rules and lookups with absent keys.
#include "config/CConfigBaseInfo.h"
#include "config/CConfigClanPos.h"
#include "config/CConfigSamsaraLightEffect.h"
#include "config/CConfigSecret.h"
#include "config/CConfigServers.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config3Fixture.h"

#include <cstring>

namespace config3 {
namespace {
// These paths go to Write with forward slashes. The tables ask for the same files with
// backslashes, which is the form the traces and the loader's journal show.
const char* const SECRET_FILE = "Data/Scp/secret.res";
const char* const SERVERS_FILE = "Data/Update/Servers.scp";
const char* const CLAN_FILE = "Data/Scp/ClanPosCfg.cse";
const char* const BASE_INFO_FILE = "Data/Scp/baseinfo.cse";
const char* const LIGHT_FILE = "Data/Scp/SamsaraLightEffect.cse";

class LookupTest : public ConfigTableTest
{
  public:
    CConfigSecret m_Secret;
    CConfigServers m_Servers;
    CConfigClanPos m_ClanPos;
    CConfigBaseInfo m_BaseInfo;
    CConfigSamsaraLightEffect m_Light;
};

// Three recipes cover a full node, a node with a negative count and a node without keys, so that
// each default can be told apart from a value read.
TEST_F(LookupTest, RecipesAreReadByKeyWithTheirDefaults)
{
    // Gives 25 material ids, 7001 to 7025, while a recipe holds 20. The count of 25 is kept as
    // read, but the last slot, 19, must hold 7020.
    std::string stuff;
    for (int n = 1; n <= 25; ++n)
        stuff += " stuffgoodsid" + std::to_string(n) + "=\"" + std::to_string(7000 + n) + "\"";
    Write(SECRET_FILE,
          Xml("<secret><recipes>"
              "<recipe secretid=\"1\" condition=\"炼化\" magicbottlegoodsid=\"6001\" "
              "magicbottlesource=\"商人\" "
              "stufftotal=\"25\"" +
              stuff +
              " stuffnum1=\"4\" stuffsource1=\"野外\" stuffnum2=\"2\" "
              "epuratetime=\"30\" epurateresult=\"成功\" epurateluafunction=\"OnEpurate\" "
              "countonlineprecision=\"2\"/>"
              "<recipe secretid=\"2\" stufftotal=\"-3\" stuffgoodsid1=\"9\" countonlineprecision=\"8\" "
              "condition=\"" +
              std::string(300, 'c') +
              "\"/>"
              "<recipe/>"
              "</recipes></secret>"));
    ASSERT_TRUE(m_Secret.Load());
    const SSECRET_RECIPE* recipe = m_Secret.GetRecipe(1);
    ASSERT_NE(recipe, nullptr);
    EXPECT_STREQ(recipe->szCondition, "炼化");
    EXPECT_EQ(recipe->nMagicBottleGoodsID, 6001);
    EXPECT_STREQ(recipe->szMagicBottleSource, "商人");
    EXPECT_EQ(recipe->nStuffTotal, 25) << "kept as the file gives it";
    EXPECT_EQ(recipe->Stuff[0].nGoodsID, 7001);
    EXPECT_EQ(recipe->Stuff[0].nNum, 4);
    EXPECT_STREQ(recipe->Stuff[0].szSource, "野外");
    EXPECT_EQ(recipe->Stuff[2].nNum, 1) << "a missing number is 1";
    EXPECT_EQ(recipe->Stuff[19].nGoodsID, 7020) << "materials 1-20 only";
    EXPECT_EQ(recipe->nEpurateTime, 30);
    EXPECT_STREQ(recipe->szEpurateResult, "成功");
    EXPECT_STREQ(recipe->szEpurateLuaFunction, "OnEpurate");
    EXPECT_EQ(recipe->nCountOnlinePrecision, 5) << "raised to 5";

    // The default of 1 for a material's number belongs to the reading of materials. With a count
    // of -3 none is read, so the number stays 0 here, unlike slot 2 of the first recipe.
    recipe = m_Secret.GetRecipe(2);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->nStuffTotal, -3);
    EXPECT_EQ(recipe->Stuff[0].nGoodsID, 0) << "no material is read for a count below 1";
    EXPECT_EQ(recipe->Stuff[0].nNum, 0);
    EXPECT_EQ(recipe->nEpurateTime, 1);
    EXPECT_EQ(recipe->nCountOnlinePrecision, 8);
    // The text of 300 bytes is cut to 255.
    EXPECT_EQ(std::strlen(recipe->szCondition), 255u);

    // A missing id reads as 0, so the empty node is filed under 0. Its precision is 5, as for the
    // given value 2, whereas the 8 above is kept: 5 is a lower bound.
    recipe = m_Secret.GetRecipe(0); // a node without keys
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->nCountOnlinePrecision, 5);
    EXPECT_EQ(m_Secret.GetRecipe(3), nullptr);
}

TEST_F(LookupTest, ARecipeFileNeedsItsRecordList)
{
    // A document that parses but has no recipe list counts as a failed load and is traced like a
    // missing file.
    Write(SECRET_FILE, Xml("<secret/>"));
    EXPECT_FALSE(m_Secret.Load());
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"加载Data\\Scp\\secret.res脚本不成功！"});
    EXPECT_FALSE(m_Secret.OnScriptLoaded(nullptr, nullptr, CConfigSecret::FILE_NAME));

    Write(SECRET_FILE,
          Xml("<secret><recipes><recipe secretid=\"4\"/><recipe secretid=\"4\" epuratetime=\"9\"/>"
              "</recipes></secret>"));
    ASSERT_TRUE(m_Secret.Load());
    ASSERT_NE(m_Secret.GetRecipe(4), nullptr);
    EXPECT_EQ(m_Secret.GetRecipe(4)->nEpurateTime, 9) << "the later recipe replaces the earlier";
    // After the reload recipe 4 is gone, so the new file replaces the table and is not merged into
    // it.
    Write(SECRET_FILE, Xml("<secret><recipes><recipe secretid=\"5\"/></recipes></secret>"));
    EXPECT_TRUE(Reload(CConfigSecret::FILE_NAME, &m_Secret));
    EXPECT_EQ(m_Secret.GetRecipe(4), nullptr);
    EXPECT_NE(m_Secret.GetRecipe(5), nullptr);
}

// The key is the server text cut at its opening bracket or after nine bytes: "青龙(新)" is found as
// "青龙" and "abcdefghijkl" as "abcdefghi". The area text loses its bracket in the same way.
TEST_F(LookupTest, ServersAreFiledUnderTheirCutText)
{
    Write(SERVERS_FILE,
          Xml("<servers>"
              "<ISPS><isp desc=\"电信网络运营商\">"
              "<area desc=\"一区(推荐)\"><server desc=\"青龙(新)\"/><server desc=\"abcdefghijkl\"/>"
              "<server desc=\"白虎(满)\"/></area>"
              "<area desc=\"二区\"><server desc=\"朱雀\"/><server desc=\"白虎\"/></area>"
              "</isp></ISPS>"
              "<isps><isp desc=\"x\"><area desc=\"三区\"><server desc=\"玄武\"/></area></isp></isps>"
              "</servers>"));
    ASSERT_TRUE(m_Servers.Load());
    const SSERVER_INFO* server = m_Servers.GetServer("青龙");
    ASSERT_NE(server, nullptr);
    EXPECT_STREQ(server->szArea, "一区");
    EXPECT_STREQ(server->szServer, "青龙");
    // The provider text takes 14 bytes at two for each character, so the cut at 11 falls inside
    // the sixth character.
    EXPECT_EQ(std::strlen(server->szProvider), 11u) << "at most 11 bytes of the provider";
    ASSERT_NE(m_Servers.GetServer("abcdefghi"), nullptr)
        << "a longer server text is filed under its first nine bytes";
    EXPECT_STREQ(m_Servers.GetServer("朱雀")->szArea, "二区");
    // The first area's "白虎(满)" is cut to the same key as the second area's "白虎". Keys are shared
    // across areas, so the later one wins.
    EXPECT_STREQ(m_Servers.GetServer("白虎")->szArea, "二区")
        << "a later server with the same text replaces the earlier";
    EXPECT_EQ(m_Servers.GetServer("玄武"), nullptr) << "only \"ISPS\" nodes count, matched exactly";
    // Only the stored text is cut. The text asked for is compared as given, so a caller holding
    // the full name with its bracket finds nothing.
    EXPECT_EQ(m_Servers.GetServer("青龙(新)"), nullptr);
    EXPECT_EQ(m_Servers.GetServer(nullptr), nullptr);
}

// A missing file and an unreadable one both count as success without a trace, so the result of
// Load does not tell whether there are servers to look up.
TEST_F(LookupTest, TheServerListNeverFailsWhileALoaderExists)
{
    EXPECT_TRUE(m_Servers.Load()) << "no file";
    Write(SERVERS_FILE, "not a document");
    EXPECT_TRUE(m_Servers.Load());
    EXPECT_TRUE(TakeTrace().empty());
    // The journal shows that the quiet successes still asked the loader for the file, once for
    // each call.
    EXPECT_EQ(m_Loader.journal,
              (std::vector<std::string>{"Data\\Update\\Servers.scp", "Data\\Update\\Servers.scp"}));
    DropLoader();
    EXPECT_FALSE(m_Servers.Load());
}

TEST_F(LookupTest, ARepeatedClanPositionRejectsTheFileAndKeepsTheRowsBefore)
{
    // The key is the pair of level and position. The fourth row repeats (1, 2), so reading stops
    // there: the three rows before it stay, the fifth is not stored, and the value 40 does not
    // replace 20.
    Write(CLAN_FILE, Rows({Row({"1", "1", "10", "11", "12", "13", "14"}), Row({"1", "2", "20"}),
                           Row({"2", "1", "30"}), Row({"1", "2", "40"}), Row({"3", "1", "50"})}));
    EXPECT_FALSE(m_ClanPos.Load());
    // Two traces are expected in this order: the repeated pair is named first, then the load
    // reports its failure.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"配置文件 Data\\Scp\\ClanPosCfg.cse 等级 =1 职位= 2重复",
                                                     "加载Data\\Scp\\ClanPosCfg.cse脚本不成功！"}));
    ASSERT_NE(m_ClanPos.GetClanPos(1, 1), nullptr);
    EXPECT_EQ(m_ClanPos.GetClanPos(1, 1)->lValue[6], 14);
    ASSERT_NE(m_ClanPos.GetClanPos(1, 2), nullptr);
    EXPECT_EQ(m_ClanPos.GetClanPos(1, 2)->lValue[2], 20) << "the first row stays";
    EXPECT_NE(m_ClanPos.GetClanPos(2, 1), nullptr);
    EXPECT_EQ(m_ClanPos.GetClanPos(3, 1), nullptr) << "never read";
    // Level 2 and position 2 both occur in the file, but not in one row, so the pair must not be
    // found.
    EXPECT_EQ(m_ClanPos.GetClanPos(2, 2), nullptr);
}

TEST_F(LookupTest, ClanPositionsReloadFromEmpty)
{
    Write(CLAN_FILE, Rows({Row({"1", "1", "10"}), Row({"1", "2", "x"})}));
    ASSERT_TRUE(m_ClanPos.Load());
    EXPECT_EQ(m_ClanPos.GetClanPos(1, 2)->lValue[2], 0);
    // The reload has to empty the table before it reads. Otherwise the first row would meet its
    // own earlier copy and be rejected as a repeat.
    EXPECT_TRUE(Reload(CConfigClanPos::FILE_NAME, &m_ClanPos)) << "the same rows again are no duplicates";
    Write(CLAN_FILE, Rows({Row({"4", "4"})}));
    EXPECT_TRUE(Reload(CConfigClanPos::FILE_NAME, &m_ClanPos));
    EXPECT_EQ(m_ClanPos.GetClanPos(1, 1), nullptr);
    EXPECT_NE(m_ClanPos.GetClanPos(4, 4), nullptr);
}

TEST_F(LookupTest, BaseInformationTakesItsLayoutColumnsFromTheClientType)
{
    Write(BASE_INFO_FILE, Rows({Row({"1", "名", "2", "文3", std::string(200, 't'), "5", "6", "文7", "文8",
                                     "9", "10", "11", "12"}),
                                Row({"2", "短"}), Row({"3", "甲"}), Row({"3", "乙"})}));
    // Client type 1 takes the two layout values from columns 5 and 6, the other types tried take
    // them from 11 and 12. The cells hold their own column numbers, so the expected values name
    // the columns.
    struct Case
    {
        int clientType, first, second;
    } const cases[] = {{1, 5, 6}, {2, 11, 12}, {0, 11, 12}};
    for (const Case& c : cases)
    {
        // The type is set before Load, and the table is loaded again for each case. The checks
        // cover that order only, not a type changed after loading.
        g_ConfigHub.m_nClientType = c.clientType;
        ASSERT_TRUE(m_BaseInfo.Load());
        const SBASE_INFO* info = m_BaseInfo.GetBaseInfo(1);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->lLayout[0], c.first) << c.clientType;
        EXPECT_EQ(info->lLayout[1], c.second) << c.clientType;
    }
    const SBASE_INFO* info = m_BaseInfo.GetBaseInfo(1);
    EXPECT_STREQ(info->szName, "名");
    EXPECT_EQ(info->nColumn2, 2);
    EXPECT_STREQ(info->szText3, "文3");
    // The text of 200 bytes is cut to 127.
    EXPECT_EQ(std::strlen(info->szText4), 127u);
    EXPECT_STREQ(info->szText7, "文7");
    EXPECT_STREQ(info->szText8, "文8");
    EXPECT_EQ(info->nColumn9, 9);
    EXPECT_EQ(info->nColumn10, 10);
    ASSERT_NE(m_BaseInfo.GetBaseInfo(2), nullptr);
    // The short row ends after its name, so the text columns it lacks must read as empty text.
    EXPECT_STREQ(m_BaseInfo.GetBaseInfo(2)->szText8, "");
    ASSERT_NE(m_BaseInfo.GetBaseInfo(3), nullptr);
    EXPECT_STREQ(m_BaseInfo.GetBaseInfo(3)->szName, "乙") << "the later row replaces the earlier";
    EXPECT_EQ(m_BaseInfo.GetBaseInfo(4), nullptr);
}

TEST_F(LookupTest, LightEffectsWalkTheRowsInFileOrder)
{
    Write(LIGHT_FILE, Rows({Row({"100", "1", "2", "3", "4", "5"}), Row({"40", "41", "42", "43", "44", "45"}),
                            Row({"10", "11", "12", "13", "14", "15"})}));
    ASSERT_TRUE(m_Light.Load());
    // Column 0 is a threshold, and the first row whose threshold is not above the value answers.
    // The value 50 passes over 100, stops at 40 and gives 42 from column 2. 100 meets its
    // threshold exactly, 5 is below the last one and gives 0. Only columns 1 to 5 hold effects, so
    // 6, 0 and -1 give 0 as well.
    struct Case
    {
        int value, column, effect;
    } const cases[] = {
        {50, 2, 42}, {100, 5, 5}, {40, 1, 41}, {39, 3, 13}, {5, 2, 0}, {50, 6, 0}, {50, 0, 0}, {50, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Light.GetLightEffect(c.value, c.column), c.effect) << c.value << " " << c.column;

    // Unsorted rows: the first qualifying row in file order wins.
    Write(LIGHT_FILE, Rows({Row({"10", "11"}), Row({"40", "41"})}));
    EXPECT_TRUE(Reload(CConfigSamsaraLightEffect::FILE_NAME, &m_Light));
    // The value 50 would also reach the threshold 40, but the row with 10 comes first. The file
    // must therefore list its thresholds from high to low for the nearest one to be used.
    EXPECT_EQ(m_Light.GetLightEffect(50, 1), 11);
    EXPECT_FALSE(m_Light.OnScriptLoaded(nullptr, nullptr, CConfigSamsaraLightEffect::FILE_NAME));
}

// The traces must come in the order of the calls, and the server list, though its file is missing
// too, must add none.
TEST_F(LookupTest, MissingFilesAreTracedByThreeTablesAndTheServerListIsQuiet)
{
    EXPECT_FALSE(m_Secret.Load());
    EXPECT_FALSE(m_ClanPos.Load());
    EXPECT_FALSE(m_BaseInfo.Load());
    EXPECT_FALSE(m_Light.Load());
    EXPECT_TRUE(m_Servers.Load());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"加载Data\\Scp\\secret.res脚本不成功！",
                                                     "加载Data\\Scp\\ClanPosCfg.cse脚本不成功！",
                                                     "加载Data\\Scp\\baseinfo.cse脚本不成功！",
                                                     "加载Data\\Scp\\SamsaraLightEffect.cse脚本不成功！"}));
}
} // namespace
} // namespace config3
