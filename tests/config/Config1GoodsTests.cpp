// The goods store of the five goods files, through the real loader.
#include "config/CConfigGoods.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/ConfigFixture.h"

#include <map>
#include <memory>
#include <string>

namespace {
using configtest::Row;
using configtest::Rows;

// The paths as the store gives them to the loader. WriteFiles uses them only as keys for the rows;
// on disk it writes the same names with forward slashes.
const char kEquipment[] = "Data\\Scp\\Equipment.cse";
const char kMedicament[] = "Data\\Scp\\Medicament.cse";
const char kWarrant[] = "Data\\Scp\\Warrant.cse";
const char kValuables[] = "Data\\Scp\\Valuables.cse";
const char kXiuyanDuties[] = "Data\\Scp\\XiuyanDuties.cse";

// A row of count cells: cell c holds c * 10 unless given; 0 the id, 1 the
// name, 17 the description.
std::string GoodsRow(int id, int goodsClass, int count, const std::map<int, std::string>& cells = {})
{
    // The order matters: column defaults first, then id, name, class and description, then the
    // given cells, which can replace any of them. GoodsRow(3001, 3, 27) holds "3001", "物品3001",
    // "3", "30" and so on up to "260", with "说明3001" in column 17. Count must be at least 3,
    // because the first three cells are written unchecked.
    std::vector<std::string> row;
    for (int c = 0; c < count; ++c)
        row.push_back(std::to_string(c * 10));
    row[0] = std::to_string(id);
    row[1] = "物品" + std::to_string(id);
    row[2] = std::to_string(goodsClass);
    if (count > 17)
        row[17] = "说明" + std::to_string(id);
    // A cell past the row's end is dropped, not added, so the row keeps exactly count cells.
    for (const auto& [column, text] : cells)
        if (column < count)
            row[column] = text;
    return Row(row);
}

class Goods : public configtest::ConfigTest
{
  protected:
    // Every file gets a header row; rows are added per file.
    void WriteFiles(const std::map<std::string, std::vector<std::string>>& rows)
    {
        // All five files are written even when the test gives rows for none, so a load fails only
        // where a test arranges it.
        const std::pair<const char*, const char*> files[] = {{"Equipment.cse", kEquipment},
                                                             {"Medicament.cse", kMedicament},
                                                             {"Warrant.cse", kWarrant},
                                                             {"Valuables.cse", kValuables},
                                                             {"XiuyanDuties.cse", kXiuyanDuties}};
        for (const auto& [name, path] : files)
        {
            std::vector<std::string> lines = {"编号\t名称\t类别"};
            // Rows are found by full path. A key that matches none of the five paths is ignored,
            // and its rows never reach a file.
            auto found = rows.find(path);
            if (found != rows.end())
                lines.insert(lines.end(), found->second.begin(), found->second.end());
            Write(std::string("Data/Scp/") + name, Rows(lines));
        }
    }

    BOOL Load()
    {
        // Each load starts from an empty store, and the record pointers taken from the previous
        // one die with it.
        m_Goods = std::make_unique<CConfigGoods>();
        return m_Goods->Load();
    }

    std::unique_ptr<CConfigGoods> m_Goods;
};

TEST_F(Goods, EquipmentColumnsAtLevelZero)
{
    // 93 cells are columns 0 to 92. As a cell holds ten times its column number, each expected
    // value below names the column it comes from: 280 is column 28.
    WriteFiles({{kEquipment, {GoodsRow(1001, 1, 93)}}});
    ASSERT_TRUE(Load());
    const SEQUIPMENT_CONFIG* e = m_Goods->GetEquipment(1001, 0);
    const SGOODS_CONFIG& g = e->Goods;
    EXPECT_EQ(g.nGoodsID, 1001);
    EXPECT_STREQ(g.szName, "物品1001");
    EXPECT_EQ(g.nGoodsClass, 1);
    EXPECT_EQ(g.nGoodsSubClass, 30);
    EXPECT_EQ(g.nColumn4, 40);
    EXPECT_EQ(g.nOccupation, 50);
    EXPECT_EQ(g.nLevel, 60);
    EXPECT_EQ(g.nColumn7, 70);
    EXPECT_EQ(g.nStackLimit, 80);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.nColumns9To16[i], (9 + i) * 10);
    EXPECT_STREQ(g.szDesc, "说明1001");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(g.nColumns18To26[i], (18 + i) * 10);
    // The row does have a column 32, holding 320, but an equipment record must not pick it up.
    EXPECT_EQ(g.nExtra, 0);

