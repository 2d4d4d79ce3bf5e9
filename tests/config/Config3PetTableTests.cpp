// The pet tables: rows that build up several records per key, the rate
// document with its defaults, the skill document that takes no reload, and
// what each table does with bad rows, repeated keys and missing files.
#include "config/CConfigAIPetSkill.h"
#include "config/CConfigOccpPetAddProp.h"
#include "config/CConfigOccpPetBookInterval.h"
#include "config/CConfigPetAddProp.h"
#include "config/CConfigPetBaseProp.h"
#include "config/CConfigPetBasePropEx.h"
#include "config/CConfigPetDirection.h"
#include "config/CConfigPetOccpExp.h"
#include "config/CConfigPetTitle.h"
#include "config/CConfigTrainAddProp.h"
#include "tests/config/Config3Fixture.h"

#include <cstring>

namespace config3 {
namespace {
// A row of count cells whose cell c holds first + c, with the given cells
// set in front.
std::string Numbers(std::initializer_list<std::string> front, int count, int first)
{
    // Numbering starts after the front cells but counts from column 0, so an expected value gives
    // away its column: Numbers({"1", "0", "火灵"}, 15, 100) puts 103 in cell 3 and 114 in cell 14.
    // If front already has count cells or more, nothing is appended.
    std::string row = Row(front);
    for (int c = static_cast<int>(front.size()); c < count; ++c)
        row += "\t" + std::to_string(first + c);
    return row;
}

// Googletest builds a new fixture object for each test, so the tables start out fresh and nothing
// loaded by one test reaches another.
class PetTableTest : public ConfigTableTest
{
  public:
    // The tables are public because the lambdas in RefusedFilesAndReloads reach them through a
    // PetTableTest&, which protected members would not allow from the class that TEST_F derives.
    CConfigPetBaseProp m_Base;
    CConfigPetAddProp m_Add;
    CConfigPetBasePropEx m_Rates;
    CConfigPetTitle m_Title;
    CConfigAIPetSkill m_Skill;
    CConfigPetDirection m_Direction;
    CConfigPetOccpExp m_OccpExp;
    CConfigOccpPetBookInterval m_BookInterval;
    CConfigTrainAddProp m_Train;
    CConfigOccpPetAddProp m_OccpAdd;
};

TEST_F(PetTableTest, BaseValuesAccumulateByVariation)
{
    // Two heading rows come before the data. Variations 8 and -1 lie just outside the range 0 to
    // 7, and the rows for kind 2 come after them to show that a refused row does not stop the
    // load.
    Write("data/scp/PetBaseProp.cse",
          Rows({Row({"编号"}), Row({"说明"}), Numbers({"1", "0", "火灵"}, 15, 100),
                Numbers({"1", "3", "火灵三"}, 15, 300), Numbers({"1", "8", "越界"}, 15, 800),
                Numbers({"1", "-1", "越界"}, 15, 900), Row({"2", "7", "短"}), Row({"2", "6", "甲", "1"}),
                Row({"2", "6", "乙"})}));
    ASSERT_TRUE(m_Base.Load());
    // One message per refused row, and Load still succeeds.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"CConfigPetBaseProp脚本配置超出变异等级最大限制。",
                                                     "CConfigPetBaseProp脚本配置超出变异等级最大限制。"}));
    const SPET_BASE_PROP* base = m_Base.GetPetBaseProp(1, 0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->nVariation, 0);
    EXPECT_EQ(base->nPetKind, 1);
    EXPECT_STREQ(base->szName, "火灵");
    // The columns do not follow the order of the field names: column 3 is nColumn3, columns 4 to 6
    // are lValue2 and columns 7 to 14 are lValue. Hence lValue[0] is 100 + 7 = 107 and lValue2[0]
    // is 100 + 4 = 104.
    EXPECT_EQ(base->nColumn3, 103);
    EXPECT_EQ(base->lValue[0], 107);
    EXPECT_EQ(base->lValue[7], 114);
    EXPECT_EQ(base->lValue2[0], 104);
    EXPECT_EQ(base->lValue2[2], 106);
    base = m_Base.GetPetBaseProp(1, 3);
    ASSERT_NE(base, nullptr);
    EXPECT_STREQ(base->szName, "火灵三") << "variations 0 and 3 of one kind both remain";
    EXPECT_EQ(base->lValue[4], 311);
    // A non-null result therefore does not prove that a row existed. The zero nPetKind tells an
    // unfilled variation from a loaded one, while an unknown kind such as 3 gives null.
    base = m_Base.GetPetBaseProp(1, 5);
    ASSERT_NE(base, nullptr) << "a variation no row gave is a zero record of a known kind";
    EXPECT_EQ(base->nPetKind, 0);
    EXPECT_EQ(m_Base.GetPetBaseProp(1, 8), nullptr);
    EXPECT_EQ(m_Base.GetPetBaseProp(1, -1), nullptr);
    EXPECT_EQ(m_Base.GetPetBaseProp(3, 0), nullptr);
    // Variation 7 is the highest accepted. Its row ends after the name, and the missing number
    // cells read as 0.
    ASSERT_NE(m_Base.GetPetBaseProp(2, 7), nullptr);
    EXPECT_EQ(m_Base.GetPetBaseProp(2, 7)->lValue[0], 0);
    EXPECT_STREQ(m_Base.GetPetBaseProp(2, 6)->szName, "乙")
        << "a later row of the same variation replaces it";
    // The earlier row had 1 in this column and the later one has no such cell, so 0 shows that the
    // whole record is replaced and not merged.
    EXPECT_EQ(m_Base.GetPetBaseProp(2, 6)->nColumn3, 0);
}

