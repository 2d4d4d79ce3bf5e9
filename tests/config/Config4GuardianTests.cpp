// The guardian tables: their readers, their weighted draws over a scripted
// random source, and the holder's load.
#include "config/CConfigNewDemon.h"
#include "config/RandomSource.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config4Fixture.h"

#include <cstdlib>
#include <set>

namespace config4 {
namespace {
// Writes a table's rows under the path the table itself uses and then loads it, so a test can
// state rows and expectations side by side.
class GuardianTest : public ConfigTest
{
  protected:
    // The holder's files, written in the working folder.
    void WriteFile(const char* path, const std::vector<std::string>& rows)
    {
        std::string relative = path;
        // The tables name their files with backslashes. Only the copy used for writing gets
        // slashes, while Create receives the path as it is, because the traces and the journal
        // repeat it literally.
        for (char& c : relative)
            c = c == '\\' ? '/' : c;
        Write(relative, Rows(rows));
    }
    BOOL LoadOne(const char* path, const std::vector<std::string>& rows, ConfigureBase& table)
    {
        WriteFile(path, rows);
        return table.Create(path);
    }
};

// Adds nothing to the base, so its draws and its callback can be tried without any table's own
// reader.
class CDraws final : public ConfigureBase
{
};

// The results fit lo + trunc((hi - lo) * draw / 32768). For 16384 between 1 and 10000 that is
// trunc(4999.5) + 1 = 5000. The divisor is one more than the highest draw, so hi itself is not
// reached when it lies above lo: 32767 gives 9999.
TEST_F(GuardianTest, RandomRangeScalesAFifteenBitDraw)
{
    ScriptRandom();
    CDraws table;
    // The last case agrees with a span rounded to 4294967296: times 32767 / 32768 that is
    // 4294836224, and less 2147483648 it leaves 2147352576. An int could not hold such a span.
    struct
    {
        int draw, hi, lo, result;
    } const cases[] = {
        {0, 10000, 1, 1},
        {32767, 10000, 1, 9999},
        {16384, 10000, 1, 5000},
        {32767, 100, 0, 99},
        {16384, 0, 1, 1}, // an empty range: trunc(-0.5) is 0
        {32767, 5, 5, 5},
        {32767, 1, 100, 2},                               // the bounds the wrong way round
        {32767, 2147483647, -2147483647 - 1, 2147352576}, // the widest range stays in range
    };
    for (const auto& c : cases)
    {
        // Assigning the whole queue drops anything left from the case before, so each case sees
        // just its own draw.
        g_Random.draws = {c.draw};
        EXPECT_EQ(table.RandomRange(c.hi, c.lo), c.result) << c.draw << " " << c.hi << " " << c.lo;
    }
}

// Draws 1 to 10000 of a table leave the seed alone and draw 10001 reseeds. Another 10000 pass
// quietly before draw 20002 reseeds again, with the tick count of that moment.
TEST_F(GuardianTest, EveryTenThousandAndFirstDrawReseedsFromTheTickCount)
{
    ScriptRandom();
    g_Random.tickCount = 4242;
    CDraws table, other;
    for (int i = 0; i < 10000; ++i)
        table.RandomRange(10000, 1);
    EXPECT_TRUE(g_Random.seeds.empty());
    // The shared source has now been asked 10001 times, but neither table has made more than 10000
    // draws itself. A common counter would have reseeded here.
    other.RandomRange(10000, 1);
    EXPECT_TRUE(g_Random.seeds.empty()) << "each table counts its own draws";
    table.RandomRange(10000, 1);
    EXPECT_EQ(g_Random.seeds, std::vector<unsigned>{4242});
    for (int i = 0; i < 10000; ++i)
        table.RandomRange(10000, 1);
    EXPECT_EQ(g_Random.seeds.size(), 1u);
    g_Random.tickCount = 7;
    table.RandomRange(10000, 1);
    EXPECT_EQ(g_Random.seeds, (std::vector<unsigned>{4242, 7}));
}

// RandomRange relies on draws from 0 to 32767. A larger value would push its result past the upper
// bound, so the real source is checked for the range and for its spread.
TEST_F(GuardianTest, TheRuntimeSourceGivesFifteenBits)
{
    std::srand(12345);
    const SRANDOM_SOURCE& source = GetRandomSource();
    std::set<int> seen;
    int highest = 0;
    for (int i = 0; i < 20000; ++i)
    {
        const int value = source.pfnNext();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        highest = std::max(highest, value);
        // Sorts the draws into eight equal buckets: 0 to 4095 gives 0, and 32767 gives 7.
        seen.insert(value / 4096);
    }
    EXPECT_GT(highest, 30000);
    EXPECT_EQ(seen.size(), 8u) << "the whole range is used";
    CDraws table;
    // 2000 draws stay well below the count at which a table reseeds.
    for (int i = 0; i < 2000; ++i)
    {
        const int draw = table.RandomRange(10000, 1);
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, 9999);
    }
}

const char* const INFO = CConfigNewDemon::INFO_FILE;

// A repeated level is traced and ignored, so level 3 keeps 31 to 35. Level 0 is the exception: its
// later rows overwrite, and the look ends as 51.
TEST_F(GuardianTest, InfoKeepsTheFirstRowOfALevel)
{
    CConfigNewDemonInfo table;
    // 15 and -1 lie just outside the levels 0 to 14 and are traced once each. "4x" reads as level
    // 4, and the row for 14 ends early.
    ASSERT_TRUE(LoadOne(INFO,
                        {"0\t1\t2\t3\t4\t5", "3\t31\t32\t33\t34\t35", "3\t0\t0\t0\t0\t99", "15\t1", "-1\t1",
                         "0\t1\t2\t3\t4\t50", "0\t9\t9\t9\t9\t51", "14\t141\t142", "4x\t41"},
                        table));
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"守护神等级[3]配置重复(data\\scp\\NewDemonInfo.cse)",
                                        "守护神等级设置有误[0,14]之间(data\\scp\\NewDemonInfo.cse)",
                                        "守护神等级设置有误[0,14]之间(data\\scp\\NewDemonInfo.cse)"}));
    const SNEWDEMON_INFO* info = table.GetInfo(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nLevel, 3);
    EXPECT_EQ(info->nLevel2, 3);
    EXPECT_EQ(info->nColumn1, 31);
    EXPECT_EQ(info->nValues[0], 32);
    EXPECT_EQ(info->nValues[2], 34);
    EXPECT_EQ(info->nLookResID, 35);
    EXPECT_EQ(table.GetInfo(0)->nLookResID, 51) << "level 0 is replaced silently";
    EXPECT_EQ(table.GetInfo(14)->nValues[1], 0) << "a short row";
    EXPECT_EQ(table.GetInfo(4)->nColumn1, 41);
    for (int level : {15, -1, 5})
        EXPECT_EQ(table.GetInfo(level), nullptr) << level;
}

