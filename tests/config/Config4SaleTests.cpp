// The mall files, the trade file and the fragment exchanges, checked against
// a real goods table.
#include "config/CConfigFragmentExchange.h"
#include "config/CConfigGoods.h"
#include "config/CConfigMall.h"
#include "config/CConfigWQTrade.h"
#include "tests/config/Config4Fixture.h"

#include <climits>
#include <cstdio>

namespace config4 {
namespace {
// Writes mall, trade and fragment files row by row, loads them through their tables and compares
// the records, the refusals and the trace lines. SaleRow builds the column layout shared by the
// mall and trade files, and the fixture loads the goods table first, because its stack limits
// decide which items those two accept. They differ in how they take an item over its limit: the
// mall traces it and keeps the row, while the trade file is refused. Fragment exchanges trace a
// bad row and read on.
struct SItem
{
    // Three cells per item: the first item takes columns 19 to 21, the next 22 to 24.
    int id, column20, quantity;
};

// Sale id, group or type, then the fixed columns; values[k] is column 5 + k.
// The item count is the number of items unless one is given.
std::string SaleRow(int saleID, int group, const std::vector<SItem>& items, std::vector<int> values = {},
                    const std::string& name = "礼包", int count = INT_MIN)
{
    // Ten values, padded or cut, fill columns 5 to 14 and keep the count in column 15.
    values.resize(10, 0);
    std::vector<std::string> cells{std::to_string(saleID), std::to_string(group), name, "3", "不读"};
    for (int v : values)
        cells.push_back(std::to_string(v));
    // INT_MIN marks a count not given, because 0 and negative counts are inputs the tests need
    // themselves.
    cells.push_back(std::to_string(count == INT_MIN ? static_cast<int>(items.size()) : count));
    cells.insert(cells.end(), {"说明", "详细", "18"});
    for (const SItem& item : items)
        cells.insert(cells.end(),
                     {std::to_string(item.id), std::to_string(item.column20), std::to_string(item.quantity)});
    return Row(cells);
}

class SaleTest : public ConfigTest
{
  protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        // Goods 4001 stack by 5, 4002 by 1; any other id has limit 0.
        Write("Data/Scp/Valuables.cse",
              Rows({"编号\t名称", "4001\t珠\t4\t1\t1\t0\t1\t0\t5", "4002\t宝\t4\t1\t1\t0\t1\t0\t1"}));
        ASSERT_TRUE(LoadThrough("Data\\Scp\\Valuables.cse", &m_Goods));
        // Drops the goods file from the journal, so a test can compare the whole journal with the
        // files its own table asked for.
        m_Loader.journal.clear();
    }

    CConfigGoods m_Goods;
};

const char ANNUAL[] = "Data/Scp/AnnualMall.cse";

TEST_F(SaleTest, AMallRowFillsEveryField)
{
    // Both are longer than their fields: 31 characters are kept of a name or the first text, 511
    // of the second text.
    const std::string longName(40, 'n'), longText(600, 't');
    // Columns 3 to 14 hold their own column number, so a value shifted by one column shows at
    // once: nValues[0] is 5 and nValues[9] is 14.
    std::vector<std::string> cells{"101", "7",  longName, "3",  "4",  "5",  "6",      "7",      "8", "9",
                                   "10",  "11", "12",     "13", "14", "12", longName, longText, "18"};
    // Twelve items against the ten a record holds; column 20 is 100 + j, so the tenth item must
    // show 109.
    for (int j = 0; j < 12; ++j)
        cells.insert(cells.end(), {"4001", std::to_string(100 + j), "1"});
    Write(ANNUAL, Rows({Row(cells), SaleRow(102, 7, {{0, 0, 0}}, {}, "空", 0),
                        SaleRow(103, 7, {{4002, 1, 1}}, {}, "负", -3)}));
    CConfigMall mall(m_Goods);
    ASSERT_TRUE(LoadThrough("Data\\Scp\\AnnualMall.cse", &mall));
    EXPECT_TRUE(TakeTrace().empty());
    const SSALE_RECORD* sale = mall.GetSale(101, 1);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->nGroup, 7);
    EXPECT_EQ(std::string(sale->szName), longName.substr(0, 31));
    EXPECT_EQ(sale->nColumn3, 3);
    EXPECT_EQ(sale->nValues[0], 5);
    EXPECT_EQ(sale->nValues[9], 14);
    EXPECT_EQ(sale->nItemCount, 12) << "as written";
    EXPECT_EQ(std::string(sale->szText1), longName.substr(0, 31));
    EXPECT_EQ(std::string(sale->szText2), longText.substr(0, 511));
    EXPECT_EQ(sale->nColumn18, 18);
    EXPECT_EQ(sale->Items[9].nItemID, 4001) << "ten items at most";
    EXPECT_EQ(sale->Items[9].nColumn20, 109);
    EXPECT_EQ(sale->Items[9].nQuantity, 1);
    EXPECT_EQ(sale->Items[9].nUnused[0], 0);
    EXPECT_EQ(mall.GetSale(102, 1)->Items[0].nItemID, 0) << "count 0 reads no items, so an id 0 passes";
    EXPECT_EQ(mall.GetSale(103, 1)->Items[0].nItemID, 0) << "a negative count reads none";
}

