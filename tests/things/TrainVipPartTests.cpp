// The training and VIP parts: messages 0x1071 and 0x1075 in; the training
// state, local action 0x4071 and the level text, the VIP state and the view's
// VIP level and flag out.
#include "outside/Bellvar/IEventServer.h"
#include "outside/Dextrell/DextrellTestHooks.h"
#include "outside/Dextrell/ISkillManager.h"
#include "tests/things/SocialPartFixture.h"
#include "things/CActorPartVip.h"
#include "things/CActorPart_NewLimit.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

#include <gtest/gtest.h>

using namespace social_test;

namespace {
const WORD kTrain = 0x1071;
const WORD kTrainChanged = 0x4071;
const WORD kVip = 0x1075;
// Each expected line is finished by the case with the length received and a bracket, so 13 bytes
// end in "13)".
const std::string kTrainIncomplete = "CActorPart_Train::OnAction 收到不完整消息,长度(";

// One run of messages and what must hold after the last of them: the getters' values, the events
// fired along the way and the trace lines.
struct TrainCase
{
    const char* name;
    std::vector<Payload> messages;
    DWORD param1, level, param3, param4;
    int flag;
    std::vector<std::vector<unsigned char>> fired; // the data of each 0x4071
    std::vector<std::string> trace;
};

// Sub-command 0 carries four DWORDs, so 17 bytes are whole and the 13 of all_short change nothing.
// 1 sets the first and third values; 2 and 3 both set the fourth and turn the flag on and off. A
// short message is traced and fires no event, an unknown sub-command is dropped without a trace,
// and bytes past the last field are ignored.
const TrainCase kTrainCases[] = {
    {"all", {Payload().U8(0).U32(1).U32(5).U32(3).U32(4)}, 1, 5, 3, 4, 0, {{0}}, {}},
    {"all_short", {Payload().U8(0).U32(1).U32(5).U32(3)}, 0, 0, 0, 0, 0, {}, {kTrainIncomplete + "13)"}},
    {"params", {Payload().U8(1).U32(7).U32(8)}, 7, 0, 8, 0, 0, {{1}}, {}},
    {"params_short", {Payload().U8(1).U32(7).U8(8)}, 0, 0, 0, 0, 0, {}, {kTrainIncomplete + "6)"}},
    {"start_then_stop", {Payload().U8(2).U32(9), Payload().U8(3).U32(10)}, 0, 0, 0, 10, 0, {{2}, {3}}, {}},
    {"start", {Payload().U8(2).U32(9)}, 0, 0, 0, 9, 1, {{2}}, {}},
    {"start_short", {Payload().U8(2).U8(9).U8(0)}, 0, 0, 0, 0, 0, {}, {kTrainIncomplete + "3)"}},
    {"longer_than_its_fields", {Payload().U8(2).U32(9).U32(0xAAAAAAAA)}, 0, 0, 0, 9, 1, {{2}}, {}},
    {"empty", {Payload()}, 0, 0, 0, 0, 0, {}, {kTrainIncomplete + "0)"}},
    {"unknown_sub_command", {Payload().U8(4).U32(1).U32(2).U32(3).U32(4)}, 0, 0, 0, 0, 0, {}, {}},
};

class TrainPart : public SocialPartTest, public ::testing::WithParamInterface<TrainCase>
{
};
} // namespace