    EXPECT_EQ(e->nColumn27, 270);
    EXPECT_EQ(e->nWeaponKind, 280);
    EXPECT_EQ(e->nPlace[0], 290);
    EXPECT_EQ(e->nPlace[2], 310);
    EXPECT_EQ(e->nColumn32, 320);
    EXPECT_EQ(e->nColumn33, 330);
    EXPECT_EQ(e->nPhysicalAttack[0], 340);
    EXPECT_EQ(e->nPhysicalAttack[1], 350);
    EXPECT_EQ(e->nPhysicalDefence[0], 360);
    EXPECT_EQ(e->nMagicAttack[1], 390);
    EXPECT_EQ(e->nMagicDefence[1], 410);
    EXPECT_EQ(e->nColumn42, 420);
    EXPECT_EQ(e->nColumn43, 430);
    // Four groups of three columns: group 0 is 46, 47 and 48, group 3 is 55, 56 and 57.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(e->Look[i].nPart, (46 + 3 * i) * 10);
        EXPECT_EQ(e->Look[i].nManResID, (47 + 3 * i) * 10);
        EXPECT_EQ(e->Look[i].nWomanResID, (48 + 3 * i) * 10);
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(e->nColumns58To69[i], (58 + i) * 10);
    // Level 0 has its pair in columns 44 and 45, away from the rest. Levels 1 to 9 follow one
    // another in pairs, from 70 and 71 for level 1 to 86 and 87 for level 9.
    EXPECT_EQ(e->nManShowResID[0], 440);
    EXPECT_EQ(e->nWomanShowResID[0], 450);
    for (int level = 1; level < 10; ++level)
    {
        EXPECT_EQ(e->nManShowResID[level], (68 + 2 * level) * 10) << level;
        EXPECT_EQ(e->nWomanShowResID[level], (69 + 2 * level) * 10) << level;
    }
    EXPECT_EQ(e->nHandKind, 880);
    EXPECT_EQ(e->nColumn89, 890);
    EXPECT_EQ(e->nColumn90, 900);
    EXPECT_EQ(e->nZLBase, 910);
    EXPECT_EQ(e->nColumn92, 920);

    // Every level keeps the fields that do not grow.
    for (int level = 1; level < 10; ++level)
    {
        const SEQUIPMENT_CONFIG* l = m_Goods->GetEquipment(1001, level);
        EXPECT_EQ(l->Goods.nGoodsID, 1001);
        EXPECT_STREQ(l->Goods.szName, "物品1001");
        EXPECT_EQ(l->nWeaponKind, 280);
        EXPECT_EQ(l->Look[3].nWomanResID, 570);
        // Each level's record carries the looks of all ten levels, not just its own.
        EXPECT_EQ(l->nManShowResID[9], 860);
        EXPECT_EQ(l->nZLBase, 910);
        // Strictly greater at every step, which holds because the base of 340 is positive; the
        // next test covers bases that do not grow.
        EXPECT_GT(l->nPhysicalAttack[0], m_Goods->GetEquipment(1001, level - 1)->nPhysicalAttack[0]);
    }
}

