// The shipped library, loaded by file name as the program loads it: the
// factory's dispatch over its two tables and goods made through the export.
#include "outside/Glimmar/IEffectFactory.h"
#include "tests/things/ContextBytes.h"
#include "tests/things/GoodsTestConfig.h"
#include "tests/things/HubBase.h"
#include "things/GoodsTypes.h"

#include <gtest/gtest.h>

using namespace things_test;

namespace {
enum Expect
{
    // The table has no creator for the class, so the call ends with the "is Invalid!" line.
    INVALID,
    CREATOR, // the class's creator ran (and made nothing of this context)
};

struct DispatchCase
{
    DWORD classId;
    Expect privateTable;
    Expect publicTable;
};

// Classes 2, 5, 6 and 7 have a creator only in the public table, 1 and 4 in both, and the rest in
// neither. The large last id checks a value far beyond the table.
const DispatchCase kDispatch[] = {
    {0, INVALID, INVALID}, {1, CREATOR, CREATOR},   {2, INVALID, CREATOR},           {3, INVALID, INVALID},
    {4, CREATOR, CREATOR}, {5, INVALID, CREATOR},   {6, INVALID, CREATOR},           {7, INVALID, CREATOR},
    {8, INVALID, INVALID}, {100, INVALID, INVALID}, {0xFFFFFFFFu, INVALID, INVALID},
};

// The id is printed as a signed int, so 0xFFFFFFFF is expected as "dwThingClassID = -1".
std::string ExpectedLine(Expect expect, DWORD classId)
{
    char line[128];
    snprintf(line, sizeof line,
             expect == INVALID ? "CreateThing() : dwThingClassID = %d is Invalid!"
                               : "CreateThing() : dwThingClassID = %d Failed!",
             static_cast<int>(classId));
    return line;
}
const DWORD kSword = 3001;

std::vector<unsigned char> EquipmentContext(DWORD goodsId, std::vector<int> effects)
{
    return ContextBytes()
        .Head(goodsId, 7, GOODS_FLAG_EQUIPPABLE, 99, 0)
        .Equipment(30, 50, std::move(effects), 0, 0x21, "", 0, 0, 2, 6)
        .bytes;
}
} // namespace

// The blank context makes nothing in either table, so the returned pointer is null in every case
// and only the trace tells a missing creator from one that ran.
TEST(ThingsFactory, DispatchesEveryClassIdThroughItsTable)
{
    TestHub hub;
    EntravaLibrary library;
    IThingFactory* factory = nullptr;
    ASSERT_TRUE(library.Create(2, &hub, &factory));
    const char context[20] = {};

    for (const DispatchCase& c : kDispatch)
    {
        SCOPED_TRACE(c.classId);
        for (bool isPrivate : {true, false})
        {
            // Starts each call with an empty trace, so the lines read below belong to that call
            // alone.
            hub.trace.lines.clear();
            IThing* thing = isPrivate ? factory->CreateThingByPrivateContext(c.classId, 1, 2, context, 20)
                                      : factory->CreateThingByPublicContext(c.classId, 1, 2, context, 20);
            EXPECT_EQ(thing, nullptr);
            // A creator that runs may first say why it refused the context.
            std::vector<std::string> lines = hub.trace.Texts();
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), ExpectedLine(isPrivate ? c.privateTable : c.publicTable, c.classId))
                << (isPrivate ? "private" : "public");
            if ((isPrivate ? c.privateTable : c.publicTable) == INVALID)
            {
                // Without a creator nothing else may write, so the factory's own line stands
                // alone.
                EXPECT_EQ(lines.size(), 1u);
            }
        }
    }
    // Must come before the end of the test, where library unloads the code that Release runs.
    factory->Release();
}

TEST(Goods, TheLoadedLibraryMakesGoodsThroughItsExport)
{
    TestHub hub;
    GoodsConfig config;
    config.AddGoods(kSword, "长剑", 1, 0);
    hub.m_pConfigManager = &config;
    // Loaded here and not through the hub, so the test has to free it itself, after the effect
    // factory is released.
    HMODULE glimmar = LoadLibraryA("Glimmar.dll");
    auto create = reinterpret_cast<PFN_CreateEffectFactory>(GetProcAddress(glimmar, "CreateEffectFactory"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create(&hub.effectFactory, &hub, 0));
    {
        // The inner block unloads this library while the effect factory that the goods were made
        // with still exists.
        EntravaLibrary library;
        IThingFactory* factory = nullptr;
        ASSERT_TRUE(library.Create(2, &hub, &factory));
        std::vector<unsigned char> context = EquipmentContext(kSword, {5, 6});
        IThing* thing = factory->CreateThingByPublicContext(THINGCLASS_GOODS, 1, 0x40000, context.data(), 85);
        ASSERT_NE(thing, nullptr);
        EXPECT_TRUE(thing->GetThingClassInfo()->IsEquipment());
        char buffer[85];
        // Passes the buffer's size in. The bytes read back must equal the whole context the goods
        // were made from, which is 85 bytes with two effects.
        int length = 85;
        ASSERT_TRUE(thing->OnGetPublicContext(buffer, &length));
        EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 85), context);
        thing->Release();
        // The thing is already released; only its address is compared, to show that no
        // subscription still names it as source.
        for (const BellvarSubscription& s : hub.Subscriptions())
            EXPECT_NE(s.source, thing);
        factory->Release();
    }
    hub.effectFactory->Release();
    hub.effectFactory = nullptr;
    FreeLibrary(glimmar);
    // The config is declared after the hub and so is destroyed before it; clearing the pointer
    // keeps the hub's destructor from seeing a dead object.
    hub.m_pConfigManager = nullptr;
}
