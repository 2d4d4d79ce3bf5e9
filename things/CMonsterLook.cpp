// The look of a type-17 monster: the server sends a player's sex, occupation,
// worn equipment and castellan gown (0x1088), and the view wears them.
#include "things/CMonster.h"
#include "outside/Bellvar/IEvent.h"
#include "include/config/IConfigManager.h"
#include "include/config/SCASTELLAN_GOWN.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/things/IConjurePart.h"
#include "include/things/ThingPartIds.h"
#include "things/CBufferArchive.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

namespace {
// Seven bytes of head and 16 entries of 5 bytes: 7 + 80 = 87. OnAction drops a message of any
// other length.
const int kLookLength = 87;
const int kParts = 32;
const int kEntries = 16;
const int kWeaponEntry = 7;
const int kLevelMax = 9;
const int kSoundAttack = 4;
const int kSoundBeHit = 5;
const BYTE kMan = 1;
const BYTE kWoman = 2;

#pragma pack(push, 1)
// Read straight from the message, so it stays packed: field order and sizes are the wire layout.
struct SMONSTER_LOOK
{
    DWORD dwGownSwitch;
    BYTE byGown;
    BYTE bySex;
    BYTE byOccupation;
    struct
    {
        DWORD dwGoodsID;
        signed char cLevel;
    } Entry[kEntries];
};
#pragma pack(pop)
static_assert(sizeof(SMONSTER_LOOK) == kLookLength);

bool IsPart(int part)
{
    return part >= 0 && part < kParts;
}
} // namespace

void CMonster::OnAction(IEvent* event)
{
    if (!event || m_nMonsterType != MONSTER_TYPE_DRESSED ||
        static_cast<WORD>(event->GetMsgID()) != THINGMSG_CSC_MONSTER_LOOK)
        return;
    int length = 0;
    const void* data = event->GetData(&length);
    IConfigManager* config = g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
    if (!data || length != kLookLength || !config)
        return;
    ShowLook(data);
}

// Relies on OnAction having checked the 87 bytes and the config manager; neither is tested again
// here.
void CMonster::ShowLook(const void* data)
{
    SMONSTER_LOOK look;
    CBufferArchive archive(data, kLookLength);
    if (!archive.Read(&look, sizeof look))
        return;
    IConfigManager* config = g_pThingFacade->GetConfigManager();
    CMapItemViewHelper view(m_pView);
    // Only 1 and 2 name a sex in the tables: anything but a man is a woman.
    BYTE sex = look.bySex == kMan ? kMan : kWoman;
    int occupation = look.byOccupation;
    // The bare body goes on first, for each part, by occupation and sex.
    for (int part = 0; part < kParts; ++part)
        view.SetNudePart(part, config->GetNudePartResID(occupation, part, sex));
    int attack = 0, beHit = 0;
    config->GetFreeWeaponSound(occupation, &attack, &beHit);
    // The entries are gathered here before the view is touched. When two fill the same part, the
    // later one wins.
    int worn[kParts] = {}, shown[kParts] = {};
    for (int entry = 0; entry < kEntries; ++entry)
    {
        // The unarmed values are set before the record is looked up, so an empty or unknown weapon
        // entry, which leaves by continue, still ends with kind 0 and the occupation's own sounds.
        if (entry == kWeaponEntry)
        {
            view.SetWeaponKind(0);
            view.SetAttackSound(attack);
            view.SetBeHitSound(beHit);
        }
        DWORD goodsId = look.Entry[entry].dwGoodsID;
        int level = look.Entry[entry].cLevel;
        // The level comes from the server and indexes the show tables below, so it is held to
        // 0..9: -3 becomes 0, 12 becomes 9.
        level = level < 0 ? 0 : (level > kLevelMax ? kLevelMax : level);
        SEQUIPMENT_CONFIG* record = config->GetEquipmentConfig(static_cast<int>(goodsId), level);
        // An unknown goods id gives the zeroed record.
        if (!record || record->Goods.nGoodsID == 0)
            continue;
        // One item may cover several parts. Each slot has its own worn resource, but the show
        // resource depends only on item, sex and level.
        for (const SEQUIPMENT_LOOK& slot : record->Look)
        {
            if (!IsPart(slot.nPart))
                continue;
            worn[slot.nPart] = sex == kMan ? slot.nManResID : slot.nWomanResID;
            shown[slot.nPart] = sex == kMan ? record->nManShowResID[level] : record->nWomanShowResID[level];
        }
        if (entry == kWeaponEntry)
        {
            view.SetWeaponKind(record->nWeaponKind);
            view.SetAttackSound(config->GetGoodsSound(static_cast<int>(goodsId), kSoundAttack));
            view.SetBeHitSound(config->GetGoodsSound(static_cast<int>(goodsId), kSoundBeHit));
        }
    }
    // Parts that no entry filled are written as 0 too, so equipment missing from this look does
    // not linger from an earlier one.
    for (int part = 0; part < kParts; ++part)
    {
        view.SetPartShow(part, shown[part]);
        view.SetPart(part, worn[part]);
    }
    // The gown comes after the equipment because it replaces what was just set at its part. A
    // nonzero switch keeps it off.
    if (look.byGown != 0 && look.dwGownSwitch == 0)
    {
        SCASTELLAN_GOWN* gown = config->GetCastellanGown(look.byGown, occupation);
        // The gown's part comes from a table: only a body part is worn.
        if (gown && IsPart(gown->lWord[0]))
        {
            view.SetPartShow(gown->lWord[0], sex == kMan ? gown->lWord[2] : gown->lWord[4]);
            view.SetPart(gown->lWord[0], sex == kMan ? gown->lWord[1] : gown->lWord[3]);
        }
    }
    // The dressed monster tells its summon uid to whoever waits for it.
    if (auto* conjure = dynamic_cast<IConjurePart*>(GetPart(THINGPART_CONJURE)))
    {
        ULONGLONG summon = conjure->GetConjureUID();
        FireResponse(THINGMSG_ACTION_MONSTER_SUMMON, &summon, static_cast<int>(sizeof summon));
    }
}