TEST_F(Goods, AttackAndDefenceGrowByLevel)
{
    // Columns 34-41: a field of 100, one of 0, one negative, and a large one.
    WriteFiles({{kEquipment,
                 {GoodsRow(1001, 1, 93,
                           {{34, "100"},
                            {35, "0"},
                            {36, "-5"},
                            {37, "1"},
                            {38, "2000000000"},
                            {39, "7"},
                            {40, "100"},
                            {41, "100"}})}}});
    ASSERT_TRUE(Load());
    struct
    {
        // Index into the fields array below, where 0 to 7 stand for columns 34 to 41.
        int field;
        std::vector<int> levels;
    } const cases[] = {
        {0, {100, 106, 113, 122, 132, 144, 157, 173, 191, 213}},
        {1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, {-5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, {1, 2, 3, 5, 7, 10, 13, 17, 21, 26}},
        {6, {100, 106, 113, 122, 132, 144, 157, 173, 191, 213}},
    };
    for (const auto& c : cases)
        for (int level = 0; level < 10; ++level)
        {
            const SEQUIPMENT_CONFIG* e = m_Goods->GetEquipment(1001, level);
            const int fields[8] = {e->nPhysicalAttack[0],  e->nPhysicalAttack[1], e->nPhysicalDefence[0],
                                   e->nPhysicalDefence[1], e->nMagicAttack[0],    e->nMagicAttack[1],
                                   e->nMagicDefence[0],    e->nMagicDefence[1]};
            EXPECT_EQ(fields[c.field], c.levels[level]) << "field " << c.field << " level " << level;
        }
    // Growth beyond 32 bits stops at the largest int.
    EXPECT_EQ(m_Goods->GetEquipment(1001, 9)->nMagicAttack[0], 2147483647);
}

TEST_F(Goods, OtherKindsAndTheirColumns)
{
    // The row lengths are chosen around column 32: the medicament row reaches it with 34 cells,
    // the warrant row ends at column 26, and the valuables row has it too, so its nExtra of 0
    // shows that the column is skipped rather than absent.
    WriteFiles({{kMedicament, {GoodsRow(2001, 2, 34)}},
                {kWarrant, {GoodsRow(3001, 3, 27)}},
                {kValuables, {GoodsRow(4001, 4, 40)}},
                {kXiuyanDuties, {GoodsRow(5001, 5, 33)}}});
    ASSERT_TRUE(Load());
    const SMEDICAMENT_CONFIG* m = m_Goods->GetMedicament(2001);
    EXPECT_EQ(m->Goods.nGoodsID, 2001);
    EXPECT_EQ(m->Goods.nExtra, 320);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m->nValues[i], (27 + i) * 10);
    // The general lookup returns the part inside the medicament record itself, not a copy.
    EXPECT_EQ(m_Goods->GetGoods(2001), &m->Goods);

    const SGOODS_CONFIG* w = m_Goods->GetWarrant(3001);
    EXPECT_EQ(w->nGoodsID, 3001);
    EXPECT_STREQ(w->szDesc, "说明3001");
    EXPECT_EQ(w->nColumns18To26[8], 260);
    EXPECT_EQ(w->nExtra, 0);

    const SGOODS_CONFIG* v = m_Goods->GetValuables(4001);
    EXPECT_EQ(v->nGoodsID, 4001);
    EXPECT_EQ(v->nExtra, 0) << "column 32 is the medicament's only";

    const SGOODS_CONFIG* x = m_Goods->GetGoods(5001);
    EXPECT_EQ(x->nGoodsID, 5001);
    // There is no typed lookup for this kind, so the test casts the general record back. This
    // relies on the goods part standing at the very start of the duties record.
    const SXIUYAN_DUTIES_CONFIG* duties = reinterpret_cast<const SXIUYAN_DUTIES_CONFIG*>(x);
    EXPECT_EQ(duties->nValues[0], 270);
    EXPECT_EQ(duties->nValues[2], 290);
    // The row has 33 cells, so columns 30 and 31 hold 300 and 310; the zeros show that the last
    // two values are not filled from them.
    EXPECT_EQ(duties->nValues[3], 0);
    EXPECT_EQ(duties->nValues[4], 0);
}