TEST_P(TrainPart, KeepsTheTrainingAndPassesEachSubCommandOn)
{
    const TrainCase& c = GetParam();
    // The object made is a CActorPart_NewLimit, but the test reaches it only through its base
    // CActorPart_Train, where the getters are.
    CActorPart_Train* train = Attach<CActorPart_Train>(new CActorPart_NewLimit);
    ASSERT_NE(train, nullptr);
    ActionBytes changes;
    // Subscribed before the first message, since an event fired earlier would not be heard. The
    // event carries one byte, the sub-command, as in {2} then {3} for start_then_stop.
    library.hub.m_pEventServer->SubscribeAction(&changes, kTrainChanged, EVENT_SRC_ACTOR,
                                                static_cast<IThing*>(&player), "Test::Changes");
    for (const Payload& message : c.messages)
        Send(kTrain, message);
    EXPECT_EQ(train->GetTrainParam1(), c.param1);
    EXPECT_EQ(train->GetTrainLevel(), c.level);
    EXPECT_EQ(train->GetTrainParam3(), c.param3);
    EXPECT_EQ(train->GetTrainParam4(), c.param4);
    EXPECT_EQ(train->IsTrainFlag(), c.flag);
    EXPECT_EQ(changes.heard, c.fired);
    EXPECT_EQ(TakeTrace(), c.trace);
    // The sink is a local of this test while the event server belongs to the fixture and outlives
    // it, so the subscription must end here.
    library.hub.m_pEventServer->UnsubscribeAction(&changes, kTrainChanged, EVENT_SRC_ACTOR,
                                                  static_cast<IThing*>(&player));
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Messages, TrainPart, ::testing::ValuesIn(kTrainCases),
                         [](const ::testing::TestParamInfo<TrainCase>& info) { return info.param.name; });

namespace {
class TrainLevelText : public SocialPartTest
{
  protected:
    // The hooks are looked up by name and stay null when the lookup fails. Skills are cleared
    // before and after each test so that none carries over to another.
    TrainLevelText()
    {
        clear = library.hub.ProcAs<PFN_DextrellClearSkills>("Dextrell", "DextrellClearSkills");
        set = library.hub.ProcAs<PFN_DextrellSetTrainSkill>("Dextrell", "DextrellSetTrainSkill");
        calls = library.hub.ProcAs<PFN_DextrellSkillCalls>("Dextrell", "DextrellSkillCalls");
        if (clear)
            clear();
    }
    ~TrainLevelText() override
    {
        if (clear)
            clear();
    }
    // The level is the second DWORD of sub-command 0, at offset 5; the other three values are sent
    // as 0.
    void SetLevel(DWORD level) { Send(kTrain, Payload().U8(0).U32(0).U32(level).U32(0).U32(0)); }

    PFN_DextrellClearSkills clear = nullptr;
    PFN_DextrellSetTrainSkill set = nullptr;
    PFN_DextrellSkillCalls calls = nullptr;
};
} // namespace

TEST_F(TrainLevelText, ComesFromTheSkillTheLevelTeachesAtTheLevelLearnt)
{
    // Stops the test before a null hook is called.
    ASSERT_TRUE(set && calls);
    CActorPart_Train* train = Attach<CActorPart_Train>(new CActorPart_NewLimit);
    ASSERT_NE(train, nullptr);
    set(3, 40, 2, "三重境界");
    set(10, 41, 1, "十重");

    // Outside 1-10 the skill library is not asked; nor without a skill part.
    for (DWORD level : {0u, 11u, 0xFFFFFFFFu})
    {
        // 0 and 11 lie just outside the range, and 0xFFFFFFFF would pass an upper check made on a
        // signed value, where it is -1.
        SetLevel(level);
        EXPECT_STREQ(train->GetTrainLevelText(), "") << level;
    }
    // The level is now valid, so the empty text comes from the missing skill part alone.
    SetLevel(3);
    EXPECT_STREQ(train->GetTrainLevelText(), "");
    // The count covers all four levels tried so far: none of them reached the skill library.
    EXPECT_EQ(calls(), 0);

    IThingPart* skills = g_pThingFacade->GetSkillManager()->CreatePart();
    ASSERT_TRUE(AttachPart(&player, skills));
    // No message was sent since the part was attached, so the text is worked out when asked for,
    // not stored when the level arrives.
    EXPECT_STREQ(train->GetTrainLevelText(), "三重境界");
    SetLevel(10);
    EXPECT_STREQ(train->GetTrainLevelText(), "十重");
    // A level that teaches no skill has no record.
    SetLevel(4);
    EXPECT_STREQ(train->GetTrainLevelText(), "");
    // Shows that the texts above came by way of the library, which the first half of the test kept
    // at zero calls.
    EXPECT_GT(calls(), 0);
}