// Builds a full property row: id, name, text, four small columns, the six bounds in columns 7 to
// 12, then fillers up to column 28. A filler holds its own column number, so an expected 18 means
// column 18.
std::string PropertyRow(int id, const std::vector<int>& bounds, int column5 = 1,
                        const std::string& name = "力量", const std::string& text = "说明")
{
    std::vector<std::string> cells{std::to_string(id), name, text, "3", "4", std::to_string(column5), "6"};
    for (int b : bounds)
        cells.push_back(std::to_string(b));
    for (int c = 13; c <= 28; ++c)
        cells.push_back(std::to_string(c));
    return Row(cells);
}

// Each bound from index 2 on must be greater than the one before it. The first pair is not
// compared: 5, 3 in row 1 and 0, 0 in row 3 pass without a trace. In row 3 the steps 9 to 8, 8 to
// 8 and 8 to 1 are reported one by one.
TEST_F(GuardianTest, PropertyBoundsAreCheckedFromTheThird)
{
    const std::string longName(40, 'n'), longText(300, 't');
    CConfigNewDemonProperty table;
    // The heading row leaves no trace, although an id of 0 is traced, so this reader does not take
    // it for a property. A bad bound or id is only reported, and the load still succeeds.
    ASSERT_TRUE(LoadOne(CConfigNewDemon::PROPERTY_FILE,
                        {"表头", PropertyRow(1, {5, 3, 4, 6, 8, 10}), PropertyRow(2, {1, 2, 2, 3, 4, 5}, 0),
                         PropertyRow(0, {0, 1, 2, 3, 4, 5}, 2, longName, longText),
                         PropertyRow(3, {0, 0, 9, 8, 8, 1})},
                        table));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{
                               "守护神属性(2)数值区间[2][2,2]错误,麻烦检查!",
                               "守护神属性(property=0)ID最好配为正整数!",
                               "守护神属性(3)数值区间[3][9,8]错误,麻烦检查!",
                               "守护神属性(3)数值区间[4][8,8]错误,麻烦检查!",
                               "守护神属性(3)数值区间[5][8,1]错误,麻烦检查!",
                           }));
    const SNEWDEMON_PROPERTY* property = table.GetProperty(1);
    ASSERT_NE(property, nullptr);
    // The unary plus promotes a field narrower than int, so a failed check prints a number and not
    // a character.
    EXPECT_EQ(+property->nColumn3, 3);
    EXPECT_EQ(+property->nColumn4, 4);
    EXPECT_EQ(+property->nFlag, 0) << "column 5 is 1";
    EXPECT_EQ(+property->nColumn6, 6);
    EXPECT_EQ(+property->nBounds[0], 5);
    EXPECT_EQ(+property->nValues1[0], 13);
    EXPECT_EQ(+property->nValues2[0], 18);
    EXPECT_EQ(+property->nValues3[5], 28);
    // The flag is the reverse of column 5: a 1 there gives 0 and a 0 gives 1.
    EXPECT_EQ(+table.GetProperty(2)->nFlag, 1);
    ASSERT_NE(table.GetProperty(0), nullptr) << "stored although traced";
    EXPECT_EQ(std::string(table.GetProperty(0)->szName), longName.substr(0, 31));
    EXPECT_EQ(std::string(table.GetProperty(0)->szText), longText.substr(0, 255));
    EXPECT_EQ(table.GetProperty(4), nullptr);
}