TEST_F(Goods, LookupsFallBackToTheDefaultRecords)
{
    // Several rows have a class that disagrees with their file: 1002 is class 2 among the
    // equipment, 3002 class 4 among the warrants, 5001 class 3 in the fifth file. A typed lookup
    // has to check both file and class to refuse them.
    WriteFiles({{kEquipment, {GoodsRow(1001, 1, 93), GoodsRow(1002, 2, 93)}},
                {kMedicament, {GoodsRow(2001, 2, 34)}},
                {kWarrant, {GoodsRow(3001, 3, 27), GoodsRow(3002, 4, 27)}},
                {kValuables, {GoodsRow(4001, 4, 27)}},
                {kXiuyanDuties, {GoodsRow(5001, 3, 30)}}});
    ASSERT_TRUE(Load());
    CConfigGoods& t = *m_Goods;
    // No row has id 0, so each call gives that lookup's default record. The checks below compare
    // addresses with these, which tells a miss from a real record whatever its fields hold.
    SEQUIPMENT_CONFIG* noEquipment = t.GetEquipment(0, 0);
    SMEDICAMENT_CONFIG* noMedicament = t.GetMedicament(0);
    SGOODS_CONFIG* noWarrant = t.GetWarrant(0);
    SGOODS_CONFIG* noValuables = t.GetValuables(0);
    SGOODS_CONFIG* noGoods = t.GetGoods(0);
    EXPECT_EQ(noEquipment->Goods.nGoodsID, 0);
    EXPECT_EQ(noGoods->nGoodsID, 0);
    // The defaults are separate objects, so a miss in one lookup cannot pass for a miss in
    // another.
    EXPECT_NE(noWarrant, noValuables);
    EXPECT_NE(noWarrant, noGoods);

    EXPECT_EQ(t.GetGoods(1001), &t.GetEquipment(1001, 0)->Goods) << "the kind-free lookup gives level 0";
    // Levels run from 0 to 9; 10 and -1 on either side fall back to the default instead of reading
    // past the records.
    EXPECT_NE(t.GetEquipment(1001, 9), noEquipment);
    EXPECT_EQ(t.GetEquipment(1001, 10), noEquipment);
    EXPECT_EQ(t.GetEquipment(1001, -1), noEquipment);
    EXPECT_EQ(t.GetEquipment(1002, 0), noEquipment) << "an equipment row whose class is not 1";
    // The class matters only to the typed lookup; the row itself was stored and is found by id.
    EXPECT_EQ(t.GetGoods(1002)->nGoodsID, 1002);
    EXPECT_EQ(t.GetEquipment(2001, 0), noEquipment);
    EXPECT_EQ(t.GetWarrant(2001), noWarrant) << "a medicament asked as a warrant";
    EXPECT_EQ(t.GetMedicament(1001), noMedicament);
    EXPECT_EQ(t.GetWarrant(3001)->nGoodsID, 3001);
    EXPECT_EQ(t.GetWarrant(3002), noWarrant) << "a warrant row of class 4";
    EXPECT_EQ(t.GetValuables(3002), noValuables) << "class 4 but from the warrant file";
    EXPECT_EQ(t.GetValuables(4001)->nGoodsID, 4001);
    EXPECT_EQ(t.GetWarrant(5001), noWarrant) << "the fifth kind has no lookup of its own";
    EXPECT_EQ(t.GetGoods(5001)->nGoodsID, 5001);
    EXPECT_EQ(t.GetGoods(9999), noGoods);
    EXPECT_EQ(t.GetMedicament(9999), noMedicament);
}

TEST_F(Goods, FirstRowOfAnIdWinsAcrossFiles)
{
    // Id 1001 comes three times: twice in the equipment file and once among the warrants. The
    // first is kept and the other two are each reported, which gives the two equal lines expected
    // at the end.
    WriteFiles({{kEquipment, {GoodsRow(1001, 1, 93, {{1, "先"}}), GoodsRow(1001, 1, 93, {{1, "后"}})}},
                {kWarrant, {GoodsRow(1001, 3, 27), GoodsRow(3001, 3, 27)}}});
    ASSERT_TRUE(Load());
    EXPECT_STREQ(m_Goods->GetGoods(1001)->szName, "先");
    // The id belongs to the equipment record, so asking for it as a warrant gives the default with
    // id 0.
    EXPECT_EQ(m_Goods->GetWarrant(1001)->nGoodsID, 0);
    EXPECT_EQ(m_Goods->GetWarrant(3001)->nGoodsID, 3001) << "the rows after a duplicate still load";
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"警告：物品ID出现重复！[1001]", "警告：物品ID出现重复！[1001]"}));
}

