// A player holding a pet, a ride, a guardian column, a guardian storage and
// summons, all in use: its release leaves no part, subscription, timer or
// container behind.
#include "things/CActorPart_RideEx.h"
#include "things/CCreaturePart_Conjure.h"
#include "things/CCreaturePart_Pet.h"
#include "things/CHeroPart_Edumon.h"
#include "things/CHeroPart_EudemonStorage.h"
#include "tests/things/CreaturePartsHub.h"

#include <gtest/gtest.h>

using namespace parts_test;

namespace {
void Send(PartsCreature& creature, WORD message, const Bytes& bytes)
{
    creature.OnMessage(message, bytes.Data(), bytes.Length());
}

TEST(CreatureParts, ReleaseLeavesNothingAlive)
{
    PartsLibrary library;
    library.hub.config.AddHorse(100, {3, 31, 32}, {0, 0, 0});
    PartsCreature hero(library.hub);
    hero.props[THINGPROP_GUARDIAN_LEVEL] = 1;
    ASSERT_NE(Attach(hero, new CCreaturePart_Pet), nullptr);
    ASSERT_NE(Attach(hero, new CActorPart_RideEx), nullptr);
    ASSERT_NE(Attach(hero, new CHeroPart_Edumon), nullptr);
    ASSERT_NE(Attach(hero, new CHeroPart_EudemonStorage), nullptr);
    ASSERT_NE(Attach(hero, new CCreaturePart_Conjure), nullptr);

    // A pet with an equipment container, out and counting down.
    Bytes list;
    list.U8(0).U8(1).Zeros(16).U32(1).U32(7).Zeros(12).Zeros(80).U32(800).Zeros(20);
    Bytes pet;
    pet.Zeros(8).U32(7).Zeros(12).Zeros(125);
    list.Raw(pet.bytes);
    Send(hero, 0x1077, list);
    Send(hero, 0x1077, Bytes().U8(3).Raw(pet.bytes).U8(1));
    // Mounted, a guardian column and storage with goods, and two summons.
    Send(hero, 0x1061, Bytes().U32(7).U32(1).U32(7).U32(100));
    Send(hero, 0x1095, Bytes().U16(6).U32(1).U32(900));
    Send(hero, 0x1096, Bytes().U16(1).U32(910).U32(6).U32(36));
    Send(hero, 0x105E, Bytes().Zeros(8).U32(1).U32(2).U32(2).U32(3).U32(4).U32(5).U32(6));
    EXPECT_EQ(library.hub.LiveContainers(), 3);
    auto* column =
        static_cast<CHeroPart_Edumon*>(static_cast<IContainerPart*>(hero.GetPart(THINGPART_EDUMON)));
    IGoods* goods = library.MakeEquipment(0x700, 7024, 24);
    HoldcaskGoods entry{2, 0x700, THINGCLASS_GOODS << 16, 7024, 1, 0, {}};
    ASSERT_TRUE(library.hub.Offer(column->GetContainer(), 0, entry));
    ASSERT_NE(goods, nullptr);
    EXPECT_FALSE(library.hub.Naming(static_cast<IThing*>(&hero)).empty());

    hero.Release();
    for (IThingPart* part : hero.parts)
        EXPECT_EQ(part, nullptr);
    EXPECT_EQ(library.hub.LiveContainers(), 0);
    EXPECT_TRUE(library.hub.world.table.things.empty());
    EXPECT_TRUE(library.hub.Naming(static_cast<IThing*>(&hero)).empty());
    // No timer is left to call a part that is gone.
    library.hub.Tick(1000 + 480000);
    library.hub.Tick(1000 + 2 * 480000);
}
} // namespace
