// The creature-body grids from a real document, and the creature-property
// table that the program never loads.
#include "config/CConfigCreatureNude.h"
#include "config/CConfigCreatureProp.h"
#include "tests/config/Config2Fixture.h"

namespace config2 {
namespace {
// The ids come as man, woman for the plain resource and then man, woman for the shown one.
// Part(31, 11, 12, 13, 14) must therefore answer 11 or 12 from GetPartResID and 13 or 14 from
// GetPartShowResID, depending on the sex.
std::string Part(int part, int man, int woman, int manShow, int womanShow)
{
    return "<part partid=\"" + std::to_string(part) + "\" manpartresid=\"" + std::to_string(man) +
           "\" womanpartresid=\"" + std::to_string(woman) + "\" manpartresidshow=\"" +
           std::to_string(manShow) + "\" womanpartresidshow=\"" + std::to_string(womanShow) + "\"/>";
}

// The parts text is pasted in as child nodes, so the results of several Part calls can simply be
// joined and passed together.
std::string Occupation(int occupation, int attack, int beHit, const std::string& parts)
{
    return "<occupation occupation=\"" + std::to_string(occupation) + "\" freeweaponattacksoundid=\"" +
           std::to_string(attack) + "\" freeweaponbehitsoundid=\"" + std::to_string(beHit) + "\">" + parts +
           "</occupation>";
}

// The XML comment stands ahead of the root, so a file written through WriteNude also checks that
// the reader gets past it to the nude node.
std::string Document(const std::string& occupations)
{
    return "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<!-- 裸体 -->\n<nude>" + occupations + "</nude>\n";
}

// One table object serves a whole test, which lets the tests that load twice see what the first
// reading left behind.
class CreatureNudeTest : public ConfigTableTest
{
  protected:
    void WriteNude(const std::string& occupations)
    {
        Write("Data/Scp/CreatureNude.res", Document(occupations));
    }

