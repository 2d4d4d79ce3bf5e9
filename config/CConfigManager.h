// Owns every configuration table, loads them at start-up in a fixed order and
// answers every lookup on them. Tables are members, constructed in member
// order and destroyed in reverse.
#pragma once

#include "include/config/IConfigManager.h"

#include "config/CConfigGoods.h"
#include "config/CConfigMapInfo.h"
#include "config/CConfigActorExp.h"
#include "config/CConfigActorHeadRes.h"
#include "config/CConfigAvatarTransfer.h"
#include "config/CConfigCastellanGown.h"
#include "config/CConfigCreatureNude.h"
#include "config/CConfigCreatureProp.h"
#include "config/CConfigEquipDiamond.h"
#include "config/CConfigEquipmentZL.h"
#include "config/CConfigEquipmentZLSuite.h"
#include "config/CConfigExpDegression.h"
#include "config/CConfigGoodsSound.h"
#include "config/CConfigMonster.h"
#include "config/CConfigSuitEquip.h"
#include "config/CConfigUpdateActorExp.h"
#include "config/CConfigAIPetSkill.h"
#include "config/CConfigBaseInfo.h"
#include "config/CConfigClanPos.h"
#include "config/CConfigHorse.h"
#include "config/CConfigHorseAvatar.h"
#include "config/CConfigOccpPetBookInterval.h"
#include "config/CConfigPetAddProp.h"
#include "config/CConfigPetBaseProp.h"
#include "config/CConfigPetBasePropEx.h"
#include "config/CConfigPetDirection.h"
#include "config/CConfigPetOccpExp.h"
#include "config/CConfigPetTitle.h"
#include "config/CConfigQichengTable.h"
#include "config/CConfigSamsaraLightEffect.h"
#include "config/CConfigSecret.h"
#include "config/CConfigServers.h"
#include "config/CConfigSkillAreaManage.h"
#include "config/CConfigTrainAddProp.h"
#include "config/CConfigFragmentExchange.h"
#include "config/CConfigMall.h"
#include "config/CConfigMSBaseProp.h"
#include "config/CConfigMSEffectLevel.h"
#include "config/CConfigMSQuadrant.h"
#include "config/CConfigMSRevertGoodsNum.h"
#include "config/CConfigMSSpecialSkillProp.h"
#include "config/CConfigMSUpgradeProp.h"
#include "config/CConfigNeiDanBase.h"
#include "config/CConfigNewDemon.h"
#include "config/CConfigWeaponSoul.h"
#include "config/CConfigWQTrade.h"

// Callers work through IConfigManager, while the start-up code needs this class for LoadAll. The
// tables below are public members, so code that sees this class can also reach them directly, past
// the lookups.
class CConfigManager : public IConfigManager
{
  public:
    // Can stay defaulted because the two tables that need a constructor argument, the trade and
    // the mall, take the goods table from their member initialisers below.
    CConfigManager() = default;
    // Nothing to release by hand: the tables are held by value and go with the manager, so
    // pointers into them must not outlive it.
    ~CConfigManager() = default;
    // A copied mall would still hold a reference to the goods table of the manager it was copied
    // from, and would dangle once that one was gone.
    CConfigManager(const CConfigManager&) = delete;
    // Assignment could not work in any case: the mall holds its goods table by reference, and a
    // reference cannot be bound again.
    CConfigManager& operator=(const CConfigManager&) = delete;

    // 0 at the first table that fails; the tables before it keep their data.
    BOOL LoadAll();

