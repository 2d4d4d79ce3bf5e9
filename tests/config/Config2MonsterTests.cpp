// The monster table read from real files through the real script loader.
#include "config/CConfigMonster.h"
#include "tests/config/Config2Fixture.h"

#include <cstdio>
#include <cstring>

namespace config2 {
namespace {
// GoogleTest builds a new fixture for each test, so the table starts empty and rows loaded by one
// test cannot reach another.
class MonsterTableTest : public ConfigTableTest
{
  protected:
    // Puts a heading row in front of the given rows, because the table skips the first one. If it
    // were read, its text id would come out as 0 and the record under 0 would carry a name in the
    // header-only test.
    void WriteMonsters(const std::vector<std::string>& rows)
    {
        std::vector<std::string> all{Row({"名称", "编号", "外观", "头像"})};
        all.insert(all.end(), rows.begin(), rows.end());
        Write("Data/Scp/monster.cse", Rows(all));
    }

    // Compares whole records byte by byte, padding included, so one leftover byte in a column or
    // in the name is enough to fail. A null record counts as not zero.
    static bool IsZero(const SMONSTER_CONFIG* record)
    {
        static const SMONSTER_CONFIG zero{};
        return record && std::memcmp(record, &zero, sizeof zero) == 0;
    }

    CConfigMonster m_Table;
};

TEST_F(MonsterTableTest, EveryColumnLandsInItsField)
{
    // Column c holds 1000 + c; the id column 1 is 1001.
    std::string row = "狼王\t" + NumberRow(48, [](int c) { return 1001 + c; });
    WriteMonsters({row});
    ASSERT_TRUE(m_Table.Load());
    const SMONSTER_CONFIG* monster = m_Table.GetMonster(1001);
    ASSERT_NE(monster, nullptr);
    EXPECT_STREQ(monster->szName, "狼王");
    EXPECT_EQ(monster->GetMonsterID(), 1001);
    for (int column = 1; column <= 48; ++column)
        EXPECT_EQ(monster->Column(column), 1000 + column) << "column " << column;
    // The named column is number 46 of the file. The two checks after it show that a number past
    // the last column, and the number of the name column, read as 0.
    EXPECT_EQ(monster->Column(MONSTER_COLUMN_PROP60), 1046);
    EXPECT_EQ(monster->Column(49), 0);
    EXPECT_EQ(monster->Column(0), 0);
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(MonsterTableTest, UnknownIdsGiveOneZeroedRecord)
{
    WriteMonsters({Row({"野狼", "7", "2001"})});
    ASSERT_TRUE(m_Table.Load());
    // An absent id gives a pointer to a zeroed record, not null. The pointers themselves are
    // compared, so 8, 0 and -1 must share one record, while the loaded id 7 must have its own.
    const SMONSTER_CONFIG* unknown = m_Table.GetMonster(8);
    EXPECT_TRUE(IsZero(unknown));
    EXPECT_EQ(m_Table.GetMonster(0), unknown);
    EXPECT_EQ(m_Table.GetMonster(-1), unknown);
    EXPECT_NE(m_Table.GetMonster(7), unknown);
}

TEST_F(MonsterTableTest, ALaterRowWithTheSameIdIsServed)
{
    WriteMonsters({Row({"甲", "5", "11"}), Row({"乙", "5", "22"}), Row({"丙", "6", "33"})});
    ASSERT_TRUE(m_Table.Load());
    EXPECT_STREQ(m_Table.GetMonster(5)->szName, "乙");
    EXPECT_EQ(m_Table.GetMonster(5)->Column(MONSTER_COLUMN_LOOK), 22);
    EXPECT_EQ(m_Table.GetMonster(6)->Column(MONSTER_COLUMN_LOOK), 33);
}

TEST_F(MonsterTableTest, BadCellsReadAsZeroOrTheirLeadingNumber)
{
    const std::string longName(40, 'n');
    // The look is column 2 and the level column 8. In the second row "abc" therefore gives look 0
    // and "9级" gives level 9, the leading digits being kept. A name holds 31 bytes, so forty
    // letters lose nine.
    struct Case
    {
        std::string row;
        int id;
        std::string name;
        int look;
        int level;
    } cases[] = {
        {Row({"短行", "11"}), 11, "短行", 0, 0},                                   // short row
        {Row({"文字", "12", "abc", "", "", "", "", "", "9级"}), 12, "文字", 0, 9}, // text in numbers
        {Row({"前缀", "13abc", "14x"}), 13, "前缀", 14, 0},
        {Row({longName, "15"}), 15, std::string(31, 'n'), 0, 0}, // overlong name
        {Row({"", "16", "-5"}), 16, "", -5, 0},                  // empty name, negative
    };
    std::vector<std::string> rows;
    for (const Case& c : cases)
        rows.push_back(c.row);
    rows.push_back("");                      // a blank line is a row of none cells: id 0
    rows.push_back(Row({"无编号", "编号"})); // text id: 0 as well, and it replaces the blank row
    WriteMonsters(rows);
    ASSERT_TRUE(m_Table.Load());
    for (const Case& c : cases)
    {
        const SMONSTER_CONFIG* monster = m_Table.GetMonster(c.id);
        EXPECT_EQ(monster->GetMonsterID(), c.id);
        EXPECT_EQ(monster->szName, c.name) << c.id;
        EXPECT_EQ(monster->Column(MONSTER_COLUMN_LOOK), c.look) << c.id;
        EXPECT_EQ(monster->Column(MONSTER_COLUMN_LEVEL), c.level) << c.id;
        // None of the rows reaches the last column, so it must read as 0 for each of them.
        EXPECT_EQ(monster->Column(MONSTER_COLUMN_LAST), 0) << c.id;
    }
    // Stored under 0, yet the lookup of 0 still finds the row that was stored.
    EXPECT_STREQ(m_Table.GetMonster(0)->szName, "无编号");
}

TEST_F(MonsterTableTest, ANameOfSixteenWideCharactersKeepsThirtyOneBytes)
{
    const std::string name = "一二三四五六七八九十一二三四五六"; // 32 GBK bytes
    // The cut is counted in bytes, two for each character here. Keeping 31 of the 32 splits the
    // sixteenth character and leaves its first byte at the end of the name.
    ASSERT_EQ(name.size(), 32u);
    WriteMonsters({Row({name, "3"})});
    ASSERT_TRUE(m_Table.Load());
    EXPECT_EQ(std::string(m_Table.GetMonster(3)->szName), name.substr(0, 31));
}

TEST_F(MonsterTableTest, AHeaderOnlyFileLoadsEmpty)
{
    WriteMonsters({});
    ASSERT_TRUE(m_Table.Load());
    EXPECT_TRUE(IsZero(m_Table.GetMonster(0)));
}

TEST_F(MonsterTableTest, LoadEmptiesTheTableAndAMissingFileIsTraced)
{
    WriteMonsters({Row({"野狼", "7"})});
    ASSERT_TRUE(m_Table.Load());
    ASSERT_EQ(m_Table.GetMonster(7)->GetMonsterID(), 7);
    // With the file gone the second load fails, yet record 7 has to be gone too. A failed load
    // therefore leaves an empty table, not the previous rows.
    std::remove((m_Folder / "Data/Scp/monster.cse").c_str());
    EXPECT_FALSE(m_Table.Load());
    EXPECT_TRUE(IsZero(m_Table.GetMonster(7)));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"加载Data\\Scp\\monster.cse脚本不成功！"});
}

// The file is present, so the missing loader alone makes the load fail.
TEST_F(MonsterTableTest, WithoutALoaderLoadFailsSilently)
{
    WriteMonsters({Row({"野狼", "7"})});
    DropLoader();
    EXPECT_FALSE(m_Table.Load());
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(MonsterTableTest, MonstersTakeNoReload)
{
    WriteMonsters({Row({"野狼", "7"})});
    ASSERT_TRUE(m_Table.Load());
    WriteMonsters({Row({"狼王", "8"})});
    // The refused reload must leave the loaded rows as they were: 7 is still served from the first
    // file, and 8 gives the zeroed record although the new file holds it.
    EXPECT_FALSE(Reload(CConfigMonster::FILE_NAME, &m_Table));
    EXPECT_EQ(m_Table.GetMonster(7)->GetMonsterID(), 7);
    EXPECT_EQ(m_Table.GetMonster(8)->GetMonsterID(), 0);
    EXPECT_FALSE(m_Table.OnScriptLoaded(nullptr, nullptr, CConfigMonster::FILE_NAME));
}
} // namespace
} // namespace config2
