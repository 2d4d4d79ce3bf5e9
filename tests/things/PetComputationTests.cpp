// The configuration manager's pet computations reached through the hero's
// pet part: the attributes of a pet the part holds, from the real pet tables
// read from files, and what the goods in the pet's equipment container add.
#include "config/CConfigManager.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "include/config/ConfigLibrary.h"
#include "include/things/IGoods.h"
#include "include/things/SPET_DATA.h"
#include "tests/common/TestSupport.h"
#include "tests/things/ContextBytes.h"
#include "tests/things/CreaturePartsHub.h"
#include "things/CCreaturePart_Pet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

using namespace parts_test;

namespace {
std::string Row(const std::vector<std::string>& cells)
{
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i)
        row += (i ? "\t" : "") + cells[i];
    return row + "\r\n";
}

class PetComputation : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_hNovaleaf = LoadLibraryA("Novaleaf.dll");
        auto create =
            reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(m_hNovaleaf, "CreateNovaleafManager"));
        ASSERT_NE(create, nullptr);
        ASSERT_TRUE(create(&m_pLoader, nullptr, nullptr));
        library.hub.m_pScriptManager = m_pLoader;
        library.hub.m_pConfigManager = manager.get();
        SetConfigHub(&library.hub, &library.hub.m_TraceHelper);
        // Kind 1, variation 0: magic-defence shares 25 % each; level 1 adds 50 hit points.
        test::WriteFile(
            m_Folder / "data/scp/PetBaseProp.cse",
            Row({"h"}) + Row({"h"}) +
                Row({"1", "0", "火灵", "0", "0", "0", "0", "0", "0", "0", "0", "25", "25", "25", "25"}));
        test::WriteFile(m_Folder / "data/scp/PetAddProp.cse",
                        Row({"h"}) + Row({"1", "1", "0", "0", "0", "0", "0", "0", "50", "0"}));
        test::WriteFile(
            m_Folder / "data/scp/PetBasePropEx.res",
            "<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<rates Grow_rate=\"0,20\" Carry_rate=\"0,10\"/>");
        ASSERT_TRUE(manager->m_ConfigPetBaseProp.Load());
        ASSERT_TRUE(manager->m_ConfigPetAddProp.Load());
        ASSERT_TRUE(manager->m_ConfigPetBasePropEx.Load());
        part = Attach(hero, new CCreaturePart_Pet);
        ASSERT_NE(part, nullptr);
    }
    void TearDown() override
    {
        library.hub.m_pHero = nullptr;
        SetConfigHub(nullptr, nullptr);
        if (m_pLoader)
            m_pLoader->Release();
        if (m_hNovaleaf)
            FreeLibrary(m_hNovaleaf);
    }

    // The server's pet list: one pet of kind 1 with the given grades and an
    // equipment container 800.
    void SendPet(int growth, int carry, DWORD constitutionAptitude)
    {
        Bytes pet;
        pet.Zeros(8).U32(7).Zeros(12).Zeros(33).U8(carry).U8(0).U8(1).U8(growth).Zeros(3).U8(1).Zeros(13);
        pet.U16(50).U16(100).U16(30).U16(60).U16(80).Zeros(16).U32(0).U32(constitutionAptitude).Zeros(12);
        pet.Zeros(21);
        Bytes list;
        list.U8(0).U8(1).Zeros(16).U32(1).U32(7).Zeros(12).Zeros(80).U32(800).Zeros(20).Raw(pet.bytes);
        hero.OnMessage(0x1077, list.Data(), list.Length());
        petId.dwData1 = 7;
    }

    std::array<int, 15> Calc()
    {
        std::array<int, 15> out{};
        const int* result = manager->CalcPetProp(part->FindPet(&petId), nullptr, nullptr);
        EXPECT_NE(result, nullptr);
        if (result)
            std::memcpy(out.data(), result, sizeof out);
        return out;
    }

    test::TempFolder m_Folder;
    test::ScopedCwd m_Cwd{m_Folder.Path()};
    HMODULE m_hNovaleaf = nullptr;
    IScriptLoader* m_pLoader = nullptr;
    std::unique_ptr<CConfigManager> manager = std::make_unique<CConfigManager>();
    PartsLibrary library;
    PartsCreature hero{library.hub};
    CCreaturePart_Pet* part = nullptr;
    SGUID petId;
};

