// The pet parts: the pet message 0x1077 fills the hero's pet part, its
// requests go to the server as 23-byte messages, the out pet's life counts
// down on the timer axis, the pets' equipment holders guard their containers,
// and the actor's part knows nothing.
#include "things/CActorPart_Pet.h"
#include "things/CCreaturePart_Pet.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/IContainer.h"
#include "include/things/IGoods.h"
#include "include/things/SPET_DATA.h"
#include "tests/things/CreaturePartsHub.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace parts_test;

namespace {
// Two ids made from different numbers differ in the first and last fields and share the middle
// ones.
SGUID Guid(DWORD n)
{
    SGUID id;
    id.dwData1 = n;
    id.wData2 = 0x22;
    id.wData3 = 0x33;
    id.dwData4 = 0x44;
    id.dwData5 = 0x55 + n;
    return id;
}

// Writes the 16 bytes of an id field by field, and returns the buffer so that calls can be
// chained.
Bytes& Put(Bytes& b, const SGUID& id)
{
    return b.U32(id.dwData1).U16(id.wData2).U16(id.wData3).U32(id.dwData4).U32(id.dwData5);
}

// A 145-byte pet record with the fields the client reads.
struct Pet
{
    // The defaults describe a pet that can be called out: 20 points and a life of 5. Tests lower
    // one of them to get a refusal.
    explicit Pet(DWORD n) : id(Guid(n)) {}
    SGUID id;
    int level = 10, titles[3] = {0, 0, 0}, kind = 1;
    DWORD points = 20, life = 5;
    int direction = 0, advancement = 0;

    std::vector<unsigned char> Bytes() const
    {
        // The member function Bytes hides the type of the same name here, so the type has to be
        // qualified.
        parts_test::Bytes b;
        b.Zeros(8);
        Put(b, id);
        // Counted from the record's start, level falls at byte 59, the titles at 61 to 63 and kind
        // at 64.
        b.Zeros(33).U8(0).U8(0).U8(level).U8(0).U8(titles[0]).U8(titles[1]).U8(titles[2]).U8(kind);
        // Points fall at byte 92 and life at 96. Changing a width here shifts the fields after it.
        b.Zeros(13).U16(50).U16(100).U16(30).U16(60).U16(80).U32(0).U32(points).U32(life).U32(0);
        // Direction falls at byte 142 and advancement at 143 and 144, which ends the record at 145
        // bytes.
        b.Zeros(20).Zeros(18).U8(direction).U16(advancement);
        return b.bytes;
    }
};

// Sub-command 0: slot count, selected pet, pets and their equipment entries.
parts_test::Bytes PetList(int slots, const SGUID& selected, const std::vector<Pet>& pets,
                          const std::vector<std::pair<SGUID, DWORD>>& entries, int count = -1)
{
    parts_test::Bytes b;
    b.U8(0).U8(slots);
    Put(b, selected);
    // A negative count means the true number of pets; another value lets a test announce more pets
    // than it sends.
    b.U32(static_cast<DWORD>(count < 0 ? static_cast<int>(pets.size()) : count));
    // Six entries are written whatever the number given: unused ones are zero, and entries past
    // the sixth are left out. The ids come first as one block and the container ids follow as
    // another, so the part before the pets is 1 + 1 + 16 + 4 + 96 + 24 = 142 bytes.
    for (size_t i = 0; i < 6; ++i)
        if (i < entries.size())
            Put(b, entries[i].first);
        else
            b.Zeros(16);
    for (size_t i = 0; i < 6; ++i)
        b.U32(i < entries.size() ? entries[i].second : 0);
    for (const Pet& pet : pets)
        b.Raw(pet.Bytes());
    return b;
}

// Sub-command 3: one pet's record and a last byte that is 1 when the pet is now out. It takes 1 +
// 145 + 1 = 147 bytes.
parts_test::Bytes Record(const Pet& pet, int out)
{
    return parts_test::Bytes().U8(3).Raw(pet.Bytes()).U8(out);
}

std::vector<unsigned char> Request(int sub, const SGUID& id)
{
    parts_test::Bytes b;
    // Three words of header, then the sub-command and the id: 6 + 1 + 16 = 23 bytes.
    b.U16(5).U16(5).U16(0x1077).U8(sub);
    Put(b, id);
    return b.bytes;
}

// Keeps a copy of every action's bytes: the payloads live only during the call.
class CopyingListener final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override
    {
        int length = 0;
        const auto* data = static_cast<const unsigned char*>(event->GetData(&length));
        // A null payload is kept as an empty entry, so the number of entries still equals the
        // number of actions heard.
        heard.emplace_back(data, data + (data ? length : 0));
    }
    // Call it once for each listener: it remembers one server, message and source, and the
    // destructor unsubscribes just those.
    void Listen(IEventServer* server, WORD message, void* source)
    {
        m_pServer = server;
        m_wMessage = message;
        m_pSource = source;
        server->SubscribeAction(this, message, EVENT_SRC_ACTOR, source, "test");
    }
    ~CopyingListener()
    {
        // A listener that never listened has no server and nothing to undo.
        if (m_pServer)
            m_pServer->UnsubscribeAction(this, m_wMessage, EVENT_SRC_ACTOR, m_pSource);
    }
    std::vector<std::vector<unsigned char>> heard;

