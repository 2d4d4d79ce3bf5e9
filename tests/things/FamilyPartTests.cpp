// The family part: message 0x106F in, the family's state, the name on the
// player's view and the member notice to the player-combat part out.
#include "outside/Fraymark/FraymarkTestHooks.h"
#include "outside/Fraymark/IPKSystem.h"
#include "tests/things/SocialPartFixture.h"
#include "things/CPartFamilyMgr.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

#include <gtest/gtest.h>

using namespace social_test;

namespace {
const WORD kFamily = 0x106F;
// Start of the trace line for a message that is too short; the cases add the length and a closing
// bracket. That length counts the whole payload with its sub-command byte, so one such byte, a
// full id and three stray bytes make 8.
const std::string kIncomplete = "CPartFamilyMgr::OnAction 收到不完整消息,长度(";

// One row is a run of messages and the state expected after the last. A payload's first byte
// selects what it carries: 0 the two ids, 1 the name, 2 the member list, 3 the flag.
struct FamilyCase
{
    const char* name;
    int answer; // the window manager's answer to "show family names?"
    std::vector<Payload> messages;
    DWORD familyId;
    DWORD subId;
    std::string familyName;
    std::vector<DWORD> members;
    int flag;
    std::vector<std::string> shown;             // command 31 texts, in order
    // The first number is 1 for a list with members and 0 for an empty one. The second is 3
    // whether three members, one or none were sent, so it is not a count.
    std::vector<std::array<int, 2>> companions; // what part 13 heard
    std::vector<std::string> trace;
};

// The sub id starts at this marker, while the family id starts at 0; only the former tells whether
// ids have arrived.
const DWORD kNone = CPartFamilyMgr::NO_SUB_ID;

// A message that is too short changes nothing: after a good list of {11}, a count of 3 with only
// two ids keeps {11} and sends no second notice. A count of 0xFFFFFFFF reads as -1 and empties the
// list like 0, with a notice, whereas 0x7FFFFFFF is refused as incomplete. Flag 2 shows the name
// at once, still empty, and again when "Oak" arrives, hence the two texts.
const FamilyCase kFamilyCases[] = {
    {"ids", 1, {Payload().U8(0).U32(7).U32(9)}, 7, 9, "", {}, 0, {}, {}, {}},
    {"ids_one_byte_short",
     1,
     {Payload().U8(0).U32(7).U8(9).U8(0).U8(0)},
     0,
     kNone,
     "",
     {},
     0,
     {},
     {},
     {kIncomplete + "8)"}},
    {"empty", 1, {Payload()}, 0, kNone, "", {}, 0, {}, {}, {kIncomplete + "0)"}},
    {"name_with_flag_0_is_not_shown", 1, {Payload().U8(1).Text("橡树")}, 0, kNone, "橡树", {}, 0, {}, {}, {}},
    {"flag_1_is_never_shown",
     1,
     {Payload().U8(3).U8(1), Payload().U8(1).Text("Oak")},
     0,
     kNone,
     "Oak",
     {},
     1,
     {},
     {},
     {}},
    {"flag_2_shows_once_the_interface_says_so",
     1,
     {Payload().U8(3).U8(2), Payload().U8(1).Text("Oak")},
     0,
     kNone,
     "Oak",
     {},
     2,
     {"", "Oak"},
     {},
     {}},
    {"flag_2_without_the_interface_s_yes",
     0,
     {Payload().U8(3).U8(2), Payload().U8(1).Text("Oak")},
     0,
     kNone,
     "Oak",
     {},
     2,
     {},
     {},
     {}},
    {"flag_is_sign_extended", 1, {Payload().U8(3).U8(0xFE)}, 0, kNone, "", {}, -2, {""}, {}, {}},
    {"flag_missing", 1, {Payload().U8(3)}, 0, kNone, "", {}, 0, {}, {}, {kIncomplete + "1)"}},
    {"forty_characters_keep_thirty_two",
     0,
     {Payload().U8(1).Text(std::string(40, 'A'))},
     0,
     kNone,
     std::string(32, 'A'),
     {},
     0,
     {},
     {},
     {}},
    {"name_without_terminator_ends_with_the_message",
     0,
     {Payload().U8(1).Text("Elm", 3)},
     0,
     kNone,
     "Elm",
     {},
     0,
     {},
     {},
     {}},
    {"name_replaced_whole",
     0,
     {Payload().U8(1).Text("Birchwood"), Payload().U8(1).Text("Ash")},
     0,
     kNone,
     "Ash",
     {},
     0,
     {},
     {},
     {}},
    {"members",
     0,
     {Payload().U8(2).U32(3).U32(11).U32(12).U32(13)},
     0,
     kNone,
     "",
     {11, 12, 13},
     0,
     {},
     {{1, 3}},
     {}},
    {"count_0_empties_the_list",
     0,
     {Payload().U8(2).U32(2).U32(11).U32(12), Payload().U8(2).U32(0)},
     0,
     kNone,
     "",
     {},
     0,
     {},
     {{1, 3}, {0, 3}},
     {}},
    {"negative_count_appends_none",
     0,
     {Payload().U8(2).U32(0xFFFFFFFF).U32(11)},
     0,
     kNone,
     "",
     {},
     0,
     {},
     {{0, 3}},
     {}},
    {"count_past_the_ids_sent_drops_the_list",
     0,
     {Payload().U8(2).U32(1).U32(11), Payload().U8(2).U32(3).U32(21).U32(22)},
     0,
     kNone,
     "",
     {11},
     0,
     {},
     {{1, 3}},
     {kIncomplete + "13)"}},
    {"huge_count",
     0,
     {Payload().U8(2).U32(0x7FFFFFFF).U32(21)},
     0,
     kNone,
     "",
     {},
     0,
     {},
     {},
     {kIncomplete + "9)"}},
    {"count_missing", 0, {Payload().U8(2).U8(1)}, 0, kNone, "", {}, 0, {}, {}, {kIncomplete + "2)"}},
    {"unknown_sub_command",
     1,
     {Payload().U8(4).U32(7).U32(9), Payload().U8(0xFF)},
     0,
     kNone,
     "",
     {},
     0,
     {},
     {},
     {}},
};

class FamilyPart : public SocialPartTest, public ::testing::WithParamInterface<FamilyCase>
{
};

// Reads back the notices that the player-combat part received, as pairs in order of arrival. The
// result is empty when the hook cannot be found.
std::vector<std::array<int, 2>> CompanionCalls(part_test::PartTestHub& hub, IThingPart* pk)
{
    auto calls = hub.ProcAs<PFN_FraymarkCompanionCalls>("Fraymark", "FraymarkCompanionCalls");
    if (!calls)
        return {};
    int count = calls(pk, nullptr, 0);
    // A count of zero or less gives an empty vector, and the second call is then skipped because
    // there is no storage to fill.
    std::vector<std::array<int, 2>> out(static_cast<size_t>(count > 0 ? count : 0));
    // An array of two ints has the layout of int[2], so the hook can write straight into the
    // vector.
    if (count > 0)
        calls(pk, reinterpret_cast<int(*)[2]>(out.data()), count);
    return out;
}
} // namespace

