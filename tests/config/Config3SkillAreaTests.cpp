// The areas where pets may not attack: the document reader and the test of
// where an object stands on the map the world holds.
#include "config/CConfigSkillAreaManage.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config3Fixture.h"

namespace config3 {
namespace {
const char* const AREA_FILE = "Data/scp/SkillAreaManage.res";

class SkillAreaTest : public ConfigTableTest
{
  protected:
    // The area check takes the current map from the hub's world, so the fake world must be hooked
    // in before the first call of At. A test then picks the map through m_World.mapID.
    void SetUp() override
    {
        ConfigTableTest::SetUp();
        g_ConfigHub.m_pWorld = &m_World;
    }

    // Moves the one shared object to the point and asks about it there. The object stays at that
    // point until the next call.
    BOOL At(int x, int y, int list = 0)
    {
        m_Object.loc = Loc(x, y);
        return m_Table.IsInSkillArea(&m_Object, list);
    }

    CConfigSkillAreaManage m_Table;
    CFakeActor m_Object;
};

// A rect is left, top, right, bottom. With 0,0,10,10 the point 9,9 is inside while x = 10 or y =
// 10 is outside, so two rectangles that share an edge do not overlap.
TEST_F(SkillAreaTest, RectanglesExcludeTheirRightAndBottomEdges)
{
    // The first two nodes also differ in how they separate the numbers, one with commas and one
    // with spaces, and both forms must be read.
    Write(AREA_FILE, Xml("<areas>"
                         "<map MapID=\"3\">"
                         "<a type=\"ForbidPetAttack\" rect=\"0,0,10,10\"/>"
                         "<a type=\"forbidpetattack\" rect=\"-20 -20 -10 -10\"/>"
                         "<a type=\"ForbidPetAttack\"/>"
                         "</map></areas>"));
    ASSERT_TRUE(m_Table.Load());
    m_World.mapID = 3;
    struct Case
    {
        int x, y;
        BOOL inside;
    } const cases[] = {
        {0, 0, TRUE},
        {9, 9, TRUE},
        {10, 5, FALSE},
        {5, 10, FALSE},
        {-1, 0, FALSE},
        {-20, -20, TRUE}, // the type name matches ignoring case; coordinates are signed
                          // 16-bit
        {-10, -15, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(c.x, c.y), c.inside) << c.x << "," << c.y;
    ASSERT_NE(m_Table.GetArea(3), nullptr);
    EXPECT_EQ(m_Table.GetArea(3)->Rects[0].size(), 2u) << "a node without rect adds nothing";
}

// The point 1,1 lies inside the rectangle throughout. Each FALSE therefore comes from the one
// thing changed before it: the list number, the object, the map or the world.
TEST_F(SkillAreaTest, OnlyListZeroTheWorldsMapAndARealObjectCount)
{
    Write(AREA_FILE,
          Xml("<areas><map MapID=\"3\"><a type=\"ForbidPetAttack\" rect=\"0,0,10,10\"/></map></areas>"));
    ASSERT_TRUE(m_Table.Load());
    m_World.mapID = 3;
    EXPECT_TRUE(At(1, 1, 0));
    EXPECT_FALSE(At(1, 1, 1)) << "nothing fills list 1";
    EXPECT_FALSE(At(1, 1, 2));
    EXPECT_FALSE(At(1, 1, -1));
    EXPECT_FALSE(m_Table.IsInSkillArea(nullptr, 0));
    m_World.mapID = 4;
    EXPECT_FALSE(At(1, 1)) << "a map without a record";
    m_World.mapID = 3;
    g_ConfigHub.m_pWorld = nullptr;
    EXPECT_FALSE(At(1, 1)) << "no world";
}

TEST_F(SkillAreaTest, SkillListsAndRepeatedMaps)
{
    // Builds "1,2,...,70", six ids more than the list takes.
    std::string many;
    for (int i = 1; i <= 70; ++i)
        many += (i > 1 ? "," : "") + std::to_string(i);
    Write(AREA_FILE, Xml("<areas>"
                         "<map MapID=\"1\"><a type=\"ForbidPetSkill\" skills=\"" +
                         many +
                         "\"/></map>"
                         "<map MapID=\"2\"><a type=\"ForbidPetSkill\" skills=\"1,2,3\"/>"
                         "<a type=\"FORBIDPETSKILL\" skills=\"9\"/></map>"
                         "<map MapID=\"5\"><a type=\"ForbidPetAttack\" rect=\"0,0,1,1\"/></map>"
                         "<map MapID=\"5\"><a type=\"ForbidPetAttack\" rect=\"5,5,6,6\"/></map>"
                         "<map><a type=\"other\" rect=\"0,0,1,1\"/></map>"
                         "</areas>"));
    ASSERT_TRUE(m_Table.Load());
    const SSKILL_AREA* area = m_Table.GetArea(1);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->lSkills[0], 1);
    EXPECT_EQ(area->lSkills[63], 64) << "at most 64 skills";
    area = m_Table.GetArea(2);
    ASSERT_NE(area, nullptr);
    // The 2 and 3 of the earlier node must be cleared as well. Otherwise the list would read
    // 9,2,3, which is why the next slot is checked for 0.
    EXPECT_EQ(area->lSkills[0], 9) << "a later skill node replaces the list";
    EXPECT_EQ(area->lSkills[1], 0);
    area = m_Table.GetArea(5);
    ASSERT_NE(area, nullptr);
    // Had the two nodes for map 5 been merged, there would be two rectangles. There is one, and
    // its left edge of 5 shows that it came from the second node.
    ASSERT_EQ(area->Rects[0].size(), 1u) << "a later node with the same map replaces the earlier";
    EXPECT_EQ(area->Rects[0][0].nLeft, 5);
    ASSERT_NE(m_Table.GetArea(0), nullptr) << "a node without MapID is map 0";
    EXPECT_TRUE(m_Table.GetArea(0)->Rects[0].empty()) << "other type names are not read";
}

// Unlike the riding tables, this one reports a missing file by its return value alone.
TEST_F(SkillAreaTest, AMissingFileFailsWithoutATraceAndAReloadStartsAfresh)
{
    EXPECT_FALSE(m_Table.Load());
    EXPECT_TRUE(TakeTrace().empty());
    // A map node without children still makes a record, so GetArea can show which maps were read.
    Write(AREA_FILE, Xml("<areas><map MapID=\"1\"/></areas>"));
    ASSERT_TRUE(m_Table.Load());
    Write(AREA_FILE, Xml("<areas><map MapID=\"2\"/></areas>"));
    EXPECT_TRUE(Reload(CConfigSkillAreaManage::FILE_NAME, &m_Table));
    EXPECT_EQ(m_Table.GetArea(1), nullptr);
    EXPECT_NE(m_Table.GetArea(2), nullptr);
    EXPECT_FALSE(m_Table.OnScriptLoaded(nullptr, nullptr, CConfigSkillAreaManage::FILE_NAME));
}
} // namespace
} // namespace config3