  private:
    IEventServer* m_pServer = nullptr;
    WORD m_wMessage = 0;
    void* m_pSource = nullptr;
};

// Attaches a pet part to a hero and listens to the two local actions it fires, so a test can send
// server messages with Send and compare what comes out through TakeLocal, TakeTips and the hub's
// net and trace.
class PetPart : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        part = Attach(hero, new CCreaturePart_Pet);
        ASSERT_NE(part, nullptr);
        // The source travels as a void pointer, so the cast decides which base's address is
        // subscribed; without it the address of the whole object would be passed.
        local.Listen(library.hub.m_pEventServer, 0x4077, static_cast<IThing*>(&hero));
        tips.Listen(library.hub.m_pEventServer, 0x403E, static_cast<IThing*>(&hero));
    }

    void Send(const parts_test::Bytes& b) { hero.OnMessage(0x1077, b.Data(), b.Length()); }
    // The local 0x4077 actions heard since the last call, as their bytes.
    std::vector<std::vector<unsigned char>> TakeLocal()
    {
        std::vector<std::vector<unsigned char>> out;
        // Swapping hands over the actions and empties the listener in one step, so the next call
        // starts afresh.
        out.swap(local.heard);
        return out;
    }
    // The tips' texts; each came with the length of its text and terminator.
    std::vector<std::string> TakeTips()
    {
        std::vector<std::string> out;
        for (const auto& bytes : tips.heard)
        {
            out.emplace_back(bytes.begin(), bytes.end());
            // The terminator must be part of the payload; it is checked, then cut off so that the
            // texts compare with plain strings.
            EXPECT_EQ(out.back().back(), '\0');
            out.back().pop_back();
        }
        tips.heard.clear();
        return out;
    }
    static std::vector<unsigned char> Local(int what) { return {static_cast<unsigned char>(what)}; }
    static std::vector<unsigned char> Changed(const SGUID& id)
    {
        // A change notice has the body of a request with sub-command 12 but not its six header
        // bytes, which leaves 17 bytes: the 12 and the id.
        std::vector<unsigned char> r = Request(12, id);
        return {r.begin() + 6, r.end()};
    }

    // Members are destroyed in reverse order: the listeners unsubscribe while the hub's event
    // server still exists, and the hero goes before the hub it was built on.
    PartsLibrary library;
    PartsCreature hero{library.hub};
    CCreaturePart_Pet* part = nullptr;
    CopyingListener local;
    CopyingListener tips;
};

