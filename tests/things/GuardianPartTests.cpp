// The guardian column and guardian storage: their messages make containers,
// their votes let guardian goods into the right places, and their release
// leaves nothing.
#include "things/CActorPart_Edumon.h"
#include "things/CHeroPart_Edumon.h"
#include "things/CHeroPart_EudemonStorage.h"
#include "outside/Holdcask/IContainer.h"
#include "include/things/IGoods.h"
#include "tests/things/CreaturePartsHub.h"

#include <gtest/gtest.h>

using namespace parts_test;

namespace {
// Builds the 0x1095 payload: sub-command 6 in two bytes, then flag and id in four bytes each, ten
// bytes in all. The length matters, since a payload of nine bytes makes no column.
Bytes Column(DWORD flag, DWORD id)
{
    return Bytes().U16(6).U32(flag).U32(id);
}

// Builds the 14-byte payload of 0x1096 with sub-command 1, which makes the container. Widening
// goes through the same message with sub-command 3.
Bytes Storage(DWORD id, DWORD capacity, DWORD type)
{
    return Bytes().U16(1).U32(id).U32(capacity).U32(type);
}

void Send(PartsCreature& creature, WORD message, const Bytes& bytes)
{
    creature.OnMessage(message, bytes.Data(), bytes.Length());
}

// Carries the two halves of the UID, not the pointer, so building an entry takes no ownership of
// the goods. The braces zero the fields that are not set here.
HoldcaskGoods At(IGoods* goods, int place)
{
    HoldcaskGoods entry{};
    entry.place = place;
    entry.uidLow = goods->GetUID().dwLow;
    entry.uidHigh = goods->GetUID().dwHigh;
    entry.goodsId = static_cast<int>(goods->GetGoodsID());
    entry.number = 1;
    return entry;
}

struct ColumnCase
{
    // Becomes the suffix of the generated test name, so it must keep to letters, digits and
    // underscores.
    const char* name;
    std::vector<unsigned char> payload;
    bool made;
};

class GuardianColumnMessage : public ::testing::TestWithParam<ColumnCase>
{
};

TEST_P(GuardianColumnMessage, MakesTheColumnOnlyFromAWholeValidMessage)
{
    // The library stands before the creature because the creature is built on library.hub: locals
    // are destroyed in reverse order, so the hub outlives the hero.
    PartsLibrary library;
    PartsCreature hero(library.hub);
    auto* part = Attach(hero, new CHeroPart_Edumon);
    ASSERT_NE(part, nullptr);
    const ColumnCase& c = GetParam();
    hero.OnMessage(0x1095, c.payload.data(), static_cast<int>(c.payload.size()));
    // A refused payload has to stay silent as well: no container and no trace line.
    if (!c.made)
    {
        EXPECT_EQ(part->GetContainer(), nullptr);
        EXPECT_TRUE(library.hub.TakeTrace().empty());
        return;
    }
    ASSERT_NE(part->GetContainer(), nullptr);
    EXPECT_EQ(part->GetContainer()->GetID(), 900u);
    EXPECT_TRUE(library.hub.IsActive(part->GetContainer()));
    EXPECT_EQ(library.hub.TakeTrace(),
              (std::vector<std::string>{"守护神仓库背包栏 id 900", "创建容器 = 900"}));
    // Making the column subscribes the part to two votes that name the new container, first for
    // message 0 and then for message 3. The indexes below rely on that order.
    std::vector<BellvarSubscription> votes = library.hub.Naming(part->GetContainer());
    ASSERT_EQ(votes.size(), 2u);
    EXPECT_EQ(votes[0].message, 0);
    EXPECT_EQ(votes[1].message, 3);
    EXPECT_STREQ(votes[1].description, "CHeroPart_Edumon::Create");
}

// Ten bytes are the least that works: 13 pass with the tail ignored, while 2 + 4 + 2 + 1 = 9 fail.
// The zero flag, zero id and sub-command 5 cases have the full length, so there the value alone
// causes the refusal.
INSTANTIATE_TEST_SUITE_P(
    Payloads, GuardianColumnMessage,
    ::testing::Values(ColumnCase{"valid", Column(1, 900).bytes, true},
                      ColumnCase{"longer_still_valid", Column(1, 900).Zeros(3).bytes, true},
                      ColumnCase{"zero_flag", Column(0, 900).bytes, false},
                      ColumnCase{"zero_id", Column(1, 0).bytes, false},
                      ColumnCase{"other_sub_command", Bytes().U16(5).U32(1).U32(900).bytes, false},
                      ColumnCase{"nine_bytes", Bytes().U16(6).U32(1).U16(900).U8(0).bytes, false},
                      ColumnCase{"one_byte", Bytes().U8(6).bytes, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuardianColumn, KeepsTheFirstColumnAndHearsOnlyItsMaster)
{
    PartsLibrary library;
    PartsCreature hero(library.hub);
    PartsCreature other(library.hub, THINGCLASS_ACTOR, 0x52);
    auto* part = Attach(hero, new CHeroPart_Edumon);
    Send(other, 0x1095, Column(1, 901)); // another player's message
    EXPECT_EQ(part->GetContainer(), nullptr);
    Send(hero, 0x1095, Column(1, 900));
    IContainer* first = part->GetContainer();
    // A second valid message changes nothing: neither the container nor its id 900 is replaced.
    Send(hero, 0x1095, Column(1, 902));
    EXPECT_EQ(part->GetContainer(), first);
    EXPECT_EQ(first->GetID(), 900u);
}

struct VoteCase
{
    int subclass;
    int place;
    int guardianLevel;
    bool accepted;
};

TEST(GuardianColumn, VotesByPlaceSubclassAndGuardian)
{
    // Subclass 24 fits places 1 to 7 and subclass 25 fits place 0, so both edges of the range are
    // tried. Guardian level 0 refuses goods that would otherwise fit, and subclass 26 is refused
    // at a place where 24 would pass.
    const VoteCase cases[] = {
        {24, 0, 1, false}, {24, 1, 1, true},  {24, 7, 1, true},  {24, 8, 1, false}, {25, 0, 1, true},
        {25, 1, 1, false}, {24, 7, 0, false}, {25, 0, 0, false}, {26, 2, 1, false},
    };
    for (const VoteCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.subclass << " at " << c.place << " level " << c.guardianLevel);
        // Each row gets its own library and hero, because an accepted offer leaves the goods in
        // the container and would carry over into the next row.
        PartsLibrary library;
        PartsCreature hero(library.hub);
        hero.props[THINGPROP_GUARDIAN_LEVEL] = c.guardianLevel;
        auto* part = Attach(hero, new CHeroPart_Edumon);
        Send(hero, 0x1095, Column(1, 900));
        IGoods* goods = library.MakeEquipment(0x300, 7000 + c.subclass, c.subclass);
        ASSERT_NE(goods, nullptr) << testing::PrintToString(library.hub.TakeTrace());
        // Both votes must judge by the same rule, so each row is offered under message 0 and
        // message 3.
        for (WORD message : {WORD(0), WORD(3)})
            EXPECT_EQ(library.hub.Offer(part->GetContainer(), message, At(goods, c.place)),
                      c.accepted ? TRUE : FALSE);
        goods->Release();
    }
}

TEST(GuardianStorage, CapacityFollowsTheServer)
{
    PartsLibrary library;
    PartsCreature hero(library.hub);
    auto* part = Attach(hero, new CHeroPart_EudemonStorage);
    ASSERT_NE(part, nullptr);
    // The capacity is already 6 before the server has sent anything.
    EXPECT_EQ(part->GetCapacity(), 6);
    Send(hero, 0x1096, Storage(910, 6, 40));
    ASSERT_NE(part->GetContainer(), nullptr);
    EXPECT_EQ(library.hub.TakeTrace(),
              (std::vector<std::string>{"守护神仓库容器id 910,6,40", "创建容器 = 910"}));
    IGoods* guardian = library.MakeEquipment(0x301, 7024, 24);
    IGoods* other = library.MakeEquipment(0x302, 7025, 25);
    // With capacity 6 the places run from 0 to 5, so 6 and -1 are the nearest misses on either
    // side.
    const std::pair<int, bool> places[] = {{0, true}, {5, true}, {6, false}, {-1, false}};
    for (auto [place, accepted] : places)
        EXPECT_EQ(library.hub.Offer(part->GetContainer(), 0, At(guardian, place)), accepted ? TRUE : FALSE)
            << place;
    // Place 1 lies within the capacity, so it is subclass 25 that causes this refusal.
    EXPECT_FALSE(library.hub.Offer(part->GetContainer(), 3, At(other, 1)));

    Send(hero, 0x1096, Bytes().U16(3).U32(0).U32(4)); // no flag: no change
    EXPECT_EQ(part->GetCapacity(), 6);
    // Sub-command 3 adds to the capacity instead of setting it: 6 + 4 = 10. The single trace line
    // below also shows that the message with a zero flag logged nothing.
    Send(hero, 0x1096, Bytes().U16(3).U32(1).U32(4));
    EXPECT_EQ(part->GetCapacity(), 10);
    EXPECT_EQ(library.hub.TakeTrace(), std::vector<std::string>{"守护神仓库容器 "});
    EXPECT_TRUE(library.hub.Offer(part->GetContainer(), 0, At(guardian, 9)));
    Send(hero, 0x1096, Bytes().U16(3).U32(1)); // short: not read
    EXPECT_EQ(part->GetCapacity(), 10);
    // A huge widening stays a count, and the release walks only real places.
    Send(hero, 0x1096, Bytes().U16(3).U32(1).U32(0xFFFFFFFF));
    // In 32 bits 10 + 0xFFFFFFFF would wrap round to 9; the capacity stops at the largest int
    // instead.
    EXPECT_EQ(part->GetCapacity(), 0x7FFFFFFF);
    // The count goes by places, not by distinct goods: one piece accepted three times counts as
    // three.
    EXPECT_EQ(part->GetGoodsNum(7024), 3); // at places 0, 5 and 9
    IContainer* container = part->GetContainer();
    // The id 911 is ignored but the capacity is taken. It drops to 8 while place 9 is still
    // filled, and the release below must end those goods too.
    Send(hero, 0x1096, Storage(911, 8, 36)); // the container stays
    EXPECT_EQ(part->GetContainer(), container);
    EXPECT_EQ(part->GetCapacity(), 8);
    // The UID is read first because hero.Release() ends the guardian together with the container,
    // after which the pointer must not be used.
    const ULONGLONG released = guardian->GetUID().Value();
    hero.Release();
    EXPECT_EQ(library.hub.LiveContainers(), 0);
    EXPECT_EQ(library.hub.world.table.things.count(released), 0u);
    // This piece was refused, so no container took it over and the test has to release it.
    other->Release();
}

TEST(GuardianParts, ReleaseLeavesNothing)
{
    PartsLibrary library;
    PartsCreature hero(library.hub);
    // The column refuses goods at guardian level 0, so the offer below needs a level above that.
    hero.props[THINGPROP_GUARDIAN_LEVEL] = 2;
    auto* column = Attach(hero, new CHeroPart_Edumon);
    auto* storage = Attach(hero, new CHeroPart_EudemonStorage);
    ASSERT_NE(column, nullptr);
    ASSERT_NE(storage, nullptr);
    Send(hero, 0x1095, Column(1, 900));
    Send(hero, 0x1096, Storage(910, 6, 36));
    IGoods* a = library.MakeEquipment(0x310, 7024, 24);
    IGoods* b = library.MakeEquipment(0x311, 7124, 24);
    ASSERT_TRUE(library.hub.Offer(column->GetContainer(), 0, At(a, 3)));
    ASSERT_TRUE(library.hub.Offer(storage->GetContainer(), 0, At(b, 5)));
    EXPECT_TRUE(column->HasGoods(7024, 1));
    // HasGoods asks for at least the given number, and one piece does not satisfy two.
    EXPECT_FALSE(column->HasGoods(7024, 2));
    EXPECT_EQ(storage->GetGoodsNumEx(7124), 1);
    hero.Release();
    EXPECT_EQ(library.hub.LiveContainers(), 0);
    EXPECT_TRUE(library.hub.Naming(static_cast<IThing*>(&hero)).empty());
    EXPECT_TRUE(library.hub.world.table.things.empty()); // both goods released with their containers
    std::vector<std::string> trace = library.hub.TakeTrace();
    // A count of exactly one catches a container that is never released as well as one released
    // twice.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "释放容器 = 900"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "释放容器 = 910"), 1);
}

TEST(GuardianParts, WithoutEventServerOrManager)
{
    PartsLibrary noServer({.eventServer = false});
    PartsCreature hero(noServer.hub);
    auto* column = Attach(hero, new CHeroPart_Edumon);
    ASSERT_NE(column, nullptr); // it makes no subscription but lives
    // A null action must be borne by a part that has no subscription.
    column->OnAction(nullptr);

    PartsLibrary noContainers({.containers = false});
    PartsCreature hero2(noContainers.hub);
    auto* storage = Attach(hero2, new CHeroPart_EudemonStorage);
    // The message is valid and reaches the part, but without a container manager there is nothing
    // to make the container with, so the pointer stays null.
    Send(hero2, 0x1096, Storage(910, 6, 36));
    EXPECT_EQ(storage->GetContainer(), nullptr);

    PartsCreature other(noContainers.hub, THINGCLASS_ACTOR, 0x53);
    auto* actor = Attach(other, new CActorPart_Edumon);
    ASSERT_NE(actor, nullptr);
    // Although attached, this part reports no master and subscribes to nothing; it answers with
    // its part id alone.
    EXPECT_EQ(actor->GetMaster(), nullptr);
    EXPECT_EQ(actor->GetPartID(), static_cast<DWORD>(THINGPART_EDUMON));
    EXPECT_TRUE(noContainers.hub.Naming(actor).empty());
}
} // namespace
