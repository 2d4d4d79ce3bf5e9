// Goods sounds, suits, the gown grid and the graded-equipment tables, read from
// real files through the real script loader.
#include "config/CConfigCastellanGown.h"
#include "config/CConfigEquipmentZL.h"
#include "config/CConfigEquipmentZLSuite.h"
#include "config/CConfigGoodsSound.h"
#include "config/CConfigManager.h"
#include "config/CConfigSuitEquip.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config2Fixture.h"

#include <memory>

namespace config2 {
namespace {
using EquipmentTableTest = ConfigTableTest;

// The sounds start at the fourth column, and kinds 0 to 6 are answered. Goods 2001 appears twice
// and the later row replaces the earlier, so kind 4 gives 34 and not 14. Its name is 99 to show
// that a numeric name is not taken for a sound.
TEST_F(EquipmentTableTest, GoodsSoundsByKind)
{
    Write("Data/Scp/GoodsSound.cse",
          Rows({Row({"序号", "物品", "名称", "类型0"}),
                Row({"1", "2001", "青铜剑", "10", "11", "12", "13", "14", "15", "16", "17"}),
                Row({"2", "2002", "铁甲", "20", "abc"}),
                Row({"3", "2001", "99", "30", "31", "32", "33", "34", "35", "36"})}));
    CConfigGoodsSound table;
    ASSERT_TRUE(table.Load());
    // Kind 7 is one past the end, and -1 turned unsigned is far past it. A text cell, a cell the
    // row lacks and an unknown goods id all answer 0 as well, so 0 cannot tell these cases apart.
    struct Case
    {
        int goodsID;
        unsigned kind;
        int sound;
    } cases[] = {
        {2001, 0, 30}, {2001, 4, 34}, {2001, 6, 36}, {2001, 7, 0}, {2001, unsigned(-1), 0}, // the later row
        {2002, 0, 20}, {2002, 1, 0},  {2002, 6, 0},                                         // text, short row
        {2003, 0, 0},  {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.GetGoodsSound(c.goodsID, c.kind), c.sound) << c.goodsID << " " << c.kind;
    // The new file leaves out 2001, so its sound must be gone afterwards: a reload replaces the
    // table and does not add to it.
    Write("Data/Scp/GoodsSound.cse", Rows({Row({"序号"}), Row({"1", "2003", "", "40"})}));
    EXPECT_TRUE(Reload(CConfigGoodsSound::FILE_NAME, &table));
    EXPECT_EQ(table.GetGoodsSound(2001, 0), 0);
    EXPECT_EQ(table.GetGoodsSound(2003, 0), 40);
}

// Twelve values that name their own place: piece 3 gives 300 to 311, so a value read from the
// wrong row or column shows at once.
std::string Effect(int piece)
{
    std::string values;
    for (int i = 0; i < 12; ++i)
        values += (i ? "," : "") + std::to_string(piece * 100 + i);
    return values;
}

// The attributes text carries suitemaxpiece, while lastPiece sets how many effect attributes are
// really written. Keeping the two apart lets a file offer more rows than the suit claims. Pieces
// start at 2, the first row the table fills.
std::string Suit(const std::string& attributes, int lastPiece)
{
    std::string text = "<suit " + attributes;
    for (int piece = 2; piece <= lastPiece; ++piece)
        text += " suiteeffectpiece" + std::to_string(piece) + "=\"" + Effect(piece) + "\"";
    return text + "/>";
}

class SuitEquipTest : public ConfigTableTest
{
  protected:
    // The suits sit in a list node below the root. AFileWithoutARecordListIsRejected shows that
    // the reader insists on that level.
    void WriteSuits(const std::string& suits)
    {
        Write("Data/Scp/SuitEquip.res", "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<suitequip><list>" +
                                            suits + "</list></suitequip>\n");
    }
    // Copies one effect row so that it can be compared whole; piece has to be a valid row index, 0
    // to 15 in these tests.
    static std::vector<int> EffectRow(const SSUIT_EQUIP* suit, int piece)
    {
        return std::vector<int>(suit->lEffect[piece], suit->lEffect[piece] + 12);
    }

    CConfigSuitEquip m_Table;
};

// The piece count is capped at 15 and only rows 2 up to that count are filled. Suit 2 claims 20,
// is stored as 15 and gets rows 2 to 15. Suit 1 claims 3 and gets rows 2 and 3, though its node
// offers nineteen.
TEST_F(SuitEquipTest, EffectRowsFollowThePieceCount)
{
    WriteSuits(Suit("suitequipid=\"1\" suitequipname=\"青铜套装\" suitemaxpiece=\"3\"", 20) +
               Suit("suitequipid=\"2\" suitequipname=\"玄铁\" suitemaxpiece=\"20\"", 20) +
               Suit("suitequipid=\"3\" suitemaxpiece=\"1\"", 5) +
               Suit("suitequipid=\"4\" suitemaxpiece=\"-2\"", 5) +
               Suit("suitequipid=\"5\" suitemaxpiece=\"16\"", 20) +
               Suit("suitequipid=\"6\" suitemaxpiece=\"15\"", 20));
    ASSERT_TRUE(m_Table.Load());
    const std::vector<int> zero(12, 0);
    // Counts below 2 fill no row, yet they are stored as written, even -2. A node without a name
    // gets an empty one.
    struct Case
    {
        int suitID;
        const char* name;
        int maxPiece;
    } cases[] = {{1, "青铜套装", 3}, {2, "玄铁", 15}, {3, "", 1}, {4, "", -2}, {5, "", 15}, {6, "", 15}};
    for (const Case& c : cases)
    {
        const SSUIT_EQUIP* suit = m_Table.GetSuitEquip(c.suitID);
        ASSERT_NE(suit, nullptr) << c.suitID;
        EXPECT_EQ(suit->nSuitID, c.suitID);
        EXPECT_STREQ(suit->szName, c.name);
        EXPECT_EQ(suit->nMaxPiece, c.maxPiece);
        for (int piece = 0; piece < 16; ++piece)
        {
            // In a filled row the last of the twelve values is checked, 311 for piece 3, which
            // fails if the list was cut short. Each other row, 0 and 1 included, must be zero
            // throughout.
            if (piece >= 2 && piece <= c.maxPiece)
                EXPECT_EQ(EffectRow(suit, piece)[11], piece * 100 + 11) << c.suitID << " " << piece;
            else
                EXPECT_EQ(EffectRow(suit, piece), zero) << c.suitID << " " << piece;
        }
    }
    EXPECT_EQ(m_Table.GetSuitEquip(7), nullptr);
    EXPECT_EQ(m_Table.GetSuitEquip(0), nullptr);
}

TEST_F(SuitEquipTest, BadAttributesReadAsZeroAndTheNameIsCut)
{
    // The first suit has no id, a name of forty letters, a list broken off by text and a list of
    // fourteen numbers. The other two share id 7, and the later one has text for its piece count.
    WriteSuits("<suit suitequipname=\"" + std::string(40, 'n') +
               "\" suitemaxpiece=\"3\" suiteeffectpiece2=\"1,2,x\" "
               "suiteeffectpiece3=\"" +
               Effect(3) +
               ",99,98\"/>"
               "<suit suitequipid=\"7\" suitequipname=\"一\" suitemaxpiece=\"2\"/>"
               "<suit suitequipid=\"7\" suitequipname=\"二\" suitemaxpiece=\"abc\"/>");
    ASSERT_TRUE(m_Table.Load());
    const SSUIT_EQUIP* suit = m_Table.GetSuitEquip(0); // no id: stored under 0
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(std::string(suit->szName), std::string(31, 'n'));
    // Reading 1,2,x gives 1 and 2, and the remaining ten places are zero.
    EXPECT_EQ(EffectRow(suit, 2), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(EffectRow(suit, 3)[11], 311); // twelve values at most
    EXPECT_EQ(EffectRow(suit, 4)[0], 0);
    suit = m_Table.GetSuitEquip(7);
    ASSERT_NE(suit, nullptr);
    EXPECT_STREQ(suit->szName, "二"); // the later node
    EXPECT_EQ(suit->nMaxPiece, 0);
}

TEST_F(SuitEquipTest, AFileWithoutARecordListIsRejected)
{
    // A good file comes first, so that there is a suit whose loss can be seen after the bad one.
    WriteSuits(Suit("suitequipid=\"1\" suitemaxpiece=\"2\"", 2));
    ASSERT_TRUE(m_Table.Load());
    Write("Data/Scp/SuitEquip.res", "<suitequip/>");
    EXPECT_FALSE(m_Table.Load());
    EXPECT_EQ(m_Table.GetSuitEquip(1), nullptr); // emptied before the loader ran
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"加载Data\\Scp\\SuitEquip.res脚本不成功！"});
    // An empty record list is a file without suits.
    Write("Data/Scp/SuitEquip.res", "<suitequip><list/></suitequip>");
    EXPECT_TRUE(m_Table.Load());
    // The list is empty at this point, so suit 9 can only come from the reload.
    WriteSuits(Suit("suitequipid=\"9\" suitemaxpiece=\"2\"", 2));
    EXPECT_TRUE(Reload(CConfigSuitEquip::FILE_NAME, &m_Table));
    EXPECT_NE(m_Table.GetSuitEquip(9), nullptr);
    EXPECT_FALSE(m_Table.OnScriptLoaded(nullptr, nullptr, CConfigSuitEquip::FILE_NAME));
}

// The gown grid lays five titles by five occupations side by side as columns 1 to 25, with the
// fifteen words of an entry running down the rows.
class CastellanGownTest : public ConfigTableTest
{
  protected:
    // Cell (r, c) holds r x 100 + c; column 0 is a label.
    void WriteGown(int rows)
    {
        std::vector<std::string> lines;
        for (int r = 0; r < rows; ++r)
        {
            std::string line = "外观";
            for (int c = 1; c <= 25; ++c)
                line += "\t" + std::to_string(r * 100 + c);
            lines.push_back(line);
        }
        Write("Data/Scp/CastellanGown.cse", Rows(lines));
    }

