// The weapon-soul join of three files and the inner-elixir records.
#include "config/CConfigNeiDanBase.h"
#include "config/CConfigWeaponSoul.h"
#include "tests/config/Config4Fixture.h"

#include <cstring>

namespace config4 {
namespace {
const char DEV_FILE[] = "Data/Scp/WeaponSoulDev.cse";
const char EXP_FILE[] = "Data/Scp/WeaponSoulExp.cse";
const char EFFECT_FILE[] = "Data/Scp/SaintWeaponSoulETable.cse";
const char DEV_PATH[] = "Data\\Scp\\WeaponSoulDev.cse";
const char EXP_PATH[] = "Data\\Scp\\WeaponSoulExp.cse";

// Level j's cell is "j|2j|3j|4j" plus the equip id, unless a cell is given.
std::string DevRow(int equipID, int column2, int column3, int badLevel = -1, const std::string& badCell = "")
{
    std::vector<std::string> cells{"武魂", std::to_string(equipID), std::to_string(column2),
                                   std::to_string(column3)};
    for (int j = 0; j < 60; ++j)
    {
        const int v = equipID + j;
        cells.push_back(j == badLevel ? badCell
                                      : std::to_string(v) + "|" + std::to_string(2 * v) + "|" +
                                            std::to_string(3 * v) + "|" + std::to_string(4 * v));
    }
    return Row(cells);
}

// Column 0 is 0, column 1 the equip id, and the 60 level columns hold base + j, so ExpRow(1001,
// 100) ends in 159. A level equal to badLevel gets badValue instead.
std::string ExpRow(int equipID, int base, int badLevel = -1, int badValue = 0)
{
    std::vector<int> numbers{0, equipID};
    for (int j = 0; j < 60; ++j)
        numbers.push_back(j == badLevel ? badValue : base + j);
    return NumberRow(numbers);
}

class WeaponSoulTest : public ConfigTest
{
  protected:
    void WriteAll(const std::vector<std::string>& dev, const std::vector<std::string>& exp,
                  const std::vector<std::string>& effect)
    {
        Write(DEV_FILE, Rows(dev));
        Write(EXP_FILE, Rows(exp));
        Write(EFFECT_FILE, Rows(effect));
    }
    int Exp(int equipID, int level)
    {
        const SWEAPON_SOUL_LEVEL* entry = m_Table.GetWeaponSoulLevel(equipID, level);
        // A missing level gives -100, apart from -1, which the tests expect of a level that exists
        // but has no experience.
        return entry ? entry->nExp : -100;
    }

