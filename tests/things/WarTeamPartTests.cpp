// The war-team part: message 0x1093 in, the war team's state and the head
// title on the player's view out.
#include "outside/Amicor/AmicorTestHooks.h"
#include "outside/Bellvar/IEventServer.h"
#include "tests/things/SocialPartFixture.h"
#include "things/CPartWarTeamMgr.h"

#include <gtest/gtest.h>

using namespace social_test;

namespace {
const WORD kWarTeam = 0x1093;
const std::string kIncomplete = "CPartWarTeamMgr::OnAction 收到不完整消息,长度(";

// What one command 43 shows over the player's head: its text and its data, the latter being the
// icon's picture value or 0.
struct Title
{
    std::string name;
    intptr_t iconValue;
    bool operator==(const Title& other) const { return name == other.name && iconValue == other.iconValue; }
};

// Lets a failed comparison print titles as (Wolves, 800) instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Title& title)
{
    return out << '(' << title.name << ", " << title.iconValue << ')';
}

// Sub-command 7: id, name, icon id and value at 1, 5, 49 and 53.
Payload Whole(DWORD id, const std::string& name, int icon, int value)
{
    // 1 + 4 + 44 + 4 + 4 bytes make 57. The name takes its 44 bytes whatever its length, which
    // keeps the later offsets fixed.
    return Payload()
        .U8(7)
        .U32(id)
        .Text(name, 44)
        .U32(static_cast<uint32_t>(icon))
        .U32(static_cast<uint32_t>(value));
}

// The expected values are those after the last message, while titles and trace gather over the
// whole run.
struct WarTeamCase
{
    const char* name;
    std::vector<Payload> messages;
    DWORD id;
    std::string teamName;
    int value;
    int icon;
    std::vector<Title> titles; // command 43, in order
    std::vector<std::string> trace;
};

// A changed id, name or icon sends a title at once; a changed value does not. A whole message
// sends a single title, not one for each field. Id 0 resets name, value and icon (to -1) but still
// sends an empty title, so the old one disappears from the view. Names are cut to 32 characters.
// Sub-commands 2, 3, 4 and 8 do nothing and leave no trace, while a message too short for its
// field is traced.
const WarTeamCase kWarTeamCases[] = {
    {"id", {Payload().U8(0).U32(5)}, 5, "", 0, -1, {{"", 0}}, {}},
    {"name", {Payload().U8(1).Text("Wolves")}, 0, "Wolves", 0, -1, {{"Wolves", 0}}, {}},
    {"forty_characters_keep_thirty_two",
     {Payload().U8(1).Text(std::string(40, 'W'))},
     0,
     std::string(32, 'W'),
     0,
     -1,
     {{std::string(32, 'W'), 0}},
     {}},
    {"icon_takes_the_friend_library_s_picture", {Payload().U8(5).U32(8)}, 0, "", 0, 8, {{"", 800}}, {}},
    {"icon_without_a_picture", {Payload().U8(5).U32(9)}, 0, "", 0, 9, {{"", 0}}, {}},
    {"value_changes_no_title", {Payload().U8(6).U32(77)}, 0, "", 77, -1, {}, {}},
    {"id_0_clears_and_still_shows",
     {Payload().U8(0).U32(5), Payload().U8(1).Text("Wolves"), Payload().U8(5).U32(8), Payload().U8(6).U32(77),
      Payload().U8(0).U32(0)},
     0,
     "",
     0,
     -1,
     {{"", 0}, {"Wolves", 0}, {"Wolves", 800}, {"", 0}},
     {}},
    {"whole", {Whole(6, "鹰", 8, 40)}, 6, "鹰", 40, 8, {{"鹰", 800}}, {}},
    {"whole_with_id_0_clears",
     {Whole(6, "Hawks", 8, 40), Whole(0, "Crows", 8, 41)},
     0,
     "",
     0,
     -1,
     {{"Hawks", 800}, {"", 0}},
     {}},
    {"empty_after_whole",
     {Whole(6, "Hawks", 8, 40), Payload()},
     6,
     "Hawks",
     40,
     8,
     {{"Hawks", 800}},
     {kIncomplete + "0)"}},
    {"four_bytes", {Payload().U8(0).U8(5).U8(0).U8(0)}, 0, "", 0, -1, {}, {kIncomplete + "4)"}},
    {"sub_commands_without_meaning",
     {Payload().U8(2).U32(1), Payload().U8(3).U32(1), Payload().U8(4).U32(1), Payload().U8(8).U32(1)},
     0,
     "",
     0,
     -1,
     {},
     {}},
};

class WarTeamPart : public SocialPartTest, public ::testing::WithParamInterface<WarTeamCase>
{
  protected:
    WarTeamPart()
    {
        // Only icon 8 is given a picture value, 800; icon 9 stays without one and so must show as
        // 0.
        if (auto set = library.hub.ProcAs<PFN_AmicorSetIconValue>("Amicor", "AmicorSetIconValue"))
            set(8, 800);
    }
    ~WarTeamPart() override
    {
        if (auto clear = library.hub.ProcAs<PFN_AmicorClearIcons>("Amicor", "AmicorClearIcons"))
            clear();
    }
    std::vector<Title> TakeTitles()
    {
        std::vector<Title> titles;
        for (const SGroundelCall& call : TakeCommands(43))
            titles.push_back({call.text, call.data});
        return titles;
    }
};
} // namespace

