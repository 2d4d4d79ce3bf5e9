#include "config/CConfigManager.h"

#include "config/CPendingTable.h"
#include "shell/Globals.h"
#include "shell/TraceFormat.h"

namespace
{
const char* const s_OccupationNames[] = {"未明确的", "战士", "法师", "幻师", "暗巫", "弓手"};

const char s_LoadFailed[] = "加载%s脚本不成功！";

// Files of the tables still to come, with the way each table reports a
// refused file; a table, once built, takes its entry's place in LoadAll.
#define PENDING(name, trace, ...)                                                                  \
    const char* const name##Files[] = {__VA_ARGS__};                                               \
    const SPENDING_TABLE name = {name##Files, int(sizeof name##Files / sizeof name##Files[0]), trace, FALSE}

PENDING(s_Secret, s_LoadFailed, "Data\\Scp\\secret.res");
PENDING(s_Horse, s_LoadFailed, "data\\scp\\horse.cse");
PENDING(s_WeaponSoul, nullptr, "Data\\Scp\\WeaponSoulDev.cse", "Data\\Scp\\WeaponSoulExp.cse",
        "Data\\Scp\\SaintWeaponSoulETable.cse");
PENDING(s_TrainAddProp, s_LoadFailed, "data\\scp\\TrainAddProp.cse");
PENDING(s_PetBaseProp, s_LoadFailed, "data\\scp\\PetBaseProp.cse");
PENDING(s_PetAddProp, s_LoadFailed, "data\\scp\\PetAddProp.cse");
PENDING(s_PetBasePropEx, s_LoadFailed, "data\\scp\\PetBasePropEx.res");
PENDING(s_PetTitle, s_LoadFailed, "data\\scp\\PetTitle.cse");
PENDING(s_AIPetSkill, nullptr, "Data\\scp\\AIPetSkill.res");
PENDING(s_HorseAvatar, s_LoadFailed, "data\\scp\\horseavatar.cse");
PENDING(s_MSEffectLevel, s_LoadFailed, "Data\\scp\\MSEffectLevel.cse");
PENDING(s_MSUpgradeProp, s_LoadFailed, "Data\\scp\\MSUpgrade.cse");
PENDING(s_WQTrade, nullptr, "Data\\Scp\\WQTrade.cse");
PENDING(s_QichengTable, s_LoadFailed, "Data\\Scp\\QichengTable.cse");
PENDING(s_SamsaraLightEffect, s_LoadFailed, "Data\\Scp\\SamsaraLightEffect.cse");
PENDING(s_Mall, nullptr, "Data\\Scp\\AnnualMall.cse", "Data\\Scp\\CrossSvrMall.cse", "Data\\Scp\\DuihuanMall.cse",
        "Data\\Scp\\XmasMall.cse", "Data\\Scp\\honourtradeitem.cse", "Data\\Scp\\DDGB_Mall.cse");
PENDING(s_SkillAreaManage, nullptr, "Data\\scp\\SkillAreaManage.res");
PENDING(s_FragmentExchange, nullptr, "Data\\Scp\\FragmentExchange.cse");
PENDING(s_ClanPos, s_LoadFailed, "Data\\Scp\\ClanPosCfg.cse");
PENDING(s_NewDemon, "ConfigureBase::Create(%s)", "data\\scp\\NewDemonInfo.cse", "data\\scp\\NewDemonLetter.cse",
        "data\\scp\\NewDemonPropertys.cse", "data\\scp\\NewDemonSkills.cse", "data\\scp\\NewDemonStartEquipment.cse",
        "data\\scp\\NewDemonQuanlityInterval.cse", "data\\scp\\NewDemonQuanlitySkill.cse");
PENDING(s_MSQuadrant, s_LoadFailed, "Data\\scp\\MSQuadrant.cse");
const char* const s_ServersFiles[] = {"Data\\Update\\Servers.scp"};
// The server list loads whenever a loader exists, file or no file.
const SPENDING_TABLE s_Servers = {s_ServersFiles, 1, nullptr, TRUE};
PENDING(s_MSRevertGoodsNum, s_LoadFailed, "Data\\scp\\MSRevertGoodsNum.cse");
PENDING(s_MSBaseProp, s_LoadFailed, "data\\scp\\MSBaseProp.cse");
PENDING(s_MSSpecialSkillProp, nullptr, "data\\scp\\WorkSkillScp\\MSSpecialSkillProp.cse");
PENDING(s_PetDirection, s_LoadFailed, "data\\scp\\PetDirectionConfig.cse");
PENDING(s_PetOccpExp, s_LoadFailed, "data\\scp\\PetOccpExp.cse");
PENDING(s_BaseInfo, s_LoadFailed, "Data\\Scp\\baseinfo.cse");
PENDING(s_NeiDanBase, s_LoadFailed, "Data\\scp\\WorkSkillScp\\NeiDanBase.cse");
PENDING(s_OccpPetBookInterval, nullptr, "data\\scp\\WorkSkillScp\\OccpPetBookInterval.cse");
#undef PENDING

BOOL LoadPending(const SPENDING_TABLE& table)
{
    CPendingTable pending(table);
    return pending.Load();
}
} // namespace

// The start-up load order: one line per table, numbered by step.
BOOL CConfigManager::LoadAll()
{
    if (!m_ConfigMapInfo.Load()) return FALSE;                         // 1 CConfigMapInfo
    if (!m_ConfigCreatureNude.Load()) return FALSE;                    // 2 CConfigCreatureNude
    if (!m_ConfigMonster.Load()) return FALSE;                         // 3 CConfigMonster
    if (!m_ConfigGoods.Load()) return FALSE;                           // 4 CConfigGoods
    if (!m_ConfigActorExp.Load()) return FALSE;                        // 5 CConfigActorExp
    if (!m_ConfigActorHeadRes.Load()) return FALSE;                    // 6 CConfigActorHeadRes
    if (!m_ConfigGoodsSound.Load()) return FALSE;                      // 7 CConfigGoodsSound
    if (!LoadPending(s_Secret)) return FALSE;                          // 8 CConfigSecret
    if (!m_ConfigExpDegression.Load()) return FALSE;                   // 9 CConfigExpDegression
    if (!LoadPending(s_Horse)) return FALSE;                           // 10 CConfigHorse
    if (!m_ConfigSuitEquip.Load()) return FALSE;                       // 11 CConfigSuitEquip
    if (!m_ConfigCastellanGown.Load()) return FALSE;                   // 12 CConfigCastellanGown
    if (!LoadPending(s_WeaponSoul)) return FALSE;                      // 13 CConfigWeaponSoul
    if (!LoadPending(s_TrainAddProp)) return FALSE;                    // 14 CConfigTrainAddProp
    if (!LoadPending(s_PetBaseProp)) return FALSE;                     // 15 CConfigPetBaseProp
    if (!LoadPending(s_PetAddProp)) return FALSE;                      // 16 CConfigPetAddProp
    if (!LoadPending(s_PetBasePropEx)) return FALSE;                   // 17 CConfigPetBasePropEx
    if (!LoadPending(s_PetTitle)) return FALSE;                        // 18 CConfigPetTitle
    if (!LoadPending(s_AIPetSkill)) return FALSE;                      // 19 CConfigAIPetSkill
    if (!m_ConfigAvatarTransfer.Load()) return FALSE;                  // 20 CConfigAvatarTransfer
    if (!LoadPending(s_HorseAvatar)) return FALSE;                     // 21 CConfigHorseAvatar
    if (!LoadPending(s_MSEffectLevel)) return FALSE;                   // 22 CConfigMSEffectLevel
    if (!LoadPending(s_MSUpgradeProp)) return FALSE;                   // 23 CConfigMSUpgradeProp
    if (!LoadPending(s_WQTrade)) return FALSE;                         // 24 CConfigWQTrade
    if (!LoadPending(s_QichengTable)) return FALSE;                    // 25 CConfigQichengTable
    if (!m_ConfigUpdateActorExp.Load()) return FALSE;                  // 26 CConfigUpdateActorExp
    if (!LoadPending(s_SamsaraLightEffect)) return FALSE;              // 27 CConfigSamsaraLightEffect
    if (!LoadPending(s_Mall)) return FALSE;                            // 28 CConfigMall
    if (!LoadPending(s_SkillAreaManage)) return FALSE;                 // 29 CConfigSkillAreaManage
    if (!LoadPending(s_FragmentExchange)) return FALSE;                // 30 CConfigFragmentExchange
    if (!LoadPending(s_ClanPos)) return FALSE;                         // 31 CConfigClanPos
    if (!m_ConfigEquipDiamond.Load())                                  // 32 CConfigEquipDiamond
    {
        TraceFormat(&g_Trace, "新宝石系统 创建配置失败");
        return FALSE;
    }
    if (!LoadPending(s_NewDemon)) return FALSE;                        // 33 CConfigNewDemon
    if (!LoadPending(s_MSQuadrant))                                    // 34 CConfigMSQuadrant
    {
        TraceFormat(&g_Trace, "m_ConfigMSQuadrant");
        return FALSE;
    }
    if (!LoadPending(s_Servers)) return FALSE;                         // 35 CConfigServers
    if (!LoadPending(s_MSRevertGoodsNum)) return FALSE;                // 36 CConfigMSRevertGoodsNum
    if (!LoadPending(s_MSBaseProp)) return FALSE;                      // 37 CConfigMSBaseProp
    if (!LoadPending(s_MSSpecialSkillProp)) return FALSE;              // 38 CConfigMSSpecialSkillProp
    if (!LoadPending(s_PetDirection)) return FALSE;                    // 39 CConfigPetDirection
    if (!LoadPending(s_PetOccpExp)) return FALSE;                      // 40 CConfigPetOccpExp
    if (!LoadPending(s_BaseInfo)) return FALSE;                        // 41 CConfigBaseInfo
    if (!LoadPending(s_NeiDanBase)) return FALSE;                      // 42 CConfigNeiDanBase
    if (!m_ConfigEquipmentZL.Load()) return FALSE;                     // 43 CConfigEquipmentZL
    if (!m_ConfigEquipmentZLSuite.Load()) return FALSE;                // 44 CConfigEquipmentZLSuite
    if (!LoadPending(s_OccpPetBookInterval)) return FALSE;             // 45 CConfigOccpPetBookInterval
    return TRUE;
}

// The slots in order. A table still to come answers as for an unknown key.
ICreaturePropConfig* CConfigManager::GetCreaturePropConfig() { return &m_ConfigCreatureProp; }
SMAP_INFO* CConfigManager::GetMapInfo(int mapId) { return m_ConfigMapInfo.GetMapInfo(mapId); }
BOOL CConfigManager::GetMapInfoList(SMAP_INFO* out, unsigned* count) { return m_ConfigMapInfo.GetMapInfoList(out, count); }
int CConfigManager::GetMapInfoCount() { return m_ConfigMapInfo.GetMapInfoCount(); }
int CConfigManager::GetNudePartResID(int occupation, int part, int sex) { return m_ConfigCreatureNude.GetPartResID(occupation, part, sex); }
int CConfigManager::GetNudePartShowResID(int occupation, int part, int sex) { return m_ConfigCreatureNude.GetPartShowResID(occupation, part, sex); }
SMONSTER_CONFIG* CConfigManager::GetMonsterConfig(int monsterId) { return m_ConfigMonster.GetMonster(monsterId); }
SGOODS_CONFIG* CConfigManager::GetGoodsConfig(int goodsId) { return m_ConfigGoods.GetGoods(goodsId); }
SMEDICAMENT_CONFIG* CConfigManager::GetMedicamentConfig(int goodsId) { return m_ConfigGoods.GetMedicament(goodsId); }
SEQUIPMENT_CONFIG* CConfigManager::GetEquipmentConfig(int goodsId, int level) { return m_ConfigGoods.GetEquipment(goodsId, level); }
SGOODS_CONFIG* CConfigManager::GetWarrantConfig(int goodsId) { return m_ConfigGoods.GetWarrant(goodsId); }
SGOODS_CONFIG* CConfigManager::GetValuablesConfig(int goodsId) { return m_ConfigGoods.GetValuables(goodsId); }
int CConfigManager::GetActorExp(int key) { return m_ConfigActorExp.GetActorExp(key); }
void CConfigManager::GetFreeWeaponSound(int occupation, int* attackSound, int* beHitSound) { m_ConfigCreatureNude.GetFreeWeaponSound(occupation, attackSound, beHitSound); }
int CConfigManager::GetActorHeadRes(int headId, int type) { return m_ConfigActorHeadRes.GetHeadRes(headId, type); }
std::list<int> CConfigManager::GetActorHeadIDList(int key0, int key1) { return m_ConfigActorHeadRes.GetHeadIDList(key0, key1); }
int CConfigManager::GetGoodsSound(int goodsId, int soundKind) { return m_ConfigGoodsSound.GetGoodsSound(goodsId, soundKind); }
SSECRET_RECIPE* CConfigManager::GetSecretConfig(int) { return nullptr; }  // 17
float CConfigManager::GetExpDegression(unsigned key, int levelDifference) { return m_ConfigExpDegression.GetDegression(key, levelDifference); }
SHORSE_CONFIG* CConfigManager::GetHorseConfig(int) { return nullptr; }  // 19
SSUIT_EQUIP* CConfigManager::GetSuitEquipConfig(int suitId) { return m_ConfigSuitEquip.GetSuitEquip(suitId); }
SCASTELLAN_GOWN* CConfigManager::GetCastellanGown(int title, int occupation) { return m_ConfigCastellanGown.GetGown(title, occupation); }
SWEAPON_SOUL_LEVEL* CConfigManager::GetWeaponSoulLevel(int, int) { return nullptr; }  // 22
STRAIN_ADD_PROP* CConfigManager::GetTrainAddProp(int, int) { return nullptr; }  // 23
SPET_BASE_PROP* CConfigManager::GetPetBaseProp(int, int) { return nullptr; }  // 24
SPET_ADD_PROP* CConfigManager::GetPetAddProp(int, int) { return nullptr; }  // 25
SPET_BASE_PROP_EX* CConfigManager::GetPetBasePropEx() { return nullptr; }  // 26
int CConfigManager::GetPetPotentialAdd(int) { return 0; }  // 27
int CConfigManager::GetPetGrowRate(int) { return 0; }  // 28
int CConfigManager::GetPetCarryRate(int) { return 0; }  // 29
int* CConfigManager::CalcPetProp(const SPET_DATA*, const int*, const int*) { return nullptr; }  // 30
BOOL CConfigManager::CalcPetEquipProp(const SPET_DATA*, int*, int) { return FALSE; }  // 31
SPET_TITLE* CConfigManager::GetPetTitle(int) { return nullptr; }  // 32
SAI_PET_SKILL* CConfigManager::GetAIPetSkill(int) { return nullptr; }  // 33
int CConfigManager::GetAvatarTransfer(int key, int index, int* last) { return m_ConfigAvatarTransfer.GetTransfer(key, index, last); }
int CConfigManager::GetHorseAvatar(int, int) { return 0; }  // 35
SMS_UPGRADE_PROP* CConfigManager::GetMSUpgradeProp(int, int, int) { return nullptr; }  // 36
const char* CConfigManager::GetMSEffectLevelName(int) { return ""; }  // 37
SSALE_RECORD* CConfigManager::GetWQTradeSale(int) { return nullptr; }  // 38
std::vector<int>* CConfigManager::GetWQTradeSaleList(int) { return nullptr; }  // 39
SALE_MAP* CConfigManager::GetWQTradeSaleMap(int) { return nullptr; }  // 40
int CConfigManager::GetWQTradeListCount() { return 0; }  // 41
SQICHENG_CONFIG* CConfigManager::GetQichengConfig(int) { return nullptr; }  // 42
int CConfigManager::GetUpdateActorExp(int level) { return m_ConfigUpdateActorExp.GetLevelExp(level); }
float CConfigManager::GetExpDegressionEx(unsigned key, int levelDifference) { return m_ConfigExpDegression.GetDegressionEx(key, levelDifference); }
int CConfigManager::GetSamsaraLightEffect(int, int) { return 0; }  // 45
SWEAPON_SOUL_EFFECT_TYPE* CConfigManager::GetWeaponSoulEffectType(int) { return nullptr; }  // 46
SWEAPON_SOUL_EFFECT_INDEX* CConfigManager::GetWeaponSoulEffect(int) { return nullptr; }  // 47
SSALE_RECORD* CConfigManager::GetMallSale(int, int) { return nullptr; }  // 48
SALE_MAP* CConfigManager::GetMallGroup(int, int) { return nullptr; }  // 49
SFRAGMENT_EXCHANGE* CConfigManager::GetFragmentExchange(int) { return nullptr; }  // 50
BOOL CConfigManager::IsInSkillArea(IThing*, int) { return FALSE; }  // 51

const char* CConfigManager::GetOccupationName(unsigned occupation)
{
    if (occupation >= sizeof s_OccupationNames / sizeof s_OccupationNames[0])
        occupation = 0;
    return s_OccupationNames[occupation];
}

SCLAN_POS* CConfigManager::GetClanPosConfig(int, int) { return nullptr; }  // 53
INewDemonConfig* CConfigManager::GetNewDemonConfig() { return nullptr; }  // 54
SEQUIP_DIAMOND* CConfigManager::FindEquipDiamond(int value) { return m_ConfigEquipDiamond.FindEquipDiamond(value); }
SEQUIP_DIAMOND* CConfigManager::GetEquipDiamond(int gemId) { return m_ConfigEquipDiamond.GetEquipDiamond(gemId); }
SEQUIP_DIAMOND* CConfigManager::GetEquipDiamondNextLevel(int gemId) { return m_ConfigEquipDiamond.GetNextLevel(gemId); }
int CConfigManager::GetEquipDiamondMaxLevel(int gemId) { return m_ConfigEquipDiamond.GetMaxLevel(gemId); }
const char* CConfigManager::GetServerArea(const char*) { return nullptr; }  // 59
const char* CConfigManager::GetMSQuadrantName(int) { return ""; }  // 60
int CConfigManager::GetMSQuadrantValue(int, int) { return 0; }  // 61
int CConfigManager::CalcMSRevertGoodsNum(const WORD*, int) { return -1; }  // 62
BOOL CConfigManager::GetMSEffectLevel(int, WORD*, WORD*) { return FALSE; }  // 63
int CConfigManager::GetMSBaseProp(int, int, int, int) { return 0; }  // 64
int CConfigManager::GetMSSpecialSkillProp(int, int, WORD) { return 0; }  // 65
SPET_DIRECTION* CConfigManager::GetPetDirectionConfig(int) { return nullptr; }  // 66
int CConfigManager::GetPetOccpExp(int) { return 0; }  // 67
SBASE_INFO* CConfigManager::GetBaseInfo(int) { return nullptr; }  // 68
SNEIDAN_BASE* CConfigManager::FindNeiDanBase(int, unsigned, SNEIDAN_BASE*) { return nullptr; }  // 69
SNEIDAN_BASE* CConfigManager::GetNeiDanBase(int, int, SNEIDAN_BASE*, int) { return nullptr; }  // 70
SEQUIPMENT_ZL* CConfigManager::GetEquipmentZL(int key0, int key1, int key2) { return m_ConfigEquipmentZL.GetEquipmentZL(key0, key1, key2); }
SEQUIPMENT_ZL_SUITE* CConfigManager::GetEquipmentZLSuite(int key0, int key1) { return m_ConfigEquipmentZLSuite.GetEquipmentZLSuite(key0, key1); }
SOCCP_PET_BOOK_INTERVAL* CConfigManager::GetOccpPetBookInterval(int) { return nullptr; }  // 73
int CConfigManager::GetEquipmentZLLevel(int grade, int goodsId) { return m_ConfigEquipmentZL.GetEquipmentZLLevel(grade, goodsId); }
