/*
 * Decides whether an item may be placed in a pet's equipment container; it answers yes or no and
 * does not move the item. Use reads the vote, then narrows down: the item and place alone, the pet
 * and its advancement, and last the rules of that place. The main elixir's check also rewrites the
 * holder's inscription area, so a vote can change the holder even when it ends in refusal.
 */
#include "things/CNeiDanZHuanHua.h"
#include "common/TraceFormat.h"
#include "include/config/IConfigManager.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/shell/IGlobal.h"
#include "include/things/IActor.h"
#include "include/things/IEquipment.h"
#include "include/things/IPetPart.h"
#include "include/things/IThingClass.h"
#include "include/things/SPET_DATA.h"
#include "include/things/ThingPartIds.h"
#include "things/CPetPart_Equip.h"
#include "things/CThingFacade.h"
#include "things/PartContainers.h"
#include "things/PartLife.h"
#include "things/ThingGlobals.h"

#include <cstring>

namespace {
const WORD MSG_TIP = 0x403E;
const int LAST_ELIXIR_PLACE = 4;
const int LAST_PLACE = 12;
const int SUBCLASS_ELIXIR = 34;
// Eight vessel subclasses, 26 to 33, stand for the eight places 5 to 12.
const int SUBCLASS_FIRST_VESSEL = 26;
const int SUBCLASS_LAST_VESSEL = 33;

// The tip with the length of its text and terminator.
void Tip(IThing* master, const char* text)
{
    master->OnMessage(MSG_TIP, text, static_cast<int>(strlen(text) + 1));
}

IConfigManager* Config()
{
    return g_pGlobal ? g_pGlobal->m_pConfigManager : nullptr;
}
} // namespace

// First gate, without knowledge of the pet. Vessel places pass once the item is unflagged
// equipment; their subclass is left to Use. Only the elixir test gives a tip, the other refusals
// are silent.
BOOL CNeiDanZHuanHua::SlotCheck(CPetPart_Equip* holder, IGoods* goods, int position)
{
    if (!goods || position < 0 || position > LAST_PLACE)
        return FALSE;
    IThingClass* info = goods->GetThingClassInfo();
    if (!info || !info->IsEquipment() || goods->TestFlags(1) || goods->TestFlags(0x10))
        return FALSE;
    if (position > LAST_ELIXIR_PLACE)
        return TRUE;
    IConfigManager* config = Config();
    const SEQUIPMENT_CONFIG* record =
        config ? config->GetEquipmentConfig(static_cast<int>(goods->GetGoodsID()), 0) : nullptr;
    // Comparing the id guards against the zeroed record that an unknown goods id gives.
    if (record && record->Goods.nGoodsID == static_cast<int>(goods->GetGoodsID()) &&
        record->Goods.nGoodsClass == 1 && record->Goods.nGoodsSubClass == SUBCLASS_ELIXIR &&
        record->Look[0].nPart != 1)
        return TRUE;
    Tip(holder->GetMaster(), "你放入的物品不是内丹!");
    return FALSE;
}

// Called for place 0 only. A pet kind of 0, a missing text or no matching base row refuses without
// a tip.
BOOL CNeiDanZHuanHua::RaceCheck(CPetPart_Equip* holder, IGoods* goods, int race)
{
    if (!goods || race <= 0)
        return FALSE;
    const char* text = static_cast<IEquipment*>(goods)->GetInscriptionText();
    if (!text)
        return FALSE;
    // The block ends where the equipment's text does: nothing past it is read.
    BYTE* area = holder->GetInscriptionArea();
    // The whole area is cleared and at most its size less one is copied, so the last byte stays
    // zero and no older text remains behind a shorter one.
    memset(area, 0, CPetPart_Equip::kInscriptionBytes);
    memcpy(area, text, strnlen(text, CPetPart_Equip::kInscriptionBytes - 1));
    // The first four bytes of the text serve as a number for the search. A text of just "A" gives
    // 0x41, since the cleared bytes after it count as zero.
    DWORD minimum = 0;
    memcpy(&minimum, area, sizeof minimum);
    IConfigManager* config = Config();
    const SNEIDAN_BASE* base = config ? config->FindNeiDanBase(static_cast<int>(goods->GetGoodsID()), minimum,
                                                               holder->GetNeiDanBase())
                                      : nullptr;
    if (!base)
        return FALSE;
    if (base->nID > 0 && base->nID == race)
        return TRUE;
    Tip(holder->GetMaster(), "内丹作为主丹必须要和战魂种族相符，请给战魂装备相同种族的内丹作为主丹!");
    return FALSE;
}

