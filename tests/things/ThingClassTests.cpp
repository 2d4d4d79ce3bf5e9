// The class descriptor and the uid.
#include "things/CThingClassInfo.h"
#include "include/things/ThingTypes.h"

#include <gtest/gtest.h>

// The value is one number: the id in bits 0 to 7, the five flags in bits 8 to 12. The cases check
// that setting one leaves the other alone, in either order, and that an id of 255 or more is
// ignored.
TEST(ThingsClassInfo, TheIdTakesBits0To7AndTheFlagsAddUp)
{
    struct Case
    {
        const char* name;
        void (*apply)(CThingClassInfo&);
        // The whole number expected: a player is id 1 plus the creature bit 0x100, which makes
        // 0x101.
        DWORD value;
    } cases[] = {
        {"fresh", [](CThingClassInfo&) {}, 0},
        {"player", [](CThingClassInfo& c) { c.SetThingClassID(1), c.SetCreature(); }, 0x101},
        {"equipment", [](CThingClassInfo& c) { c.SetThingClassID(4), c.SetEquipment(); }, 0x204},
        {"every flag",
         [](CThingClassInfo& c) {
             c.SetCreature(), c.SetEquipment(), c.SetMedicament(), c.SetWarrant(), c.SetValuables();
         },
         0x1F00},
        {"254 is kept with the flags", [](CThingClassInfo& c) { c.SetWarrant(), c.SetThingClassID(254); },
         0x8FE},
        {"255 changes nothing", [](CThingClassInfo& c) { c.SetThingClassID(7), c.SetThingClassID(255); }, 7},
        {"a huge id changes nothing",
         [](CThingClassInfo& c) { c.SetThingClassID(5), c.SetThingClassID(0xFFFFFFFFu); }, 5},
        {"a new id replaces the old",
         [](CThingClassInfo& c) { c.SetValuables(), c.SetThingClassID(2), c.SetThingClassID(4); }, 0x1004},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CThingClassInfo info;
        c.apply(info);
        // Read through the interface, as users of a thing's class see it.
        IThingClass& asInterface = info;
        EXPECT_EQ(asInterface.GetValue(), c.value);
        // For 0x8FE the low byte gives 254, and of the five flags just bit 11, the warrant, is
        // set.
        EXPECT_EQ(asInterface.GetThingClassID(), c.value & 0xFF);
        EXPECT_EQ(asInterface.IsCreature(), (c.value >> 8) & 1);
        EXPECT_EQ(asInterface.IsEquipment(), (c.value >> 9) & 1);
        EXPECT_EQ(asInterface.IsMedicament(), (c.value >> 10) & 1);
        EXPECT_EQ(asInterface.IsWarrant(), (c.value >> 11) & 1);
        EXPECT_EQ(asInterface.IsValuables(), (c.value >> 12) & 1);
    }
}

TEST(ThingsClassInfo, TheUidCarriesItsClassInTheTopBitsLowHalfFirst)
{
    // Low half first, then high. The class is the upper 16 bits of the high half: 0x0001F00D >> 16
    // = 1.
    THING_UID uid{0x89ABCDEF, 0x0001F00D};
    EXPECT_EQ(uid.GetThingClassID(), 1);
    EXPECT_EQ(uid.Value(), 0x0001F00D89ABCDEFull);
    EXPECT_FALSE(uid.IsNone());
    EXPECT_TRUE(INVALID_THING_UID.IsNone());
    // One half with all bits set is not enough to make a uid none.
    EXPECT_FALSE((THING_UID{0xFFFFFFFF, 0}).IsNone());
}