// Builds a skill row: id, name, text, quality, fillers in columns 4 to 27, the five weights in
// columns 28 to 32, and fillers again up to column 42. As in PropertyRow, a filler holds its own
// column number.
std::string SkillRow(int id, int quality, const std::vector<int>& weights, const std::string& name = "烈焰")
{
    std::vector<std::string> cells{std::to_string(id), name, "说明", std::to_string(quality)};
    for (int c = 4; c <= 27; ++c)
        cells.push_back(std::to_string(c));
    for (int w : weights)
        cells.push_back(std::to_string(w));
    for (int c = 33; c <= 42; ++c)
        cells.push_back(std::to_string(c));
    return Row(cells);
}

// Weight n puts a skill on the draw list of quality n, whatever its own quality is. Skill 302 has
// quality 1 but also a weight of 50 for quality 2, so it can be drawn there. The default of a
// quality goes by the quality column instead, and the first such skill keeps the place.
TEST_F(GuardianTest, SkillsFillTheirRecordAndTheDrawLists)
{
    CConfigNewDemonSkill table;
    ASSERT_TRUE(LoadOne(CConfigNewDemon::SKILL_FILE,
                        {"表头", SkillRow(301, 1, {60, 0, 0, 0, 0}), SkillRow(302, 1, {40, 50, 0, -5, 0}),
                         SkillRow(303, 2, {0, 50, 0, 0, 0}), SkillRow(-4, 4, {0, 0, 0, 30, 0}),
                         SkillRow(305, 4, {0, 0, 0, 20, 0})},
                        table));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"守护神技能(-4)最好配为正整数!"});
    const SNEWDEMON_SKILL* skill = table.GetSkill(301);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(+skill->nQuality, 1);
    EXPECT_STREQ(skill->szName, "烈焰");
    EXPECT_EQ(+skill->nValues1[0], 4);
    EXPECT_EQ(+skill->nValues2[0], 11);
    // nValues3, like nValues6 below, leaves its slot 0 unused by the row: column 22 lands in slot
    // 1.
    EXPECT_EQ(+skill->nValues3[0], 0);
    EXPECT_EQ(+skill->nValues3[1], 22);
    EXPECT_EQ(+skill->nValues3[5], 26);
    EXPECT_EQ(+skill->nValues4[2], 9);
    EXPECT_EQ(+skill->nColumn10, 10);
    EXPECT_EQ(+skill->nValues5[4], 21);
    EXPECT_EQ(+skill->nColumn27, 27);
    EXPECT_EQ(+skill->nWeights[0], 60);
    EXPECT_EQ(+skill->nValues6[0], 0);
    EXPECT_EQ(+skill->nValues6[4], 36);
    EXPECT_EQ(+skill->nValues7[1], 37);
    EXPECT_EQ(+skill->nValues7[4], 40);
    EXPECT_EQ(+skill->nColumn41, 41);
    EXPECT_EQ(+skill->nColumn42, 42);

    ScriptRandom();
    // A draw is compared with the running sum of the weights and takes the first skill whose sum
    // lies above it. For quality 1 the sums are 60 and 100, so 59 gives 301, 60 gives 302, and 100
    // falls through to the default.
    struct
    {
        int quality, draw, skill; // 0: null
    } const cases[] = {
        {1, 10, 301},  {1, 59, 301}, {1, 60, 302},  {1, 99, 302},
        {1, 100, 301},                                         // past the total: the quality's default
        {0, 60, 302},  {9, 60, 302},                           // taken as quality 1
        {2, 10, 302},  {2, 50, 303}, {2, 200, 303}, {3, 5, 0}, // no list and no default
        {4, 5, 305}, // id -4 is not drawn; the default -4 gives way to the first listed id
        {5, 5, 0},
    };
    for (const auto& c : cases)
    {
        const SNEWDEMON_SKILL* drawn = table.RandomSkill(c.quality, c.draw);
        EXPECT_EQ(drawn ? drawn->nID : 0, c.skill) << c.quality << " " << c.draw;
    }
    EXPECT_EQ(g_Random.drawn, 0) << "a given draw draws nothing";
    // The expression is 230. Scaled to the range 1 to 10000 it gives trunc(70.18) + 1 = 71, which
    // lies between the sums 60 and 100.
    g_Random.draws = {32767 * 70 / 10000 + 1}; // a drawn 70 or so
    // A draw argument of 0 asks the table to draw for itself, so 0 cannot be passed as a fixed
    // draw.
    EXPECT_EQ(+table.RandomSkill(1, 0)->nID, 302);
    EXPECT_EQ(g_Random.drawn, 1);
}