TEST_P(FamilyPart, KeepsWhatTheMessagesSayAndShowsTheNameAsTheFlagAndInterfaceAsk)
{
    const FamilyCase& c = GetParam();
    windows.answer = c.answer;
    // Attached before any message is sent, otherwise the member notices would have no receiver and
    // the companion column would stay empty.
    IThingPart* pk = g_pThingFacade->GetPKSystem()->CreatePart(&player, nullptr, 0);
    ASSERT_TRUE(AttachPart(&player, pk));
    CPartFamilyMgr* family = Attach(new CPartFamilyMgr);
    ASSERT_NE(family, nullptr);

    for (const Payload& message : c.messages)
        Send(kFamily, message);

    EXPECT_EQ(family->GetFamilyID(), c.familyId);
    EXPECT_EQ(family->GetFamilySubID(), c.subId);
    EXPECT_EQ(family->HasFamilySubID(), c.subId != kNone ? TRUE : FALSE);
    EXPECT_EQ(family->GetFamilyName(), c.familyName);
    EXPECT_EQ(family->GetFamilyFlag(), c.flag);
    EXPECT_EQ(family->GetFamilyMemberNum(), static_cast<int>(c.members.size()));
    for (DWORD member : c.members)
        EXPECT_TRUE(family->IsFamilyMember(member)) << member;
    // 99 appears in no row, so this must fail for filled and empty lists alike.
    EXPECT_FALSE(family->IsFamilyMember(99));
    std::vector<std::string> shown;
    for (const SGroundelCall& call : TakeCommands(31))
    {
        shown.push_back(call.text);
        // The command carries the address of the family's own name buffer, the same for each call,
        // while the text was recorded when the call was made. That is how one row can show "" and
        // then "Oak" with equal arguments.
        EXPECT_EQ(call.arg, reinterpret_cast<intptr_t>(family->GetFamilyName()));
        EXPECT_EQ(call.data, 0);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(CompanionCalls(library.hub, pk), c.companions);
    EXPECT_EQ(TakeTrace(), c.trace);
}

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Messages, FamilyPart, ::testing::ValuesIn(kFamilyCases),
                         [](const ::testing::TestParamInfo<FamilyCase>& info) { return info.param.name; });