TEST_F(PetTableTest, AdditionsByLevelAndId)
{
    // Column 0 is the level and column 1 the id. Levels 1 and 130 are the two ends of the accepted
    // range, and 0 and 131 are their nearest neighbours outside it, each of which costs one trace
    // message.
    Write("data/scp/PetAddProp.cse",
          Rows({Row({"等级", "编号"}), Numbers({"1", "5"}, 10, 10), Numbers({"130", "5"}, 10, 1300),
                Numbers({"0", "5"}, 10, 0), Numbers({"131", "5"}, 10, 0), Numbers({"1", "6"}, 10, 60),
                Numbers({"1", "6"}, 10, 70)}));
    ASSERT_TRUE(m_Add.Load());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"CConfigPetAddProp脚本配置超出等级限制。",
                                                     "CConfigPetAddProp脚本配置超出等级限制。"}));
    const SPET_ADD_PROP* add = m_Add.GetPetAddProp(1, 5);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->nLevel, 1);
    EXPECT_EQ(add->nID, 5);
    EXPECT_EQ(add->lValue[6], 18) << "column 8";
    ASSERT_NE(m_Add.GetPetAddProp(130, 5), nullptr);
    // Values start at column 2, so the row numbered from 1300 gives 1300 + 2 = 1302.
    EXPECT_EQ(m_Add.GetPetAddProp(130, 5)->lValue[0], 1302);
    add = m_Add.GetPetAddProp(50, 5);
    ASSERT_NE(add, nullptr) << "a level no row filled is a zeroed entry";
    EXPECT_EQ(add->nLevel, 0);
    EXPECT_EQ(add->lValue[6], 0);
    // Levels outside 1 to 130 give null even for a known id, and so does an unknown id at a valid
    // level. Only a valid level of a known id reaches the zeroed entry above.
    EXPECT_EQ(m_Add.GetPetAddProp(0, 5), nullptr);
    EXPECT_EQ(m_Add.GetPetAddProp(131, 5), nullptr);
    EXPECT_EQ(m_Add.GetPetAddProp(1, 7), nullptr);
    ASSERT_NE(m_Add.GetPetAddProp(1, 6), nullptr);
    EXPECT_EQ(m_Add.GetPetAddProp(1, 6)->lValue[0], 72) << "a later row of the same level replaces it";
}