TEST_F(PetPart, ListFillsThePartAndMakesHolders)
{
    Pet a(1), b(2);
    // The container ids decide who gets a holder: 800 makes one for the first pet, and 0 makes
    // none for the second.
    Send(PetList(3, b.id, {a, b}, {{a.id, 800}, {b.id, 0}}));
    EXPECT_TRUE(part->IsPetListReady());
    EXPECT_EQ(part->GetPetList().size(), 2u);
    EXPECT_TRUE(part->GetPetList()[1].IsEqual(b.id));
    EXPECT_TRUE(part->GetSelectedPetID()->IsEqual(b.id));
    EXPECT_EQ(part->GetPetSlotNum(), 3);
    ASSERT_NE(part->FindPet(&a.id), nullptr);
    EXPECT_EQ(part->FindPet(&a.id)->Get8(SPET_DATA::LEVEL), 10);
    IContainer* container = part->GetPetEquipContainer(a.id);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetID(), 800u);
    EXPECT_EQ(part->GetPetEquipContainer(b.id), nullptr);
    EXPECT_EQ(library.hub.TakeTrace(), (std::vector<std::string>{"创建容器 = 800", "接收宠物容器id=800"}));
    // A list is announced once, with a single 13, however many pets it brings.
    EXPECT_EQ(TakeLocal(), std::vector<std::vector<unsigned char>>{Local(13)});

    // The goods in a holder's container go with it when the next list comes.
    IGoods* vessel = library.MakeEquipment(0x500, 6028, 28);
    HoldcaskGoods entry{7, vessel->GetUID().dwLow, vessel->GetUID().dwHigh, 6028, 1, 0, {}};
    library.hub.Put(container, entry);
    Send(PetList(3, b.id, {b}, {{b.id, 801}}));
    EXPECT_EQ(part->GetPetEquipContainer(a.id), nullptr);
    ASSERT_NE(part->GetPetEquipContainer(b.id), nullptr);
    EXPECT_EQ(library.hub.LiveContainers(), 1);
    // The vessel was in the first pet's container. An empty table shows that it was released with
    // the container and not just dropped from it.
    EXPECT_TRUE(library.hub.world.table.things.empty());

    // An empty list is a valid list: it clears the pets and their holders, and the part still
    // counts as ready.
    Send(PetList(0, SGUID{}, {}, {}));
    EXPECT_TRUE(part->GetPetList().empty());
    EXPECT_EQ(library.hub.LiveContainers(), 0);
    EXPECT_TRUE(part->IsPetListReady());
}

TEST_F(PetPart, ListsOfTheWrongShape)
{
    Pet a(1);
    // Seven pets: the seventh has no equipment entry; the count says eight.
    std::vector<Pet> pets;
    for (DWORD n = 1; n <= 7; ++n)
        pets.emplace_back(n);
    // The message ends after seven whole records, so reading stops there although the count asks
    // for eight. One container id was given, so one container is live.
    Send(PetList(1, SGUID{}, pets, {{pets[0].id, 800}}, 8));
    EXPECT_EQ(part->GetPetList().size(), 7u);
    EXPECT_EQ(library.hub.LiveContainers(), 1);
    library.hub.TakeTrace();

    // Each length is one byte under what its sub-command needs: 142 for an empty list, 17 for
    // sub-commands 1 and 2, and 147 for a record.
    struct Short
    {
        parts_test::Bytes bytes;
        int length;
    } const shorts[] = {
        {PetList(1, SGUID{}, {}, {}), 141},
        {parts_test::Bytes().U8(1).Zeros(15), 16},
        {parts_test::Bytes().U8(2).Zeros(15), 16},
        {Record(a, 1), 146},
    };
    for (const Short& s : shorts)
    {
        hero.OnMessage(0x1077, s.bytes.Data(), s.length);
        EXPECT_EQ(library.hub.TakeTrace(),
                  std::vector<std::string>{"CActorPart_Train::OnAction 收到不完整消息,长度(" +
                                           std::to_string(s.length) + ")"});
    }
    // The refused messages left the earlier seven pets in place and called no pet out.
    EXPECT_EQ(part->GetPetList().size(), 7u);
    EXPECT_TRUE(part->GetCurPetID()->IsEqual(SGUID{}));
    hero.OnMessage(0x1077, nullptr, 0);
    EXPECT_EQ(library.hub.TakeTrace(),
              std::vector<std::string>{"CActorPart_Train::OnAction 收到不完整消息,长度(0)"});
    // An unknown sub-command is passed over without a trace line, unlike a message that is too
    // short.
    Send(parts_test::Bytes().U8(9));
    EXPECT_TRUE(library.hub.TakeTrace().empty());
}

