// The map records of mapinfor.res, through the real loader.
#include "config/CConfigMapInfo.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/ConfigFixture.h"

#include <string>

namespace {
// The path as the table requests it, also used to drive the loader directly. The tests write the
// same file under forward slashes.
const char kMapInfo[] = "Data\\Scp\\mapinfor.res";

class MapInfo : public configtest::ConfigTest
{
  protected:
    // Wraps the given map elements in the root and the list element that the table looks for.
    // Without the list the whole document is rejected, as a later test shows.
    void WriteMaps(const std::string& maps)
    {
        Write("Data/Scp/mapinfor.res",
              "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<mapinfor><maps>" + maps + "</maps></mapinfor>\n");
    }
};

// Map 1 sets its attributes to values other than the defaults, such as a rate of 16 against 20, so
// a key that is not read shows up. Map 2 leaves most of them out to show the defaults.
TEST_F(MapInfo, EveryKeyAndTheDefaults)
{
    // The dynamic relive point is separated by spaces and the other lists by commas, and both
    // forms have to be read.
    WriteMaps("<map mapid=\"1\" mapname=\"新手村\" mapfile=\"a.map\" maifile=\"a.mai\" minimapfile=\"a.bmp\" "
              "worldmapfile=\"w.bmp\" applyserver=\"3\" open=\"0\" usedynamic=\"0\" minimaprate=\"16\" "
              "staticrelivepoint=\"1,2,3\" dynamicrelivepoint=\"4 5 6\" redstaticrelivepoint=\"7,8,9\" "
              "reddynamicrelivepoint=\"10,11,12\" monstercreater=\"m.txt\" chunnelcreater=\"c.txt\" "
              "boxcreater=\"b.txt\" backgroundmusic=\"101\" mapsizetile=\"256,128\" landfallpoint=\"30,40\"/>"
              "<map mapid=\"2\" staticrelivepoint=\"1,2,3,4,5\" mapsizetile=\"9\"/>");
    CConfigMapInfo maps;
    ASSERT_TRUE(maps.Load());
    ASSERT_EQ(maps.GetMapInfoCount(), 2);
    const SMAP_INFO* m = maps.GetMapInfo(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->nApplyServer, 3);
    EXPECT_EQ(m->nOpen, 0);
    EXPECT_STREQ(m->szMapName, "新手村");
    EXPECT_STREQ(m->szMapFile, "a.map");
    EXPECT_STREQ(m->szMapItemFile, "a.mai");
    EXPECT_STREQ(m->szMiniMapFile, "a.bmp");
    EXPECT_STREQ(m->szWorldMapFile, "w.bmp");
    EXPECT_EQ(m->nUseDynamic, 0);
    EXPECT_EQ(m->nMiniMapRate, 16);
    EXPECT_EQ(m->nStaticRelivePoint[2], 3);
    EXPECT_EQ(m->nDynamicRelivePoint[0], 4);
    EXPECT_EQ(m->nDynamicRelivePoint[2], 6);
    EXPECT_EQ(m->nRedStaticRelivePoint[1], 8);
    EXPECT_EQ(m->nRedDynamicRelivePoint[2], 12);
    EXPECT_STREQ(m->szMonsterCreater, "m.txt");
    EXPECT_STREQ(m->szChunnelCreater, "c.txt");
    EXPECT_STREQ(m->szBoxCreater, "b.txt");
    EXPECT_EQ(m->nBackgroundMusic, 101);
    EXPECT_EQ(m->nMapSizeTile[0], 256);
    EXPECT_EQ(m->nMapSizeTile[1], 128);
    EXPECT_EQ(m->nLandfallPoint[1], 40);

    // Map 2 gives five numbers for a point of three and one number for a size of two. Extra values
    // are dropped and missing ones stay 0, so the size becomes 9 and 0.
    const SMAP_INFO* d = maps.GetMapInfo(2);
    ASSERT_NE(d, nullptr);
    // An absent attribute does not always mean 0: server, open and dynamic default to 1 and the
    // rate to 20.
    EXPECT_EQ(d->nApplyServer, 1);
    EXPECT_EQ(d->nOpen, 1);
    EXPECT_EQ(d->nUseDynamic, 1);
    EXPECT_EQ(d->nMiniMapRate, 20);
    EXPECT_EQ(d->nBackgroundMusic, 0);
    EXPECT_STREQ(d->szMapName, "");
    EXPECT_EQ(d->nStaticRelivePoint[2], 3) << "only three values are read";
    EXPECT_EQ(d->nDynamicRelivePoint[0], 0);
    EXPECT_EQ(d->nMapSizeTile[0], 9);
    EXPECT_EQ(d->nMapSizeTile[1], 0);
    EXPECT_EQ(d->nLandfallPoint[0], 0);
    EXPECT_EQ(maps.GetMapInfo(3), nullptr);
}

// A repeated id is not merged or replaced. Both records count, and the lookup returns the one that
// comes first in the file.
TEST_F(MapInfo, SharedIdKeepsBothAndTheFirstAnswers)
{
    WriteMaps("<map mapid=\"5\" mapname=\"前\"/><map mapid=\"5\" mapname=\"后\"/>");
    CConfigMapInfo maps;
    ASSERT_TRUE(maps.Load());
    EXPECT_EQ(maps.GetMapInfoCount(), 2);
    EXPECT_STREQ(maps.GetMapInfo(5)->szMapName, "前");
}

// A text of 300 characters keeps its first 259, which with the terminator makes 260.
TEST_F(MapInfo, OverlongTextsAreCut)
{
    const std::string longName(300, 'x');
    WriteMaps("<map mapid=\"1\" mapname=\"" + longName + "\" boxcreater=\"" + longName + "\"/>");
    CConfigMapInfo maps;
    ASSERT_TRUE(maps.Load());
    EXPECT_EQ(std::string(maps.GetMapInfo(1)->szMapName), longName.substr(0, 259));
    EXPECT_EQ(std::string(maps.GetMapInfo(1)->szBoxCreater), longName.substr(0, 259));
}

// The count is the capacity on the way in and the number of records copied on the way out. The
// result is TRUE only when the capacity is larger than the number of maps: with three maps,
// capacity 5 gives TRUE, while capacity 3 copies all three and still gives FALSE.
TEST_F(MapInfo, ListCopiesWhatFits)
{
    WriteMaps("<map mapid=\"1\"/><map mapid=\"2\"/><map mapid=\"3\"/>");
    CConfigMapInfo maps;
    ASSERT_TRUE(maps.Load());
    struct
    {
        unsigned capacity;
        BOOL result;
        unsigned count;
    } const cases[] = {{5, TRUE, 3}, {3, FALSE, 3}, {2, FALSE, 2}, {1, FALSE, 1}};
    for (const auto& c : cases)
    {
        // Zeroed, and larger than the three maps, so the slot after the last copy exists and shows
        // whether it was written.
        SMAP_INFO out[5] = {};
        unsigned count = c.capacity;
        EXPECT_EQ(maps.GetMapInfoList(out, &count), c.result) << c.capacity;
        EXPECT_EQ(count, c.count) << c.capacity;
        for (unsigned i = 0; i < count; ++i)
            EXPECT_EQ(out[i].nMapID, int(i + 1));
        EXPECT_EQ(out[count].nMapID, 0) << "nothing past the copies";
    }
    // A capacity of 0, a null list and a null count are all refused, and a refused call leaves the
    // count as it was, here 4.
    unsigned zero = 0;
    SMAP_INFO one[1] = {};
    EXPECT_FALSE(maps.GetMapInfoList(one, &zero));
    EXPECT_EQ(zero, 0u);
    unsigned four = 4;
    EXPECT_FALSE(maps.GetMapInfoList(nullptr, &four));
    EXPECT_EQ(four, 4u);
    EXPECT_FALSE(maps.GetMapInfoList(one, nullptr));

    // An empty table is a success with 0 copies. Nothing is written, so the stated capacity of 5
    // does no harm to the array of one.
    CConfigMapInfo empty;
    unsigned five = 5;
    EXPECT_TRUE(empty.GetMapInfoList(one, &five));
    EXPECT_EQ(five, 0u);
}

TEST_F(MapInfo, DocumentWithoutRecordListIsRejected)
{
    Write("Data/Scp/mapinfor.res", "<mapinfor/>");
    CConfigMapInfo maps;
    EXPECT_FALSE(maps.Load());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"加载Data\\Scp\\mapinfor.res脚本不成功！"}));
    // Called directly with neither a table nor a document, the sink refuses as well.
    EXPECT_FALSE(maps.OnScriptLoaded(nullptr, nullptr, kMapInfo));
}

