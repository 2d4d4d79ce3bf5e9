// Every configuration lookup of both deliverables and the outside libraries,
// 75 operations in a fixed slot order: callers reach them by position, so the
// order may never change. Records come back as pointers into the tables, valid
// for the program's life; what an unknown key gives is noted per slot.
#pragma once

#include "platform/include/windows.h"

#include <list>
#include <map>
#include <vector>

// Forward declarations are enough here because records pass only by pointer; a caller includes the
// record's own header to read its fields.
struct ICreaturePropConfig;
struct INewDemonConfig;
struct IThing;

struct SMAP_INFO;
struct SMONSTER_CONFIG;
struct SGOODS_CONFIG;
struct SMEDICAMENT_CONFIG;
struct SEQUIPMENT_CONFIG;
struct SSECRET_RECIPE;
struct SHORSE_CONFIG;
struct SSUIT_EQUIP;
struct SCASTELLAN_GOWN;
struct SWEAPON_SOUL_LEVEL;
struct STRAIN_ADD_PROP;
struct SPET_BASE_PROP;
struct SPET_ADD_PROP;
struct SPET_BASE_PROP_EX;
struct SPET_DATA;
struct SPET_TITLE;
struct SAI_PET_SKILL;
struct SMS_UPGRADE_PROP;
// SALE_MAP holds this record by value, so code that uses the map, not just a pointer to it, needs
// the full definition first.
struct SSALE_RECORD;
struct SQICHENG_CONFIG;
struct SWEAPON_SOUL_EFFECT_TYPE;
struct SWEAPON_SOUL_EFFECT_INDEX;
struct SFRAGMENT_EXCHANGE;
struct SCLAN_POS;
struct SEQUIP_DIAMOND;
struct SPET_DIRECTION;
struct SBASE_INFO;
struct SNEIDAN_BASE;
struct SEQUIPMENT_ZL;
struct SEQUIPMENT_ZL_SUITE;
struct SOCCP_PET_BOOK_INTERVAL;

// Sale id -> sale, one group of a mall or one type of the trade file.
typedef std::map<int, SSALE_RECORD> SALE_MAP;