BOOL CNeiDanZHuanHua::Use(CPetPart_Equip* holder, IEvent* event)
{
    IThing* master = holder ? holder->GetMaster() : nullptr;
    SCONTAINER_VOTE vote;
    if (!holder || !holder->GetContainer() || !master || !ReadContainerVote(event, &vote))
        return FALSE;
    IThing* thing =
        g_pThingFacade ? g_pThingFacade->GetEquipment(vote.dwGoodsUIDLow, vote.dwGoodsUIDHigh) : nullptr;
    auto* goods = static_cast<IEquipment*>(thing);
    const int position = vote.nPosition;
    // An item that was not found arrives here as null and is refused, so goods can be used freely
    // below.
    if (!SlotCheck(holder, goods, position))
        return FALSE;
    // The master holds the pet part: a creature by its descriptor.
    auto* pets = IsCreatureMaster(master)
                     ? static_cast<IPetPart*>(static_cast<ICreature*>(master)->GetPart(THINGPART_PET))
                     : nullptr;
    if (!pets)
    {
        auto* actor = IsActorMaster(master) ? static_cast<IActor*>(master) : nullptr;
        TraceFormat(&g_ThingTrace, "%s(%d):%s%s", actor ? actor->GetName() : "",
                    actor ? actor->GetProp1002() : 0, "没有战魂部件", "CNeiDanZHuanHua::Use");
        return FALSE;
    }
    // The pet is looked up by id on each vote, as it may be gone while the holder still names it.
    SGUID petId = holder->GetPetID();
    const SPET_DATA* pet = pets->FindPet(&petId);
    if (!pet)
    {
        Tip(master, "对不起，您的战魂已不存在，请重新选择要装备内丹的战魂。");
        return FALSE;
    }
    const int advancement = pet->Get16(SPET_DATA::ADVANCEMENT);
    const int direction = pet->Get8(SPET_DATA::DIRECTION);
    if (advancement == 0 || direction == 0)
    {
        Tip(master, "该战魂未进阶");
        return FALSE;
    }
    IConfigManager* config = Config();
    if (!config)
        return FALSE;
    // Unlike SlotCheck, which asks for level 0, this takes the row of the item's actual level.
    const SEQUIPMENT_CONFIG* record =
        config->GetEquipmentConfig(static_cast<int>(goods->GetGoodsID()), goods->GetEquipLevel());
    if (!record)
        return FALSE;
    // Equal is enough: with advancement 3, an item of level 3 passes and one of level 4 is
    // refused.
    if (record->Goods.nLevel > advancement)
    {
        Tip(master, "该战魂进阶等级过低，无法装备");
        return FALSE;
    }
    const int subclass = record->Goods.nGoodsSubClass;
    if (position <= LAST_ELIXIR_PLACE)
    {
        if (subclass != SUBCLASS_ELIXIR)
        {
            Tip(master, "该位置仅可放置战魂内丹物品");
            return FALSE;
        }
        // Places 1 to 4 take an elixir of any race.
        return position == 0 ? RaceCheck(holder, goods, pet->Get8(SPET_DATA::KIND)) : TRUE;
    }
    if (subclass < SUBCLASS_FIRST_VESSEL || subclass > SUBCLASS_LAST_VESSEL)
    {
        Tip(master, "该位置仅可放置战魂魂器物品");
        return FALSE;
    }
    // Occupation 8 fits direction 1, occupation 9 direction 2.
    if (record->Goods.nOccupation - 7 != direction)
    {
        Tip(master, "该物品与战魂进阶方向不一致，无法装备");
        return FALSE;
    }
    // Each vessel subclass has one place: 26 goes to 5, 33 to 12.
    if (subclass - 21 != position)
    {
        Tip(master, "位置放置错误，请放置在正确的位置");
        return FALSE;
    }
    return TRUE;
}