// Reading stops at the bad row. Earlier skills stay in the table, later ones are not read, and
// Create adds its own trace with the file name and returns FALSE.
TEST_F(GuardianTest, ASkillQualityOutsideOneToFiveFailsTheFile)
{
    CConfigNewDemonSkill table;
    EXPECT_FALSE(LoadOne(CConfigNewDemon::SKILL_FILE,
                         {"表头", SkillRow(301, 1, {60, 0, 0, 0, 0}),
                          SkillRow(306, 6, {0, 0, 0, 0, 90}, "坏技能"), SkillRow(307, 1, {0, 0, 0, 0, 0})},
                         table));
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"守护神技能(306)品质(6)错误,麻烦检查!",
                                        "ConfigureBase::Create(data\\scp\\NewDemonSkills.cse)"}));
    EXPECT_NE(table.GetSkill(301), nullptr);
    const SNEWDEMON_SKILL* bad = table.GetSkill(306);
    ASSERT_NE(bad, nullptr) << "left with what was read before the check";
    EXPECT_STREQ(bad->szName, "坏技能");
    // The row carries a 90 here, but the quality is checked before the weights are read, so the
    // field is still 0.
    EXPECT_EQ(+bad->nWeights[4], 0);
    EXPECT_EQ(table.GetSkill(307), nullptr);
}