TEST_F(MapInfo, NoClearingBeforeALoadAndNoReload)
{
    WriteMaps("<map mapid=\"1\"/>");
    CConfigMapInfo maps;
    ASSERT_TRUE(maps.Load());
    // Loading again adds the same map once more instead of starting afresh, which gives the count
    // of 2.
    ASSERT_TRUE(maps.Load());
    EXPECT_EQ(maps.GetMapInfoCount(), 2);
    // Passes what the loader delivers as a first load on to the target's reload entry, so the
    // reload can be tested with a really parsed file.
    struct CReload final : IScriptSink
    {
        IScriptSink* target;
        BOOL OnScriptLoaded(IScriptTable* t, IScriptDocument* d, const char* f) override
        {
            return target->OnScriptReloaded(t, d, f);
        }
        BOOL OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*) override { return FALSE; }
    } reload;
    // Must be set before the load, as the forwarding call uses the pointer unchecked.
    reload.target = &maps;
    // The map table refuses a reload, and the two records from before stay as they are.
    EXPECT_FALSE(LoadThrough(kMapInfo, &reload));
    EXPECT_EQ(maps.GetMapInfoCount(), 2);
}

TEST_F(MapInfo, MissingFileIsTraced)
{
    CConfigMapInfo maps;
    EXPECT_FALSE(maps.Load());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"加载Data\\Scp\\mapinfor.res脚本不成功！"}));
    // With the loader gone the load still fails, but no line is written.
    g_ConfigHub.m_pScriptManager = nullptr;
    EXPECT_FALSE(maps.Load());
    EXPECT_TRUE(TakeTrace().empty());
}
} // namespace