TEST_F(SaleTest, MallChecksItemsAndSaleIdsWithinAGroup)
{
    // 6 of 4001 exceed its limit of 5, and 9999 has limit 0, so even one is too many; 4002 exactly
    // meets its limit of 1. Sale 101 may appear again in group 2, since an id is unique only
    // within its group.
    Write(ANNUAL, Rows({SaleRow(101, 1, {{4001, 0, 6}, {4002, 0, 1}, {9999, 0, 1}}),
                        SaleRow(102, 1, {{4001, 0, 5}}), SaleRow(101, 2, {{4002, 0, 1}})}));
    CConfigMall mall(m_Goods);
    ASSERT_TRUE(LoadThrough("Data\\Scp\\AnnualMall.cse", &mall));
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{
                  "配置文件 Data\\Scp\\AnnualMall.cse 销售ID= 101 物品ID= 4001超过叠加数量,或物品配置有误",
                  "配置文件 Data\\Scp\\AnnualMall.cse 销售ID= 101 物品ID= 9999超过叠加数量,或物品配置有误"}));
    EXPECT_EQ(mall.GetSale(101, 1)->Items[0].nQuantity, 6) << "kept although over the limit";
    EXPECT_EQ(mall.GetSale(101, 1)->nGroup, 1) << "the lowest group that holds it";
    ASSERT_NE(mall.GetGroup(2, 1), nullptr);
    EXPECT_EQ(mall.GetGroup(2, 1)->size(), 1u);
    EXPECT_EQ(mall.GetGroup(1, 1)->size(), 2u);
    EXPECT_EQ(mall.GetGroup(3, 1), nullptr);
    for (int type : {0, 2, 7, -1})
    {
        EXPECT_EQ(mall.GetSale(101, type), nullptr) << type;
        EXPECT_EQ(mall.GetGroup(1, type), nullptr) << type;
    }

    // Unlike an item over the limit, an item id of 0 or a repeated sale id refuses the file.
    struct
    {
        std::string row;
        std::string trace;
    } const bad[] = {
        {SaleRow(103, 1, {{4001, 0, 1}, {0, 0, 1}}),
         "配置文件 data\\scp\\annualmall.cse 销售ID= 103 用于兑换材料ID配置为0"},
        {SaleRow(101, 1, {{4001, 0, 1}}), "配置文件 data\\scp\\annualmall.cse 销售ID= 101重复"},
    };
    for (const auto& c : bad)
    {
        Write(ANNUAL, Rows({SaleRow(101, 1, {}), c.row, SaleRow(104, 1, {})}));
        // The trace names the file as the loader was asked for it.
        EXPECT_FALSE(LoadThrough("data\\scp\\annualmall.cse", &mall));
        EXPECT_EQ(TakeTrace(), std::vector<std::string>{c.trace});
        EXPECT_NE(mall.GetSale(101, 1), nullptr) << "rows before the bad one stay";
        EXPECT_EQ(mall.GetSale(104, 1), nullptr) << "rows after it are not read";
        // The count 0 belongs to the first row of this file: neither the three items of the
        // earlier load nor the repeated row's one item took its place.
        EXPECT_EQ(mall.GetSale(101, 1)->nItemCount, 0);
    }
}