    CConfigCreatureNude m_Table;
};

TEST_F(CreatureNudeTest, LookupsByOccupationPartAndSex)
{
    // Part 31 is written before part 0, so a right answer shows that partid picks the cell and not
    // the node's place in the file.
    WriteNude(Occupation(0, 901, 951, Part(31, 11, 12, 13, 14) + Part(0, 21, 22, 23, 24)) +
              Occupation(5, 905, 955, Part(7, 31, 32, 33, 34)));
    ASSERT_TRUE(m_Table.Load());
    // Sex 1 picks the man's id and 2 the woman's; 0 and 3 answer zero. The grid ends at occupation
    // 5 and part 31, so occupation 6 and part 32 are just outside. The value -1 turned unsigned is
    // the largest there is, which an upper bound alone refuses.
    struct Case
    {
        unsigned occupation, part;
        int sex;
        int resID, showID;
    } cases[] = {
        {0, 31, 2, 12, 14},
        {0, 31, 1, 11, 13},
        {0, 0, 1, 21, 23},
        {5, 7, 2, 32, 34},
        {0, 32, 1, 0, 0},
        {6, 0, 1, 0, 0},
        {0, 0, 3, 0, 0},
        {0, 0, 0, 0, 0},
        {unsigned(-1), 0, 1, 0, 0},
        {0, unsigned(-1), 1, 0, 0},
        {3, 7, 1, 0, 0}, // never named: still zero
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_Table.GetPartResID(c.occupation, c.part, c.sex), c.resID)
            << c.occupation << " " << c.part << " " << c.sex;
        EXPECT_EQ(m_Table.GetPartShowResID(c.occupation, c.part, c.sex), c.showID)
            << c.occupation << " " << c.part << " " << c.sex;
    }
    // Odd starting values show whether the call wrote to its outputs at all.
    int attack = -7, beHit = -8;
    m_Table.GetFreeWeaponSound(5, &attack, &beHit);
    EXPECT_EQ(attack, 905);
    EXPECT_EQ(beHit, 955);
    // Outside the grid the outputs stay as the caller set them, so a caller has to initialise them
    // first.
    for (unsigned occupation : {6u, 7u, unsigned(-1)})
    {
        attack = -7, beHit = -8;
        m_Table.GetFreeWeaponSound(occupation, &attack, &beHit);
        EXPECT_EQ(attack, -7);
        EXPECT_EQ(beHit, -8);
    }
    // Neither the load nor the lookups that missed may write a trace line.
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(CreatureNudeTest, BadNodesRejectTheFile)
{
    // A valid part, so that the cases which spoil the occupation have nothing else wrong with
    // them.
    const std::string good = Part(1, 1, 2, 3, 4);
    // An o node is no fault by itself, as DocumentsWithoutOccupationsLoad accepts one. What spoils
    // each case is its one absent attribute or its index just outside the grid.
    struct Case
    {
        const char* what;
        std::string occupations;
    } cases[] = {
        {"part 32", Occupation(0, 1, 2, Part(32, 1, 2, 3, 4))},
        {"part -1", Occupation(0, 1, 2, Part(-1, 1, 2, 3, 4))},
        {"occupation 6", Occupation(6, 1, 2, good)},
        {"occupation -1", Occupation(-1, 1, 2, good)},
        {"no occupation", "<o freeweaponattacksoundid=\"1\" freeweaponbehitsoundid=\"2\">" + good + "</o>"},
        {"no attack sound", "<o occupation=\"1\" freeweaponbehitsoundid=\"2\">" + good + "</o>"},
        {"no be-hit sound", "<o occupation=\"1\" freeweaponattacksoundid=\"1\">" + good + "</o>"},
        {"no partid", Occupation(1, 1, 2,
                                 "<p manpartresid=\"1\" womanpartresid=\"2\" manpartresidshow=\"3\" "
                                 "womanpartresidshow=\"4\"/>")},
        {"no manpartresid", Occupation(1, 1, 2,
                                       "<p partid=\"1\" womanpartresid=\"2\" manpartresidshow=\"3\" "
                                       "womanpartresidshow=\"4\"/>")},
        {"no womanpartresid", Occupation(1, 1, 2,
                                         "<p partid=\"1\" manpartresid=\"2\" manpartresidshow=\"3\" "
                                         "womanpartresidshow=\"4\"/>")},
        {"no manpartresidshow", Occupation(1, 1, 2,
                                           "<p partid=\"1\" manpartresid=\"1\" womanpartresid=\"2\" "
                                           "womanpartresidshow=\"4\"/>")},
        {"no womanpartresidshow", Occupation(1, 1, 2,
                                             "<p partid=\"1\" manpartresid=\"1\" womanpartresid=\"2\" "
                                             "manpartresidshow=\"3\"/>")},
    };
    for (const Case& c : cases)
    {
        WriteNude(c.occupations);
        EXPECT_FALSE(m_Table.Load()) << c.what;
        // Exactly one line per refused file: a second line for the bad node, or one left over from
        // the case before, would break the comparison.
        EXPECT_EQ(TakeTrace(), std::vector<std::string>{"加载Data\\Scp\\CreatureNude.res脚本不成功！"})
            << c.what;
    }
}

// Nodes are stored while they are read, and a refusal undoes nothing. Occupation 2 and part 5 of
// occupation 3 stay, part 40 stops the reading, and occupation 4 keeps its zeros. A false Load
// therefore does not mean an unchanged table.
TEST_F(CreatureNudeTest, ARejectedFileKeepsWhatWasStoredBefore)
{
    WriteNude(Occupation(2, 902, 952, Part(4, 41, 42, 43, 44)) +
              Occupation(3, 903, 953, Part(5, 51, 52, 53, 54) + Part(40, 1, 1, 1, 1)) +
              Occupation(4, 904, 954, Part(6, 61, 62, 63, 64)));
    EXPECT_FALSE(m_Table.Load());
    EXPECT_EQ(m_Table.GetPartResID(2, 4, 1), 41);
    EXPECT_EQ(m_Table.GetPartResID(3, 5, 2), 52); // stored before the bad part
    EXPECT_EQ(m_Table.GetPartResID(4, 6, 1), 0);  // never reached
    int attack = 0, beHit = 0;
    // The sounds of occupation 3 are kept too, although one of its parts is bad.
    m_Table.GetFreeWeaponSound(3, &attack, &beHit);
    EXPECT_EQ(attack, 903);
}

// Load does not empty the grid first. Part 1 survives the second file, which names only part 2,
// while the occupation's attack sound goes from 901 to 801 and then to 701.
TEST_F(CreatureNudeTest, ALaterReadingKeepsWhatItDoesNotName)
{
    WriteNude(Occupation(1, 901, 951, Part(1, 11, 12, 13, 14)));
    ASSERT_TRUE(m_Table.Load());
    WriteNude(Occupation(1, 801, 851, Part(2, 21, 22, 23, 24)) +
              Occupation(1, 701, 751, Part(2, 25, 26, 27, 28)));
    ASSERT_TRUE(m_Table.Load());
    EXPECT_EQ(m_Table.GetPartResID(1, 1, 1), 11);
    EXPECT_EQ(m_Table.GetPartShowResID(1, 2, 2), 28); // a later node replaces an earlier one
    int attack = 0, beHit = 0;
    m_Table.GetFreeWeaponSound(1, &attack, &beHit);
    EXPECT_EQ(attack, 701);
    EXPECT_EQ(beHit, 751);
}

// An empty root is a valid file, and so is an occupation without parts, whose sounds are still
// stored.
TEST_F(CreatureNudeTest, DocumentsWithoutOccupationsLoad)
{
    for (const char* text : {"<nude/>", "<nude><o occupation=\"1\" freeweaponattacksoundid=\"5\" "
                                        "freeweaponbehitsoundid=\"6\"/></nude>"})
    {
        Write("Data/Scp/CreatureNude.res", text);
        EXPECT_TRUE(m_Table.Load()) << text;
    }
    int attack = 0, beHit = 0;
    m_Table.GetFreeWeaponSound(1, &attack, &beHit);
    EXPECT_EQ(attack, 5);
    EXPECT_EQ(beHit, 6);
}

TEST_F(CreatureNudeTest, ABrokenOrMissingFileFailsAndNoReloadIsTaken)
{
    Write("Data/Scp/CreatureNude.res", "<nude><o occupation=\"1\"</nude>");
    EXPECT_FALSE(m_Table.Load());
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"加载Data\\Scp\\CreatureNude.res脚本不成功！"});
    // The file is valid now, so the refused reload cannot be blamed on its content, and the zero
    // below shows that it was not read.
    WriteNude(Occupation(1, 1, 2, Part(1, 1, 2, 3, 4)));
    EXPECT_FALSE(Reload(CConfigCreatureNude::FILE_NAME, &m_Table));
    EXPECT_EQ(m_Table.GetPartResID(1, 1, 1), 0);
    EXPECT_FALSE(m_Table.OnScriptLoaded(nullptr, nullptr, CConfigCreatureNude::FILE_NAME));
}