// An id of 0 drops the row, while a quality of 6 is traced and stored as 1. Neither makes the load
// fail.
TEST_F(GuardianTest, StarRingItemsSkipBadIdsAndMendBadQualities)
{
    const std::string longName(40, 'n');
    CConfigNewDemonStartEquip table;
    ASSERT_TRUE(LoadOne(CConfigNewDemon::START_EQUIP_FILE,
                        {"表头", "401\t3\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t星环\t说明", "0\t1",
                         "402\t6\t\t\t\t\t\t\t\t\t\t\t\t\t" + longName},
                        table));
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"星环物品(0)配置错误", "星环物品(402)品质[6]配置错误,麻烦检查"}));
    const SNEWDEMON_START_EQUIP* item = table.GetStartEquip(401);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->nQuality, 3);
    EXPECT_EQ(item->nValues1[1], 3);
    // The columns from 4 to 13 alternate between two arrays: 4 goes to nValues2[0], 5 to
    // nValues3[0], and so on until 12 and 13 fill the two slots 4.
    EXPECT_EQ(item->nValues2[0], 4);
    EXPECT_EQ(item->nValues3[0], 5);
    EXPECT_EQ(item->nValues2[4], 12);
    EXPECT_EQ(item->nValues3[4], 13);
    EXPECT_EQ(item->nUnused[4], 0);
    EXPECT_STREQ(item->szName, "星环");
    EXPECT_STREQ(item->szText, "说明");
    EXPECT_EQ(table.GetStartEquip(402)->nQuality, 1);
    EXPECT_EQ(std::string(table.GetStartEquip(402)->szName), longName.substr(0, 31));
    EXPECT_EQ(table.GetStartEquip(0), nullptr);
    EXPECT_EQ(table.GetStartEquipValue(401), 0);
}

// A letter has two sets of five weights, in columns 4 to 8 and 9 to 13, with its third value
// behind them in column 14. The ids run from 1 to 5. Outside them the first three values read as
// -1, while an id without a row reads as 0.
TEST_F(GuardianTest, LettersDrawAQualityByTheirWeights)
{
    CConfigNewDemonLetter table;
    ASSERT_TRUE(LoadOne(
        CConfigNewDemon::LETTER_FILE,
        {"表头", "1\t初级书简\t11\t12\t10\t20\t30\t40\t0\t0\t0\t0\t50\t50\t13", "6\t坏", "0\t坏"}, table));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"书简ID(6)配置错误", "书简ID(0)配置错误"}));
    EXPECT_EQ(table.GetLetterValue1(1), 11);
    EXPECT_EQ(table.GetLetterValue2(1), 12);
    EXPECT_EQ(table.GetLetterValue3(1), 13);
    EXPECT_EQ(table.GetLetterValue4(1), 0);
    EXPECT_EQ(table.GetLetterValue1(2), 0) << "a slot no row filled";
    for (int id : {0, 6})
    {
        EXPECT_EQ(table.GetLetterValue1(id), -1) << id;
        EXPECT_EQ(table.GetLetterValue2(id), -1) << id;
        EXPECT_EQ(table.GetLetterValue3(id), -1) << id;
    }
    ScriptRandom();
    // The sums of the first set are 10, 30, 60, 100 and 100, so 9 gives quality 1, 10 gives 2 and
    // 59 gives 3. The second set has sums 0, 0, 0, 50 and 100, so 49 gives 4 and 50 gives 5. Any
    // secondSet other than 0, such as 7, picks the second set.
    struct
    {
        int letter, secondSet, draw, quality;
    } const cases[] = {
        {1, 0, 9, 1},  {1, 0, 10, 2}, {1, 0, 59, 3}, {1, 0, 99, 4}, {1, 0, 100, 1}, // not below the total
        {1, 1, 49, 4}, {1, 1, 50, 5}, {1, 7, 99, 5}, {2, 0, 1, 1},  {0, 0, 10, 1},  {6, 0, 10, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.RandomLetterQuality(c.letter, c.secondSet, c.draw), c.quality)
            << c.letter << " " << c.secondSet << " " << c.draw;
    EXPECT_EQ(g_Random.drawn, 0);
    g_Random.draws = {32767};
    // The weights add up to 100 while the table's own draw ranges up to 9999, so most such draws
    // end at the default quality 1.
    EXPECT_EQ(table.RandomLetterQuality(1, 0, 0), 1) << "a drawn 9999 passes no weight";
    EXPECT_EQ(g_Random.drawn, 1);

    // A reload keeps the slots its rows do not name.
    EXPECT_TRUE(LoadOne(CConfigNewDemon::LETTER_FILE, {"表头", "2\t中级书简\t21"}, table));
    EXPECT_EQ(table.GetLetterValue1(1), 11);
    EXPECT_EQ(table.GetLetterValue1(2), 21);
}

