/*
 * Fills the configuration tables at start-up and then passes each lookup on to a table member.
 * LoadAll comes first: it runs the loads one by one and gives up at the first failure, without
 * undoing the earlier ones. The lookups add no locking or caching, and apart from the occupation
 * and server area names they return what the table answers. Pointers they return may lead into a
 * table's own storage, so a caller should not keep them across a reload.
 */
#include "config/CConfigManager.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"
#include "platform/include/PlatformControl.h"

namespace {
// Entry 0 is also the answer for numbers past the end, so it must stay first and the order must
// follow the occupation numbers.
const char* const s_OccupationNames[] = {"未明确的", "战士", "法师", "幻师", "暗巫", "弓手"};
} // namespace

// The start-up load order: one line per table, numbered by step.
BOOL CConfigManager::LoadAll()
{
    // A named local on purpose: it lives until LoadAll returns, by any path, so the loads below
    // all run within its scope.
    PlatformPathCacheScope folders; // some sixty files in a few folders
    // The creature property table, the first member, has no step here.
    if (!m_ConfigMapInfo.Load())
        return FALSE; // 1 CConfigMapInfo
    if (!m_ConfigCreatureNude.Load())
        return FALSE; // 2 CConfigCreatureNude
    if (!m_ConfigMonster.Load())
        return FALSE; // 3 CConfigMonster
    // Must come before the mall at step 28, which looks up the stack limit of its items here. An
    // unknown id answers with limit 0, so with the goods still empty, any positive quantity would
    // be traced as too large.
    if (!m_ConfigGoods.Load())
        return FALSE; // 4 CConfigGoods
    if (!m_ConfigActorExp.Load())
        return FALSE; // 5 CConfigActorExp
    if (!m_ConfigActorHeadRes.Load())
        return FALSE; // 6 CConfigActorHeadRes
    if (!m_ConfigGoodsSound.Load())
        return FALSE; // 7 CConfigGoodsSound
    if (!m_ConfigSecret.Load())
        return FALSE; // 8 CConfigSecret
    if (!m_ConfigExpDegression.Load())
        return FALSE; // 9 CConfigExpDegression
    if (!m_ConfigHorse.Load())
        return FALSE; // 10 CConfigHorse
    if (!m_ConfigSuitEquip.Load())
        return FALSE; // 11 CConfigSuitEquip
    if (!m_ConfigCastellanGown.Load())
        return FALSE; // 12 CConfigCastellanGown
    if (!m_ConfigWeaponSoul.Load())
        return FALSE; // 13 CConfigWeaponSoul
    if (!m_ConfigTrainAddProp.Load())
        return FALSE; // 14 CConfigTrainAddProp
    if (!m_ConfigPetBaseProp.Load())
        return FALSE; // 15 CConfigPetBaseProp
    if (!m_ConfigPetAddProp.Load())
        return FALSE; // 16 CConfigPetAddProp
    if (!m_ConfigPetBasePropEx.Load())
        return FALSE; // 17 CConfigPetBasePropEx
    if (!m_ConfigPetTitle.Load())
        return FALSE; // 18 CConfigPetTitle
    if (!m_ConfigAIPetSkill.Load())
        return FALSE; // 19 CConfigAIPetSkill
    if (!m_ConfigAvatarTransfer.Load())
        return FALSE; // 20 CConfigAvatarTransfer
    if (!m_ConfigHorseAvatar.Load())
        return FALSE; // 21 CConfigHorseAvatar
    if (!m_ConfigMSEffectLevel.Load())
        return FALSE; // 22 CConfigMSEffectLevel
    // Rows with a bad stage or level are skipped by this table's parser, so they do not stop the
    // start-up, unlike a bad row at step 34 or 36.
    if (!m_ConfigMSUpgradeProp.Load())
        return FALSE; // 23 CConfigMSUpgradeProp
    if (!m_ConfigWQTrade.Load())
        return FALSE; // 24 CConfigWQTrade
    if (!m_ConfigQichengTable.Load())
        return FALSE; // 25 CConfigQichengTable
    if (!m_ConfigUpdateActorExp.Load())
        return FALSE; // 26 CConfigUpdateActorExp
    if (!m_ConfigSamsaraLightEffect.Load())
        return FALSE; // 27 CConfigSamsaraLightEffect
    // One step, six files: a refusal in any of them ends the start-up here, with the malls read
    // before it left filled. A zero item id or a sale id repeated within a group is enough.
    if (!m_ConfigMall.Load())
        return FALSE; // 28 CConfigMall
    if (!m_ConfigSkillAreaManage.Load())
        return FALSE; // 29 CConfigSkillAreaManage
    if (!m_ConfigFragmentExchange.Load())
        return FALSE; // 30 CConfigFragmentExchange
    if (!m_ConfigClanPos.Load())
        return FALSE;                 // 31 CConfigClanPos
    // This step and step 34 trace their own failure before returning; the other steps return
    // without a trace from here.
    if (!m_ConfigEquipDiamond.Load()) // 32 CConfigEquipDiamond
    {
        TraceFormat(ConfigTrace(), "新宝石系统 创建配置失败");
        return FALSE;
    }
    if (!m_ConfigNewDemon.Load())
        return FALSE;               // 33 CConfigNewDemon
    // A single row naming a quadrant outside 1-8 makes the parser refuse the file.
    if (!m_ConfigMSQuadrant.Load()) // 34 CConfigMSQuadrant
    {
        TraceFormat(ConfigTrace(), "m_ConfigMSQuadrant");
        return FALSE;
    }
    if (!m_ConfigServers.Load())
        return FALSE; // 35 CConfigServers
    // A row whose list number is outside 0-2 makes the parser refuse the file. The effect levels
    // of step 22 are needed by this table only when a number is calculated, not while it loads.
    if (!m_ConfigMSRevertGoodsNum.Load())
        return FALSE; // 36 CConfigMSRevertGoodsNum
    if (!m_ConfigMSBaseProp.Load())
        return FALSE; // 37 CConfigMSBaseProp
    if (!m_ConfigMSSpecialSkillProp.Load())
        return FALSE; // 38 CConfigMSSpecialSkillProp
    if (!m_ConfigPetDirection.Load())
        return FALSE; // 39 CConfigPetDirection
    if (!m_ConfigPetOccpExp.Load())
        return FALSE; // 40 CConfigPetOccpExp
    if (!m_ConfigBaseInfo.Load())
        return FALSE; // 41 CConfigBaseInfo
    if (!m_ConfigNeiDanBase.Load())
        return FALSE; // 42 CConfigNeiDanBase
    if (!m_ConfigEquipmentZL.Load())
        return FALSE; // 43 CConfigEquipmentZL
    if (!m_ConfigEquipmentZLSuite.Load())
        return FALSE; // 44 CConfigEquipmentZLSuite
    if (!m_ConfigOccpPetBookInterval.Load())
        return FALSE; // 45 CConfigOccpPetBookInterval
    // Reached only when all 45 steps have succeeded.
    return TRUE;
}

