/*
 * Decodes equipment looks from events and draws them on the master's map-item view. ReadEquipLook
 * turns the payload into a record of goods and levels; DrawEquipLook resolves that record through
 * the configuration into resources for 32 body parts and adds the overlay part at the end.
 * DrawLordRobe puts a clan robe over one part, so it has to come after DrawEquipLook, which
 * rewrites all 32. NotifyRideOfLook passes the change on to the ride part.
 */
#include "things/EquipLook.h"
#include "include/config/IConfigManager.h"
#include "include/config/INewDemonConfig.h"
#include "include/config/SCASTELLAN_GOWN.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/things/ICreature.h"
#include "include/things/IThingPart.h"
#include "include/things/ThingPartIds.h"
#include "include/things/ThingTypes.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Kinfold/IClanPart.h"
#include "things/CBufferArchive.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

namespace {
const int kBodyParts = 32;
const int kWeaponPlace = 7;
const int kOverlayPart = 15;
const int kCmdHideOverlay = 12;
// The order is the precedence: someone who holds both 1 and 3 gets the robe of 1.
const int kRobeTitles[] = {4, 1, 3, 2, 5};

IConfigManager* Config()
{
    return g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
}

IMapItemView* ViewOf(IThing* master)
{
    // A master that is null or not a map thing has no view, and null is returned.
    auto* thing = dynamic_cast<IMapThing*>(master);
    return thing ? thing->GetMapItemView() : nullptr;
}

// Sets part 15 after the general pass over the parts, so its choice replaces what the equipment
// put there. A level below 1 leaves the equipment's value in place.
void DrawOverlay(IThing* master, IConfigManager* config, CMapItemViewHelper& view)
{
    int key = MasterProp(master, THINGPROP_GUARDIAN_LEVEL);
    if (key < 1)
        return;
    int effect = MasterProp(master, THINGPROP_RIDE_EFFECT);
    // Effects 1 to 4 empty the overlay part and stop here. Effect 0 sends the raw command and then
    // still draws the look below; other values go straight to drawing.
    if (effect >= 1 && effect <= 4)
    {
        view.SetNudePart(kOverlayPart, 0);
        view.SetPart(kOverlayPart, 0);
        return;
    }
    if (effect == 0)
        if (IMapItemView* raw = ViewOf(master))
            raw->Command(kCmdHideOverlay, 0, nullptr);
    INewDemonConfig* guardians = config->GetNewDemonConfig();
    SNEWDEMON_INFO* info = guardians ? guardians->GetInfo(key) : nullptr;
    if (!info)
        return;
    view.SetPartShow(kOverlayPart, info->nLookResID);
    view.SetPart(kOverlayPart, info->nLookResID);
}

// A grid cell the robe table leaves empty (all words 0, as the cells of
// occupation 0 are) is no robe: drawing it would clear body part 0.
bool IsEmptyRobe(const SCASTELLAN_GOWN& gown)
{
    for (int i = 0; i < 5; ++i)
        if (gown.lWord[i] != 0)
            return false;
    return true;
}
} // namespace

int MasterProp(IThing* master, int propId)
{
    // A master that is not a creature reads as 0 for every property, so callers cannot tell it
    // from a real 0.
    auto* creature = dynamic_cast<ICreature*>(master);
    return creature ? creature->GetPropNum(propId) : 0;
}

BOOL ReadEquipLook(IEvent* event, SEQUIP_LOOK* look)
{
    if (!event || !look)
        return FALSE;
    int length = 0;
    const void* data = event->GetData(&length);
    if (!data || length != EQUIP_LOOK_BYTES)
        return FALSE;
    CBufferArchive reader(data, length);
    // Decoding goes into a local copy, so a read that fails halfway leaves the caller's record
    // untouched.
    SEQUIP_LOOK read;
    if (!ArchiveRead(reader, read.dwFlag))
        return FALSE;
    for (int place = 0; place < EQUIP_LOOK_PLACES; ++place)
    {
        signed char level = 0;
        if (!ArchiveRead(reader, read.dwGoodsID[place]) || !ArchiveRead(reader, level))
            return FALSE;
        // The level later indexes the show resources in DrawEquipLook, so it is held to 0 to 9
        // here: -3 becomes 0 and 12 becomes 9.
        read.nLevel[place] = level < 0 ? 0 : level > 9 ? 9 : level;
    }
    *look = read;
    return TRUE;
}