// Calls go through the virtual table, so a method inserted or removed shifts the slots of those
// after it, and callers would reach the wrong function with no error from the linker. A miss does
// not look alike across the slots: null, a zeroed record, 0, -1 or untouched outputs, so the
// caller's test has to fit the slot.
struct IConfigManager
{
    // Hands out a second interface, not a record: the lookup by id happens on the returned object,
    // which has its own results for an unknown id.
    virtual ICreaturePropConfig* GetCreaturePropConfig() = 0;                               // 0
    // The pointer is not const and leads into the table, so a caller that writes through it
    // changes what later callers read.
    virtual SMAP_INFO* GetMapInfo(int mapId) = 0;                                           // 1: null
    virtual BOOL GetMapInfoList(SMAP_INFO* out, unsigned* count) = 0;                       // 2
    virtual int GetMapInfoCount() = 0;                                                      // 3
    virtual int GetNudePartResID(int occupation, int part, int sex) = 0;                    // 4: 0
    virtual int GetNudePartShowResID(int occupation, int part, int sex) = 0;                // 5: 0
    // A null test does not catch an unknown id here; the caller gets a record of zeros.
    virtual SMONSTER_CONFIG* GetMonsterConfig(int monsterId) = 0;                           // 6: zeroed
    // A miss shows as nGoodsID 0, the mark of a default record.
    virtual SGOODS_CONFIG* GetGoodsConfig(int goodsId) = 0;                                 // 7: zeroed
    // The goods head is a member here, so a miss shows as Goods.nGoodsID 0.
    virtual SMEDICAMENT_CONFIG* GetMedicamentConfig(int goodsId) = 0;                       // 8: zeroed
    // A record stands for one goods id at one level 0-9. The attack and defence pairs grow with
    // the level, so a pointer fetched for level 3 does not serve for level 4.
    virtual SEQUIPMENT_CONFIG* GetEquipmentConfig(int goodsId, int level) = 0;              // 9: zeroed
    virtual SGOODS_CONFIG* GetWarrantConfig(int goodsId) = 0;                               // 10: zeroed
    virtual SGOODS_CONFIG* GetValuablesConfig(int goodsId) = 0;                             // 11: zeroed
    virtual int GetActorExp(int key) = 0;                                                   // 12: 0
    // On a miss neither int is written, so the caller must set both beforehand or it reads
    // uninitialised values.
    virtual void GetFreeWeaponSound(int occupation, int* attackSound, int* beHitSound) = 0; // 13: untouched
    virtual int GetActorHeadRes(int headId, int type) = 0;                                  // 14: 0
    // Returned by value, so the caller owns the list and may change it freely. Both sides of the
    // call must share one C++ runtime and list layout.
    virtual std::list<int> GetActorHeadIDList(int key0, int key1) = 0;                      // 15: empty
    virtual int GetGoodsSound(int goodsId, int soundKind) = 0;                              // 16: 0
    virtual SSECRET_RECIPE* GetSecretConfig(int recipeId) = 0;                              // 17: null
    virtual float GetExpDegression(unsigned key, int levelDifference) = 0;                  // 18: 0
    virtual SHORSE_CONFIG* GetHorseConfig(int id) = 0;                                      // 19: null
    virtual SSUIT_EQUIP* GetSuitEquipConfig(int suitId) = 0;                                // 20: null
    virtual SCASTELLAN_GOWN* GetCastellanGown(int title, int occupation) = 0;               // 21: null
    virtual SWEAPON_SOUL_LEVEL* GetWeaponSoulLevel(int equipmentId, int level) = 0;         // 22: null
    virtual STRAIN_ADD_PROP* GetTrainAddProp(int id, int block) = 0;                        // 23: null
    // The pet kind comes first here but second in GetPetAddProp; both arguments are ints, so a
    // swap compiles and looks up the wrong key.
    virtual SPET_BASE_PROP* GetPetBaseProp(int petKind, int variation) = 0;                 // 24: null
    virtual SPET_ADD_PROP* GetPetAddProp(int level, int petKind) = 0;                       // 25: null
    virtual SPET_BASE_PROP_EX* GetPetBasePropEx() = 0;                                      // 26
    virtual int GetPetPotentialAdd(int index) = 0;                                          // 27: 0
    virtual int GetPetGrowRate(int index) = 0;                                              // 28: 0
    virtual int GetPetCarryRate(int index) = 0;                                             // 29: 0
    virtual int* CalcPetProp(const SPET_DATA* pet, const int* bonus, const int* extra) = 0; // 30: null
    // The array is indexed by attribute number and needs room for PET_ATTRIBUTE_COUNT ints. Each
    // worn item goes through AddPetEquipMeans and AddPetEquipEffect, which add to the entries: two
    // items with mean physical attacks of 12 and 8 raise entry 6 by 20.
    virtual BOOL CalcPetEquipProp(const SPET_DATA* pet, int* attributes, int unused) = 0;   // 31: 0
    virtual SPET_TITLE* GetPetTitle(int id) = 0;                                            // 32: null
    virtual SAI_PET_SKILL* GetAIPetSkill(int skillId) = 0;                                  // 33: null
    virtual int GetAvatarTransfer(int key, int index, int* last) = 0;                       // 34: 0
    virtual int GetHorseAvatar(int key, int pairKey) = 0;                                   // 35: 0
    virtual SMS_UPGRADE_PROP* GetMSUpgradeProp(int stage, int level, int id) = 0;           // 36: null
    virtual const char* GetMSEffectLevelName(int id) = 0;                                   // 37: ""
    virtual SSALE_RECORD* GetWQTradeSale(int saleId) = 0;                                   // 38: null
    // The key is what SSALE_RECORD::ListKey returns, column 12, not the type from column 1 that
    // the next slot takes.
    virtual std::vector<int>* GetWQTradeSaleList(int listKey) = 0;                          // 39: null
    // Look sales up with find: operator[] on an absent sale id would insert a zeroed sale into the
    // shared map.
    virtual SALE_MAP* GetWQTradeSaleMap(int type) = 0;                                      // 40: null
    virtual int GetWQTradeListCount() = 0;                                                  // 41: 0
    virtual SQICHENG_CONFIG* GetQichengConfig(int id) = 0;                                  // 42: null
    virtual int GetUpdateActorExp(int level) = 0;                                           // 43: 0
    virtual float GetExpDegressionEx(unsigned key, int levelDifference) = 0;                // 44: 0
    virtual int GetSamsaraLightEffect(int value, int column) = 0;                           // 45: 0
    virtual SWEAPON_SOUL_EFFECT_TYPE* GetWeaponSoulEffectType(int effectType) = 0;          // 46: null
    virtual SWEAPON_SOUL_EFFECT_INDEX* GetWeaponSoulEffect(int effectId) = 0;               // 47: null
    // Walk Items up to ReadItemCount(), not nItemCount, which keeps the written number and may
    // exceed the ten slots.
    virtual SSALE_RECORD* GetMallSale(int saleId, int mallType) = 0;                        // 48: null
    virtual SALE_MAP* GetMallGroup(int group, int mallType) = 0;                            // 49: null
    virtual SFRAGMENT_EXCHANGE* GetFragmentExchange(int saleId) = 0;                        // 50: null
    virtual BOOL IsInSkillArea(IThing* object, int list) = 0;                               // 51: 0
    // An unknown occupation gets a real entry's name, so the text alone does not reveal a miss.
    virtual const char* GetOccupationName(unsigned occupation) = 0;                         // 52: entry 0
    virtual SCLAN_POS* GetClanPosConfig(int level, int position) = 0;                       // 53: null
    // Random draws made through this object take values from the C runtime's one generator, so
    // they also shift the sequence that other users of rand() see.
    virtual INewDemonConfig* GetNewDemonConfig() = 0;                                       // 54
    virtual SEQUIP_DIAMOND* FindEquipDiamond(int value) = 0;                                // 55: null
    virtual SEQUIP_DIAMOND* GetEquipDiamond(int gemId) = 0;                                 // 56: null
    virtual SEQUIP_DIAMOND* GetEquipDiamondNextLevel(int gemId) = 0;                        // 57: null
    // Since -1 marks an unknown gem, a plain truth test would take the miss for a level.
    virtual int GetEquipDiamondMaxLevel(int gemId) = 0;                                     // 58: -1
    // Unlike the name lookups in slots 37, 52 and 60, a miss here is null and must be tested
    // before the text is used.
    virtual const char* GetServerArea(const char* serverName) = 0;                          // 59: null
    virtual const char* GetMSQuadrantName(int quadrant) = 0;                                // 60: ""
    virtual int GetMSQuadrantValue(int row, int quadrant) = 0;                              // 61: 0
    // The ids are 16 bits wide here, while other slots take goods ids as int: 70000 stored in a
    // WORD becomes 4464.
    virtual int CalcMSRevertGoodsNum(const WORD* goodsIds, int count) = 0;                  // 62: -1
    // Check the returned BOOL before using value and index; 0 means the lookup failed.
    virtual BOOL GetMSEffectLevel(int id, WORD* value, WORD* index) = 0;                    // 63: 0
    virtual int GetMSBaseProp(int type, int id, int level, int attributeId) = 0;            // 64: 0
    virtual int GetMSSpecialSkillProp(int key, int level, WORD id) = 0;                     // 65: 0
    virtual SPET_DIRECTION* GetPetDirectionConfig(int id) = 0;                              // 66: null
    virtual int GetPetOccpExp(int key) = 0;                                                 // 67: 0
    virtual SBASE_INFO* GetBaseInfo(int id) = 0;                                            // 68: null
    // Test the returned pointer, not out, to learn whether an entry was found.
    virtual SNEIDAN_BASE* FindNeiDanBase(int key, unsigned minimum, SNEIDAN_BASE* out) = 0; // 69: null
    virtual SNEIDAN_BASE* GetNeiDanBase(int id, int grade, SNEIDAN_BASE* out, int unused) = 0; // 70: null
    virtual SEQUIPMENT_ZL* GetEquipmentZL(int key0, int key1, int key2) = 0;                   // 71: null
    virtual SEQUIPMENT_ZL_SUITE* GetEquipmentZLSuite(int key0, int key1) = 0;                  // 72: null
    virtual SOCCP_PET_BOOK_INTERVAL* GetOccpPetBookInterval(int key) = 0;                      // 73: null
    // The grade comes before the goods id, the reverse of GetEquipmentConfig, where the id leads.
    virtual int GetEquipmentZLLevel(int grade, int goodsId) = 0;                               // 74: 0

  protected:
    // Protected, so deleting the manager through this interface does not compile. Not virtual,
    // because a virtual destructor would take up room in the slot table.
    ~IConfigManager() = default;
};
