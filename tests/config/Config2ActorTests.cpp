// The five actor tables read from real files through the real script loader.
#include "config/CConfigActorExp.h"
#include "config/CConfigActorHeadRes.h"
#include "config/CConfigAvatarTransfer.h"
#include "config/CConfigExpDegression.h"
#include "config/CConfigUpdateActorExp.h"
#include "tests/config/Config2Fixture.h"

#include <cstdio>

namespace config2 {
namespace {
using ActorTableTest = ConfigTableTest;

// The key is in the second column and the experience in the third. The last row of a key wins, so
// key 10 gives 300. The missing cell of key 12 reads as 0, "4百" reads as 4, and the row whose key
// is text lands under key 0 with 500.
TEST_F(ActorTableTest, ActorExpByKey)
{
    Write("Data/Scp/actorexp.cse", Rows({Row({"序号", "键", "经验"}), Row({"1", "10", "100"}),
                                         Row({"2", "11", "200"}), Row({"3", "10", "300"}), Row({"4", "12"}),
                                         Row({"5", "13", "4百"}), Row({"6", "键", "500"})}));
    CConfigActorExp table;
    ASSERT_TRUE(table.Load());
    struct Case
    {
        int key, exp;
    } cases[] = {{10, 300}, {11, 200}, {12, 0}, {13, 4}, {0, 500}, {14, 0}, {-1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(table.GetActorExp(c.key), c.exp) << c.key;
}

TEST_F(ActorTableTest, ActorExpReadsAgainOnReloadAndLoadEmptiesFirst)
{
    Write("Data/Scp/actorexp.cse", Rows({Row({"序号", "键", "经验"}), Row({"1", "10", "100"})}));
    CConfigActorExp table;
    ASSERT_TRUE(table.Load());
    Write("Data/Scp/actorexp.cse", Rows({Row({"序号", "键", "经验"}), Row({"1", "20", "200"})}));
    EXPECT_TRUE(Reload(CConfigActorExp::FILE_NAME, &table));
    // The reload replaces the table instead of adding to it, so the key of the old file is gone.
    EXPECT_EQ(table.GetActorExp(10), 0);
    EXPECT_EQ(table.GetActorExp(20), 200);
    // With the file gone, the next load can only fail. Key 20 then answering 0 shows that the
    // table is emptied before the file is read and not after a success.
    std::remove((m_Folder / "Data/Scp/actorexp.cse").c_str());
    EXPECT_FALSE(table.Load());
    EXPECT_EQ(table.GetActorExp(20), 0);
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"加载Data\\Scp\\actorexp.cse脚本不成功！"});
}

// Rows above level 100 are dropped, so 101 gives 0 although the file has it. There is no matching
// lower bound, and level -3 keeps its 7. Of two rows for level 1 the later one wins with 11.
TEST_F(ActorTableTest, LevelExpStopsAtLevelOneHundred)
{
    // Written under another spelling: the loader finds the file whatever its case.
    Write("Data/Scp/Update_ActorExp.cse",
          Rows({Row({"序号", "等级", "经验"}), Row({"1", "1", "10"}), Row({"2", "100", "1000"}),
                Row({"3", "101", "1010"}), Row({"4", "1", "11"}), Row({"5", "-3", "7"})}));
    CConfigUpdateActorExp table;
    ASSERT_TRUE(table.Load());
    struct Case
    {
        int level, exp;
    } cases[] = {{1, 11}, {100, 1000}, {101, 0}, {2, 0}, {-3, 7}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(table.GetLevelExp(c.level), c.exp) << c.level;
    Write("Data/Scp/Update_ActorExp.cse", Rows({Row({"序号", "等级", "经验"}), Row({"1", "2", "20"})}));
    EXPECT_TRUE(Reload(CConfigUpdateActorExp::FILE_NAME, &table));
    EXPECT_EQ(table.GetLevelExp(1), 0);
    EXPECT_EQ(table.GetLevelExp(2), 20);
}

class ExpDegressionTest : public ConfigTableTest
{
  protected:
    // Column c (2-18) of the row keyed key holds key x 10000 + c x 10.
    static std::string DegressionRow(int key)
    {
        // Column 0 is only a label. The key follows in column 1.
        std::string row = "序" + std::string("\t") + std::to_string(key);
        // Seventeen value columns, one for each difference from -15 to 1. Key 3 runs from 30020 in
        // column 2 to 30180 in column 18, so each expected factor points to exactly one cell.
        for (int c = 2; c <= 18; ++c)
            row += "\t" + std::to_string(key * 10000 + c * 10);
        return row;
    }
    static float Thousandths(int key, int column)
    {
        // Divided as a double and narrowed at the end. Key 3, column 2 gives 30020 / 1000 = 30.02.
        return static_cast<float>((key * 10000 + column * 10) / 1000.0);
    }

    CConfigExpDegression m_Table;
};

// The column is the difference plus 17, with the difference held between -15 and 1. So -20 reads
// column 2 like -15, 0 reads column 17, and 5 reads column 18 like 1.
TEST_F(ExpDegressionTest, FactorsByLevelDifference)
{
    Write("Data/Scp/ExpDegression.cse",
          Rows({Row({"序号", "键", "-15"}), DegressionRow(3), DegressionRow(138), DegressionRow(139),
                DegressionRow(140), DegressionRow(238)}));
    ASSERT_TRUE(m_Table.Load());
    struct Case
    {
        // Chooses between the two lookups that share the rows. The plain one answers for keys up
        // to 138, so 139 gives 0 although its row is there. The ex one counts from 139: key 0
        // reads row 139 and key 99 reads row 238.
        bool ex;
        // Unsigned as in the lookups, so -1 is a huge key. For the ex lookup, -139 is the value
        // that adding 139 would wrap round to 0, and it must give 0 too.
        unsigned key;
        int difference;
        float factor;
    } cases[] = {
        {false, 3, -15, Thousandths(3, 2)},
        {false, 3, -20, Thousandths(3, 2)},
        {false, 3, -14, Thousandths(3, 3)},
        {false, 3, 0, Thousandths(3, 17)},
        {false, 3, 1, 30180.0f}, // the last column is taken as it stands
        {false, 3, 5, 30180.0f},
        {false, 138, -1, Thousandths(138, 16)},
        {false, 139, 0, 0},
        {false, 4, 0, 0},
        {false, unsigned(-1), 0, 0},
        {true, 0, 0, Thousandths(139, 17)},
        {true, 1, -30, Thousandths(140, 2)},
        {true, 99, 1, 2380180.0f},
        {true, 100, 0, 0},
        {true, 2, 0, 0},
        {true, unsigned(-139), 0, 0},
    };
    for (const Case& c : cases)
    {
        float factor =
            c.ex ? m_Table.GetDegressionEx(c.key, c.difference) : m_Table.GetDegression(c.key, c.difference);
        EXPECT_FLOAT_EQ(factor, c.factor) << (c.ex ? "ex " : "") << c.key << " " << c.difference;
    }
}

TEST_F(ExpDegressionTest, ThousandthsBecomeSinglePrecisionFactors)
{
    // Row 5 has an empty cell, a text cell and a negative one, and ends early. Row 6 is complete
    // and holds 1500 in both of its last columns.
    Write("Data/Scp/ExpDegression.cse",
          Rows({Row({"序号", "键"}), Row({"x", "5", "1500", "", "abc", "-250", "7"}),
                Row({"x", "6", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                     "15", "1500", "1500"})}));
    ASSERT_TRUE(m_Table.Load());
    EXPECT_EQ(m_Table.GetDegression(5, -15), 1.5f);
    EXPECT_EQ(m_Table.GetDegression(5, -14), 0.0f); // empty cell
    EXPECT_EQ(m_Table.GetDegression(5, -13), 0.0f); // text
    EXPECT_EQ(m_Table.GetDegression(5, -12), -0.25f);
    // Compared exactly: 7 thousandths must be the very float that 0.007f is.
    EXPECT_EQ(m_Table.GetDegression(5, -11), 0.007f);
    EXPECT_EQ(m_Table.GetDegression(5, 1), 0.0f); // short row
    EXPECT_EQ(m_Table.GetDegression(6, 0), 1.5f);
    // The same 1500 that gave 1.5 for difference 0 is returned undivided for difference 1.
    EXPECT_EQ(m_Table.GetDegression(6, 1), 1500.0f);
}

class HeadResTest : public ConfigTableTest
{
  protected:
    void SetUp() override
    {
        ConfigTableTest::SetUp();
        // Each row is occupation, sex, head number and up to six resources, types 0 to 5. Head 101
        // appears under two occupations, one row is short, and the last has numbers followed by
        // letters.
        Write("Data/Scp/actorheadres.cse",
              Rows({Row({"职业", "性别", "头像", "类型0"}),
                    Row({"1", "1", "101", "10", "11", "12", "13", "14", "15"}),
                    Row({"1", "2", "102", "20", "21", "22", "23", "24", "25"}), Row({"1", "1", "103", "30"}),
                    Row({"2", "1", "101", "40", "41", "42", "43", "44", "45"}),
                    Row({"1", "1", "104abc", "50x", "abc"})}));
        // A test on an empty table would only compare zeros, so the set-up stops when the load
        // fails.
        ASSERT_TRUE(m_Table.Load());
    }

    CConfigActorHeadRes m_Table;
};

// The lookup knows only the head number, so for 101 the first row answers with 10 and the 40 of
// occupation 2 is not reached. A type above 5, a missing cell and an unknown head all give 0.
TEST_F(HeadResTest, HeadResourceByType)
{
    struct Case
    {
        int headID;
        // Unsigned, so -1 becomes a huge type and falls under the same upper bound as 6.
        unsigned type;
        int res;
    } cases[] = {
        {101, 0, 10}, {101, 5, 15}, {101, 6, 0}, {101, unsigned(-1), 0}, // the first row of head 101
        {102, 3, 23}, {103, 0, 30}, {103, 1, 0},                         // short row
        {104, 0, 50}, {104, 1, 0},                                       // text cells
        {105, 0, 0},  {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Table.GetHeadRes(c.headID, c.type), c.res) << c.headID << " " << c.type;
}

// Both occupation and sex have to match. Head 101 is therefore listed under each of its two
// occupations, although the resource lookup sees only the first.
TEST_F(HeadResTest, HeadIdListsKeepFileOrder)
{
    EXPECT_EQ(m_Table.GetHeadIDList(1, 1), (std::list<int>{101, 103, 104}));
    EXPECT_EQ(m_Table.GetHeadIDList(1, 2), (std::list<int>{102}));
    EXPECT_EQ(m_Table.GetHeadIDList(2, 1), (std::list<int>{101}));
    EXPECT_TRUE(m_Table.GetHeadIDList(2, 2).empty());
    // The texts of the heading would read as occupation 0 and sex 0, so the empty list shows that
    // the heading is not taken as a head.
    EXPECT_TRUE(m_Table.GetHeadIDList(0, 0).empty());
}

TEST_F(HeadResTest, AReloadReplacesTheRows)
{
    Write("Data/Scp/actorheadres.cse", Rows({Row({"职业"}), Row({"3", "1", "301", "9"})}));
    // The old heads are gone afterwards, and the short new row is enough for type 0.
    EXPECT_TRUE(Reload(CConfigActorHeadRes::FILE_NAME, &m_Table));
    EXPECT_EQ(m_Table.GetHeadRes(101, 0), 0);
    EXPECT_EQ(m_Table.GetHeadRes(301, 0), 9);
    EXPECT_EQ(m_Table.GetHeadIDList(3, 1), (std::list<int>{301}));
}

// The first row is data like the others. Its key is text and reads as 0, so key 0 is known here
// and answers with zeros. Of the two rows for 5001 the later one wins.
TEST_F(ActorTableTest, AvatarTransferHasNoHeaderRow)
{
    Write("Data/Scp/avatartransfer.cse",
          Rows({Row({"序号", "键", "一", "二", "三", "四", "五", "列7", "末"}),
                Row({"1", "5001", "11", "12", "13", "14", "15", "16", "17"}), Row({"2", "5002", "21", "22"}),
                Row({"3", "5001", "31", "32", "33", "34", "35", "36", "37"})}));
    CConfigAvatarTransfer table;
    ASSERT_TRUE(table.Load());
    struct Case
    {
        // Index 1 to 5 selects columns 2 to 6, so index 5 of key 5001 gives 35. An index outside
        // that range gives 0.
        int key, index;
        // The last value comes from column 8 and is filled in for a known key even when the index
        // is out of range. Column 7 is not returned by these lookups.
        int result, last;
    } cases[] = {
        {5001, 1, 31, 37}, {5001, 5, 35, 37}, {5001, 0, 0, 37}, {5001, 6, 0, 37},
        {5001, -1, 0, 37}, {5002, 2, 22, 0},  {5002, 3, 0, 0}, // short row
        {0, 1, 0, 0},                                          // the header row
        {5003, 1, 0, -9},  {-1, 0, 0, -9},                     // unknown: last untouched
    };
    for (const Case& c : cases)
    {
        // A value that is not in the file, so it shows whether the call wrote to it. For an
        // unknown key it has to stay.
        int last = -9;
        EXPECT_EQ(table.GetTransfer(c.key, c.index, &last), c.result) << c.key << " " << c.index;
        EXPECT_EQ(last, c.last) << c.key << " " << c.index;
    }
    // One row without a heading: it is found after the reload, which would fail if the first row
    // were skipped.
    Write("Data/Scp/avatartransfer.cse", Rows({Row({"1", "6001", "1"})}));
    EXPECT_TRUE(Reload(CConfigAvatarTransfer::FILE_NAME, &table));
    // A caller that does not need the last value may pass null.
    EXPECT_EQ(table.GetTransfer(6001, 1, nullptr), 1);
    EXPECT_EQ(table.GetTransfer(5001, 1, nullptr), 0);
}

// The tables share one trace, so the lines appear in the order of the calls, each with the path as
// that table spells it.
TEST_F(ActorTableTest, MissingFilesAreTracedByPath)
{
    CConfigActorExp exp;
    CConfigUpdateActorExp update;
    CConfigExpDegression degression;
    CConfigActorHeadRes head;
    CConfigAvatarTransfer transfer;
    EXPECT_FALSE(exp.Load());
    EXPECT_FALSE(update.Load());
    EXPECT_FALSE(degression.Load());
    EXPECT_FALSE(head.Load());
    EXPECT_FALSE(transfer.Load());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{
                               "加载Data\\Scp\\actorexp.cse脚本不成功！",
                               "加载data\\scp\\update_actorexp.cse脚本不成功！",
                               "加载Data\\Scp\\ExpDegression.cse脚本不成功！",
                               "加载Data\\Scp\\actorheadres.cse脚本不成功！",
                               "加载Data\\Scp\\avatartransfer.cse脚本不成功！",
                           }));
    // Without a loader the tables still fail, but leave no line in the trace.
    DropLoader();
    EXPECT_FALSE(exp.Load());
    EXPECT_FALSE(transfer.Load());
    EXPECT_TRUE(TakeTrace().empty());
}
} // namespace
} // namespace config2