BOOL ReadEquipResponse(IEvent* event, WORD* value)
{
    if (!event || !value)
        return FALSE;
    int length = 0;
    const void* data = event->GetData(&length);
    if (!data || length != 2)
        return FALSE;
    CBufferArchive reader(data, length);
    return ArchiveRead(reader, *value) ? TRUE : FALSE;
}

void DrawEquipLook(IThing* master, const SEQUIP_LOOK& look)
{
    IConfigManager* config = Config();
    if (!config)
        return;
    int occupation = MasterProp(master, THINGPROP_OCCUPATION);
    // The table writes nothing for an occupation it does not know.
    int bareAttack = 0, bareBeHit = 0;
    config->GetFreeWeaponSound(occupation, &bareAttack, &bareBeHit);
    bool man = MasterProp(master, THINGPROP_SEX) == 1;
    CMapItemViewHelper view(ViewOf(master));

    // Both tables start at 0 and are sent whole at the end, so a part that no equipment claims is
    // reset instead of keeping its earlier look.
    int worn[kBodyParts] = {};
    int shown[kBodyParts] = {};
    for (int place = 0; place < EQUIP_LOOK_PLACES; ++place)
    {
        int goodsId = static_cast<int>(look.dwGoodsID[place]);
        int level = look.nLevel[place];
        // The bare-handed kind and sounds go in before the lookup, since a weapon place without a
        // record skips the rest of the loop body. A record found then overwrites them.
        if (place == kWeaponPlace)
        {
            view.SetWeaponKind(0);
            view.SetAttackSound(bareAttack);
            view.SetBeHitSound(bareBeHit);
        }
        SEQUIPMENT_CONFIG* record = config->GetEquipmentConfig(goodsId, level);
        if (!record || record->Goods.nGoodsID == 0)
            continue;
        for (const SEQUIPMENT_LOOK& entry : record->Look)
        {
            // The part number comes from the configuration and indexes two arrays of 32, so
            // anything outside 0 to 31 is skipped. When two places name the same part, the later
            // place wins.
            if (entry.nPart < 0 || entry.nPart >= kBodyParts)
                continue;
            worn[entry.nPart] = man ? entry.nManResID : entry.nWomanResID;
            // The worn resource belongs to the look entry, while the shown one belongs to the
            // whole record and varies with the level.
            shown[entry.nPart] = man ? record->nManShowResID[level] : record->nWomanShowResID[level];
        }
        if (place == kWeaponPlace)
        {
            view.SetWeaponKind(record->nWeaponKind);
            view.SetAttackSound(config->GetGoodsSound(goodsId, 4));
            view.SetBeHitSound(config->GetGoodsSound(goodsId, 5));
        }
    }
    for (int part = 0; part < kBodyParts; ++part)
    {
        view.SetPartShow(part, shown[part]);
        view.SetPart(part, worn[part]);
    }
    DrawOverlay(master, config, view);
}

void DrawLordRobe(IThing* master)
{
    IConfigManager* config = Config();
    // Only the clan library's own parts answer the clan interface.
    auto* clan = dynamic_cast<IClanPart*>(MasterPart(master, THINGPART_CLAN));
    if (!config || !clan)
        return;
    for (int title : kRobeTitles)
    {
        if (!clan->HasRank(title))
            continue;
        SCASTELLAN_GOWN* gown = config->GetCastellanGown(title, MasterProp(master, THINGPROP_OCCUPATION));
        // The first rank held settles the matter: if it has no robe, the lower ranks are not
        // tried.
        if (!gown || IsEmptyRobe(*gown))
            return;
        bool man = MasterProp(master, THINGPROP_SEX) == 1;
        CMapItemViewHelper view(ViewOf(master));
        // Word 0 is the body part; words 1 and 2 are the worn and shown resources for a man, 3 and
        // 4 those for a woman.
        view.SetPartShow(gown->lWord[0], man ? gown->lWord[2] : gown->lWord[4]);
        view.SetPart(gown->lWord[0], man ? gown->lWord[1] : gown->lWord[3]);
        return;
    }
}

void NotifyRideOfLook(IThing* master, BOOL withMount, DWORD flag, DWORD mountGoodsId)
{
    IThingPart* ride = MasterPart(master, THINGPART_RIDE);
    if (!ride)
        return;
    // With a mount, notice 3 carries the goods id when flag is set and zeros when it is not.
    // Notice 2 follows in either case, so the ride part has the mount's data before it.
    if (withMount)
    {
        if (flag)
            ride->OnNotify(3, static_cast<int>(mountGoodsId), 4);
        else
            ride->OnNotify(3, 0, 0);
    }
    ride->OnNotify(2, 0, 0);
}