TEST_F(SocialPartTest, TheFamilyAsksTheInterfaceOnlyAfterNameAndFlag)
{
    CPartFamilyMgr* family = Attach(new CPartFamilyMgr);
    ASSERT_NE(family, nullptr);
    windows.answer = 1;
    // Ids and members have no bearing on the shown name, so neither may lead to a question.
    Send(kFamily, Payload().U8(0).U32(1).U32(2));
    Send(kFamily, Payload().U8(2).U32(0));
    EXPECT_TRUE(windows.asked.empty());
    Send(kFamily, Payload().U8(1).Text("Oak"));
    Send(kFamily, Payload().U8(3).U8(2));
    // The name and the flag each ask once, with the same two numbers.
    EXPECT_EQ(windows.asked, (std::vector<std::array<int, 2>>{{125, 9}, {125, 9}}));
    // Both questions were answered yes, but when the name came the flag was still 0; only the flag
    // message leads to a command.
    EXPECT_EQ(TakeCommands(31).size(), 1u);

    // Without a window manager, or a view, nothing is shown; without part 13
    // nobody hears of the members.
    library.hub.m_pWindowManager = nullptr;
    Send(kFamily, Payload().U8(1).Text("Ash"));
    EXPECT_TRUE(TakeCommands(31).empty());
    library.hub.m_pWindowManager = &windows;
    // The name is still stored without a view, and an explicit ShowFamilyName must cope with the
    // null as well.
    player.view = nullptr;
    Send(kFamily, Payload().U8(1).Text("Elm"));
    family->ShowFamilyName();
    // No part 13 was attached in this test; the list must be kept all the same.
    Send(kFamily, Payload().U8(2).U32(1).U32(5));
    EXPECT_TRUE(family->IsFamilyMember(5));
    player.view = view;
    EXPECT_TRUE(TakeCommands(31).empty());
    // Nothing was queued while the view was away, so the name appears only on this fresh request.
    family->ShowFamilyName();
    ASSERT_EQ(TakeCommands(31).size(), 1u);
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(SocialPartTest, AFamilyHearsOnlyItsOwnPlayer)
{
    CPartFamilyMgr* family = Attach(new CPartFamilyMgr);
    ASSERT_NE(family, nullptr);
    // A second creature with its own uid gets the message first. The family is attached to the
    // fixture's player, so its id must stay 0.
    part_test::PartCreature other(THINGCLASS_ACTOR, 0x52);
    // Nine bytes: the sub-command and two ids. The temporary payload lives until the call ends, so
    // its data pointer holds long enough.
    other.OnMessage(kFamily, Payload().U8(0).U32(7).U32(9).data(), 9);
    EXPECT_EQ(family->GetFamilyID(), 0u);
    // The same bytes sent to the family's own player are taken, which shows that the refusal above
    // was due to the addressee and not the content.
    Send(kFamily, Payload().U8(0).U32(7).U32(9));
    EXPECT_EQ(family->GetFamilyID(), 7u);
}