    // From here to GetEquipmentZLLevel the functions implement the interface. override makes the
    // compiler refuse a signature that no longer matches it, so change both together. The place of
    // a virtual function is set by IConfigManager, not by the order of these lines.
    ICreaturePropConfig* GetCreaturePropConfig() override;
    SMAP_INFO* GetMapInfo(int mapId) override;
    BOOL GetMapInfoList(SMAP_INFO* out, unsigned* count) override;
    int GetMapInfoCount() override;
    int GetNudePartResID(int occupation, int part, int sex) override;
    int GetNudePartShowResID(int occupation, int part, int sex) override;
    SMONSTER_CONFIG* GetMonsterConfig(int monsterId) override;
    SGOODS_CONFIG* GetGoodsConfig(int goodsId) override;
    SMEDICAMENT_CONFIG* GetMedicamentConfig(int goodsId) override;
    SEQUIPMENT_CONFIG* GetEquipmentConfig(int goodsId, int level) override;
    SGOODS_CONFIG* GetWarrantConfig(int goodsId) override;
    SGOODS_CONFIG* GetValuablesConfig(int goodsId) override;
    int GetActorExp(int key) override;
    void GetFreeWeaponSound(int occupation, int* attackSound, int* beHitSound) override;
    int GetActorHeadRes(int headId, int type) override;
    // The list is a copy the caller owns, in contrast to the lookups that return pointers.
    std::list<int> GetActorHeadIDList(int key0, int key1) override;
    int GetGoodsSound(int goodsId, int soundKind) override;
    SSECRET_RECIPE* GetSecretConfig(int recipeId) override;
    float GetExpDegression(unsigned key, int levelDifference) override;
    SHORSE_CONFIG* GetHorseConfig(int id) override;
    SSUIT_EQUIP* GetSuitEquipConfig(int suitId) override;
    SCASTELLAN_GOWN* GetCastellanGown(int title, int occupation) override;
    SWEAPON_SOUL_LEVEL* GetWeaponSoulLevel(int equipmentId, int level) override;
    STRAIN_ADD_PROP* GetTrainAddProp(int id, int block) override;
    SPET_BASE_PROP* GetPetBaseProp(int petKind, int variation) override;
    SPET_ADD_PROP* GetPetAddProp(int level, int petKind) override;
    SPET_BASE_PROP_EX* GetPetBasePropEx() override;
    int GetPetPotentialAdd(int index) override;
    int GetPetGrowRate(int index) override;
    int GetPetCarryRate(int index) override;
    int* CalcPetProp(const SPET_DATA* pet, const int* bonus, const int* extra) override;
    BOOL CalcPetEquipProp(const SPET_DATA* pet, int* attributes, int unused) override;
    SPET_TITLE* GetPetTitle(int id) override;
    SAI_PET_SKILL* GetAIPetSkill(int skillId) override;
    int GetAvatarTransfer(int key, int index, int* last) override;
    int GetHorseAvatar(int key, int pairKey) override;
    // Argument order is stage, level, id, although the table is searched by stage, then id, then
    // level.
    SMS_UPGRADE_PROP* GetMSUpgradeProp(int stage, int level, int id) override;
    const char* GetMSEffectLevelName(int id) override;
    SSALE_RECORD* GetWQTradeSale(int saleId) override;
    std::vector<int>* GetWQTradeSaleList(int listKey) override;
    SALE_MAP* GetWQTradeSaleMap(int type) override;
    int GetWQTradeListCount() override;
    SQICHENG_CONFIG* GetQichengConfig(int id) override;
    int GetUpdateActorExp(int level) override;
    float GetExpDegressionEx(unsigned key, int levelDifference) override;
    int GetSamsaraLightEffect(int value, int column) override;
    SWEAPON_SOUL_EFFECT_TYPE* GetWeaponSoulEffectType(int effectType) override;
    SWEAPON_SOUL_EFFECT_INDEX* GetWeaponSoulEffect(int effectId) override;
    // With an id present in several groups of the type, the lowest group wins; use GetMallGroup to
    // choose the group.
    SSALE_RECORD* GetMallSale(int saleId, int mallType) override;
    SALE_MAP* GetMallGroup(int group, int mallType) override;
    SFRAGMENT_EXCHANGE* GetFragmentExchange(int saleId) override;
    BOOL IsInSkillArea(IThing* object, int list) override;
    // Never null: numbers past the last name get the first one.
    const char* GetOccupationName(unsigned occupation) override;
    SCLAN_POS* GetClanPosConfig(int level, int position) override;
    INewDemonConfig* GetNewDemonConfig() override;
    SEQUIP_DIAMOND* FindEquipDiamond(int value) override;
    SEQUIP_DIAMOND* GetEquipDiamond(int gemId) override;
    SEQUIP_DIAMOND* GetEquipDiamondNextLevel(int gemId) override;
    int GetEquipDiamondMaxLevel(int gemId) override;
    // May be null, unlike GetMSQuadrantName, which answers an empty string when it has nothing.
    const char* GetServerArea(const char* serverName) override;
    const char* GetMSQuadrantName(int quadrant) override;
    int GetMSQuadrantValue(int row, int quadrant) override;
    // goodsIds must hold at least count entries, since only the pointer is tested. -1 reports a
    // null array, an unpublished manager or a count without a base number; 0 is the answer for
    // count 0.
    int CalcMSRevertGoodsNum(const WORD* goodsIds, int count) override;
    BOOL GetMSEffectLevel(int id, WORD* value, WORD* index) override;
    int GetMSBaseProp(int type, int id, int level, int attributeId) override;
    int GetMSSpecialSkillProp(int key, int level, WORD id) override;
    SPET_DIRECTION* GetPetDirectionConfig(int id) override;
    int GetPetOccpExp(int key) override;
    SBASE_INFO* GetBaseInfo(int id) override;
    SNEIDAN_BASE* FindNeiDanBase(int key, unsigned minimum, SNEIDAN_BASE* out) override;
    SNEIDAN_BASE* GetNeiDanBase(int id, int grade, SNEIDAN_BASE* out, int unused) override;
    SEQUIPMENT_ZL* GetEquipmentZL(int key0, int key1, int key2) override;
    SEQUIPMENT_ZL_SUITE* GetEquipmentZLSuite(int key0, int key1) override;
    SOCCP_PET_BOOK_INTERVAL* GetOccpPetBookInterval(int key) override;
    int GetEquipmentZLLevel(int grade, int goodsId) override;