// The slots in order.
ICreaturePropConfig* CConfigManager::GetCreaturePropConfig()
{
    // The address of a member: it stays the same for the manager's whole life and is not the
    // caller's to delete.
    return &m_ConfigCreatureProp;
}
// As with the other plain forwarders, the argument goes on unchecked: what happens for an unknown
// key is decided in the table.
SMAP_INFO* CConfigManager::GetMapInfo(int mapId)
{
    return m_ConfigMapInfo.GetMapInfo(mapId);
}
// Both pointers are passed on as given, with no null test at this level.
BOOL CConfigManager::GetMapInfoList(SMAP_INFO* out, unsigned* count)
{
    return m_ConfigMapInfo.GetMapInfoList(out, count);
}
int CConfigManager::GetMapInfoCount()
{
    return m_ConfigMapInfo.GetMapInfoCount();
}
int CConfigManager::GetNudePartResID(int occupation, int part, int sex)
{
    return m_ConfigCreatureNude.GetPartResID(occupation, part, sex);
}
int CConfigManager::GetNudePartShowResID(int occupation, int part, int sex)
{
    return m_ConfigCreatureNude.GetPartShowResID(occupation, part, sex);
}
SMONSTER_CONFIG* CConfigManager::GetMonsterConfig(int monsterId)
{
    return m_ConfigMonster.GetMonster(monsterId);
}
// The goods, medicament, equipment, warrant and valuables lookups share m_ConfigGoods, the object
// the mall checks its items against.
SGOODS_CONFIG* CConfigManager::GetGoodsConfig(int goodsId)
{
    return m_ConfigGoods.GetGoods(goodsId);
}
SMEDICAMENT_CONFIG* CConfigManager::GetMedicamentConfig(int goodsId)
{
    return m_ConfigGoods.GetMedicament(goodsId);
}
SEQUIPMENT_CONFIG* CConfigManager::GetEquipmentConfig(int goodsId, int level)
{
    return m_ConfigGoods.GetEquipment(goodsId, level);
}
SGOODS_CONFIG* CConfigManager::GetWarrantConfig(int goodsId)
{
    return m_ConfigGoods.GetWarrant(goodsId);
}
SGOODS_CONFIG* CConfigManager::GetValuablesConfig(int goodsId)
{
    return m_ConfigGoods.GetValuables(goodsId);
}
int CConfigManager::GetActorExp(int key)
{
    return m_ConfigActorExp.GetActorExp(key);
}
// Answered by the nude-part table, not by the goods sound table, so it depends on step 2 rather
// than step 7.
void CConfigManager::GetFreeWeaponSound(int occupation, int* attackSound, int* beHitSound)
{
    m_ConfigCreatureNude.GetFreeWeaponSound(occupation, attackSound, beHitSound);
}
int CConfigManager::GetActorHeadRes(int headId, int type)
{
    return m_ConfigActorHeadRes.GetHeadRes(headId, type);
}
// Returned by value: the caller owns the list and may change it without touching the table.
std::list<int> CConfigManager::GetActorHeadIDList(int key0, int key1)
{
    return m_ConfigActorHeadRes.GetHeadIDList(key0, key1);
}
int CConfigManager::GetGoodsSound(int goodsId, int soundKind)
{
    return m_ConfigGoodsSound.GetGoodsSound(goodsId, soundKind);
}
SSECRET_RECIPE* CConfigManager::GetSecretConfig(int recipeId)
{
    return m_ConfigSecret.GetRecipe(recipeId);
}
// Shares its table with GetExpDegressionEx further down; a change to that table's data can affect
// both.
float CConfigManager::GetExpDegression(unsigned key, int levelDifference)
{
    return m_ConfigExpDegression.GetDegression(key, levelDifference);
}
SHORSE_CONFIG* CConfigManager::GetHorseConfig(int id)
{
    return m_ConfigHorse.GetHorse(id);
}
SSUIT_EQUIP* CConfigManager::GetSuitEquipConfig(int suitId)
{
    return m_ConfigSuitEquip.GetSuitEquip(suitId);
}
SCASTELLAN_GOWN* CConfigManager::GetCastellanGown(int title, int occupation)
{
    return m_ConfigCastellanGown.GetGown(title, occupation);
}
SWEAPON_SOUL_LEVEL* CConfigManager::GetWeaponSoulLevel(int equipmentId, int level)
{
    return m_ConfigWeaponSoul.GetWeaponSoulLevel(equipmentId, level);
}
STRAIN_ADD_PROP* CConfigManager::GetTrainAddProp(int id, int block)
{
    return m_ConfigTrainAddProp.GetTrainAddProp(id, block);
}
SPET_BASE_PROP* CConfigManager::GetPetBaseProp(int petKind, int variation)
{
    return m_ConfigPetBaseProp.GetPetBaseProp(petKind, variation);
}
SPET_ADD_PROP* CConfigManager::GetPetAddProp(int level, int petKind)
{
    return m_ConfigPetAddProp.GetPetAddProp(level, petKind);
}
// Takes no key, unlike the other pet record lookups. The potential, grow rate and carry rate
// lookups below read the same table by index.
SPET_BASE_PROP_EX* CConfigManager::GetPetBasePropEx()
{
    return m_ConfigPetBasePropEx.GetBasePropEx();
}
int CConfigManager::GetPetPotentialAdd(int index)
{
    return m_ConfigPetBasePropEx.GetPotentialAdd(index);
}
int CConfigManager::GetPetGrowRate(int index)
{
    return m_ConfigPetBasePropEx.GetGrowRate(index);
}
int CConfigManager::GetPetCarryRate(int index)
{
    return m_ConfigPetBasePropEx.GetCarryRate(index);
}
// Slots 30 and 31, CalcPetProp and CalcPetEquipProp, are in CConfigManagerPet.cpp.
SPET_TITLE* CConfigManager::GetPetTitle(int id)
{
    return m_ConfigPetTitle.GetPetTitle(id);
}
SAI_PET_SKILL* CConfigManager::GetAIPetSkill(int skillId)
{
    return m_ConfigAIPetSkill.GetAIPetSkill(skillId);
}
int CConfigManager::GetAvatarTransfer(int key, int index, int* last)
{
    return m_ConfigAvatarTransfer.GetTransfer(key, index, last);
}
int CConfigManager::GetHorseAvatar(int key, int pairKey)
{
    return m_ConfigHorseAvatar.GetHorseAvatar(key, pairKey);
}
// Null for a stage outside 0-3, a level outside 1-50, or a level no row filled. The record is the
// table's own and writable, so a change made through the pointer is seen by later callers until
// the next load.
SMS_UPGRADE_PROP* CConfigManager::GetMSUpgradeProp(int stage, int level, int id)
{
    return m_ConfigMSUpgradeProp.GetUpgradeProp(stage, level, id);
}
const char* CConfigManager::GetMSEffectLevelName(int id)
{
    return m_ConfigMSEffectLevel.GetEffectLevelName(id);
}
SSALE_RECORD* CConfigManager::GetWQTradeSale(int saleId)
{
    return m_ConfigWQTrade.GetSale(saleId);
}
std::vector<int>* CConfigManager::GetWQTradeSaleList(int listKey)
{
    return m_ConfigWQTrade.GetSaleList(listKey);
}
SALE_MAP* CConfigManager::GetWQTradeSaleMap(int type)
{
    return m_ConfigWQTrade.GetSaleMap(type);
}
int CConfigManager::GetWQTradeListCount()
{
    return m_ConfigWQTrade.GetListCount();
}
SQICHENG_CONFIG* CConfigManager::GetQichengConfig(int id)
{
    return m_ConfigQichengTable.GetQicheng(id);
}
int CConfigManager::GetUpdateActorExp(int level)
{
    return m_ConfigUpdateActorExp.GetLevelExp(level);
}
float CConfigManager::GetExpDegressionEx(unsigned key, int levelDifference)
{
    return m_ConfigExpDegression.GetDegressionEx(key, levelDifference);
}
int CConfigManager::GetSamsaraLightEffect(int value, int column)
{
    return m_ConfigSamsaraLightEffect.GetLightEffect(value, column);
}
// This and GetWeaponSoulEffect read the same table as GetWeaponSoulLevel, so all three rest on
// step 13.
SWEAPON_SOUL_EFFECT_TYPE* CConfigManager::GetWeaponSoulEffectType(int effectType)
{
    return m_ConfigWeaponSoul.GetEffectType(effectType);
}
SWEAPON_SOUL_EFFECT_INDEX* CConfigManager::GetWeaponSoulEffect(int effectId)
{
    return m_ConfigWeaponSoul.GetEffect(effectId);
}
// The sale id comes first and the mall type second; both are ints, so swapped arguments compile.
// The type counts from 1, and null means a type outside 1-6 or an id found in none of its groups.
SSALE_RECORD* CConfigManager::GetMallSale(int saleId, int mallType)
{
    return m_ConfigMall.GetSale(saleId, mallType);
}
// Gives the table's own map of one group, not a copy; null when the type is outside 1-6 or has no
// such group.
SALE_MAP* CConfigManager::GetMallGroup(int group, int mallType)
{
    return m_ConfigMall.GetGroup(group, mallType);
}
SFRAGMENT_EXCHANGE* CConfigManager::GetFragmentExchange(int saleId)
{
    return m_ConfigFragmentExchange.GetFragmentExchange(saleId);
}
BOOL CConfigManager::IsInSkillArea(IThing* object, int list)
{
    return m_ConfigSkillAreaManage.IsInSkillArea(object, list);
}