    CConfigCastellanGown m_Table;
};

// The column is (title - 1) x 5 + occupation: title 3 with occupation 2 reads column 12. Word 0
// comes from the very first row, so this table has no header, and the last word of (5, 5) is 14 x
// 100 + 25 = 1425.
TEST_F(CastellanGownTest, EachEntryReadsItsColumnDownTheRows)
{
    WriteGown(16); // row 15 is never read
    ASSERT_TRUE(m_Table.Load());
    for (int title = 1; title <= 5; ++title)
        for (int occupation = 1; occupation <= 5; ++occupation)
        {
            const SCASTELLAN_GOWN* gown = m_Table.GetGown(title, occupation);
            ASSERT_NE(gown, nullptr);
            for (int word = 0; word < 15; ++word)
                EXPECT_EQ(gown->lWord[word], word * 100 + (title - 1) * 5 + occupation)
                    << title << " " << occupation << " " << word;
        }
}

// Title 0 or occupation 0 lies on the edge and gives a record of zeros; values below 0 or above 5
// give null. The pair (5, 0) matters most: the column formula would make it 20, which belongs to
// title 4 with occupation 5, and it must not show those words.
TEST_F(CastellanGownTest, OutsideTheGridNullAndOnItsEdgeZero)
{
    WriteGown(15);
    ASSERT_TRUE(m_Table.Load());
    const SCASTELLAN_GOWN zero{};
    for (auto [title, occupation] : {std::pair{0, 3}, {3, 0}, {0, 0}, {5, 0}})
    {
        const SCASTELLAN_GOWN* gown = m_Table.GetGown(title, occupation);
        ASSERT_NE(gown, nullptr) << title << " " << occupation;
        EXPECT_EQ(std::vector<int>(gown->lWord, gown->lWord + 15),
                  std::vector<int>(zero.lWord, zero.lWord + 15));
    }
    for (auto [title, occupation] : {std::pair{6, 1}, {1, 6}, {-1, 1}, {1, -1}})
        EXPECT_EQ(m_Table.GetGown(title, occupation), nullptr) << title << " " << occupation;
}

TEST_F(CastellanGownTest, AShortFileLeavesTheMissingWordsZero)
{
    // The grid is filled first, so an old word could show through. Word 2 of (1, 1) is 201 at this
    // point and has to be 0 after the short file.
    WriteGown(15);
    ASSERT_TRUE(m_Table.Load());
    Write("Data/Scp/CastellanGown.cse", Rows({Row({"外观", "1", "2"}), Row({"外观", "abc", "7x"})}));
    ASSERT_TRUE(m_Table.Load());
    EXPECT_EQ(m_Table.GetGown(1, 1)->lWord[0], 1);
    EXPECT_EQ(m_Table.GetGown(1, 1)->lWord[1], 0);
    EXPECT_EQ(m_Table.GetGown(1, 2)->lWord[1], 7);
    EXPECT_EQ(m_Table.GetGown(1, 1)->lWord[2], 0); // zeroed before the reading
    EXPECT_EQ(m_Table.GetGown(5, 5)->lWord[14], 0);
    WriteGown(15);
    EXPECT_TRUE(Reload(CConfigCastellanGown::FILE_NAME, &m_Table));
    EXPECT_EQ(m_Table.GetGown(5, 5)->lWord[14], 1425);
}

// Each of the three keys is kept as one byte, in the rows and in the lookup alike. 257 becomes 1,
// 258 and 514 become 2, 259 and -253 become 3, and -1 becomes 255. There is no header row.
TEST_F(EquipmentTableTest, GradedEquipmentKeysAreCutToTheirLowByte)
{
    Write("Data/Scp/EquipmentZL.cse",
          Rows({Row({"257", "2", "3", "10", "11", "12", "13", "14", "15"}), Row({"1", "2", "4", "20", "21"}),
                Row({"1", "258", "4", "30"}), Row({"-1", "0", "0", "40"})}));
    CConfigEquipmentZL table;
    ASSERT_TRUE(table.Load());
    const SEQUIPMENT_ZL* found = table.GetEquipmentZL(1, 2, 3);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::vector<int>(found->lValue, found->lValue + 6), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    // Comparing pointers proves that the uncut keys reach the very same record, not one with equal
    // values.
    EXPECT_EQ(table.GetEquipmentZL(257, 514, 3), found);
    EXPECT_EQ(table.GetEquipmentZL(1, 2, 259), found) << "the third key is cut too";
    EXPECT_EQ(table.GetEquipmentZL(1, 2, -253), found);
    EXPECT_EQ(table.GetEquipmentZL(1, 2, 4)->lValue[0], 30); // the later row with the same cut key
    // The later row replaces the record as a whole: 21 from the earlier row does not remain beside
    // the new 30.
    EXPECT_EQ(table.GetEquipmentZL(1, 2, 4)->lValue[1], 0);
    EXPECT_EQ(table.GetEquipmentZL(255, 0, 0)->lValue[0], 40);
    EXPECT_EQ(table.GetEquipmentZL(1, 2, 5), nullptr);
    // The keys of an existing record in reverse order find nothing, so their order counts.
    EXPECT_EQ(table.GetEquipmentZL(3, 2, 1), nullptr);
    Write("Data/Scp/EquipmentZL.cse", Rows({Row({"9", "9", "9", "1"})}));
    EXPECT_TRUE(Reload(CConfigEquipmentZL::FILE_NAME, &table));
    EXPECT_EQ(table.GetEquipmentZL(1, 2, 3), nullptr);
    EXPECT_NE(table.GetEquipmentZL(9, 9, 9), nullptr);
}

// Two keys, cut to a byte as well: row 257, 3 is stored under (1, 3), and the lookup (513, 259)
// finds it. Columns are counted from 0, so 20 is column 2 and 30 is column 3; a missing column
// reads as zero.
TEST_F(EquipmentTableTest, GradedSuitsKeepColumnThreeThenTwo)
{
    Write("Data/Scp/EquipmentZLSuite.cse",
          Rows({Row({"1", "2", "20", "30"}), Row({"257", "3", "21"}), Row({"键", "表", "甲", "乙"})}));
    CConfigEquipmentZLSuite table;
    ASSERT_TRUE(table.Load());
    const SEQUIPMENT_ZL_SUITE* suite = table.GetEquipmentZLSuite(1, 2);
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->nColumn3, 30);
    EXPECT_EQ(suite->nColumn2, 20);
    EXPECT_EQ(table.GetEquipmentZLSuite(1, 3)->nColumn2, 21);
    EXPECT_EQ(table.GetEquipmentZLSuite(1, 3)->nColumn3, 0);
    EXPECT_EQ(table.GetEquipmentZLSuite(513, 259), table.GetEquipmentZLSuite(1, 3));
    // No header row is skipped here, and the text in the key cells reads as 0, so the words end up
    // under (0, 0).
    EXPECT_NE(table.GetEquipmentZLSuite(0, 0), nullptr); // a text row is a record
    EXPECT_EQ(table.GetEquipmentZLSuite(2, 1), nullptr);
}

// The graded level reads the equipment record through the published manager.
class GradedLevelTest : public ConfigTableTest
{
  protected:
    void SetUp() override
    {
        ConfigTableTest::SetUp();
        // Goods 3001: column 91 is 40; goods 3002 is a medicament.
        std::string equipment = "3001\t剑";
        // The loop starts at column 2 because the id and the name already fill 0 and 1. Column 91
        // is the base level that the expected results build on.
        for (int c = 2; c <= 92; ++c)
            equipment += "\t" + std::to_string(c == 2 ? 1 : c == 91 ? 40 : 0);
        Write("Data/Scp/Equipment.cse", Rows({Row({"编号", "名称"}), equipment}));
        Write("Data/Scp/Medicament.cse", Rows({Row({"编号"}), Row({"3002", "药", "2"})}));
        // These files hold a header and no records, so 3001 and 3002 are the goods the tests can
        // find.
        for (const char* file :
             {"Data/Scp/Warrant.cse", "Data/Scp/Valuables.cse", "Data/Scp/XiuyanDuties.cse"})
            Write(file, Rows({Row({"编号"})}));
        m_pManager = std::make_unique<CConfigManager>();
        ASSERT_TRUE(m_pManager->m_ConfigGoods.Load());
        // GetEquipmentZLLevel is static and finds the goods through the hub, so this manager has
        // to be published there; the former one is kept for TearDown.
        m_pSavedManager = g_ConfigHub.m_pConfigManager;
        g_ConfigHub.m_pConfigManager = m_pManager.get();
    }
    // The hub gets its former pointer back while m_pManager still lives. Otherwise it would point
    // to a destroyed manager once the fixture is gone.
    void TearDown() override
    {
        g_ConfigHub.m_pConfigManager = m_pSavedManager;
        ConfigTableTest::TearDown();
    }