TEST_P(WarTeamPart, KeepsWhatTheMessagesSayAndShowsTheHeadTitle)
{
    const WarTeamCase& c = GetParam();
    CPartWarTeamMgr* team = Attach(new CPartWarTeamMgr);
    ASSERT_NE(team, nullptr);
    for (const Payload& message : c.messages)
        Send(kWarTeam, message);
    EXPECT_EQ(team->GetWarTeamID(), c.id);
    // The id alone decides this: the case "name" holds "Wolves" with id 0 and still has no war
    // team.
    EXPECT_EQ(team->HasWarTeam(), c.id != 0 ? TRUE : FALSE);
    EXPECT_EQ(team->GetWarTeamName(), c.teamName);
    EXPECT_EQ(team->GetWarTeamValue(), c.value);
    EXPECT_EQ(team->GetWarTeamIcon(), c.icon);
    EXPECT_EQ(TakeTitles(), c.titles);
    EXPECT_EQ(TakeTrace(), c.trace);
}

INSTANTIATE_TEST_SUITE_P(Messages, WarTeamPart, ::testing::ValuesIn(kWarTeamCases),
                         [](const ::testing::TestParamInfo<WarTeamCase>& info) { return info.param.name; });

TEST_F(WarTeamPart, AWholeMessageOneByteShortChangesNothing)
{
    CPartWarTeamMgr* team = Attach(new CPartWarTeamMgr);
    ASSERT_NE(team, nullptr);
    Payload whole = Whole(6, "Hawks", 8, 40);
    // Pins the full length, so that removing one byte below really lands just under the limit.
    ASSERT_EQ(whole.size(), 57);
    whole.bytes.pop_back();
    Send(kWarTeam, whole);
    // Id, name and icon are complete in the 56 bytes, yet none is taken over: the length is
    // checked before any field is stored.
    EXPECT_EQ(team->GetWarTeamID(), 0u);
    EXPECT_EQ(team->GetWarTeamIcon(), -1);
    EXPECT_TRUE(TakeTitles().empty());
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{kIncomplete + "56)"});
}

TEST_F(WarTeamPart, OnlyAPlayerSourceIsTitledAndAPlayerWithoutViewKeepsTheValues)
{
    part_test::PartCreature monster(THINGCLASS_MONSTER, 0x60);
    CPartWarTeamMgr* team = new CPartWarTeamMgr;
    // The part accepts a monster as its master, so the filter under test is in the message
    // handling and not in Create.
    ASSERT_TRUE(team->Create(&monster, nullptr, 0)); // no master check
    ASSERT_TRUE(AttachPart(&monster, team));
    // The server's messages about that source, as a player's would come.
    Payload id = Payload().U8(0).U32(5);
    // Fired straight at the event server, because the source has to be the monster here and not
    // the fixture's player.
    library.hub.m_pEventServer->FireAction(id.data(), id.size(), kWarTeam, EVENT_SRC_ACTOR,
                                           static_cast<IThing*>(&monster));
    EXPECT_EQ(team->GetWarTeamID(), 0u);
    monster.Release();

    CPartWarTeamMgr* mine = Attach(new CPartWarTeamMgr);
    ASSERT_NE(mine, nullptr);
    player.view = nullptr;
    Send(kWarTeam, Payload().U8(1).Text("Wolves"));
    EXPECT_STREQ(mine->GetWarTeamName(), "Wolves");
    // The refresh is also called directly, since it must cope with a missing view when no message
    // led to it.
    mine->RefreshWarTeamView();
    player.view = view;
    EXPECT_TRUE(TakeTitles().empty());
}