// The weights of the given rows are added column by column and one draw picks a column from the
// sums. A row named twice counts twice, which makes its distribution weigh more.
TEST_F(GuardianTest, QualityIntervalsDrawAColumnBySummedRows)
{
    CConfigNewDemonQualityInterval table;
    ASSERT_TRUE(LoadOne(CConfigNewDemon::QUALITY_INTERVAL_FILE,
                        {"表头", "1\t70\t20\t10\t0\t0", "2\t40\t40\t15\t5\t0", "3\t10\t30\t40\t15\t5",
                         "5\t1\t2\t3\t4\t5", "6\t9"},
                        table));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"品质区间(6)配置错误"});
    struct
    {
        // A row or column outside 1 to 5 is taken as 1: row 0, column 7 reads the 70 of row 1,
        // column 1. Row 4 is within range but has no data, so it gives 0.
        int row, column, value;
    } const cells[] = {{1, 1, 70}, {2, 4, 5}, {5, 5, 5}, {0, 7, 70}, {4, 2, 0}, {9, 2, 20}, {2, -1, 40}};
    for (const auto& c : cells)
        EXPECT_EQ(table.GetQualityInterval(c.row, c.column), c.value) << c.row << " " << c.column;

    ScriptRandom();
    const int r = 15234; // scales to 139 of 299 and to 92 of 199
    struct
    {
        // The upper bound of the draw is the total of the sums. For the rows 1, 1, 3 the draw 140
        // is below 150 and gives column 1. For 1, 3 the draw 93 passes 80 but not 130 and gives
        // column 2.
        std::vector<int> rows;
        int column;
    } const cases[] = {
        {{1, 1, 3}, 1}, // sums 150 70 60 15 5: draw 140
        {{1, 3}, 2},    // sums 80 50 50 15 5: draw 93
        {{3}, 3},       // 10 30 40 15 5: draw 43
        {{1}, 1},
    };
    for (const auto& c : cases)
    {
        g_Random.draws = {r};
        EXPECT_EQ(table.RandomQualityByRows(c.rows.data(), static_cast<int>(c.rows.size())), c.column)
            << c.rows.size();
    }
    // The draws above raised the count, so it is cleared before the check that the bad calls draw
    // nothing.
    g_Random = SScriptedRandom();
    const int badRows[] = {2, 0};
    // One bad row spoils the whole call: row 2 is valid, but the 0 after it makes the result
    // quality 1.
    EXPECT_EQ(table.RandomQualityByRows(badRows, 2), 1);
    EXPECT_EQ(table.RandomQualityByRows(nullptr, 1), 1);
    EXPECT_EQ(g_Random.drawn, 0) << "a bad row returns before the draw";
    const int row4[] = {4};
    g_Random.draws = {32767};
    EXPECT_EQ(table.RandomQualityByRows(row4, 1), 1) << "all zero: nothing is drawn";
}