    CConfigWeaponSoul m_Table;
};

TEST_F(WeaponSoulTest, ThreeFilesJoinIntoLevelsAndEffects)
{
    // 1003 has no experience row and 77 has no growth row, so the join is incomplete from both
    // sides. Among the effects, type 1 declares five ids but lists three, and type 2 declares one
    // but lists two.
    WriteAll({"表头", DevRow(1001, 5, 6), DevRow(1003, 7, 8)}, {"表头", ExpRow(1001, 100), ExpRow(77, 1)},
             {"表头", "1\t攻击\t5\t7001\t7002\t7003", "2\t防御\t1\t7101\t7102", "1\t重复\t1\t7009",
              "3\t覆盖\t1\t7002", "4\t数字\tx"});
    ASSERT_TRUE(m_Table.Load());
    // The growth file has to come first, since experience rows are matched against the equip ids
    // it brought in.
    EXPECT_EQ(m_Loader.journal,
              (std::vector<std::string>{DEV_PATH, EXP_PATH, "Data\\Scp\\SaintWeaponSoulETable.cse"}));
    // Unmatched experience and a repeated effect type are reported without failing the load. The
    // count "x" and the second listing of 7002 raise no line.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{
                               "配置文件 Data\\Scp\\WeaponSoulExp.cse 装备ID= 77  "
                               "无法找到，与Data\\Scp\\WeaponSoulDev.cse文件不匹配",
                               "配置文件 Data\\Scp\\SaintWeaponSoulETable.cse 效果类型重复,效果类型ID:1"}));

    const SWEAPON_SOUL_LEVEL* level = m_Table.GetWeaponSoulLevel(1001, 59);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->nColumn2, 5);
    EXPECT_EQ(level->nColumn3, 6);
    // Level 59 of 1001 is made from 1001 + 59 = 1060, and its experience is 100 + 59 = 159. Levels
    // run from 0 to 59, so 60 and -1 below are just outside.
    EXPECT_EQ(level->nValues[0], 1060);
    EXPECT_EQ(level->nValues[3], 4 * 1060);
    EXPECT_EQ(level->nExp, 159);
    EXPECT_EQ(Exp(1001, 0), 100);
    EXPECT_EQ(Exp(1003, 0), -1) << "no experience row";
    for (int bad : {60, -1})
        EXPECT_EQ(m_Table.GetWeaponSoulLevel(1001, bad), nullptr) << bad;
    EXPECT_EQ(m_Table.GetWeaponSoulLevel(1002, 0), nullptr);

    const SWEAPON_SOUL_EFFECT_TYPE* type = m_Table.GetEffectType(1);
    ASSERT_NE(type, nullptr);
    // nCount may exceed the number of ids held, so a loop over EffectIDs must use the vector's own
    // size.
    EXPECT_EQ(type->nCount, 5) << "as declared";
    EXPECT_EQ(type->EffectIDs, (std::vector<int>{7001, 7002, 7003})) << "the first row of a type stays";
    EXPECT_EQ(m_Table.GetEffectType(2)->EffectIDs, std::vector<int>{7101}) << "at most the declared count";
    EXPECT_TRUE(m_Table.GetEffectType(4)->EffectIDs.empty()) << "a count that is no number";
    EXPECT_EQ(m_Table.GetEffectType(5), nullptr);
    // Positions start at 1, and count is the type's declared count: 7003 is third of type 1, hence
    // 3 and 5. The reverse index keeps one entry per effect, so 7002 points to type 3 although
    // type 1 still lists it.
    struct
    {
        int effect, type, position, count;
    } const cases[] = {{7001, 1, 1, 5},
                       {7003, 1, 3, 5},
                       {7101, 2, 1, 1},
                       {7002, 3, 1, 1}}; // listed under two types: the last
    for (const auto& c : cases)
    {
        const SWEAPON_SOUL_EFFECT_INDEX* index = m_Table.GetEffect(c.effect);
        ASSERT_NE(index, nullptr) << c.effect;
        EXPECT_EQ(index->nType, c.type) << c.effect;
        EXPECT_EQ(index->nPosition, c.position) << c.effect;
        EXPECT_EQ(index->nCount, c.count) << c.effect;
    }
    EXPECT_EQ(m_Table.GetEffect(7102), nullptr) << "past the declared count";
    EXPECT_EQ(m_Table.GetEffect(7009), nullptr) << "its row was skipped";
}