    std::unique_ptr<CConfigManager> m_pManager;
    IConfigManager* m_pSavedManager = nullptr;
};

// Grade 2 adds 10 to the base and grade 3 adds 15; other grades add nothing. The grade is cut to
// its low byte first, so 258 counts as 2 and gives 40 + 10 = 50, while -1 becomes 255 and leaves
// 40.
TEST_F(GradedLevelTest, TheBaseRisesWithTheGrade)
{
    struct Case
    {
        int grade, goodsID, level;
    } cases[] = {
        {1, 3001, 40}, {2, 3001, 50},  {3, 3001, 55},   {4, 3001, 40},
        {0, 3001, 40}, {-1, 3001, 40}, {258, 3001, 50}, {0x103, 3001, 55}, // the low byte of the grade counts
        {2, 3002, 0},  {2, 9999, 0},   {2, 0, 0},                          // not equipment, unknown
    };
    for (const Case& c : cases)
        EXPECT_EQ(CConfigEquipmentZL::GetEquipmentZLLevel(c.grade, c.goodsID), c.level)
            << c.grade << " " << c.goodsID;
    IConfigManager* manager = m_pManager.get();
    EXPECT_EQ(manager->GetEquipmentZLLevel(2, 3001), 50);
    // With no manager published the answer is 0, where the same goods gave 50 just before.
    g_ConfigHub.m_pConfigManager = nullptr;
    EXPECT_EQ(CConfigEquipmentZL::GetEquipmentZLLevel(2, 3001), 0);
}

// None of the files has been written, so each load fails and adds one line, in the order of the
// calls. The text must match to the letter, including the lower-case folders of the two graded
// tables.
TEST_F(EquipmentTableTest, MissingFilesAreTracedByPath)
{
    CConfigGoodsSound sound;
    CConfigSuitEquip suit;
    CConfigCastellanGown gown;
    CConfigEquipmentZL zl;
    CConfigEquipmentZLSuite zlSuite;
    EXPECT_FALSE(sound.Load());
    EXPECT_FALSE(suit.Load());
    EXPECT_FALSE(gown.Load());
    EXPECT_FALSE(zl.Load());
    EXPECT_FALSE(zlSuite.Load());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{
                               "加载Data\\Scp\\GoodsSound.cse脚本不成功！",
                               "加载Data\\Scp\\SuitEquip.res脚本不成功！",
                               "加载Data\\Scp\\CastellanGown.cse脚本不成功！",
                               "加载data\\scp\\EquipmentZL.cse脚本不成功！",
                               "加载data\\scp\\EquipmentZLSuite.cse脚本不成功！",
                           }));
}
} // namespace
} // namespace config2
