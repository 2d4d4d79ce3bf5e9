// The gem table: its reader, its refusal of duplicate ids and its level walks.
#include "config/CConfigEquipDiamond.h"
#include "tests/config/Config2Fixture.h"

namespace config2 {
namespace {
// The table itself spells this path with backslashes and a lower-case scp, and its trace lines
// show that spelling.
const char* const GEM_FILE = "Data/Scp/WorkSkillScp/EquipDiamond.cse";

// The twelve trailing values are id x 100 + column for columns 5 to 16, so gem 7 has 705 to 716
// and a shifted column is noticed.
std::string Gem(int id, int level, int kind, int value)
{
    std::string row = std::to_string(id) + "\t宝石\t" + std::to_string(level) + "\t" + std::to_string(kind) +
                      "\t" + std::to_string(value);
    for (int c = 5; c <= 16; ++c)
        row += "\t" + std::to_string(id * 100 + c);
    return row;
}

class GemTableTest : public ConfigTableTest
{
  protected:
    CConfigEquipDiamond m_Table;
};

// Level and kind are single bytes: 257 is stored as 1 and -1 as 255. The value is a full number,
// 9001 here, and 12x reads as 12.
TEST_F(GemTableTest, EveryColumnLandsInItsField)
{
    Write(GEM_FILE, Rows({Gem(7, 2, 3, 9001), Row({"8", "名", "257", "-1", "12x"})}));
    ASSERT_TRUE(m_Table.Load());
    const SEQUIP_DIAMOND* gem = m_Table.GetEquipDiamond(7);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->nGemID, 7);
    EXPECT_EQ(gem->nValue, 9001);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(gem->lValue[i], 700 + 5 + i);
    EXPECT_EQ(gem->byLevel, 2);
    EXPECT_EQ(gem->byKind, 3);
    gem = m_Table.GetEquipDiamond(8); // no header row; a short row with cut bytes
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->byLevel, 1);
    EXPECT_EQ(gem->byKind, 255);
    EXPECT_EQ(gem->nValue, 12);
    EXPECT_EQ(gem->lValue[0], 0);
    EXPECT_EQ(m_Table.GetEquipDiamond(9), nullptr);
    EXPECT_STREQ(m_Table.GetFileName(), "Data\\scp\\WorkSkillScp\\EquipDiamond.cse");
}

// A repeated id ends the reading at once, where other tables let the later row win. Gems 1 and 2
// stay stored, and the third row's value 13 is dropped.
TEST_F(GemTableTest, ADuplicateIdRejectsTheFileAndKeepsTheRowsBefore)
{
    Write(GEM_FILE, Rows({Gem(1, 1, 1, 11), Gem(2, 2, 1, 12), Gem(1, 3, 1, 13), Gem(4, 4, 1, 14)}));
    EXPECT_FALSE(m_Table.Load());
    EXPECT_EQ(TakeTrace(),
              std::vector<std::string>{"配置文件 Data\\scp\\WorkSkillScp\\EquipDiamond.cse 宝石ID= 1, 重复"});
    ASSERT_NE(m_Table.GetEquipDiamond(1), nullptr);
    EXPECT_EQ(m_Table.GetEquipDiamond(1)->nValue, 11); // the first row stays
    EXPECT_NE(m_Table.GetEquipDiamond(2), nullptr);
    EXPECT_EQ(m_Table.GetEquipDiamond(4), nullptr); // never read
}

// Blank rows are not skipped. The first is stored with id 0 and the second then repeats that id,
// which rejects the file.
TEST_F(GemTableTest, TwoBlankRowsAreTwoGemsWithIdZero)
{
    Write(GEM_FILE, Rows({Gem(1, 1, 1, 11), "", ""}));
    EXPECT_FALSE(m_Table.Load());
    EXPECT_EQ(TakeTrace(),
              std::vector<std::string>{"配置文件 Data\\scp\\WorkSkillScp\\EquipDiamond.cse 宝石ID= 0, 重复"});
}

TEST_F(GemTableTest, AMissingFileOrNoLoaderFailsWithoutATraceOfItsOwn)
{
    EXPECT_FALSE(m_Table.Load());
    EXPECT_TRUE(TakeTrace().empty());
    // The file exists now, so the second failure comes from the absent loader alone.
    Write(GEM_FILE, Rows({Gem(1, 1, 1, 11)}));
    DropLoader();
    EXPECT_FALSE(m_Table.Load());
    EXPECT_TRUE(TakeTrace().empty());
}

// The next level is the gem of the same kind exactly one level higher. Kind 3 has levels 1, 2 and
// 5, so gem 32 has none although 5 exists. Gem 50 at level 255 must not wrap round to gem 51 at
// level 0. The highest level of an unknown gem is -1.
TEST_F(GemTableTest, LevelsWithinAKind)
{
    Write(GEM_FILE, Rows({Gem(31, 1, 3, 301), Gem(32, 2, 3, 302), Gem(35, 5, 3, 305), Gem(41, 2, 4, 401),
                          Gem(42, 3, 4, 402), Gem(50, 255, 5, 501), Gem(51, 0, 5, 502)}));
    ASSERT_TRUE(m_Table.Load());
    struct Case
    {
        int gemID;
        int maxLevel;
        int next; // 0: none
    } cases[] = {
        {31, 5, 32},  {32, 5, 0},  {35, 5, 0},
        {41, 3, 42},  {42, 3, 0},  {50, 255, 0}, // level 255 has no next level
        {51, 255, 0}, {99, -1, 0},               // unknown
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_Table.GetMaxLevel(c.gemID), c.maxLevel) << c.gemID;
        const SEQUIP_DIAMOND* next = m_Table.GetNextLevel(c.gemID);
        EXPECT_EQ(next ? next->nGemID : 0, c.next) << c.gemID;
    }
    // This search goes by the value column, not by the id.
    for (int value : {301, 305, 402, 502})
    {
        const SEQUIP_DIAMOND* gem = m_Table.FindEquipDiamond(value);
        ASSERT_NE(gem, nullptr) << value;
        EXPECT_EQ(gem->nValue, value);
    }
    EXPECT_EQ(m_Table.FindEquipDiamond(303), nullptr);
}

TEST_F(GemTableTest, AReloadReadsTheFileAgain)
{
    Write(GEM_FILE, Rows({Gem(1, 1, 1, 11)}));
    ASSERT_TRUE(m_Table.Load());
    // The new file lacks gem 1, so its absence shows that the reload replaced the table.
    Write(GEM_FILE, Rows({Gem(2, 1, 1, 12)}));
    EXPECT_TRUE(Reload(m_Table.GetFileName(), &m_Table));
    EXPECT_EQ(m_Table.GetEquipDiamond(1), nullptr);
    EXPECT_NE(m_Table.GetEquipDiamond(2), nullptr);
    EXPECT_FALSE(m_Table.OnScriptLoaded(nullptr, nullptr, m_Table.GetFileName()));
}
} // namespace
} // namespace config2