namespace {
struct VipCase
{
    const char* name;
    Payload message;
    int level, flag;
    BOOL vip;
    bool shown; // VIP level and flag reached the view
    std::vector<std::string> trace;
};

// The first three bytes are state, level and flag, and a message needs at least 10 bytes. State 1
// or a level above 0 makes a VIP: state 1 with level 0 is one, state 2 with level 0 is not. The
// bytes are unsigned, so 0xC8 reads as 200 and not -56.
const VipCase kVipCases[] = {
    {"state_1", Payload().U8(1).U8(0).U8(4).PadTo(10), 0, 4, TRUE, true, {}},
    {"level_3", Payload().U8(0).U8(3).U8(0).PadTo(10), 3, 0, TRUE, true, {}},
    {"state_2_level_0", Payload().U8(2).U8(0).U8(1).PadTo(10), 0, 1, FALSE, true, {}},
    {"nothing", Payload().PadTo(10), 0, 0, FALSE, true, {}},
    {"high_bytes", Payload().U8(0xFF).U8(0xC8).U8(0xFE).PadTo(12), 200, 254, TRUE, true, {}},
    {"nine_bytes",
     Payload().U8(1).U8(3).U8(4).PadTo(9),
     0,
     0,
     FALSE,
     false,
     {"CActorPartVip::OnAction 收到不完整消息,长度(9)"}},
    {"empty", Payload(), 0, 0, FALSE, false, {"CActorPartVip::OnAction 收到不完整消息,长度(0)"}},
};

class VipPart : public SocialPartTest, public ::testing::WithParamInterface<VipCase>
{
};
} // namespace

TEST_P(VipPart, KeepsTheThreeBytesAndShowsLevelAndFlag)
{
    const VipCase& c = GetParam();
    CActorPartVip* vip = Attach(new CActorPartVip);
    ASSERT_NE(vip, nullptr);
    Send(kVip, c.message);
    EXPECT_EQ(vip->GetVipLevel(), c.level);
    EXPECT_EQ(vip->GetVipFlag(), c.flag);
    EXPECT_EQ(vip->IsVip(), c.vip);
    std::vector<std::array<long long, 2>> set;
    for (const SGroundelCall& call : TakeCommands(1))
        set.push_back({call.arg, call.value});
    // The level goes out under 16 and then the flag under 17, and the comparison fixes that order.
    // They are sent even when both are 0, as in the case "nothing".
    if (c.shown)
        EXPECT_EQ(set, (std::vector<std::array<long long, 2>>{{16, c.level}, {17, c.flag}}));
    else
        EXPECT_TRUE(set.empty());
    EXPECT_EQ(TakeTrace(), c.trace);
}

INSTANTIATE_TEST_SUITE_P(Messages, VipPart, ::testing::ValuesIn(kVipCases),
                         [](const ::testing::TestParamInfo<VipCase>& info) { return info.param.name; });

TEST_F(SocialPartTest, APlayerWithoutViewStillKeepsItsVipState)
{
    CActorPartVip* vip = Attach(new CActorPartVip);
    ASSERT_NE(vip, nullptr);
    // Without a view the values must still be stored, as the getters below show.
    player.view = nullptr;
    Send(kVip, Payload().U8(0).U8(5).U8(6).PadTo(10));
    // The view is put back before the commands are read, and none may have reached it.
    player.view = view;
    EXPECT_EQ(vip->GetVipLevel(), 5);
    EXPECT_EQ(vip->GetVipFlag(), 6);
    EXPECT_TRUE(TakeCommands(1).empty());
}