TEST_F(SaleTest, EachMallFileFillsItsOwnType)
{
    for (int type = 1; type <= CConfigMall::MALL_TYPES; ++type)
    {
        std::string path = CConfigMall::FILES[type - 1];
        for (char& c : path)
            c = c == '\\' ? '/' : c;
        // Each file gets one sale with an id of its own, 101 for type 1 and so on, so a sale filed
        // under the wrong type can be told apart.
        Write(path, Rows({SaleRow(100 + type, 1, {})}));
    }
    CConfigMall mall(m_Goods);
    ASSERT_TRUE(mall.Load());
    EXPECT_EQ(m_Loader.journal, (std::vector<std::string>{CConfigMall::FILES, CConfigMall::FILES + 6}));
    for (int type = 1; type <= CConfigMall::MALL_TYPES; ++type)
        for (int other = 1; other <= CConfigMall::MALL_TYPES; ++other)
            EXPECT_EQ(mall.GetSale(100 + type, other) != nullptr, type == other) << type << " " << other;

    // A reload of one file refills its type only.
    Write("Data/Scp/XmasMall.cse", Rows({SaleRow(200, 1, {})}));
    // The name matches in capitals too, and picks type 4.
    EXPECT_TRUE(Reload("DATA\\SCP\\XMASMALL.CSE", &mall));
    EXPECT_EQ(mall.GetSale(104, 4), nullptr);
    EXPECT_NE(mall.GetSale(200, 4), nullptr);
    EXPECT_NE(mall.GetSale(103, 3), nullptr);
    EXPECT_FALSE(LoadThrough("Data\\Scp\\Valuables.cse", &mall)) << "not a mall file";
    EXPECT_FALSE(mall.OnScriptLoaded(nullptr, nullptr, CConfigMall::FILES[0]));

    // The load stops at the first file refused, without a trace.
    std::remove((m_Folder / "Data/Scp/XmasMall.cse").c_str());
    m_Loader.journal.clear();
    TakeTrace();
    EXPECT_FALSE(mall.Load());
    // The missing file is the fourth: it is asked for, files five and six are not.
    EXPECT_EQ(m_Loader.journal, (std::vector<std::string>{CConfigMall::FILES, CConfigMall::FILES + 4}));
    EXPECT_TRUE(TakeTrace().empty());
}

const char TRADE[] = "Data/Scp/WQTrade.cse";

TEST_F(SaleTest, TradeFileListsTypeTwoSalesByKey)
{
    // values[7] is column 12, the key under which type-2 sales are listed; values[3] is column 8,
    // the single-purchase count.
    std::vector<int> key7(10, 0), key8(10, 0), once(10, 0);
    key7[7] = 7;
    key8[7] = 8;
    once[3] = 1;
    std::vector<int> twice(10, 0);
    twice[3] = 2;
    // Sale 1001 appears under types 1 and 3 without a trace, because an id has to be unique only
    // within its type.
    Write(TRADE,
          Rows({SaleRow(1001, 1, {{4001, 55, 5}}), SaleRow(1003, 2, {}, key7), SaleRow(1002, 2, {}, key7),
                SaleRow(1004, 2, {}, key8), SaleRow(1005, 3, {{4002, 0, 1}}, once), SaleRow(1001, 3, {}),
                SaleRow(1007, 1, {{4002, 0, 1}}, twice)}));
    CConfigWQTrade trade(m_Goods);
    ASSERT_TRUE(trade.Load());
    EXPECT_TRUE(TakeTrace().empty());
    ASSERT_NE(trade.GetSaleList(7), nullptr);
    EXPECT_EQ(*trade.GetSaleList(7), (std::vector<int>{1003, 1002})) << "file order";
    EXPECT_EQ(trade.GetSaleList(9), nullptr);
    EXPECT_EQ(trade.GetListCount(), 2) << "keys, not sale ids";
    EXPECT_EQ(trade.GetSaleMap(2)->size(), 3u);
    EXPECT_EQ(trade.GetSaleMap(4), nullptr);
    EXPECT_EQ(trade.GetSale(1001)->nGroup, 1) << "the lowest type that holds it";
    EXPECT_EQ(trade.GetSale(1001)->Items[0].nColumn20, 0) << "not read in the trade file";
    EXPECT_EQ(trade.GetSale(1005)->SinglePurchaseCount(), 1);
    EXPECT_EQ(trade.GetSale(1006), nullptr);
    // The single-purchase limit is a rule of gift packs (type 3) only.
    ASSERT_NE(trade.GetSale(1007), nullptr);
    EXPECT_EQ(trade.GetSale(1007)->SinglePurchaseCount(), 2);
}

