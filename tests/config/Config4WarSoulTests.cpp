// The six war-soul tables: their readers, their bad rows and their lookups.
#include "config/CConfigManager.h"
#include "config/CConfigMSBaseProp.h"
#include "config/CConfigMSEffectLevel.h"
#include "config/CConfigMSQuadrant.h"
#include "config/CConfigMSRevertGoodsNum.h"
#include "config/CConfigMSSpecialSkillProp.h"
#include "config/CConfigMSUpgradeProp.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config4Fixture.h"

#include <memory>

namespace config4 {
namespace {
// Feeds the six war-soul tables small files and checks which rows each reader takes and how its
// lookups answer at the edges of their ranges. The row builders place numbers in the columns a
// reader expects. Most tables are loaded alone, but the revert calculation takes effect indexes
// from the published manager, so RevertTest builds one and its tests publish it through the hub. A
// row out of range has three outcomes: base-property rows are skipped silently, upgrade rows with
// a trace, and a wrong quadrant or list number refuses the file.
class WarSoulTest : public ConfigTest
{
};

// A row of the base-property file: the attribute lists hold (attribute id,
// value) pairs; the entry's other columns are derived from the id.
struct SAttr
{
    int id;
    int value;
};

std::string BaseRow(int type, int id, int level, const std::vector<SAttr>& first,
                    const std::vector<SAttr>& second, const std::vector<SAttr>& third)
{
    // The lists start at columns 8, 93 and 118 with five columns to an entry, so 203 cells have
    // room for 17, 5 and 17 entries. The caller must not pass more, as nothing here checks it.
    std::vector<std::string> cells(203, "");
    cells[0] = std::to_string(type);
    cells[1] = std::to_string(id);
    cells[2] = std::to_string(level);
    cells[3] = "名称";
    const std::pair<int, const std::vector<SAttr>*> lists[] = {{8, &first}, {93, &second}, {118, &third}};
    for (const auto& list : lists)
        for (size_t j = 0; j < list.second->size(); ++j)
        {
            // The id stands in the first column of an entry and the value in its fifth: entry 1 of
            // the first list uses columns 13 and 17.
            const int c = list.first + 5 * static_cast<int>(j);
            cells[c] = std::to_string((*list.second)[j].id);
            cells[c + 4] = std::to_string((*list.second)[j].value);
        }
    return Row(cells);
}

const char BASE_FILE[] = "Data/Scp/MSBaseProp.cse";

TEST_F(WarSoulTest, BasePropSearchesFirstThenThirdThenSecondList)
{
    // For id 7 at level 2, attribute 1 is in all three lists and the first gives 50; attribute 5
    // is in the second and third, and the third gives 88. The pair {0, 0} ends the first list, so
    // attribute 3 behind it is not found.
    Write(BASE_FILE, Rows({BaseRow(0, 7, 2, {}, {}, {}), // the two header rows are never read
                           "类型\tID",
                           BaseRow(0, 7, 2, {{1, 50}, {2, 60}, {0, 0}, {3, 70}},
                                   {{42, 300}, {1, 11}, {5, 55}}, {{1, 99}, {16, 80}, {5, 88}}),
                           BaseRow(0, 7, 4, {{1, 51}}, {}, {}), BaseRow(3, 7, 0, {{1, 30}}, {}, {}),
                           BaseRow(4, 7, 0, {{1, 40}}, {}, {}), // type outside 0-3
                           BaseRow(0, 8, 5, {{1, 40}}, {}, {}), // level outside 0-4
                           Row({"0", "9", "1", "x", "", "", "", "", "12abc", "", "", "", "7x"})}));
    CConfigMSBaseProp table;
    ASSERT_TRUE(table.Load());
    // The rows with type 4 and level 5 are dropped without a trace and do not fail the load.
    EXPECT_TRUE(TakeTrace().empty());
    struct
    {
        int type, id, level, attribute, value;
    } const cases[] = {
        {0, 7, 2, 1, 50},                     // first list before the third
        {0, 7, 2, 2, 60},   {0, 7, 2, 3, 0},  // after the list's end
        {0, 7, 2, 16, 80},                    // third list
        {0, 7, 2, 42, 300},                   // second list
        {0, 7, 2, 5, 88},                     // in the second and the third list: the third comes first
        {0, 7, 4, 1, 51},                     // rows for other levels of the id accumulate
        {3, 7, 0, 1, 30},   {0, 9, 1, 12, 7}, // text cells read as the numbers they begin with
        {0, 7, 3, 1, 0},                      // a level no row gave
        {1, 7, 2, 1, 0},    {0, 7, 5, 1, 0},  {-1, 7, 2, 1, 0},
        {4, 7, 0, 1, 0},    {0, 8, 0, 1, 0}, // its only row had a bad level
        {0, 6, 2, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.GetBaseProp(c.type, c.id, c.level, c.attribute), c.value)
            << c.type << " " << c.id << " " << c.level << " " << c.attribute;
}

// Rows for one type, id and level write into the same lists from the front. The second row puts
// attribute 3 over entry 0 and leaves entry 1 alone, because its own is blank, so the list now
// reads 3, 2.
TEST_F(WarSoulTest, BasePropSecondRowForALevelKeepsEntriesBehindItsEnd)
{
    Write(BASE_FILE,
          Rows({"", "", BaseRow(1, 5, 0, {{1, 10}, {2, 20}}, {}, {}), BaseRow(1, 5, 0, {{3, 30}}, {}, {})}));
    CConfigMSBaseProp table;
    ASSERT_TRUE(table.Load());
    EXPECT_EQ(table.GetBaseProp(1, 5, 0, 3), 30);
    EXPECT_EQ(table.GetBaseProp(1, 5, 0, 1), 0) << "overwritten by the second row";
    EXPECT_EQ(table.GetBaseProp(1, 5, 0, 2), 20) << "the first row's entry stays behind the end";
}

const char EFFECT_FILE[] = "Data/Scp/MSEffectLevel.cse";

// Id, name, then (index, value) pairs in columns 3k - 1 and 3k.
std::string EffectRow(const std::string& id, const std::string& name,
                      const std::vector<std::pair<int, int>>& pairs)
{
    std::vector<std::string> cells{id, name};
    for (size_t k = 1; k <= pairs.size(); ++k)
    {
        // Pair 1 fills columns 2 and 3, pair 2 columns 5 and 6; the resize adds the blank column 4
        // between them.
        cells.resize(3 * k + 1, "");
        cells[3 * k - 1] = std::to_string(pairs[k - 1].first);
        cells[3 * k] = std::to_string(pairs[k - 1].second);
    }
    return Row(cells);
}

// A call gives one of the two numbers and leaves the other 0. With an index, the record of the id
// is asked; with a value, the index comes from a map that all rows of the file share.
TEST_F(WarSoulTest, EffectLevelFillsTheOneLeftZero)
{
    const std::string longName(200, 'n');
    // 65539 - 65536 = 3, so the long name lands under id 3. Its pair comes after row 1's 110 with
    // index 1 and replaces it in the shared map.
    Write(EFFECT_FILE,
          Rows({"编号\t名称", EffectRow("1", "初级", {{1, 110}, {2, 220}}),
                EffectRow("2", "中级", {{1, 210}, {2, 220}, {3, 230}, {4, 250}}),
                EffectRow("65539", longName, {{5, 110}}), // id cut to 3; value 110 now has index 5
                "4\t短行"}));
    CConfigMSEffectLevel table;
    ASSERT_TRUE(table.Load());
    // An index may run from 1 to 30 and reads 0 where the row gave nothing. Both set, both zero,
    // an index of 31 or an unknown id gives FALSE and leaves the two numbers as they were.
    struct
    {
        int id;
        WORD value, index;
        BOOL result;
        WORD valueAfter, indexAfter;
    } const cases[] = {
        {2, 0, 1, TRUE, 210, 1},                                // value number 1 of the record
        {2, 0, 4, TRUE, 250, 4},     {2, 250, 0, TRUE, 250, 4}, // the index of a value
        {2, 999, 0, TRUE, 999, 0},                              // a value no row lists
        {2, 110, 0, TRUE, 110, 5}, // the file-wide map: another id's later row gave it
        {2, 0, 30, TRUE, 0, 30},   // an empty value
        {2, 0, 31, FALSE, 0, 31},    {2, 0, 0, FALSE, 0, 0},    {2, 250, 1, FALSE, 250, 1}, // both set
        {9, 250, 0, FALSE, 250, 0},                                                         // unknown id
        {65538, 0, 1, TRUE, 210, 1}, // the id is cut to 16 bits
        {4, 0, 1, TRUE, 0, 1},       // a short row
    };
    for (const auto& c : cases)
    {
        WORD value = c.value, index = c.index;
        EXPECT_EQ(table.GetEffectLevel(c.id, &value, &index), c.result)
            << c.id << " " << c.value << " " << c.index;
        EXPECT_EQ(value, c.valueAfter) << c.id << " " << c.value << " " << c.index;
        EXPECT_EQ(index, c.indexAfter) << c.id << " " << c.value << " " << c.index;
    }
    WORD index = 0;
    EXPECT_FALSE(table.GetEffectLevel(2, nullptr, &index));
    EXPECT_STREQ(table.GetEffectLevelName(1), "初级");
    EXPECT_EQ(std::string(table.GetEffectLevelName(3)), longName.substr(0, 127));
    // An unknown id gives an empty string, not null.
    EXPECT_STREQ(table.GetEffectLevelName(7), "");
}

const char QUADRANT_FILE[] = "Data/Scp/MSQuadrant.cse";

// Columns 2 to 4 hold ten times the quadrant plus 1, 2 and 3, so a looked-up number shows its
// source: 83 is row 3 of quadrant 8.
std::string QuadrantRow(int q, const std::string& name)
{
    return Row({std::to_string(q), name, std::to_string(q * 10 + 1), std::to_string(q * 10 + 2),
                std::to_string(q * 10 + 3), "1", "2", "3", "4", "5", "6", "7", "8"});
}

TEST_F(WarSoulTest, QuadrantsFillRowsOneToThree)
{
    const std::string longName(300, 'q'); // names have no length limit
    // This file has no header row: the first line is read as quadrant 1. The last line is just a
    // number and leaves the name empty and the values 0.
    Write(QUADRANT_FILE, Rows({QuadrantRow(1, "乾"), QuadrantRow(8, longName), "3"}));
    CConfigMSQuadrant table;
    ASSERT_TRUE(table.Load());
    EXPECT_STREQ(table.GetQuadrantName(1), "乾");
    EXPECT_EQ(table.GetQuadrantName(8), longName);
    EXPECT_STREQ(table.GetQuadrantName(3), "");
    struct
    {
        int row, quadrant, value;
    } const cases[] = {{1, 1, 11}, {2, 1, 12}, {3, 1, 13}, {3, 8, 83}, {0, 1, 0}, {0, 8, 0},
                       {1, 3, 0},  {4, 1, 0},  {-1, 1, 0}, {1, 0, 0},  {1, 9, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(table.GetQuadrantValue(c.row, c.quadrant), c.value) << c.row << " " << c.quadrant;
    for (int q : {0, 9, -1})
        EXPECT_STREQ(table.GetQuadrantName(q), "") << q;
}

TEST_F(WarSoulTest, AQuadrantOutsideOneToEightRefusesTheFile)
{
    // The header is refused like a bad number, because its text gives no number from 1 to 8.
    const std::string badRows[] = {QuadrantRow(9, "x"), QuadrantRow(0, "x"),
                                   Row({"象限", "名称"})}; // a header too
    for (const std::string& bad : badRows)
    {
        Write(QUADRANT_FILE, Rows({QuadrantRow(2, "坤"), bad, QuadrantRow(3, "震")}));
        // A new table for each bad row, so the name of quadrant 2 can only come from this load.
        CConfigMSQuadrant table;
        EXPECT_FALSE(table.Load()) << bad;
        EXPECT_EQ(TakeTrace(), std::vector<std::string>{"加载Data\\scp\\MSQuadrant.cse脚本不成功！"}) << bad;
        EXPECT_STREQ(table.GetQuadrantName(2), "坤") << "rows before the bad one stay";
        EXPECT_STREQ(table.GetQuadrantName(3), "") << "rows after it are not read";
    }
}

// Holds a whole manager because the calculation reaches the effect levels through the hub. SetUp
// does not publish it, so a test can also see the answer without a published manager.
class RevertTest : public WarSoulTest
{
  protected:
    void SetUp() override
    {
        WarSoulTest::SetUp();
        m_pManager = std::make_unique<CConfigManager>();
        m_pSaved = g_ConfigHub.m_pConfigManager;
    }
    void TearDown() override
    {
        g_ConfigHub.m_pConfigManager = m_pSaved;
        WarSoulTest::TearDown();
    }
    // Loads this one table, so the manager's other tables stay empty unless a test fills them.
    BOOL LoadRevert(const std::vector<std::string>& rows)
    {
        Write("Data/Scp/MSRevertGoodsNum.cse", Rows(rows));
        return m_pManager->m_ConfigMSRevertGoodsNum.Load();
    }

    std::unique_ptr<CConfigManager> m_pManager;
    IConfigManager* m_pSaved = nullptr;
};

TEST_F(RevertTest, GoodsBackFromListsAndEffectIndexes)
{
    Write(EFFECT_FILE, Rows({"", EffectRow("2", "中级", {{1, 210}, {2, 220}, {3, 230}, {4, 250}})}));
    ASSERT_TRUE(m_pManager->m_ConfigMSEffectLevel.Load());
    // After an unread first column come list, key and number; with no header row in this file, the
    // row that begins with text counts. List 0 gives the base by the number of values, list 1 an
    // amount by group, the hundreds of a value, and list 2 a percentage to add by effect index.
    ASSERT_TRUE(
        LoadRevert({"件数\t0\t1\t3", "\t0\t3\t-5", "\t1\t2\t10", "\t1\t3\t20", "\t2\t4\t50", "\t2\t0\t20"}));
    const WORD v250[] = {250};
    const WORD v350[] = {350};
    const WORD v260[] = {260};
    const WORD v150[] = {150, 250, 350};
    // Before the manager is published nothing is computed.
    g_ConfigHub.m_pConfigManager = nullptr;
    EXPECT_EQ(m_pManager->m_ConfigMSRevertGoodsNum.CalcRevertGoodsNum(v250, 1), -1);
    g_ConfigHub.m_pConfigManager = m_pManager.get();
    IConfigManager& config = *m_pManager;
    // The result is the base plus each group's amount raised by its percentage: 250 gives 3 + 1500
    // / 100 = 18, 260 gives 3 + 1200 / 100 = 15, and the three values give -5 + 0 + 15 + 24 = 34.
    // A missing base or a null array gives -1, but a count of 0 gives 0 although list 0 has no
    // entry for it.
    struct
    {
        const WORD* values;
        int count;
        int result;
    } const cases[] = {
        {v250, 1, 3 + 10 * 150 / 100}, // index 4 from the effect levels: +50 %
        {v260, 1, 3 + 10 * 120 / 100}, // a value no row lists: index 0, list 2 gives +20 %
        {v350, 1, 3 + 20 * 120 / 100}, // no effect record for group 3: index 0
        {v150, 3, -5 + 0 + 15 + 24},   // group 1 has no list-1 entry
        {v250, 2, -1},                 // list 0 has nothing for 2
        {nullptr, 1, -1},
        {v250, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.CalcMSRevertGoodsNum(c.values, c.count), c.result) << c.count;
}

TEST_F(RevertTest, AListOutsideZeroToTwoRefusesTheFile)
{
    // The second row names list 3, so only the first takes effect: a base of 3 for one value.
    EXPECT_FALSE(LoadRevert({"\t0\t1\t3", "\t3\t1\t3", "\t0\t2\t4"}));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"加载Data\\scp\\MSRevertGoodsNum.cse脚本不成功！"});
    g_ConfigHub.m_pConfigManager = m_pManager.get();
    const WORD none[] = {0};
    // The value 0 has no amount in list 1 and adds nothing, which leaves the base alone.
    EXPECT_EQ(m_pManager->CalcMSRevertGoodsNum(none, 1), 3) << "rows before the bad one stay";
    EXPECT_EQ(m_pManager->CalcMSRevertGoodsNum(none, 2), -1) << "rows after it are not read";
}

const char UPGRADE_FILE[] = "Data/Scp/MSUpgrade.cse";

// The eleven values count up from base, so nValues[10] must be base + 10, as in 5010 for base
// 5000.
std::string UpgradeRow(int stage, int level, int id, int base)
{
    std::vector<int> numbers{stage, level, id};
    for (int k = 0; k < 11; ++k)
        numbers.push_back(base + k);
    return NumberRow(numbers);
}

TEST_F(WarSoulTest, UpgradeRowsByStageLevelAndId)
{
    // Stages run from 0 to 3 and levels from 1 to 50. Four rows break this: stage 4, level 51,
    // level 0 and stage -1; the trace lists them in file order and the load goes on.
    Write(UPGRADE_FILE,
          Rows({"阶\t等级\tID", UpgradeRow(0, 1, 101, 100), UpgradeRow(0, 50, 101, 5000),
                UpgradeRow(4, 1, 101, 400), UpgradeRow(1, 51, 101, 510), UpgradeRow(1, 0, 101, 0),
                UpgradeRow(-1, 1, 101, 0), UpgradeRow(3, 2, 7, 302), "2\t3\t9\t1\t2\t3"}));
    CConfigMSUpgradeProp table;
    ASSERT_TRUE(table.Load());
    const std::string stage = "CConfigMSUpgradeProp脚本配置超出阶数最大限制。";
    const std::string level = "CConfigMSUpgradeProp脚本配置超出等级最大限制。";
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{stage, level, level, stage}));
    struct
    {
        int stage, level, id;
        int first; // values[0], or -1 for null
    } const cases[] = {
        {0, 1, 101, 100},
        {0, 50, 101, 5000},
        {3, 2, 7, 302},
        {2, 3, 9, 1},    // a short row: column 3 is
                         // values[0]
        {0, 2, 101, -1}, // a level no row gave
        {1, 1, 101, -1}, // its rows were all skipped
        {4, 1, 101, -1},
        {-1, 1, 101, -1},
        {0, 0, 101, -1},
        {0, 51, 101, -1},
        {0, 1, 102, -1},
    };
    for (const auto& c : cases)
    {
        const SMS_UPGRADE_PROP* row = table.GetUpgradeProp(c.stage, c.level, c.id);
        if (c.first < 0)
        {
            EXPECT_EQ(row, nullptr) << c.stage << " " << c.level << " " << c.id;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.stage << " " << c.level << " " << c.id;
        EXPECT_EQ(row->nLevel, c.level);
        EXPECT_EQ(row->nValues[0], c.first);
    }
    EXPECT_EQ(table.GetUpgradeProp(0, 50, 101)->nValues[10], 5010);
}

const char SPECIAL_FILE[] = "Data/Scp/WorkSkillScp/MSSpecialSkillProp.cse";

TEST_F(WarSoulTest, SpecialSkillsAnswerAlikeForLevelsOneToSeven)
{
    // Groups of five from column 2: id, not read, int, u16, value.
    Write(SPECIAL_FILE,
          Rows({Row({"11", "特技", "501", "x", "1", "2",  "30",    "0", "", "", "",
                     "",   "502",  "",    "1", "2", "45", "65537", "",  "", "", "70000"}),
                Row({"0", "不读", "900", "", "", "", "5"}), Row({"12", "", "501", "", "", "", "8"})}));
    CConfigMSSpecialSkillProp table;
    ASSERT_TRUE(table.Load());
    // The level has to lie in 1 to 7 but does not change the answer, so one row serves all seven.
    for (int level = 1; level <= 7; ++level)
    {
        EXPECT_EQ(table.GetSpecialSkillProp(11, level, 501), 30) << level;
        EXPECT_EQ(table.GetSpecialSkillProp(11, level, 502), 45) << level << ": after a group with id 0";
        EXPECT_EQ(table.GetSpecialSkillProp(11, level, 1), 70000 & 0xFFFF)
            << level << ": both cut to 16 bits";
        EXPECT_EQ(table.GetSpecialSkillProp(12, level, 501), 8) << level;
    }
    for (int level : {0, 8, -1})
        EXPECT_EQ(table.GetSpecialSkillProp(11, level, 501), 0) << level;
    EXPECT_EQ(table.GetSpecialSkillProp(0, 1, 900), 0) << "key 0 is skipped";
    EXPECT_EQ(table.GetSpecialSkillProp(13, 1, 501), 0);
    EXPECT_EQ(table.GetSpecialSkillProp(11, 1, 0), 0) << "entries with id 0 are dropped";
}

TEST_F(WarSoulTest, WarSoulTablesReadTheirFileAgainOnAReload)
{
    Write(QUADRANT_FILE, Rows({QuadrantRow(1, "乾")}));
    Write(EFFECT_FILE, Rows({"", EffectRow("1", "初级", {{1, 10}})}));
    Write(UPGRADE_FILE, Rows({"", UpgradeRow(0, 1, 1, 100)}));
    CConfigMSQuadrant quadrant;
    CConfigMSEffectLevel effect;
    CConfigMSUpgradeProp upgrade;
    ASSERT_TRUE(quadrant.Load() && effect.Load() && upgrade.Load());
    // The new files hold other ids than the first ones, so any leftover of the first load would
    // still answer.
    Write(QUADRANT_FILE, Rows({QuadrantRow(2, "坤")}));
    Write(EFFECT_FILE, Rows({"", EffectRow("2", "中级", {{1, 10}})}));
    Write(UPGRADE_FILE, Rows({"", UpgradeRow(0, 1, 2, 100)}));
    EXPECT_TRUE(Reload(CConfigMSQuadrant::FILE_NAME, &quadrant));
    EXPECT_TRUE(Reload(CConfigMSEffectLevel::FILE_NAME, &effect));
    EXPECT_TRUE(Reload(CConfigMSUpgradeProp::FILE_NAME, &upgrade));
    EXPECT_STREQ(quadrant.GetQuadrantName(1), "");
    EXPECT_STREQ(quadrant.GetQuadrantName(2), "坤");
    EXPECT_STREQ(effect.GetEffectLevelName(1), "");
    EXPECT_STREQ(effect.GetEffectLevelName(2), "中级");
    EXPECT_EQ(upgrade.GetUpgradeProp(0, 1, 1), nullptr);
    EXPECT_NE(upgrade.GetUpgradeProp(0, 1, 2), nullptr);
    // The name is the table's own, so it is the null pointers that are refused.
    EXPECT_FALSE(quadrant.OnScriptLoaded(nullptr, nullptr, CConfigMSQuadrant::FILE_NAME));
    EXPECT_FALSE(effect.OnScriptReloaded(nullptr, nullptr, CConfigMSEffectLevel::FILE_NAME));
}
} // namespace
} // namespace config4