class CreaturePropTest : public ConfigTableTest
{
  protected:
    CConfigCreatureProp m_Table;
};

// The calls go through the interface. The value of an unloaded table is 0 and its record null, so
// callers must test the pointer.
TEST_F(CreaturePropTest, NeverLoadedItAnswersNothing)
{
    ICreaturePropConfig* face = &m_Table;
    for (int id : {0, 1, -1, 1001})
    {
        EXPECT_EQ(face->GetPropValue(id), 0);
        EXPECT_EQ(face->GetCreatureProp(id), nullptr);
    }
}

// The key is the second column, not the running number in the first. GetPropValue gives the second
// of the seven values, hence 21 for id 501 once the later row has replaced the earlier one.
TEST_F(CreaturePropTest, ALoadByHandReadsItsColumns)
{
    Write("Data/Scp/CreaturePropConfig.cse",
          Rows({Row({"序号", "编号", "名称", "值1", "值2"}),
                Row({"1", "501", "力量", "10", "20", "30", "40", "50", "60", "70", "80"}),
                Row({"2", "502", std::string(50, 'x'), "1", "2x"}), Row({"3", "501", "敏捷", "11", "21"})}));
    ASSERT_TRUE(m_Table.Load());
    ICreaturePropConfig* face = &m_Table;
    const SCREATURE_PROP* prop = face->GetCreatureProp(501);
    ASSERT_NE(prop, nullptr);
    EXPECT_STREQ(prop->szName, "敏捷"); // the later row with the same id
    EXPECT_EQ(face->GetPropValue(501), 21);
    prop = face->GetCreatureProp(502);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(std::string(prop->szName), std::string(31, 'x'));
    // The cell 2x reads as 2, its leading digits, and the five cells the row lacks are zero.
    EXPECT_EQ(std::vector<int>(prop->lValue, prop->lValue + 7), (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(face->GetCreatureProp(1), nullptr);
    EXPECT_EQ(face->GetPropValue(1), 0);
    EXPECT_FALSE(Reload(CConfigCreatureProp::FILE_NAME, &m_Table));
}

// The first row is skipped by its position, not for holding text: this one has the numeric id 9
// and still makes no record.
TEST_F(CreaturePropTest, TheFirstRowIsAHeaderAndTheSevenValuesFollowTheName)
{
    Write("Data/Scp/CreaturePropConfig.cse",
          Rows({Row({"0", "9", "表头", "1", "2"}),
                Row({"1", "7", "体质", "10", "20", "30", "40", "50", "60", "70"})}));
    ASSERT_TRUE(m_Table.Load());
    EXPECT_EQ(m_Table.GetCreatureProp(9), nullptr);
    const SCREATURE_PROP* prop = m_Table.GetCreatureProp(7);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->nID, 7);
    EXPECT_EQ(std::vector<int>(prop->lValue, prop->lValue + 7),
              (std::vector<int>{10, 20, 30, 40, 50, 60, 70}));
}
} // namespace
} // namespace config2