    // The tables, in member order (numbers are the member places).
    CConfigCreatureProp m_ConfigCreatureProp;               // 1
    // From here to the mall, a member's place is one more than its step in LoadAll, because the
    // creature properties above have no step: this is place 2, step 1.
    CConfigMapInfo m_ConfigMapInfo;                         // 2
    CConfigCreatureNude m_ConfigCreatureNude;               // 3
    CConfigMonster m_ConfigMonster;                         // 4
    // Keep this above the trade and mall tables, which are given a reference to it: members are
    // built in this order and destroyed in reverse, so the goods exist before them and outlast
    // them.
    CConfigGoods m_ConfigGoods;                             // 5
    CConfigActorExp m_ConfigActorExp;                       // 6
    CConfigActorHeadRes m_ConfigActorHeadRes;               // 7
    CConfigGoodsSound m_ConfigGoodsSound;                   // 8
    CConfigSecret m_ConfigSecret;                           // 9
    CConfigExpDegression m_ConfigExpDegression;             // 10
    CConfigHorse m_ConfigHorse;                             // 11
    CConfigSuitEquip m_ConfigSuitEquip;                     // 12
    CConfigCastellanGown m_ConfigCastellanGown;             // 13
    // Behind three lookups: levels, effect types and effects.
    CConfigWeaponSoul m_ConfigWeaponSoul;                   // 14
    CConfigTrainAddProp m_ConfigTrainAddProp;               // 15
    CConfigPetBaseProp m_ConfigPetBaseProp;                 // 16
    CConfigPetAddProp m_ConfigPetAddProp;                   // 17
    // Behind four lookups: the whole record, potential, grow rate and carry rate.
    CConfigPetBasePropEx m_ConfigPetBasePropEx;             // 18
    // Zeroed at construction. There is one array for the whole manager, not one per call, so
    // values written here replace the previous ones for anyone still reading them.
    int m_PetPropResult[15] = {};                           // 18, after the table
    CConfigPetTitle m_ConfigPetTitle;                       // 19
    CConfigAIPetSkill m_ConfigAIPetSkill;                   // 20
    CConfigAvatarTransfer m_ConfigAvatarTransfer;           // 21
    CConfigHorseAvatar m_ConfigHorseAvatar;                 // 22
    CConfigMSEffectLevel m_ConfigMSEffectLevel;             // 23
    // An id takes a full block of 50 entries of 48 bytes, 2400 bytes, even if the file gives it
    // one level.
    CConfigMSUpgradeProp m_ConfigMSUpgradeProp;             // 24
    CConfigWQTrade m_ConfigWQTrade{m_ConfigGoods};          // 25, checks items against the goods
    CConfigQichengTable m_ConfigQichengTable;               // 26
    CConfigUpdateActorExp m_ConfigUpdateActorExp;           // 27
    CConfigSamsaraLightEffect m_ConfigSamsaraLightEffect;   // 28
    // Keeps a reference, not a copy, so the goods read at step 4 are visible when the mall is read
    // at step 28, although both objects were built before that.
    CConfigMall m_ConfigMall{m_ConfigGoods};                // 29, checks items against the goods
    // Place and step agree here, both 30. The next three members load in another order: diamonds
    // at step 32, skill areas at 29, clan positions at 31.
    CConfigFragmentExchange m_ConfigFragmentExchange;       // 30
    CConfigEquipDiamond m_ConfigEquipDiamond;               // 31
    CConfigSkillAreaManage m_ConfigSkillAreaManage;         // 32
    CConfigClanPos m_ConfigClanPos;                         // 33
    // GetNewDemonConfig gives out this member's address, so it must remain a member that lives as
    // long as the manager. From here on places are again one ahead of the steps.
    CConfigNewDemon m_ConfigNewDemon;                       // 34
    // Fixed arrays for 8 quadrants, so reading the file again never moves the numbers, though the
    // name strings may move.
    CConfigMSQuadrant m_ConfigMSQuadrant;                   // 35
    CConfigServers m_ConfigServers;                         // 36
    // Does not use m_ConfigMSEffectLevel directly: it asks the published manager for the effect
    // indexes, so its calculation fails until a manager is published.
    CConfigMSRevertGoodsNum m_ConfigMSRevertGoodsNum;       // 37
    CConfigMSBaseProp m_ConfigMSBaseProp;                   // 38
    // Entries are stored once per level list, so a key with all 27 groups in use holds 27 * 7 =
    // 189 of them.
    CConfigMSSpecialSkillProp m_ConfigMSSpecialSkillProp;   // 39
    CConfigPetDirection m_ConfigPetDirection;               // 40
    CConfigPetOccpExp m_ConfigPetOccpExp;                   // 41
    CConfigBaseInfo m_ConfigBaseInfo;                       // 42
    CConfigNeiDanBase m_ConfigNeiDanBase;                   // 43
    // Behind two lookups, GetEquipmentZL and GetEquipmentZLLevel.
    CConfigEquipmentZL m_ConfigEquipmentZL;                 // 44
    CConfigEquipmentZLSuite m_ConfigEquipmentZLSuite;       // 45
    // Last in both orders: the last table loaded, at step 45, and the first member destroyed.
    CConfigOccpPetBookInterval m_ConfigOccpPetBookInterval; // 46
};

// The program's one manager, defined with the other program-wide objects.
extern CConfigManager g_ConfigManager;