TEST_F(WeaponSoulTest, ABadDevFileFailsAndKeepsTheTableAsItWas)
{
    WriteAll({"表头", DevRow(1001, 5, 6)}, {"表头", ExpRow(1001, 100)}, {"表头"});
    ASSERT_TRUE(m_Table.Load());
    // Kept only to compare addresses: the same pointer after a refused file shows that the live
    // levels were not rebuilt.
    const SWEAPON_SOUL_LEVEL* before = m_Table.GetWeaponSoulLevel(1001, 3);
    // The rows fail by too few numbers in a cell, an empty last level, letters for numbers, an id
    // repeated within the file, and missing level columns. The repeated case puts two rows into
    // one string, so it carries its own line break.
    struct
    {
        std::string row;
        std::string trace;
    } const cases[] = {
        {DevRow(2001, 0, 0, 7, "1|2|3"), "配置文件 Data\\Scp\\WeaponSoulDev.cse 装备ID= 2001 数据有误"},
        {DevRow(2001, 0, 0, 59, ""), "配置文件 Data\\Scp\\WeaponSoulDev.cse 装备ID= 2001 数据有误"},
        {DevRow(2001, 0, 0, 0, "a|b|c|d"), "配置文件 Data\\Scp\\WeaponSoulDev.cse 装备ID= 2001 数据有误"},
        {DevRow(1001, 0, 0) + "\r\n" + DevRow(1001, 0, 0),
         "配置文件 Data\\Scp\\WeaponSoulDev.cse 装备ID= 1001重复"},
        {Row({"短行", "2002"}), "配置文件 Data\\Scp\\WeaponSoulDev.cse 装备ID= 2002 数据有误"},
    };
    for (const auto& c : cases)
    {
        m_Loader.journal.clear();
        // The good row 3001 stands before the bad one, so a reader that applied rows as it went
        // would leave 3001 behind.
        Write(DEV_FILE, Rows({"表头", DevRow(3001, 0, 0), c.row}));
        EXPECT_FALSE(m_Table.Load()) << c.row.substr(0, 40);
        EXPECT_EQ(m_Loader.journal, std::vector<std::string>{DEV_PATH})
            << "the load stops at the refused file";
        EXPECT_EQ(TakeTrace(), std::vector<std::string>{c.trace});
        EXPECT_EQ(m_Table.GetWeaponSoulLevel(1001, 3), before) << "the live table stays";
        EXPECT_EQ(Exp(1001, 3), 103);
        EXPECT_EQ(m_Table.GetWeaponSoulLevel(3001, 0), nullptr) << "nothing of the bad file";
    }
    // Five numbers are accepted with the first four.
    Write(DEV_FILE, Rows({"表头", DevRow(4001, 0, 0, 2, "9|8|7|6|5")}));
    // Only the growth file is read here, past the recorder. The cell "9|8|7|6|5" fills nValues[3]
    // with 6 and its fifth number is dropped.
    EXPECT_TRUE(LoadThrough(DEV_PATH, &m_Table));
    EXPECT_EQ(m_Table.GetWeaponSoulLevel(4001, 2)->nValues[3], 6);
    EXPECT_EQ(m_Table.GetWeaponSoulLevel(1001, 3), nullptr) << "a good file replaces the whole table";
}

TEST_F(WeaponSoulTest, ExperienceAbove30000FailsWithoutTouchingAnyLevel)
{
    WriteAll({"表头", DevRow(1001, 5, 6), DevRow(1002, 5, 6)}, {"表头", ExpRow(1001, 100), ExpRow(1002, 200)},
             {"表头"});
    ASSERT_TRUE(m_Table.Load());
    TakeTrace();
    // The limit itself is allowed: 30000 at level 0 of 1001 passes, 30001 at level 5 of 1002 does
    // not. The valid row comes first to show that the whole file is checked before a level
    // changes.
    Write(EXP_FILE, Rows({"表头", ExpRow(1001, 1000, 0, 30000), ExpRow(1002, 2000, 5, 30001)}));
    EXPECT_FALSE(LoadThrough(EXP_PATH, &m_Table));
    EXPECT_EQ(TakeTrace(),
              std::vector<std::string>{"配置文件 Data\\Scp\\WeaponSoulExp.cse 装备ID= 1002  经验大于30000"});
    EXPECT_EQ(Exp(1001, 0), 100) << "the row before the bad one is not applied either";
    EXPECT_EQ(Exp(1002, 0), 200);

    Write(EXP_FILE, Rows({"表头", ExpRow(1001, 1000, 0, 30000), ExpRow(1002, -5)}));
    EXPECT_TRUE(LoadThrough(EXP_PATH, &m_Table));
    EXPECT_EQ(Exp(1001, 0), 30000);
    // There is no matching lower limit; a negative experience is stored as read.
    EXPECT_EQ(Exp(1002, 0), -5);

    // A reload of the growth file starts every experience at -1 again.
    EXPECT_TRUE(Reload(DEV_PATH, &m_Table));
    // After the growth file is reloaded alone, the experience file must be read again to bring the
    // values back.
    EXPECT_EQ(Exp(1001, 0), -1);
}