// The parameter is unsigned, so a negative number passed in becomes a huge one and is caught by
// the same single test.
const char* CConfigManager::GetOccupationName(unsigned occupation)
{
    // The division gives the number of names, 6, so 5 is the last valid occupation and 6 or more
    // falls back to entry 0. Adding a name moves the limit by itself.
    if (occupation >= sizeof s_OccupationNames / sizeof s_OccupationNames[0])
        occupation = 0;
    // The names are string literals, valid for the whole run and not to be freed.
    return s_OccupationNames[occupation];
}

SCLAN_POS* CConfigManager::GetClanPosConfig(int level, int position)
{
    return m_ConfigClanPos.GetClanPos(level, position);
}
// Hands out the table itself through its interface, so the pointer stays good as long as the
// manager lives.
INewDemonConfig* CConfigManager::GetNewDemonConfig()
{
    return &m_ConfigNewDemon;
}
// The first of four lookups on the diamond table of step 32; this one searches by a value, the
// next three take a gem id.
SEQUIP_DIAMOND* CConfigManager::FindEquipDiamond(int value)
{
    return m_ConfigEquipDiamond.FindEquipDiamond(value);
}
SEQUIP_DIAMOND* CConfigManager::GetEquipDiamond(int gemId)
{
    return m_ConfigEquipDiamond.GetEquipDiamond(gemId);
}
SEQUIP_DIAMOND* CConfigManager::GetEquipDiamondNextLevel(int gemId)
{
    return m_ConfigEquipDiamond.GetNextLevel(gemId);
}
int CConfigManager::GetEquipDiamondMaxLevel(int gemId)
{
    return m_ConfigEquipDiamond.GetMaxLevel(gemId);
}
const char* CConfigManager::GetServerArea(const char* serverName)
{
    const SSERVER_INFO* server = m_ConfigServers.GetServer(serverName);
    // Null when there is no server record, so callers must test the result before using it as a
    // string; reading szArea without this test would go through a null pointer.
    return server ? server->szArea : nullptr;
}