TEST_F(PetTableTest, RatesComeFromTheRootWithTheirDefaults)
{
    // The lists are given with lengths that differ from what is kept: PotentialAdd has six numbers
    // for five places, Carry_rate eight for seven, and Grow_rate only two, parted by a space
    // instead of a comma.
    Write("data/scp/PetBasePropEx.res",
          Xml("<rates PotentialAdd=\"1,2,3,4,5,6\" Grow_rate=\"10 20\" Carry_rate=\"1,2,3,4,5,6,7,8\" "
              "force_rateof_pa=\"55\" constit_rateof_hp=\"500\" attack_rate=\"x\"/>"));
    ASSERT_TRUE(m_Rates.Load());
    const SPET_BASE_PROP_EX* rate = m_Rates.GetBasePropEx();
    // Positions 2 and 8 hold the 55 and 500 set in the document. Most of the rest are defaults for
    // attributes that the root leaves out.
    const int expected[16] = {3, 3, 55, 40, 150, 150, 5, 2, 500, 1, 1, 40, 2, 20, 20, 0};
    int field[16];
    // The comparison relies on SPET_BASE_PROP_EX beginning with sixteen ints in the order of
    // expected. Inserting or moving a field there shifts the positions, so the list has to change
    // with the struct. The size is taken from field, which bounds the copy to the local array.
    std::memcpy(field, rate, sizeof field);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(field[i], expected[i]) << i;
    struct Case
    {
        // A pointer to a const member function lets one table of cases drive the three getters,
        // which share the signature int(int) const.
        int (CConfigPetBasePropEx::*get)(int) const;
        int index, value;
    } const cases[] = {
        {&CConfigPetBasePropEx::GetPotentialAdd, 0, 1}, {&CConfigPetBasePropEx::GetPotentialAdd, 4, 5},
        {&CConfigPetBasePropEx::GetPotentialAdd, 5, 0}, {&CConfigPetBasePropEx::GetGrowRate, 1, 20},
        {&CConfigPetBasePropEx::GetGrowRate, 2, 0},     {&CConfigPetBasePropEx::GetGrowRate, 5, 0},
        {&CConfigPetBasePropEx::GetGrowRate, -1, 0},    {&CConfigPetBasePropEx::GetCarryRate, 6, 7},
        {&CConfigPetBasePropEx::GetCarryRate, 7, 0},
    };
    // An index past the kept numbers, past the given ones or below zero yields 0: PotentialAdd
    // index 5 is 0 although the document has a sixth number, and Grow_rate index 2 is 0 because
    // only two were given.
    for (const Case& c : cases)
        EXPECT_EQ((m_Rates.*c.get)(c.index), c.value) << c.index;
}

TEST_F(PetTableTest, RatesReloadFromZero)
{
    Write("data/scp/PetBasePropEx.res", Xml("<rates Grow_rate=\"10,20,30,40,50\" hedge_rate=\"7\"/>"));
    ASSERT_TRUE(m_Rates.Load());
    EXPECT_EQ(m_Rates.GetBasePropEx()->nHedgeRate, 7);
    // The second root has no attributes, so anything left over from the first load would show. The
    // growth list falls back to 0, but nHedgeRate returns to its default of 20 and not to 0.
    Write("data/scp/PetBasePropEx.res", Xml("<rates/>"));
    EXPECT_TRUE(Reload(CConfigPetBasePropEx::FILE_NAME, &m_Rates));
    EXPECT_EQ(m_Rates.GetGrowRate(0), 0);
    EXPECT_EQ(m_Rates.GetBasePropEx()->nHedgeRate, 20);
    EXPECT_FALSE(m_Rates.OnScriptLoaded(nullptr, nullptr, CConfigPetBasePropEx::FILE_NAME));
}

TEST_F(PetTableTest, TitlesKeepAtMostNineBytes)
{
    // The twelve letters for id 2 exceed the limit and are cut to the first nine. Id 3 has no
    // title cell, yet it still gets a record, with an empty title.
    Write("data/scp/PetTitle.cse", Rows({Row({"1", "不读"}), Row({"1", "初生"}), Row({"2", "abcdefghijkl"}),
                                         Row({"3"}), Row({"1", "王者"})}));
    ASSERT_TRUE(m_Title.Load());
    ASSERT_NE(m_Title.GetPetTitle(2), nullptr);
    EXPECT_STREQ(m_Title.GetPetTitle(2)->szTitle, "abcdefghi");
    EXPECT_STREQ(m_Title.GetPetTitle(1)->szTitle, "王者") << "the first row is a header; a later row wins";
    EXPECT_STREQ(m_Title.GetPetTitle(3)->szTitle, "");
    EXPECT_EQ(m_Title.GetPetTitle(4), nullptr);
}