TEST_F(Goods, BadRowsReadAsZerosAndCutTexts)
{
    const std::string longName(40, 'n');
    const std::string longDesc(300, 'd');
    WriteFiles(
        {{kEquipment,
          {Row({"1001", "短行"}), GoodsRow(1002, 1, 93, {{6, "abc"}, {8, "12abc"}, {34, "x"}, {1, longName}}),
           Row({"1003"})}},
         {kWarrant, {GoodsRow(3001, 3, 27, {{17, longDesc}})}}});
    ASSERT_TRUE(Load());
    const SGOODS_CONFIG* shortRow = m_Goods->GetGoods(1001);
    EXPECT_EQ(shortRow->nGoodsID, 1001);
    EXPECT_STREQ(shortRow->szName, "短行");
    EXPECT_EQ(shortRow->nGoodsClass, 0);
    EXPECT_STREQ(shortRow->szDesc, "");
    EXPECT_EQ(m_Goods->GetEquipment(1001, 0)->Goods.nGoodsID, 0) << "class 0 is not an equipment";

    const SEQUIPMENT_CONFIG* text = m_Goods->GetEquipment(1002, 0);
    EXPECT_EQ(text->Goods.nLevel, 0);
    EXPECT_EQ(text->Goods.nStackLimit, 12);
    EXPECT_EQ(text->nPhysicalAttack[0], 0);
    // An unreadable attack counts as a base of 0, and that does not grow with the level.
    EXPECT_EQ(m_Goods->GetEquipment(1002, 5)->nPhysicalAttack[0], 0);
    // 40 characters are cut to 31 and the terminator; the description below is cut from 300 to 255
    // in the same way.
    EXPECT_EQ(std::string(text->Goods.szName), longName.substr(0, 31));

    EXPECT_STREQ(m_Goods->GetGoods(1003)->szName, "");
    EXPECT_EQ(std::string(m_Goods->GetWarrant(3001)->szDesc), longDesc.substr(0, 255));
    // Bad cells are accepted in silence; unlike a duplicate id, they leave no line in the trace.
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(Goods, LoadStopsAtTheFirstRefusedFile)
{
    WriteFiles({});
    // The third file in load order is removed, so the first two show that a file with only a
    // header row loads.
    std::remove((m_Folder / "Data/Scp/Warrant.cse").c_str());
    EXPECT_FALSE(Load());
    // The journal ends with the missing file, so the last two were never asked for, and the trace
    // holds a single line for the one refusal.
    EXPECT_EQ(m_Loader.journal, (std::vector<std::string>{kEquipment, kMedicament, kWarrant}));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"加载Data\\Scp\\Warrant.cse脚本不成功！"}));
}

TEST_F(Goods, NoLoaderGivesZeroSilently)
{
    // The files are all in place, so the missing loader alone makes the load fail. No file is
    // named in the trace, as none was tried.
    WriteFiles({});
    g_ConfigHub.m_pScriptManager = nullptr;
    EXPECT_FALSE(Load());
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(Goods, ReaderIsChosenByTheFileNameIgnoringCase)
{
    WriteFiles({{kWarrant, {GoodsRow(3001, 3, 27)}}});
    CConfigGoods goods;
    // LoadThrough hands the store the file name just as written here, so the capitals reach its
    // comparison.
    EXPECT_TRUE(LoadThrough("DATA\\SCP\\WARRANT.CSE", &goods));
    EXPECT_EQ(goods.GetWarrant(3001)->nGoodsID, 3001);
    // The file exists and holds a proper warrant row, so the refusal comes from its name alone.
    // The check on 3002 below shows that nothing was stored from it.
    Write("Data/Scp/Other.cse", Rows({"h", GoodsRow(3002, 3, 27)}));
    EXPECT_FALSE(LoadThrough("Data\\Scp\\Other.cse", &goods));
    EXPECT_FALSE(LoadThrough("Data/Scp/Warrant.cse", &goods)) << "the paths are compared as given";
    EXPECT_EQ(goods.GetGoods(3002)->nGoodsID, 0);
    // A known name with no table and a missing name must both be refused without being
    // dereferenced.
    EXPECT_FALSE(goods.OnScriptLoaded(nullptr, nullptr, kWarrant));
    EXPECT_FALSE(goods.OnScriptLoaded(nullptr, nullptr, nullptr));
}

TEST_F(Goods, ReloadIsRefused)
{
    WriteFiles({{kWarrant, {GoodsRow(3001, 3, 27)}}});
    CConfigGoods goods;
    // The loader reports a first load through OnScriptLoaded, so this sink passes that call on to
    // the store's reload operation. The target has no initial value and must be set before the
    // load.
    struct CReload final : IScriptSink
    {
        IScriptSink* target;
        BOOL OnScriptLoaded(IScriptTable* t, IScriptDocument* d, const char* f) override
        {
            return target->OnScriptReloaded(t, d, f);
        }
        BOOL OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*) override { return FALSE; }
    } reload;
    reload.target = &goods;
    EXPECT_FALSE(LoadThrough(kWarrant, &reload));
    // The file holds a valid row for this id, so the default record shows that the refused reload
    // stored nothing.
    EXPECT_EQ(goods.GetWarrant(3001)->nGoodsID, 0);
}
} // namespace