TEST_F(PetPart, CallOutAnswersAndRequests)
{
    Pet tired(1), dead(2), ready(3), other(4);
    // One point below the 20 that the ready pet has. That and a life of 0 both give answer 5.
    tired.points = 19;
    dead.life = 0;
    Send(PetList(4, SGUID{}, {tired, dead, ready, other}, {}));
    // Emptied so that the check after the refusals speaks of the call-outs alone.
    library.hub.net.sent.clear();
    SGUID unknown = Guid(9);
    EXPECT_EQ(part->CallOutPet(&tired.id), 5);
    EXPECT_EQ(part->CallOutPet(&dead.id), 5);
    EXPECT_EQ(part->CallOutPet(&unknown), 3);
    EXPECT_TRUE(library.hub.net.sent.empty());
    EXPECT_EQ(part->CallOutPet(&ready.id), 1);
    ASSERT_EQ(library.hub.net.sent.size(), 1u);
    EXPECT_EQ(library.hub.net.sent[0], Request(6, ready.id));
    EXPECT_TRUE(part->GetCurPetID()->IsEqual(SGUID{})); // nothing changes until the server says so

    // The server's record with the last byte 1 is what makes the pet the current one. The actions
    // fire in order: 13 from the earlier list, then 14 and the change notice for this pet.
    Send(Record(ready, 1));
    EXPECT_TRUE(part->GetCurPetID()->IsEqual(ready.id));
    EXPECT_EQ(TakeLocal(),
              (std::vector<std::vector<unsigned char>>{Local(13), Local(14), Changed(ready.id)}));
    // Answer 2 is for the pet that is already out, and 4 for another pet while one is out.
    EXPECT_EQ(part->CallOutPet(&ready.id), 2);
    EXPECT_EQ(part->CallOutPet(&other.id), 4);

    library.hub.net.sent.clear();
    EXPECT_FALSE(part->CallBackPet(&other.id));
    EXPECT_TRUE(part->CallBackPet(&ready.id));
    EXPECT_EQ(library.hub.net.sent, std::vector<std::vector<unsigned char>>{Request(7, ready.id)});
    EXPECT_FALSE(part->CallBackPet(&ready.id)); // pending
    // While the call-back waits for its answer, another pet gets 2, where it got 4 before the
    // request.
    EXPECT_EQ(part->CallOutPet(&other.id), 2);
    // Sub-command 2 takes a pet back in. It names one that is not out here, so the current pet
    // stays.
    Send(Put(parts_test::Bytes().U8(2), other.id));
    EXPECT_TRUE(part->GetCurPetID()->IsEqual(ready.id));
    // Sub-command 1 carries the owner's uid and then the pet's, low half first. Low 0x11 and high
    // 0x22 join to 0x0000002200000011.
    Send(parts_test::Bytes().U8(1).U32(0x11).U32(0x22).U32(0x33).U32(0x20000));
    EXPECT_EQ(part->GetOwnerUID(), 0x0000002200000011ULL);
    EXPECT_EQ(part->GetCurPetUID(), 0x0002000000000033ULL);
    // Naming the pet that is out clears its id, sets its uid to all ones and ends the waiting, so
    // the next call-out is sent again.
    Send(Put(parts_test::Bytes().U8(2), ready.id));
    EXPECT_TRUE(part->GetCurPetID()->IsEqual(SGUID{}));
    EXPECT_EQ(part->GetCurPetUID(), ~0ULL);
    EXPECT_EQ(part->CallOutPet(&other.id), 1);

    library.hub.net.sent.clear();
    // The choice is kept at once, without a server answer, which is why the second call finds it
    // already made.
    EXPECT_TRUE(part->SelectPet(&other.id));
    EXPECT_TRUE(part->SelectPet(&other.id)); // already selected: nothing sent
    EXPECT_FALSE(part->SelectPet(&unknown));
    EXPECT_TRUE(part->RequestPetOp11(&tired.id));
    EXPECT_EQ(library.hub.net.sent,
              (std::vector<std::vector<unsigned char>>{Request(15, other.id), Request(11, tired.id)}));
}