TEST_F(WeaponSoulTest, TheFileNamePicksTheReaderIgnoringCase)
{
    WriteAll({"表头", DevRow(1001, 5, 6)}, {"表头", ExpRow(1001, 100)}, {"表头", "1\t攻击\t1\t7001"});
    EXPECT_TRUE(LoadThrough("data\\scp\\weaponsouldev.cse", &m_Table));
    EXPECT_TRUE(LoadThrough("DATA\\SCP\\WEAPONSOULEXP.CSE", &m_Table));
    EXPECT_TRUE(LoadThrough("Data\\Scp\\saintweaponsouletable.cse", &m_Table));
    EXPECT_EQ(Exp(1001, 1), 101);
    EXPECT_NE(m_Table.GetEffect(7001), nullptr);
    // The content is a valid growth table, yet the unknown name gets it refused: the name decides,
    // not the columns.
    Write("Data/Scp/Other.cse", Rows({"表头", DevRow(1001, 5, 6)}));
    EXPECT_FALSE(LoadThrough("Data\\Scp\\Other.cse", &m_Table));
    // Called directly with null arguments, the table returns FALSE, even for a path it knows.
    EXPECT_FALSE(m_Table.OnScriptLoaded(nullptr, nullptr, DEV_PATH));
    EXPECT_FALSE(m_Table.OnScriptLoaded(nullptr, nullptr, nullptr));
}

const char NEIDAN_FILE[] = "Data/Scp/WorkSkillScp/NeiDanBase.cse";

// Each filler cell holds its own column number, so a shifted column shows up as a wrong value.
// Columns 2 to 17 land in nValues1[0..15], with grade and value first; column 18 is the text;
// columns 19 to 35 land in nValues2[0..16], which puts key, column 21, at nValues2[2].
std::string NeiDanRow(int id, int grade, int value, int key, const std::string& name = "内丹",
                      const std::string& text = "说明")
{
    std::vector<std::string> cells{std::to_string(id), name, std::to_string(grade), std::to_string(value)};
    for (int c = 4; c <= 17; ++c)
        cells.push_back(std::to_string(c));
    cells.push_back(text);
    for (int c = 19; c <= 35; ++c)
        cells.push_back(std::to_string(c == 21 ? key : c));
    return Row(cells);
}

class NeiDanTest : public ConfigTest
{
  protected:
    CConfigNeiDanBase m_Table;
};

TEST_F(NeiDanTest, RecordsByIdAndGradeAreCopiedOut)
{
    const std::string longName(30, 'n'), longText(200, 't');
    // These rows start without a heading, as the first line is already data. The last row has two
    // cells only; it is accepted with its missing numbers as 0 and is therefore found under grade
    // 0.
    Write(NEIDAN_FILE,
          Rows({NeiDanRow(1, 1, 100, 5001, longName, longText), NeiDanRow(1, 2, 300, 5001, "", ""),
                NeiDanRow(1, 2, 301, 5001), Row({"2", "短"})}));
    ASSERT_TRUE(m_Table.Load());
    SNEIDAN_BASE out;
    // The fill pattern makes any byte the look-up leaves unwritten show in the comparison of the
    // whole struct below.
    std::memset(&out, 0x5A, sizeof out);
    const SNEIDAN_BASE* record = m_Table.GetNeiDanBase(1, 1, &out, 0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::memcmp(&out, record, sizeof out), 0);
    EXPECT_EQ(+out.nID, 1);
    EXPECT_EQ(std::string(out.szName), longName.substr(0, 16));
    EXPECT_EQ(std::string(out.szText), longText.substr(0, 127));
    EXPECT_EQ(+out.nValues1[0], 1);
    EXPECT_EQ(+out.nValues1[15], 17);
    EXPECT_EQ(+out.nValues2[0], 19);
    EXPECT_EQ(+out.nValues2[2], 5001);
    EXPECT_EQ(+out.nValues2[16], 35);
    EXPECT_EQ(+m_Table.GetNeiDanBase(1, 2, nullptr, 0)->nValues1[1], 301) << "a later row of the pair wins";
    EXPECT_STREQ(m_Table.GetNeiDanBase(2, 0, nullptr, 0)->szName, "短");
    EXPECT_EQ(+m_Table.GetNeiDanBase(2, 0, nullptr, 0)->nValues2[2], 0);

    std::memset(&out, 0x5A, sizeof out);
    EXPECT_EQ(m_Table.GetNeiDanBase(1, 3, &out, 0), nullptr);
    EXPECT_EQ(m_Table.GetNeiDanBase(3, 1, &out, 0), nullptr);
    EXPECT_EQ(+out.nID, 0x5A5A5A5A) << "out untouched";
}