TEST_F(PetTableTest, AISkillsAreReadByKeyAndRepeatedIdsAreTraced)
{
    // Id 1 appears twice, first with a full set of attributes and then with only a name, which
    // separates replacing a record from merging into it. The forty-letter name of id 2 tests the
    // cut at 32 characters.
    Write("Data/scp/AIPetSkill.res",
          Xml("<skills>"
              "<s PetSkillID=\"1\" SkillV2ID=\"2001\" Name=\"火球术\" SkillType=\"3\" CommonColding=\"1500\" "
              "Probabilitys=\"1,2,3,4,5,6,7,8,9\" Probabilitys_EX=\"9,8\" ImgResID=\"8001\"/>"
              "<s PetSkillID=\"2\" Name=\"" +
              std::string(40, 'n') +
              "\"/>"
              "<s PetSkillID=\"1\" Name=\"冰冻术\"/>"
              "</skills>"));
    ASSERT_TRUE(m_Skill.Load());
    // A repeated id is reported once but does not fail the load.
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"AI宠物技能脚本...ID重复:1..."});
    const SAI_PET_SKILL* skill = m_Skill.GetAIPetSkill(1);
    ASSERT_NE(skill, nullptr);
    EXPECT_STREQ(skill->szName, "冰冻术") << "the later node wins";
    // The first node gave 2001 and 8001 here. The later node gives neither, so both fields show
    // what a missing attribute yields: -1 for SkillV2ID, but 0 for ImgResID.
    EXPECT_EQ(skill->nSkillV2ID, -1);
    EXPECT_EQ(skill->nImgResID, 0);
    skill = m_Skill.GetAIPetSkill(2);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(std::strlen(skill->szName), 32u);
    EXPECT_EQ(m_Skill.GetAIPetSkill(3), nullptr);

    // The attributes are checked on a fresh id because the repeated node wiped them from id 1
    // above. The document holds only id 4, so finding id 1 afterwards means that it survived from
    // the first load.
    Write("Data/scp/AIPetSkill.res",
          Xml("<skills><s PetSkillID=\"4\" SkillV2ID=\"2001\" SkillType=\"3\" CommonColding=\"1500\" "
              "Probabilitys=\"1,2,3,4,5,6,7,8,9\" Probabilitys_EX=\"9,8\" ImgResID=\"8001\"/></skills>"));
    ASSERT_TRUE(m_Skill.Load());
    EXPECT_NE(m_Skill.GetAIPetSkill(1), nullptr) << "the table is not emptied before a load";
    skill = m_Skill.GetAIPetSkill(4);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->nSkillV2ID, 2001);
    EXPECT_EQ(skill->nSkillType, 3);
    EXPECT_EQ(skill->nCommonColding, 1500);
    EXPECT_EQ(skill->lProbabilitys[7], 8);
    EXPECT_EQ(skill->lProbabilitysEx[1], 8);
    // Probabilitys_EX lists two numbers, and the place after them reads 0.
    EXPECT_EQ(skill->lProbabilitysEx[2], 0);
    EXPECT_EQ(skill->nImgResID, 8001);
    EXPECT_STREQ(skill->szName, "");
}

TEST_F(PetTableTest, AISkillsTakeNoReloadAndNeedARoot)
{
    Write("Data/scp/AIPetSkill.res", Xml("<skills><s PetSkillID=\"1\"/></skills>"));
    ASSERT_TRUE(m_Skill.Load());
    Write("Data/scp/AIPetSkill.res", Xml("<skills><s PetSkillID=\"2\"/></skills>"));
    // The refused reload must also leave the table alone: id 1 from the first document stays, and
    // id 2 from the rewritten one is not picked up.
    EXPECT_FALSE(Reload(CConfigAIPetSkill::FILE_NAME, &m_Skill));
    EXPECT_NE(m_Skill.GetAIPetSkill(1), nullptr);
    EXPECT_EQ(m_Skill.GetAIPetSkill(2), nullptr);
    // Drops whatever has been traced so far, so that the comparison below sees only the message
    // for the null arguments.
    TakeTrace();
    EXPECT_FALSE(m_Skill.OnScriptLoaded(nullptr, nullptr, CConfigAIPetSkill::FILE_NAME));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"AI脚本装载失败...原因:没资源对象？..."});
}