TEST_F(PetPart, LifeCountsDownWhileOut)
{
    Pet pet(1);
    pet.life = 2;
    Send(PetList(1, SGUID{}, {pet}, {}));
    Send(Record(pet, 1));
    // Throws away the actions of the list and the record, so that the next check sees the timer's
    // alone.
    TakeLocal();
    // One step of 480000 takes one from life (2 to 1) and one from the call-out points (20 to 19).
    library.hub.Tick(1000 + 480000);
    EXPECT_EQ(part->FindPet(&pet.id)->Get32(SPET_DATA::LIFE), 1u);
    EXPECT_EQ(part->FindPet(&pet.id)->Get32(SPET_DATA::CALL_POINTS), 19u);
    EXPECT_EQ(TakeLocal(), std::vector<std::vector<unsigned char>>{Changed(pet.id)});

    // The hero's property 1085 keeps the call-out points.
    PartsCreature self(library.hub, THINGCLASS_ACTOR, 0x60);
    // The property is set on the hub's m_pHero, a second creature here, and not on the hero that
    // holds the part. Life still falls from 1 to 0 while the points stay at 19.
    self.props[THINGPROP_1085] = 1;
    library.hub.m_pHero = &self;
    library.hub.Tick(1000 + 2 * 480000);
    EXPECT_EQ(part->FindPet(&pet.id)->Get32(SPET_DATA::LIFE), 0u);
    EXPECT_EQ(part->FindPet(&pet.id)->Get32(SPET_DATA::CALL_POINTS), 19u);
    EXPECT_EQ(TakeLocal(), std::vector<std::vector<unsigned char>>{Changed(pet.id)});
    library.hub.Tick(1000 + 4 * 480000); // the timer is gone
    EXPECT_TRUE(TakeLocal().empty());
    // The second creature is local to this test and the hub outlives it, so the pointer must not
    // remain.
    library.hub.m_pHero = nullptr;
}

TEST_F(PetPart, UnknownOutPetStartsTheTimerAndStoresNothing)
{
    Pet pet(5);
    // No list came first, so the record has no pet to update. It still makes the id current and
    // fires 14 and the change notice, but no 13.
    Send(Record(pet, 1));
    EXPECT_TRUE(part->GetCurPetID()->IsEqual(pet.id));
    EXPECT_EQ(part->FindPet(&pet.id), nullptr);
    EXPECT_EQ(TakeLocal(), (std::vector<std::vector<unsigned char>>{Local(14), Changed(pet.id)}));
    library.hub.Tick(1000 + 480000); // no record: the timer ends itself
    library.hub.Tick(1000 + 2 * 480000);
    EXPECT_TRUE(TakeLocal().empty());
}

TEST_F(PetPart, OutPetTitleOnItsMonster)
{
    library.hub.config.AddPetTitle(1, "勇");
    library.hub.config.AddPetTitle(3, "王");
    PartsCreature monster(library.hub, THINGCLASS_MONSTER, 0x70);
    // The part knows its out pet by uid alone, so the monster must be in the world table to be
    // found.
    library.hub.world.table.Add(&monster);
    Pet pet(1);
    Send(PetList(1, SGUID{}, {pet}, {}));
    Send(Record(pet, 1));
    // Gives the out pet the monster's uid: low half 0x70, with the class in the upper bits of the
    // high half.
    Send(parts_test::Bytes().U8(1).U32(1).U32(2).U32(0x70).U32(THINGCLASS_MONSTER << 16));
    // Drops the view calls made so far, so that the next two checks concern the records sent after
    // this.
    monster.TakeViewCalls();
    Send(Record(pet, 0)); // nothing changed: no title
    EXPECT_TRUE(monster.TakeViewCalls().empty());
    pet.level = 12;
    pet.titles[0] = 1;
    pet.titles[2] = 3;
    Send(Record(pet, 0));
    std::vector<SGroundelCall> calls = monster.TakeViewCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].command, 34);
    EXPECT_EQ(calls[1].command, 33);
    // The monster's level property is expected one below the 12 that the pet's record keeps.
    EXPECT_EQ(monster.props[THINGPROP_LEVEL], 11);
    EXPECT_EQ(part->FindPet(&pet.id)->Get8(SPET_DATA::LEVEL), 12);
    // The table holds the address of a local creature, so the entry goes before the creature does.
    library.hub.world.table.things.erase(monster.GetUID().Value());
}

TEST_F(PetPart, SlotsWithTheVipBonus)
{
    struct Case
    {
        int slots, vip, expected;
    } const cases[] = {{2, 3, 5}, {6, 3, 12}, {2, 2, 2}, {4, 0, 4}};
    // VIP 3 turns 2 slots into 5 and 6 into 12, so the bonus is not a fixed number; VIP 2 adds
    // nothing, and 0 stands for no VIP part.
    for (const Case& c : cases)
    {
        // Without this the part of the previous case would still count in the last one, which
        // wants none.
        if (hero.parts[THINGPART_VIP])
        {
            hero.parts[THINGPART_VIP]->Release();
            hero.RemovePart(THINGPART_VIP);
        }
        if (c.vip)
            hero.AddPart(new FakeVipPart(c.vip));
        Send(PetList(c.slots, SGUID{}, {}, {}));
        EXPECT_EQ(part->GetPetSlotNum(), c.expected) << c.slots << " slots, VIP " << c.vip;
    }
}

