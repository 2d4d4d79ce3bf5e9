// The summon part: what the summon message 0x105E leaves in it, as a table
// of payloads, and its life on players and monsters.
#include "things/CCreaturePart_Conjure.h"
#include "tests/things/CreaturePartsHub.h"

#include <gtest/gtest.h>

using namespace parts_test;

namespace {
struct SummonCase
{
    const char* name;
    std::vector<unsigned char> payload;
    // The uid expected afterwards; all bits set means that no message has been taken in.
    ULONGLONG conjureUID;
    std::list<ULONGLONG> summoned;
};

// Builds the fixed 20 bytes of the message: eight bytes left zero here, the uid as low and high
// half, and the count. The summoned follow as eight bytes each, again low half first.
Bytes Summon(DWORD low, DWORD high, DWORD count)
{
    return Bytes().Zeros(8).U32(low).U32(high).U32(count);
}

std::vector<SummonCase> Cases()
{
    // The first payload is one byte short of the fixed 20 and must leave the defaults untouched.
    // In the others the uid is taken, and the list ends where either the count or the whole
    // entries in the message run out. With a count of 3 and 12 bytes behind it, one entry fits and
    // the four bytes left over are dropped.
    return {
        {"nineteen_bytes_change_nothing", Bytes().Zeros(8).U32(1).U32(2).U16(0).U8(0).bytes, ~0ULL, {}},
        {"count_zero_sets_the_uid", Summon(0x11, 0x22, 0).bytes, 0x0000002200000011ULL, {}},
        {"two_summoned_in_order",
         Summon(1, 2, 2).U32(5).U32(6).U32(7).U32(8).bytes,
         0x0000000200000001ULL,
         {0x0000000600000005ULL, 0x0000000800000007ULL}},
        // The count says three; the message carries one and a half.
        {"count_past_the_message",
         Summon(1, 2, 3).U32(5).U32(6).U32(7).bytes,
         0x0000000200000001ULL,
         {0x0000000600000005ULL}},
        {"huge_count",
         Summon(1, 2, 0xFFFFFFFF).U32(5).U32(6).bytes,
         0x0000000200000001ULL,
         {0x0000000600000005ULL}},
    };
}

class SummonPart : public ::testing::TestWithParam<SummonCase>
{
};

TEST_P(SummonPart, MessageLeavesUidAndList)
{
    // Players and monsters must treat the message alike, so each payload runs on both, with a new
    // library and part each time.
    for (DWORD classId : {DWORD(THINGCLASS_ACTOR), DWORD(THINGCLASS_MONSTER)})
    {
        PartsLibrary library;
        PartsCreature creature(library.hub, classId);
        auto* part = Attach(creature, new CCreaturePart_Conjure);
        ASSERT_NE(part, nullptr);
        const SummonCase& c = GetParam();
        creature.OnMessage(0x105E, c.payload.data(), static_cast<int>(c.payload.size()));
        EXPECT_EQ(part->GetConjureUID(), c.conjureUID);
        // Starts with a stray 42, so the comparison fails if the part adds to the caller's list
        // instead of replacing it.
        std::list<ULONGLONG> list = {42};
        EXPECT_EQ(part->GetConjureList(list), c.summoned);
        EXPECT_EQ(list, c.summoned);
        // Splits the uid again as IsConjured wants it: 0x0000000600000005 is asked for as 5 and 6.
        for (ULONGLONG uid : c.summoned)
            EXPECT_TRUE(part->IsConjured(static_cast<DWORD>(uid), static_cast<DWORD>(uid >> 32)));
    }
}

INSTANTIATE_TEST_SUITE_P(Payloads, SummonPart, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SummonPartLife, DefaultsAndHalfMatches)
{
    PartsLibrary library;
    PartsCreature creature(library.hub);
    auto* part = Attach(creature, new CCreaturePart_Conjure);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetConjureUID(), ~0ULL);
    // The all-ones default is not a summoned creature: with an empty list even its own two halves
    // find nothing.
    EXPECT_FALSE(part->IsConjured(0xFFFFFFFF, 0xFFFFFFFF));
    std::vector<unsigned char> one = Summon(1, 2, 1).U32(5).U32(6).bytes;
    creature.OnMessage(0x105E, one.data(), static_cast<int>(one.size()));
    EXPECT_TRUE(part->IsConjured(5, 6));
    EXPECT_FALSE(part->IsConjured(5, 7)); // the low half alone is no match
    EXPECT_EQ(part->GetPartID(), static_cast<DWORD>(THINGPART_CONJURE));
    EXPECT_EQ(part->GetMaster(), &creature);
    // Starts at 9 to show that the length is set to 0 even though the call returns false.
    int length = 9;
    EXPECT_FALSE(part->GetContextA(nullptr, &length));
    EXPECT_EQ(length, 0);
}

TEST(SummonPartLife, SubscribesForCreaturesOnlyAndLeavesNothing)
{
    PartsLibrary library;
    {
        PartsCreature creature(library.hub);
        ASSERT_NE(Attach(creature, new CCreaturePart_Conjure), nullptr);
        // The server keeps the source as the IThing pointer. Subscriptions are matched by address,
        // so the creature is cast to that base before the lookup.
        std::vector<BellvarSubscription> live = library.hub.Naming(static_cast<IThing*>(&creature));
        ASSERT_EQ(live.size(), 1u);
        EXPECT_EQ(live[0].message, 0x105E);
        EXPECT_EQ(live[0].srcType, EVENT_SRC_CREATURE);
        EXPECT_EQ(live[0].source, static_cast<void*>(static_cast<IThing*>(&creature)));
        EXPECT_STREQ(live[0].description, "CCreaturePart_Conjure::Create");
        // Releasing the creature ends the part with it, and the part takes back its subscription.
        creature.Release();
        EXPECT_TRUE(library.hub.Naming(static_cast<IThing*>(&creature)).empty());
    }

    // Goods are no creature, so Create refuses them and Attach gives null.
    PartsCreature goods(library.hub, THINGCLASS_GOODS);
    EXPECT_EQ(Attach(goods, new CCreaturePart_Conjure), nullptr);
    // Without a master there is nothing to attach to, so Create is called directly and the test
    // releases the refused part itself.
    auto* part = new CCreaturePart_Conjure;
    EXPECT_FALSE(part->Create(nullptr, nullptr, 0));
    part->Release();

    // Here the creature is a valid master; the missing event server alone makes the part fail.
    PartsLibrary noServer({.eventServer = false});
    PartsCreature creature(noServer.hub);
    EXPECT_EQ(Attach(creature, new CCreaturePart_Conjure), nullptr);
}
} // namespace
