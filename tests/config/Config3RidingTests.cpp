// The riding tables: their readers from row 0, later rows replacing earlier
// ones, the pair walk of the horse looks and what bad rows turn into.
#include "config/CConfigHorse.h"
#include "config/CConfigHorseAvatar.h"
#include "config/CConfigQichengTable.h"
#include "tests/config/Config3Fixture.h"

#include <cstdio>
#include <cstring>

namespace config3 {
namespace {
// The tables ask the loader for these paths with backslashes, as the journal check below shows.
// The tests write them with slashes but keep the letter case, which matters on a case-sensitive
// file system.
const char* const HORSE_FILE = "data/scp/horse.cse";
const char* const AVATAR_FILE = "data/scp/horseavatar.cse";
const char* const QICHENG_FILE = "Data/Scp/QichengTable.cse";

// One of each table, fresh for every test. The members are public because the lambdas in the
// missing-file test reach them through a RidingTest&, which C++ would refuse from a derived test
// class if they were protected.
class RidingTest : public ConfigTableTest
{
  public:
    CConfigHorse m_Horse;
    CConfigHorseAvatar m_Avatar;
    CConfigQichengTable m_Qicheng;
};

TEST_F(RidingTest, HorseColumnsLandInTheirFieldsFromTheFirstRow)
{
    // Horse 7 comes twice, first with all eleven cells and then with three. Horse 8 has a name
    // that is too long and text where numbers belong.
    Write(HORSE_FILE,
          Rows({Row({"7", "白马", "1", "2", "25", "30101", "30102", "26", "30111", "30112", "说明"}),
                Row({"8", std::string(40, 'n'), "x", "12abc"}), Row({"7", "黑马", "3"})}));
    ASSERT_TRUE(m_Horse.Load());
    EXPECT_TRUE(TakeTrace().empty());
    const SHORSE_CONFIG* horse = m_Horse.GetHorse(7);
    ASSERT_NE(horse, nullptr);
    EXPECT_STREQ(horse->szName, "黑马") << "a later row with the same id replaces the earlier";
    EXPECT_EQ(horse->nColumn2, 3);
    // The second row for 7 ends after column 2. The 30112 of the first row must be gone, so a
    // replacing row starts from an empty record and is not merged into the old one.
    EXPECT_EQ(horse->Look[1].nShowResID, 0);

    horse = m_Horse.GetHorse(8); // a short row with text in number cells
    ASSERT_NE(horse, nullptr);
    // 40 bytes go in and 31 remain, with the terminator after them.
    EXPECT_EQ(std::strlen(horse->szName), 31u);
    // A number cell counts as far as its leading digits go: "x" gives 0 and "12abc" gives 12.
    // Cells the row lacks read as 0 or as an empty string.
    EXPECT_EQ(horse->nColumn2, 0);
    EXPECT_EQ(horse->nColumn3, 12);
    EXPECT_STREQ(horse->szText, "");
    EXPECT_EQ(m_Horse.GetHorse(9), nullptr);
}

// Columns 4 to 6 fill Look[0] and columns 7 to 9 fill Look[1], each in the order part, resource,
// shown resource. The text follows in column 10.
TEST_F(RidingTest, HorseLooksAreTheTwoColumnTriples)
{
    Write(HORSE_FILE,
          Rows({Row({"1", "白马", "0", "0", "25", "30101", "30102", "26", "30111", "30112", "说明"})}));
    ASSERT_TRUE(m_Horse.Load());
    const SHORSE_CONFIG* horse = m_Horse.GetHorse(1);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->Look[0].nPart, 25);
    EXPECT_EQ(horse->Look[0].nResID, 30101);
    EXPECT_EQ(horse->Look[0].nShowResID, 30102);
    EXPECT_EQ(horse->Look[1].nPart, 26);
    EXPECT_EQ(horse->Look[1].nResID, 30111);
    EXPECT_EQ(horse->Look[1].nShowResID, 30112);
    EXPECT_STREQ(horse->szText, "说明");
}

// No row is skipped as a heading. "编号" has no leading digits, so its id reads as 0 and the heading
// is stored like a horse.
TEST_F(RidingTest, AHeaderRowWouldBeAHorseWithIdZero)
{
    Write(HORSE_FILE, Rows({Row({"编号", "名称"}), Row({"1", "白马"})}));
    ASSERT_TRUE(m_Horse.Load());
    ASSERT_NE(m_Horse.GetHorse(0), nullptr);
    EXPECT_STREQ(m_Horse.GetHorse(0)->szName, "名称");
}

// Column 0 is ignored, column 1 is the key, and six pairs of pair key and value follow in columns
// 2 to 13. The walk goes from left to right and stops at the first pair whose key matches.
TEST_F(RidingTest, HorseLookPairs)
{
    // In the row for key 6 each cell from column 2 on holds its column number less one, so pair
    // key 11 stands in column 12 and its value 12 in column 13.
    Write(AVATAR_FILE,
          Rows({Row({"x", "9", "100", "120", "7", "70", "7", "71"}),
                Row({"x", "5", "1", "11", "0", "22", "0", "33"}),
                Row({"x", "6", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}),
                Row({"x", "4", "1", "2"}), Row({"x", "4", "1", "3"})}));
    ASSERT_TRUE(m_Avatar.Load());
    struct Case
    {
        // A result of 0 has several causes: an unknown key, no matching pair, or a matching pair
        // whose value is 0. The caller cannot tell them apart.
        int key, pairKey, value;
    } const cases[] = {
        {9, 100, 120}, {9, 7, 70}, // the first of two pairs with key 7
        {9, 0, 0},                 // the first empty pair: key 0, value 0
        {5, 0, 22},                // the first pair whose key is 0
        {5, 1, 11},    {5, 2, 0},  // no pair matches
        {6, 11, 12},               // the sixth pair, columns 12 and 13
        {6, 13, 0},                // column 14 is no pair key
        {4, 1, 3},                 // a later row with the same key replaces the earlier
        {3, 100, 0},               // unknown key
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Avatar.GetHorseAvatar(c.key, c.pairKey), c.value) << c.key << " " << c.pairKey;
}

// The six values start at column 2, right after the name. As with the horses, "1x" reads as 1 and
// a missing cell as 0.
TEST_F(RidingTest, RidingNamesAreCutTo31Bytes)
{
    Write(QICHENG_FILE, Rows({Row({"1", std::string(40, 'q'), "10", "20", "30", "40", "50", "60"}),
                              Row({"2", "骑", "1x"}), Row({"3", "甲", "5"}), Row({"3", "乙", "6"})}));
    ASSERT_TRUE(m_Qicheng.Load());
    const SQICHENG_CONFIG* riding = m_Qicheng.GetQicheng(1);
    ASSERT_NE(riding, nullptr);
    EXPECT_EQ(std::string(riding->szName), std::string(31, 'q'));
    EXPECT_EQ(riding->lValue[0], 10);
    EXPECT_EQ(riding->lValue[5], 60);
    riding = m_Qicheng.GetQicheng(2);
    ASSERT_NE(riding, nullptr);
    EXPECT_EQ(riding->lValue[0], 1);
    EXPECT_EQ(riding->lValue[1], 0);
    riding = m_Qicheng.GetQicheng(3);
    ASSERT_NE(riding, nullptr);
    EXPECT_STREQ(riding->szName, "乙") << "the later row replaces the earlier";
    EXPECT_EQ(riding->lValue[0], 6);
    EXPECT_EQ(m_Qicheng.GetQicheng(4), nullptr);
}

TEST_F(RidingTest, AMissingFileIsTracedWithItsPathAndLoadsNothing)
{
    // Lambdas without captures convert to plain function pointers, so one loop can run the three
    // loads on the current fixture.
    struct Case
    {
        BOOL (*load)(RidingTest&);
        const char* path;
    } const cases[] = {
        {[](RidingTest& t) { return t.m_Horse.Load(); }, "data\\scp\\horse.cse"},
        {[](RidingTest& t) { return t.m_Avatar.Load(); }, "data\\scp\\horseavatar.cse"},
        {[](RidingTest& t) { return t.m_Qicheng.Load(); }, "Data\\Scp\\QichengTable.cse"},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(c.load(*this)) << c.path;
        // The comparison is with the whole list, so each failed load must leave exactly one trace,
        // and TakeTrace must have removed the one from the round before.
        EXPECT_EQ(TakeTrace(), std::vector<std::string>{std::string("加载") + c.path + "脚本不成功！"});
    }
    // Each table asked the loader once, in the order of the cases, and with its path unchanged.
    EXPECT_EQ(m_Loader.journal,
              (std::vector<std::string>{"data\\scp\\horse.cse", "data\\scp\\horseavatar.cse",
                                        "Data\\Scp\\QichengTable.cse"}));
    // Without a loader the loads still fail, but no trace is written, unlike the failure for a
    // missing file.
    DropLoader();
    for (const Case& c : cases)
        EXPECT_FALSE(c.load(*this)) << c.path;
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(RidingTest, AReloadReadsTheFileAgainAndLoadEmptiesFirst)
{
    Write(HORSE_FILE, Rows({Row({"1", "白马"})}));
    Write(AVATAR_FILE, Rows({Row({"x", "1", "2", "3"})}));
    Write(QICHENG_FILE, Rows({Row({"1", "骑"})}));
    ASSERT_TRUE(m_Horse.Load());
    ASSERT_TRUE(m_Avatar.Load());
    ASSERT_TRUE(m_Qicheng.Load());

    // The new files name other ids than the old ones. A row that survived the reload would
    // therefore show up under id 1.
    Write(HORSE_FILE, Rows({Row({"2", "赤兔"})}));
    Write(AVATAR_FILE, Rows({Row({"x", "2", "2", "4"})}));
    Write(QICHENG_FILE, Rows({Row({"2", "骑"})}));
    EXPECT_TRUE(Reload(CConfigHorse::FILE_NAME, &m_Horse));
    EXPECT_TRUE(Reload(CConfigHorseAvatar::FILE_NAME, &m_Avatar));
    EXPECT_TRUE(Reload(CConfigQichengTable::FILE_NAME, &m_Qicheng));
    EXPECT_EQ(m_Horse.GetHorse(1), nullptr);
    EXPECT_NE(m_Horse.GetHorse(2), nullptr);
    // GetHorseAvatar returns a number and not a record, so a dropped key shows as 0 here, where
    // the other two tables give null.
    EXPECT_EQ(m_Avatar.GetHorseAvatar(1, 2), 0);
    EXPECT_EQ(m_Avatar.GetHorseAvatar(2, 2), 4);
    EXPECT_EQ(m_Qicheng.GetQicheng(1), nullptr);
    EXPECT_NE(m_Qicheng.GetQicheng(2), nullptr);

    // Horse 2 is still in memory when its file disappears. After the failed load it is gone too,
    // so a failed load does not leave the old data in use.
    std::remove((m_Folder / HORSE_FILE).c_str());
    EXPECT_FALSE(m_Horse.Load());
    EXPECT_EQ(m_Horse.GetHorse(2), nullptr) << "Load empties the table before the loader is asked";
    // A callback without a script has nothing to read and reports failure.
    EXPECT_FALSE(m_Horse.OnScriptLoaded(nullptr, nullptr, CConfigHorse::FILE_NAME));
    EXPECT_FALSE(m_Avatar.OnScriptLoaded(nullptr, nullptr, CConfigHorseAvatar::FILE_NAME));
    EXPECT_FALSE(m_Qicheng.OnScriptLoaded(nullptr, nullptr, CConfigQichengTable::FILE_NAME));
}
} // namespace
} // namespace config3