// A row holds the quality, a count, and then pairs of skill id and weight. The draw is compared
// with the sums of the weights, and the first id above 0 is the default for a draw past the total.
TEST_F(GuardianTest, QualitySkillsDrawFromTheirQualityList)
{
    CConfigNewDemonQualitySkill table;
    // The count is a limit and not a promise. In row 3 it is 2000000000 and reading ends with the
    // cells, while in row 4 it is 0 and the pair after it is ignored.
    ASSERT_TRUE(LoadOne(CConfigNewDemon::QUALITY_SKILL_FILE,
                        {"表头", "1\t2\t301\t60\t302\t40", "2\t1\t303\t0",
                         "3\t2000000000\t0\t50\t305\t50\t306", "7\t1\t1\t1", "4\t0\t401\t100"},
                        table));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"品质区间(7)配置错误"});
    ScriptRandom();
    struct
    {
        int quality;
        int r;
        int skill;
    } const cases[] = {
        {1, 0, 301},     {1, 32767 * 60 / 9999 + 1, 302},
        {1, 32767, 301},              // past the total: the default
        {0, 0, 301},     {6, 0, 301}, // taken as quality 1
        {2, 0, 303},                  // weight 0: never drawn, but the default
        {3, 0, 305},                  // an id 0 is not drawn; a huge count stops at the row's end
        {3, 32767, 305},              // 306 stands last with weight 0: the default stays the first id above 0
        {4, 0, 0},                    // count 0
        {5, 0, 0},
    };
    for (const auto& c : cases)
    {
        g_Random.draws = {c.r};
        EXPECT_EQ(table.RandomQualitySkill(c.quality), c.skill) << c.quality << " " << c.r;
    }
}

// Gives the holder a complete set of files, each with a heading and one short row. A test can then
// take one of them away or read all of them.
class HolderTest : public GuardianTest
{
  protected:
    void WriteAll()
    {
        WriteFile(CConfigNewDemon::INFO_FILE, {"表头", "1\t10\t100\t101\t102\t80001"});
        WriteFile(CConfigNewDemon::PROPERTY_FILE, {"表头", PropertyRow(1, {0, 10, 20, 30, 40, 50})});
        WriteFile(CConfigNewDemon::SKILL_FILE, {"表头", SkillRow(301, 1, {60, 0, 0, 0, 0})});
        WriteFile(CConfigNewDemon::START_EQUIP_FILE, {"表头", "401\t1"});
        WriteFile(CConfigNewDemon::LETTER_FILE, {"表头", "1\t书简\t11\t12\t10"});
        WriteFile(CConfigNewDemon::QUALITY_INTERVAL_FILE, {"表头", "1\t70\t20\t10\t0\t0"});
        WriteFile(CConfigNewDemon::QUALITY_SKILL_FILE, {"表头", "1\t1\t301\t60"});
    }

    // The order in which the holder asks for its files, which differs from the order in WriteAll.
    // Both tests that compare the journal depend on it, so a change in the holder's load order has
    // to be made here too.
    const std::vector<std::string> m_Order{
        CConfigNewDemon::INFO_FILE,         CConfigNewDemon::LETTER_FILE,
        CConfigNewDemon::PROPERTY_FILE,     CConfigNewDemon::SKILL_FILE,
        CConfigNewDemon::START_EQUIP_FILE,  CConfigNewDemon::QUALITY_INTERVAL_FILE,
        CConfigNewDemon::QUALITY_SKILL_FILE};
};