TEST_F(PetComputation, AttributesOfThePartsPet)
{
    SendPet(0, 0, 0);
    // Hit points 100 x 400 x 100 / 10000 + 50; magic defence 120 in quarters;
    // hit (40 + 30 x 5 x 100 / 10000) x 20; dodge (2 + 0) x 20.
    EXPECT_EQ(Calc(),
              (std::array<int, 15>{450, 100, 100, 100, 100, 100, 20, 24, 150, 30, 30, 30, 30, 820, 40}));
    // Growth 20 and carry 10 scale by 1.3; constitution aptitude 5000 gives factor 150.
    SendPet(1, 1, 5000);
    EXPECT_EQ(Calc(),
              (std::array<int, 15>{845, 100, 150, 100, 100, 100, 26, 31, 292, 39, 39, 39, 39, 820, 40}));
}

TEST_F(PetComputation, WhatThePetWears)
{
    SendPet(0, 0, 0);
    const SPET_DATA* pet = part->FindPet(&petId);
    ASSERT_NE(pet, nullptr);
    int attributes[44];
    EXPECT_FALSE(manager->CalcPetEquipProp(pet, attributes, 0)); // no hero yet
    library.hub.m_pHero = &hero;

    HMODULE glimmar = LoadLibraryA("Glimmar.dll");
    auto create = reinterpret_cast<PFN_CreateEffectFactory>(GetProcAddress(glimmar, "CreateEffectFactory"));
    ASSERT_NE(create, nullptr);
    EXPECT_FALSE(manager->CalcPetEquipProp(pet, attributes, 0)); // no effect factory
    IEffectFactory* effects = nullptr;
    ASSERT_TRUE(create(&effects, &library.hub, 0));
    library.hub.effectFactory = effects;

    IContainer* container = part->GetPetEquipContainer(petId);
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(manager->CalcPetEquipProp(pet, attributes, 0));
    EXPECT_EQ(std::count(attributes, attributes + 44, 0), 44);

    // A vessel at place 7 with the effects 6005 (attribute 6, 5) and 7003
    // (attribute 7: nothing); the same goods at place 3 count not. The goods
    // are made from the test's goods records; the manager has no equipment
    // record for them, so they add no means.
    library.hub.config.AddGoods(6028, "魂器", 1, 28);
    library.hub.m_pConfigManager = &library.hub.config;
    std::vector<unsigned char> context =
        things_test::ContextBytes().Head(6028, 1, 0x200, 0, 0).Equipment(1, 1, {6005, 7003}, 0, 0).bytes;
    IThing* vessel = library.library.factory->CreateThingByPublicContext(
        THINGCLASS_GOODS, 0x900, THINGCLASS_GOODS << 16, context.data(), static_cast<int>(context.size()));
    library.hub.m_pConfigManager = manager.get();
    ASSERT_NE(vessel, nullptr);
    library.hub.world.table.Add(vessel);
    for (int place : {7, 3})
        library.hub.Put(container, HoldcaskGoods{place, 0x900, THINGCLASS_GOODS << 16, 6028, 1, 0, {}});
    EXPECT_TRUE(manager->CalcPetEquipProp(pet, attributes, 0));
    EXPECT_EQ(attributes[6], 5);
    EXPECT_EQ(attributes[7], 0);
    EXPECT_EQ(std::count(attributes, attributes + 44, 0), 43);

    hero.Release();
    library.hub.effectFactory = nullptr;
    effects->Release();
    FreeLibrary(glimmar);
}
} // namespace