TEST_F(PetTableTest, DirectionsReadEveryRowAndTraceRepeatedIds)
{
    // This table has no heading row. The first row is data, which the repeated-id message for 1
    // confirms: with that row skipped, id 1 would occur only once. In the second row ten empty
    // cells follow the name, so 65537 lands in column 12, the first of the 16-bit values.
    Write("data/scp/PetDirectionConfig.cse",
          Rows({Numbers({"1", "火灵"}, 18, 0) + "\t文\t19",
                Row({"2", "水灵", "", "", "", "", "", "", "", "", "", "", "65537", "-1"}),
                Numbers({"1", "再火灵"}, 18, 100) + "\t" + std::string(600, 't') + "\t7"}));
    ASSERT_TRUE(m_Direction.Load());
    EXPECT_EQ(TakeTrace(),
              std::vector<std::string>{"加载data\\scp\\PetDirectionConfig.cse脚本,发现数据异常1"});
    const SPET_DIRECTION* direction = m_Direction.GetPetDirection(1);
    ASSERT_NE(direction, nullptr);
    EXPECT_STREQ(direction->szName, "再火灵") << "the later row wins";
    // Columns 2 to 11 fill lValue, 12 to 17 fill wValue, 18 is the text and 19 the last number.
    // With the row numbered from 100, lValue[9] is 111 and wValue[0] is 112.
    EXPECT_EQ(direction->lValue[0], 102);
    EXPECT_EQ(direction->lValue[9], 111);
    EXPECT_EQ(direction->wValue[0], 112);
    EXPECT_EQ(direction->wValue[5], 117);
    // The text cell has 600 characters and is cut to 511.
    EXPECT_EQ(std::strlen(direction->szText), 511u);
    EXPECT_EQ(direction->nColumn19, 7);
    direction = m_Direction.GetPetDirection(2);
    ASSERT_NE(direction, nullptr);
    // 65537 is 65536 + 1, which leaves 1, and -1 becomes 0xFFFF.
    EXPECT_EQ(direction->wValue[0], 1) << "the low 16 bits";
    EXPECT_EQ(direction->wValue[1], 0xFFFF);
    EXPECT_EQ(m_Direction.GetPetDirection(3), nullptr);
}

TEST_F(PetTableTest, OccupationExperienceIsKeyedByColumnOne)
{
    Write("data/scp/PetOccpExp.cse",
          Rows({Row({"战士", "1", "1000"}), Row({"法师", "2", "x"}), Row({"弓手", "1", "1100"})}));
    ASSERT_TRUE(m_OccpExp.Load());
    // The getter returns a plain number, so 0 is ambiguous: id 2 has a row whose cell is not a
    // number, id 3 has no row, and both give 0. For the repeated key 1 the later 1100 is kept.
    EXPECT_EQ(m_OccpExp.GetPetOccpExp(1), 1100);
    EXPECT_EQ(m_OccpExp.GetPetOccpExp(2), 0);
    EXPECT_EQ(m_OccpExp.GetPetOccpExp(3), 0);
}

TEST_F(PetTableTest, BookIntervalsFillFourGroupsOfSix)
{
    Write("data/scp/WorkSkillScp/OccpPetBookInterval.cse",
          Rows({Numbers({"1"}, 25, 900), Numbers({"1"}, 25, 100), Row({"2", "5"})}));
    ASSERT_TRUE(m_BookInterval.Load());
    const SOCCP_PET_BOOK_INTERVAL* interval = m_BookInterval.GetOccpPetBookInterval(1);
    ASSERT_NE(interval, nullptr);
    // Group g, place i comes from column 1 + 6 * g + i. With cells numbered from 100, group 1
    // starts at column 7 and gives 107, and the last place, [3][5], is column 24 and gives 124.
    EXPECT_EQ(interval->lValue[0][0], 101);
    EXPECT_EQ(interval->lValue[1][0], 107);
    EXPECT_EQ(interval->lValue[3][5], 124);
    ASSERT_NE(m_BookInterval.GetOccpPetBookInterval(2), nullptr);
    // The row for id 2 ends after its first value, so the next place reads 0.
    EXPECT_EQ(m_BookInterval.GetOccpPetBookInterval(2)->lValue[0][1], 0);
    EXPECT_EQ(m_BookInterval.GetOccpPetBookInterval(3), nullptr);
    EXPECT_STREQ(m_BookInterval.GetFileName(), "data\\scp\\WorkSkillScp\\OccpPetBookInterval.cse");
}