// Gives the pet kind 4, direction 2 and advancement 3, the values that the offers are judged
// against, and an equipment container to offer goods to.
class PetEquipVote : public PetPart
{
  protected:
    void SetUp() override
    {
        PetPart::SetUp();
        pet.kind = 4;
        pet.direction = 2;
        pet.advancement = 3;
        Send(PetList(1, SGUID{}, {pet}, {{pet.id, 800}}));
        container = part->GetPetEquipContainer(pet.id);
        ASSERT_NE(container, nullptr);
        TakeTips();
    }

    // Equipment of that record, offered at the place.
    bool Offer(int goodsId, int subclass, int place, int column5 = 0, int column6 = 0, int column46 = 0,
               const char* inscription = "")
    {
        // A new uid for each offer keeps the goods of one test apart in the world table.
        IGoods* goods = library.MakeEquipment(m_dwNextUID++, goodsId, subclass, inscription);
        SEQUIPMENT_CONFIG& record = library.hub.config.equipment[goodsId];
        record.Goods.nOccupation = column5;
        record.Goods.nLevel = column6;
        record.Look[0].nPart = column46;
        HoldcaskGoods entry{place, goods->GetUID().dwLow, goods->GetUID().dwHigh, goodsId, 1, 0, {}};
        bool accepted = library.hub.Offer(container, 0, entry) != FALSE;
        // Refused goods were taken by no container, so they are released here.
        if (!accepted)
            goods->Release();
        return accepted;
    }

    Pet pet{1};
    IContainer* container = nullptr;
    DWORD m_dwNextUID = 0x600;
};

TEST_F(PetEquipVote, SoulVesselsByPlaceAndDirection)
{
    EXPECT_TRUE(Offer(6028, 28, 7, 9));
    EXPECT_TRUE(TakeTips().empty());
    // Subclass and column 5 are those of the accepted vessel; the place is what the tip complains
    // of.
    EXPECT_FALSE(Offer(6128, 28, 8, 9));
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"位置放置错误，请放置在正确的位置"});
    // Column 5 decides the direction: for this pet's direction 2, a 9 fits and a 10 does not.
    EXPECT_FALSE(Offer(6228, 28, 7, 10));
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"该物品与战魂进阶方向不一致，无法装备"});
    // Subclass 34 is accepted at the low places in the inner elixir test, but place 6 takes soul
    // vessels.
    EXPECT_FALSE(Offer(6034, 34, 6, 9));
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"该位置仅可放置战魂魂器物品"});
    EXPECT_FALSE(Offer(6328, 28, 7, 9, 4)); // needs advancement 4
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"该战魂进阶等级过低，无法装备"});
    EXPECT_FALSE(Offer(6428, 28, 13, 9)); // outside the places: silent
    EXPECT_TRUE(TakeTips().empty());
}

TEST_F(PetEquipVote, InnerElixirsAndTheRace)
{
    SNEIDAN_BASE base{};
    base.nID = 5; // another race than the pet's 4
    library.hub.config.neiDan[6134] = base;
    // The race is compared at place 0: the elixir's 5 against the pet's kind 4. The inscription
    // "ABCD" is the bytes 41 42 43 44, which read as a little-endian word give 0x44434241.
    EXPECT_FALSE(Offer(6134, 34, 0, 0, 0, 0, "ABCD"));
    EXPECT_EQ(TakeTips(), std::vector<std::string>{
                              "内丹作为主丹必须要和战魂种族相符，请给战魂装备相同种族的内丹作为主丹!"});
    ASSERT_FALSE(library.hub.config.neiDanMinimums.empty());
    EXPECT_EQ(library.hub.config.neiDanMinimums.back(), 0x44434241u); // the block's first word
    // This elixir has no race record and still passes, since it is offered at place 1.
    EXPECT_TRUE(Offer(6135, 34, 1));
    library.hub.config.neiDan[6136] = base;
    // With the race set to the pet's 4, an elixir is accepted at the place that refused the other
    // one.
    library.hub.config.neiDan[6136].nID = 4;
    EXPECT_TRUE(Offer(6136, 34, 0));
    EXPECT_FALSE(Offer(6137, 34, 2, 0, 0, 1)); // column 46 of 1: no inner elixir
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"你放入的物品不是内丹!"});
    // A soul vessel at an elixir place gets the same tip as goods of the right subclass whose
    // column 46 is 1.
    EXPECT_FALSE(Offer(6028, 28, 3));
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"你放入的物品不是内丹!"});
}