TEST_F(HolderTest, LoadsSevenFilesAndAnswersThroughItsInterface)
{
    WriteAll();
    CConfigNewDemon holder;
    ASSERT_TRUE(holder.Load());
    EXPECT_EQ(m_Loader.journal, m_Order);
    EXPECT_TRUE(TakeTrace().empty());
    // The questions go through the interface, so this also shows that the holder passes each of
    // them on to the right table.
    INewDemonConfig& config = holder;
    EXPECT_EQ(config.GetInfo(1)->nLookResID, 80001);
    EXPECT_EQ(+config.GetProperty(1)->nBounds[5], 50);
    EXPECT_EQ(+config.GetSkill(301)->nWeights[0], 60);
    EXPECT_EQ(+config.RandomSkill(1, 1)->nID, 301);
    EXPECT_EQ(config.GetStartEquip(401)->nQuality, 1);
    EXPECT_EQ(config.RandomLetterQuality(1, 0, 5), 1);
    EXPECT_EQ(config.GetLetterValue1(1), 11);
    EXPECT_EQ(config.GetLetterValue2(1), 12);
    // The letter row ends after its first weight, so the third value in column 14 is missing and
    // reads as 0.
    EXPECT_EQ(config.GetLetterValue3(1), 0);
    EXPECT_EQ(config.GetLetterValue4(1), 0);
    EXPECT_EQ(config.GetStartEquipValue(401), 0);
    EXPECT_EQ(config.GetQualityInterval(1, 2), 20);
    const int rows[] = {1};
    ScriptRandom();
    // One draw for each of the two calls below. A 0 scales to the lowest value, which falls to the
    // first entry with a weight.
    g_Random.draws = {0, 0};
    EXPECT_EQ(config.RandomQualityByRows(rows, 1), 1);
    EXPECT_EQ(config.RandomQualitySkill(1), 301);
    EXPECT_EQ(config.GetExtraValue(5), 0);
}

// Takes away one file per round. The holder must stop at that file: in round i the journal holds
// the first i + 1 names, ending with the missing one, and a single trace names it.
TEST_F(HolderTest, EachMissingFileStopsTheLoadThere)
{
    WriteAll();
    for (size_t i = 0; i < m_Order.size(); ++i)
    {
        std::string relative = m_Order[i];
        for (char& c : relative)
            c = c == '\\' ? '/' : c;
        const std::string path = m_Folder / relative;
        const std::string away = path + ".away";
        ASSERT_EQ(std::rename(path.c_str(), away.c_str()), 0);
        // The loader is shared by the rounds, so the journal of the previous one has to go before
        // the prefix is compared.
        m_Loader.journal.clear();
        CConfigNewDemon holder;
        EXPECT_FALSE(holder.Load()) << m_Order[i];
        // Put back before anything is checked. If it stayed away, every later round would stop at
        // this file and not at its own.
        std::rename(away.c_str(), path.c_str());
        EXPECT_EQ(m_Loader.journal, std::vector<std::string>(m_Order.begin(), m_Order.begin() + i + 1));
        EXPECT_EQ(TakeTrace(), std::vector<std::string>{"ConfigureBase::Create(" + m_Order[i] + ")"});
    }
}

// A null name, a missing script manager and a missing file each get their own trace text, so the
// log shows which of them stopped the load.
TEST_F(HolderTest, CreateNamesWhatIsMissing)
{
    CConfigNewDemonInfo table;
    EXPECT_FALSE(table.Create(nullptr));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"ConfigureBase::Create(NULL==szScriptFileName)"});
    g_ConfigHub.m_pScriptManager = nullptr;
    EXPECT_FALSE(table.Create(CConfigNewDemon::INFO_FILE));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"ConfigureBase::Create(NULL==pScript)"});
    CConfigNewDemon holder;
    // The holder leaves one trace and not seven, because it gives up after its first table.
    EXPECT_FALSE(holder.Load());
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"ConfigureBase::Create(NULL==pScript)"});
}

// A table can be filled by the callback alone, without a Create before it. Without a script the
// table's own reader fails, whereas the base accepts the call.
TEST_F(HolderTest, BothCallbacksReadTheFile)
{
    WriteFile(CConfigNewDemon::INFO_FILE, {"表头", "2\t20"});
    CConfigNewDemonInfo table;
    EXPECT_TRUE(Reload(CConfigNewDemon::INFO_FILE, &table));
    EXPECT_EQ(table.GetInfo(2)->nColumn1, 20);
    EXPECT_FALSE(table.OnScriptLoaded(nullptr, nullptr, CConfigNewDemon::INFO_FILE));
    CDraws base;
    EXPECT_TRUE(base.OnScriptLoaded(nullptr, nullptr, "any")) << "the base takes any file";
}
} // namespace
} // namespace config4