TEST_F(NeiDanTest, FindChoosesTheSmallestQualifyingGrade)
{
    // A key leads to one id, the one in its last row, and only that id's grades are searched. Key
    // 5001 therefore means id 5, and a minimum of 11 finds nothing although id 1 has values up to
    // 500.
    Write(NEIDAN_FILE,
          Rows({NeiDanRow(1, 3, 500, 5001), NeiDanRow(1, 2, 400, 5001), NeiDanRow(1, 1, 100, 5001),
                NeiDanRow(2, 0, 900, 5002), NeiDanRow(2, 4, 900, 5002), NeiDanRow(3, 2, -1, 5003),
                NeiDanRow(0, 1, 900, 5004), NeiDanRow(4, 0, 900, 5005), NeiDanRow(5, 1, 10, 5001)}));
    ASSERT_TRUE(m_Table.Load());
    struct
    {
        int key;
        unsigned minimum;
        int id, grade; // id 0: null
    } const cases[] = {
        {5001, 10, 5, 1},                             // the key's last row names id 5
        {5002, 900, 2, 4},                            // grade 0 counts as nothing chosen yet
        {5002, 901, 0, 0}, {5003, 4000000000u, 3, 2}, // compared as unsigned
        {5004, 0, 0, 0},                              // a key that names id 0
        {5005, 0, 4, 0},                              // grade 0 is taken when it is alone
        {5006, 0, 0, 0},                              // absent key
        {5001, 11, 0, 0},
    };
    for (const auto& c : cases)
    {
        SNEIDAN_BASE out;
        std::memset(&out, 0, sizeof out);
        const SNEIDAN_BASE* found = m_Table.FindNeiDanBase(c.key, c.minimum, &out);
        if (!c.id)
        {
            EXPECT_EQ(found, nullptr) << c.key << " " << c.minimum;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.key << " " << c.minimum;
        EXPECT_EQ(+found->nID, c.id) << c.key;
        EXPECT_EQ(+found->nValues1[0], c.grade) << c.key;
        EXPECT_EQ(+out.nID, c.id) << c.key;
    }
    EXPECT_NE(m_Table.FindNeiDanBase(5002, 0, nullptr), nullptr) << "no out buffer";
}

TEST_F(NeiDanTest, FindAmongGradesOfOneId)
{
    // The grades are written in descending order, so the result can't come from file order. With a
    // minimum of 300, grades 2 (400) and 3 (500) qualify and 2 is chosen.
    Write(NEIDAN_FILE,
          Rows({NeiDanRow(1, 3, 500, 5001), NeiDanRow(1, 2, 400, 5001), NeiDanRow(1, 1, 100, 5001)}));
    ASSERT_TRUE(m_Table.Load());
    EXPECT_EQ(+m_Table.FindNeiDanBase(5001, 300, nullptr)->nValues1[0], 2);
    EXPECT_EQ(m_Table.FindNeiDanBase(5001, 501, nullptr), nullptr);
    EXPECT_EQ(+m_Table.FindNeiDanBase(5001, 0, nullptr)->nValues1[0], 1);
}

TEST_F(NeiDanTest, AnEmptyFileIsRefused)
{
    Write(NEIDAN_FILE, "");
    EXPECT_FALSE(m_Table.Load());
    EXPECT_EQ(TakeTrace(),
              std::vector<std::string>{"加载Data\\scp\\WorkSkillScp\\NeiDanBase.cse脚本不成功！"});
    // A refused file leaves the table usable, and the later reload replaces its contents: id 1 is
    // gone once the file holds only id 2.
    Write(NEIDAN_FILE, Rows({NeiDanRow(1, 1, 1, 1)}));
    EXPECT_TRUE(m_Table.Load());
    Write(NEIDAN_FILE, Rows({NeiDanRow(2, 1, 1, 1)}));
    EXPECT_TRUE(Reload(CConfigNeiDanBase::FILE_NAME, &m_Table));
    EXPECT_EQ(m_Table.GetNeiDanBase(1, 1, nullptr, 0), nullptr);
    EXPECT_NE(m_Table.GetNeiDanBase(2, 1, nullptr, 0), nullptr);
}
} // namespace
} // namespace config4