TEST_F(PetTableTest, TrainingBlocksTakeFifteenColumnsEach)
{
    // Three leading cells are followed by ten blocks of fifteen columns, 3 to 152. Fourteen cells
    // of a block are numbers equal to their column and the fifteenth is a name: column 17 holds
    // 名1, and column 18 opens block 2.
    std::string row = "7\t71\t72";
    for (int c = 3; c <= 152; ++c)
        row += "\t" + ((c - 3) % 15 == 14 ? "名" + std::to_string((c - 3) / 15 + 1) : std::to_string(c));
    Write("data/scp/TrainAddProp.cse",
          Rows({Row({"编号"}), row, Row({"8", "9", "9", "9"}), Row({"8", "1"})}));
    ASSERT_TRUE(m_Train.Load());
    for (int block = 1; block <= 10; ++block)
    {
        const STRAIN_ADD_PROP* prop = m_Train.GetTrainAddProp(7, block);
        ASSERT_NE(prop, nullptr) << block;
        // Blocks are counted from 1, so block 1 starts at column 3 and block 10 at 3 + 15 * 9 =
        // 138.
        const int first = 3 + 15 * (block - 1);
        EXPECT_EQ(prop->lValue[0], first) << block;
        EXPECT_EQ(prop->lValue[13], first + 13) << block;
        // Columns 1 and 2 occur once per row but are found in each of its ten blocks.
        EXPECT_EQ(prop->nColumn1, 71);
        EXPECT_EQ(prop->nColumn2, 72);
        EXPECT_EQ(prop->szName, "名" + std::to_string(block));
    }
    EXPECT_EQ(m_Train.GetTrainAddProp(7, 10)->lValue[0], 138);
    EXPECT_EQ(m_Train.GetTrainAddProp(7, 0), nullptr);
    EXPECT_EQ(m_Train.GetTrainAddProp(7, 11), nullptr);
    // Even a row of two cells gives its id all the blocks up to 10. The lValue[0] of 0 below shows
    // that the 9 from the earlier row for id 8 is gone as well.
    ASSERT_NE(m_Train.GetTrainAddProp(8, 10), nullptr);
    EXPECT_EQ(m_Train.GetTrainAddProp(8, 10)->nColumn1, 1)
        << "a later row with the same id replaces the earlier";
    EXPECT_EQ(m_Train.GetTrainAddProp(8, 1)->lValue[0], 0);
    EXPECT_EQ(m_Train.GetTrainAddProp(9, 1), nullptr);
}

TEST_F(PetTableTest, OccupationPetAdditionsByLevel)
{
    // Column 0 is the level and column 1 the id, as in PetAddProp, but here the accepted levels
    // end at 30. Level 31 is the first one past that end.
    Write("data/scp/OccpPetAddProp.cse", Rows({Row({"等级"}), Numbers({"30", "4"}, 9, 0),
                                               Numbers({"31", "4"}, 9, 0), Numbers({"1", "4"}, 9, 10)}));
    ASSERT_TRUE(m_OccpAdd.Load());
    EXPECT_TRUE(TakeTrace().empty()) << "other levels are skipped without a message";
    ASSERT_NE(m_OccpAdd.GetOccpPetAddProp(30, 4), nullptr);
    EXPECT_EQ(m_OccpAdd.GetOccpPetAddProp(30, 4)->lValue[6], 8);
    EXPECT_EQ(m_OccpAdd.GetOccpPetAddProp(1, 4)->lValue[0], 12);
    // Id 4 is known, so a level within 1 to 30 that no row gave yields a zero record, while levels
    // 0 and 31 and the unknown id 5 yield null.
    EXPECT_EQ(m_OccpAdd.GetOccpPetAddProp(2, 4)->nLevel, 0);
    EXPECT_EQ(m_OccpAdd.GetOccpPetAddProp(0, 4), nullptr);
    EXPECT_EQ(m_OccpAdd.GetOccpPetAddProp(31, 4), nullptr);
    EXPECT_EQ(m_OccpAdd.GetOccpPetAddProp(1, 5), nullptr);
}