// Gives an empty string, not null, outside 1-8. The pointer leads into a string the table owns,
// and a reload can invalidate it, so copy the name to keep it.
const char* CConfigManager::GetMSQuadrantName(int quadrant)
{
    return m_ConfigMSQuadrant.GetQuadrantName(quadrant);
}
// The row comes first and counts from 0, while the quadrant counts from 1: row 1, quadrant 1 is
// column 2 of that quadrant's line. Row 0 answers 0.
int CConfigManager::GetMSQuadrantValue(int row, int quadrant)
{
    return m_ConfigMSQuadrant.GetQuadrantValue(row, quadrant);
}
// The table reads each entry as an effect-level value: 305 belongs to group 3, by 305 / 100. With
// a base of 10 for one entry, 7 for group 3 and a bonus of 50 percent, the result is 10 + 7 * 150
// / 100 = 20, the half being cut off. The indexes are fetched by a call back to GetMSEffectLevel
// on the published manager.
int CConfigManager::CalcMSRevertGoodsNum(const WORD* goodsIds, int count)
{
    return m_ConfigMSRevertGoodsNum.CalcRevertGoodsNum(goodsIds, count);
}
// value and index are writable, so pass copies if the originals matter, as CalcRevertGoodsNum
// does: it sets index to 0 before each call.
BOOL CConfigManager::GetMSEffectLevel(int id, WORD* value, WORD* index)
{
    return m_ConfigMSEffectLevel.GetEffectLevel(id, value, index);
}
int CConfigManager::GetMSBaseProp(int type, int id, int level, int attributeId)
{
    return m_ConfigMSBaseProp.GetBaseProp(type, id, level, attributeId);
}
// A result of 0 can mean a level outside 1-7, an absent key, no match or a stored 0; the caller
// cannot tell these apart.
int CConfigManager::GetMSSpecialSkillProp(int key, int level, WORD id)
{
    return m_ConfigMSSpecialSkillProp.GetSpecialSkillProp(key, level, id);
}
SPET_DIRECTION* CConfigManager::GetPetDirectionConfig(int id)
{
    return m_ConfigPetDirection.GetPetDirection(id);
}
int CConfigManager::GetPetOccpExp(int key)
{
    return m_ConfigPetOccpExp.GetPetOccpExp(key);
}
SBASE_INFO* CConfigManager::GetBaseInfo(int id)
{
    return m_ConfigBaseInfo.GetBaseInfo(id);
}
// out goes to the table untested, and the returned pointer is the table's answer; the same holds
// for GetNeiDanBase below.
SNEIDAN_BASE* CConfigManager::FindNeiDanBase(int key, unsigned minimum, SNEIDAN_BASE* out)
{
    return m_ConfigNeiDanBase.FindNeiDanBase(key, minimum, out);
}
SNEIDAN_BASE* CConfigManager::GetNeiDanBase(int id, int grade, SNEIDAN_BASE* out, int unused)
{
    return m_ConfigNeiDanBase.GetNeiDanBase(id, grade, out, unused);
}
SEQUIPMENT_ZL* CConfigManager::GetEquipmentZL(int key0, int key1, int key2)
{
    return m_ConfigEquipmentZL.GetEquipmentZL(key0, key1, key2);
}
SEQUIPMENT_ZL_SUITE* CConfigManager::GetEquipmentZLSuite(int key0, int key1)
{
    return m_ConfigEquipmentZLSuite.GetEquipmentZLSuite(key0, key1);
}
SOCCP_PET_BOOK_INTERVAL* CConfigManager::GetOccpPetBookInterval(int key)
{
    return m_ConfigOccpPetBookInterval.GetOccpPetBookInterval(key);
}
// Reads the same table as GetEquipmentZL, but by grade and goods id in place of the three keys.
int CConfigManager::GetEquipmentZLLevel(int grade, int goodsId)
{
    return m_ConfigEquipmentZL.GetEquipmentZLLevel(grade, goodsId);
}