TEST_F(PetEquipVote, PetsThatCannotWear)
{
    // The pet left the list: its holder stays until the next list.
    Send(Record(pet, 0));
    // A fresh pet has direction 0 and advancement 0, so the vessel accepted from the advanced pet
    // is refused here.
    Pet plain(1);
    Send(PetList(1, SGUID{}, {plain}, {{plain.id, 800}}));
    // Fetched again because a new list replaces the holders, and the pointer from SetUp may no
    // longer be valid.
    container = part->GetPetEquipContainer(plain.id);
    EXPECT_FALSE(Offer(6028, 28, 7, 9));
    EXPECT_EQ(TakeTips(), std::vector<std::string>{"该战魂未进阶"});
}

TEST(PetPartLife, ReleaseAndTheActorsPart)
{
    PartsLibrary library;
    {
        PartsCreature hero(library.hub);
        auto* part = Attach(hero, new CCreaturePart_Pet);
        ASSERT_NE(part, nullptr);
        std::vector<BellvarSubscription> live = library.hub.Naming(static_cast<IThing*>(&hero));
        ASSERT_EQ(live.size(), 1u);
        EXPECT_EQ(live[0].message, 0x1077);
        EXPECT_EQ(live[0].srcType, EVENT_SRC_CREATURE);
        // The pet part subscribes under this text, so it has to match as spelled; its trace lines
        // use the same class name.
        EXPECT_STREQ(live[0].description, "CActorPart_Train::Create");
        // The list and the record give the part a container and a running timer, so that Release
        // has both to clean up.
        Pet pet(1);
        parts_test::Bytes list = PetList(1, SGUID{}, {pet}, {{pet.id, 800}});
        hero.OnMessage(0x1077, list.Data(), list.Length());
        parts_test::Bytes out = Record(pet, 1);
        hero.OnMessage(0x1077, out.Data(), out.Length());
        hero.Release();
        EXPECT_TRUE(library.hub.Naming(static_cast<IThing*>(&hero)).empty());
        EXPECT_EQ(library.hub.LiveContainers(), 0);
        library.hub.Tick(1000 + 480000); // no timer left to call a released part
    }
    // Creation must fail for a master that is a goods thing, and below for a hub without an event
    // server.
    PartsCreature goods(library.hub, THINGCLASS_GOODS);
    EXPECT_EQ(Attach(goods, new CCreaturePart_Pet), nullptr);
    PartsLibrary noServer({.eventServer = false});
    PartsCreature lonely(noServer.hub);
    EXPECT_EQ(Attach(lonely, new CCreaturePart_Pet), nullptr);

    PartsCreature other(library.hub, THINGCLASS_ACTOR, 0x52);
    auto* actor = Attach(other, new CActorPart_Pet);
    ASSERT_NE(actor, nullptr);
    SGUID id = Guid(1);
    EXPECT_EQ(actor->GetMaster(), nullptr);
    // The actor's part answers with constants: ready without a list, 4 slots, and a current pet
    // uid of 0 where the hero's part gives all ones for none.
    EXPECT_TRUE(actor->IsPetListReady());
    EXPECT_EQ(actor->FindPet(&id), nullptr);
    EXPECT_EQ(actor->CallOutPet(&id), 0);
    EXPECT_FALSE(actor->SelectPet(&id));
    EXPECT_EQ(actor->GetPetSlotNum(), 4);
    EXPECT_EQ(actor->GetOwnerUID(), ~0ULL);
    EXPECT_EQ(actor->GetCurPetUID(), 0u);
    EXPECT_EQ(actor->GetPetEquipContainer(id), nullptr);
    int length = 5;
    EXPECT_TRUE(actor->GetContextA(nullptr, &length));
    // The call reports success but writes nothing to the length, which keeps the 5 it came with.
    EXPECT_EQ(length, 5);
}
} // namespace