TEST_F(PetTableTest, RefusedFilesAndReloads)
{
    // No file is written in this test, so each Load meets a missing one. The flag traced records
    // whether the table reports that; the skill table and the book intervals fail without a
    // message.
    struct Case
    {
        IScriptSink* table;
        // Lambdas without captures convert to this plain function pointer, so each case can call
        // Load on its own concrete table, while OnScriptLoaded goes through the common IScriptSink
        // pointer.
        BOOL (*load)(PetTableTest&);
        const char* path;
        bool traced;
    } const cases[] = {
        {&m_Base, [](PetTableTest& t) { return t.m_Base.Load(); }, "data\\scp\\PetBaseProp.cse", true},
        {&m_Add, [](PetTableTest& t) { return t.m_Add.Load(); }, "data\\scp\\PetAddProp.cse", true},
        {&m_Rates, [](PetTableTest& t) { return t.m_Rates.Load(); }, "data\\scp\\PetBasePropEx.res", true},
        {&m_Title, [](PetTableTest& t) { return t.m_Title.Load(); }, "data\\scp\\PetTitle.cse", true},
        {&m_Skill, [](PetTableTest& t) { return t.m_Skill.Load(); }, "Data\\scp\\AIPetSkill.res", false},
        {&m_Direction, [](PetTableTest& t) { return t.m_Direction.Load(); },
         "data\\scp\\PetDirectionConfig.cse", true},
        {&m_OccpExp, [](PetTableTest& t) { return t.m_OccpExp.Load(); }, "data\\scp\\PetOccpExp.cse", true},
        {&m_BookInterval, [](PetTableTest& t) { return t.m_BookInterval.Load(); },
         "data\\scp\\WorkSkillScp\\OccpPetBookInterval.cse", false},
        {&m_Train, [](PetTableTest& t) { return t.m_Train.Load(); }, "data\\scp\\TrainAddProp.cse", true},
        {&m_OccpAdd, [](PetTableTest& t) { return t.m_OccpAdd.Load(); }, "data\\scp\\OccpPetAddProp.cse",
         true},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case so that the check below proves the loader was asked exactly once,
        // for exactly this path.
        m_Loader.journal.clear();
        EXPECT_FALSE(c.load(*this)) << c.path;
        EXPECT_EQ(m_Loader.journal, std::vector<std::string>{c.path});
        std::vector<std::string> expected;
        if (c.traced)
            expected.push_back(std::string("加载") + c.path + "脚本不成功！");
        EXPECT_EQ(TakeTrace(), expected) << c.path;
        // A null file is refused by every reader.
        EXPECT_FALSE(c.table->OnScriptLoaded(nullptr, nullptr, c.path)) << c.path;
        // Discards what the null file may have traced. Otherwise it would leak into the next
        // case's exact comparison, or into the final check that the trace is empty.
        TakeTrace();
    }
    // Without a loader each Load fails silently, including the tables that do report a missing
    // file. This has to come after the loop above, which needs the loader and its journal.
    DropLoader();
    for (const Case& c : cases)
        EXPECT_FALSE(c.load(*this)) << c.path;
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(PetTableTest, CseTablesReadAgainOnAReload)
{
    // The first files hold only id 1 and their replacements only id 2, so one lookup shows whether
    // the new file was read and the other whether the old entries were cleared.
    Write("data/scp/PetTitle.cse", Rows({Row({"编号"}), Row({"1", "初生"})}));
    Write("data/scp/TrainAddProp.cse", Rows({Row({"编号"}), Row({"1"})}));
    Write("data/scp/PetBaseProp.cse", Rows({Row({"h"}), Row({"h"}), Row({"1", "0"})}));
    ASSERT_TRUE(m_Title.Load());
    ASSERT_TRUE(m_Train.Load());
    ASSERT_TRUE(m_Base.Load());
    Write("data/scp/PetTitle.cse", Rows({Row({"编号"}), Row({"2", "百战"})}));
    Write("data/scp/TrainAddProp.cse", Rows({Row({"编号"}), Row({"2"})}));
    Write("data/scp/PetBaseProp.cse", Rows({Row({"h"}), Row({"h"}), Row({"2", "0"})}));
    EXPECT_TRUE(Reload(CConfigPetTitle::FILE_NAME, &m_Title));
    EXPECT_TRUE(Reload(CConfigTrainAddProp::FILE_NAME, &m_Train));
    EXPECT_TRUE(Reload(CConfigPetBaseProp::FILE_NAME, &m_Base));
    // The old ids are gone, so these tables are emptied on a reload, unlike the skill table, which
    // keeps its earlier entries across a second Load.
    EXPECT_EQ(m_Title.GetPetTitle(1), nullptr);
    EXPECT_NE(m_Title.GetPetTitle(2), nullptr);
    EXPECT_EQ(m_Train.GetTrainAddProp(1, 1), nullptr);
    EXPECT_NE(m_Train.GetTrainAddProp(2, 1), nullptr);
    EXPECT_EQ(m_Base.GetPetBaseProp(1, 0), nullptr);
    EXPECT_NE(m_Base.GetPetBaseProp(2, 0), nullptr);
}
} // namespace
} // namespace config3