TEST_F(SaleTest, EveryTradeCheckFailsTheFile)
{
    std::vector<int> twice(10, 0), key7(10, 0);
    twice[3] = 2;
    key7[7] = 7;
    // Each row breaks one rule, such as 6 of 4001 against a limit of 5. The type-2 case stays
    // last, because the checks after the loop read the list that its load left behind.
    struct
    {
        std::string row;
        std::string trace;
    } const cases[] = {
        {SaleRow(2001, 3, {}, twice),
         "配置文件 Data\\Scp\\WQTrade.cse 销售ID= 2001 礼包单次购买数量出错，数量不能超过1"},
        {SaleRow(2002, 1, {{0, 0, 1}}), "配置文件 Data\\Scp\\WQTrade.cse 销售ID= 2002 礼包内物品数量出错"},
        {SaleRow(2003, 1, {{4001, 0, 6}}),
         "配置文件 Data\\Scp\\WQTrade.cse 销售ID= 2003 物品ID= 4001超过叠加数量"},
        {SaleRow(1001, 1, {}), "配置文件 Data\\Scp\\WQTrade.cse 销售ID= 1001重复"},
        // Listed before its checks: a failing type-2 row stays in its list.
        {SaleRow(2005, 2, {{9999, 0, 1}}, key7),
         "配置文件 Data\\Scp\\WQTrade.cse 销售ID= 2005 物品ID= 9999超过叠加数量"},
    };
    CConfigWQTrade trade(m_Goods);
    for (const auto& c : cases)
    {
        Write(TRADE, Rows({SaleRow(1001, 1, {}), c.row, SaleRow(3001, 1, {})}));
        // Whatever the spelling asked for, the trace names the trade file.
        EXPECT_FALSE(LoadThrough("data\\scp\\wqtrade.cse", &trade));
        EXPECT_EQ(TakeTrace(), std::vector<std::string>{c.trace});
        EXPECT_NE(trade.GetSale(1001), nullptr) << "rows before the bad one stay";
        EXPECT_EQ(trade.GetSale(3001), nullptr);
    }
    // A list can name a sale that has no record after a failed load, so an id from GetSaleList may
    // still give null from GetSale.
    ASSERT_NE(trade.GetSaleList(7), nullptr);
    EXPECT_EQ(*trade.GetSaleList(7), std::vector<int>{2005});
    EXPECT_EQ(trade.GetSale(2005), nullptr);
}

const char FRAGMENT[] = "Data/Scp/FragmentExchange.cse";

TEST_F(SaleTest, FragmentExchangesTraceBadRowsAndRepeats)
{
    // Rows are counted from 0 with the headers, which makes 9003 row 4 and 9004 row 6. Both fail
    // by their first cell, 3 and x, not by their length: 9005 further down has just three cells
    // and loads.
    Write(FRAGMENT, Rows({"1\t表头\t9000", "2\t表头\t9000", "1\t碎片\t9001\t4001\t10\t0\t0\t0\t0\t100",
                          "2\t碎片\t9002\t4002\t20", "3\t坏行\t9003", "1\t重复\t9001\t7", "x\t坏行\t9004"}));
    CConfigFragmentExchange table;
    ASSERT_TRUE(table.Load());
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"配置文件 Data\\Scp\\FragmentExchange.cse 第4行数据出错！",
                                        "配置文件 Data\\Scp\\FragmentExchange.cse 销售ID= 9001重复",
                                        "配置文件 Data\\Scp\\FragmentExchange.cse 第6行数据出错！"}));
    ASSERT_NE(table.GetFragmentExchange(9001), nullptr);
    EXPECT_EQ(table.GetFragmentExchange(9001)->nValues[1], 7) << "the later row replaces";
    // nValues[k] is column 2 + k, so the first 9001 row had 100 here; the later row is short and
    // leaves 0, so nothing of the old record is mixed in.
    EXPECT_EQ(table.GetFragmentExchange(9001)->nValues[7], 0);
    EXPECT_EQ(table.GetFragmentExchange(9002)->nValues[2], 20);
    EXPECT_EQ(table.GetFragmentExchange(9003), nullptr);
    EXPECT_EQ(table.GetFragmentExchange(9000), nullptr) << "the two header rows";
    // Two blank rows take the place of the headers, which are skipped by position.
    Write(FRAGMENT, Rows({"", "", "1\t\t9005"}));
    EXPECT_TRUE(Reload(CConfigFragmentExchange::FILE_NAME, &table));
    EXPECT_EQ(table.GetFragmentExchange(9001), nullptr);
    EXPECT_NE(table.GetFragmentExchange(9005), nullptr);
}

// None of the three files was written, so each load fails for want of its file, and the tables
// leave no line about it.
TEST_F(SaleTest, SaleLoadersAreSilent)
{
    CConfigMall mall(m_Goods);
    CConfigWQTrade trade(m_Goods);
    CConfigFragmentExchange fragments;
    EXPECT_FALSE(mall.Load());
    EXPECT_FALSE(trade.Load());
    EXPECT_FALSE(fragments.Load());
    EXPECT_TRUE(TakeTrace().empty());
}
} // namespace
} // namespace config4
