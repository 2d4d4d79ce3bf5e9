// A configuration manager for the goods tests: it answers goods, equipment
// and weapon-soul records the test puts in, and the zeroed default record or
// nothing for the rest, as the real one does for unknown keys.
#pragma once

#include "include/config/IConfigManager.h"
#include "include/config/INewDemonConfig.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/config/SGOODS_CONFIG.h"
#include "include/config/SWEAPON_SOUL.h"

#include <cstring>
#include <map>
#include <utility>

namespace things_test {
// The guardian tables answering nothing (letter values -1); a test's table
// gives what it answers.
class NullDemonConfig : public INewDemonConfig
{
  public:
    SNEWDEMON_PROPERTY* GetProperty(int) override { return nullptr; }
    SNEWDEMON_SKILL* GetSkill(int) override { return nullptr; }
    SNEWDEMON_SKILL* RandomSkill(int, int) override { return nullptr; }
    SNEWDEMON_INFO* GetInfo(int) override { return nullptr; }
    SNEWDEMON_START_EQUIP* GetStartEquip(int) override { return nullptr; }
    int RandomLetterQuality(int, int, int) override { return 0; }
    int GetLetterValue1(int) override { return -1; }
    int GetLetterValue2(int) override { return -1; }
    int GetLetterValue3(int) override { return -1; }
    // The fourth letter value is 0 where the three above are -1, so code that takes -1 for "no
    // letter" sees a value here.
    int GetLetterValue4(int) override { return 0; }
    int GetStartEquipValue(int) override { return 0; }
    int GetQualityInterval(int, int) override { return 0; }
    int RandomQualityByRows(const int*, int) override { return 0; }
    int RandomQualitySkill(int) override { return 0; }
    int GetExtraValue(int) override { return 0; }
};

// Goods and equipment lookups share one map, since a goods record is the Goods part of an
// equipment record; one AddGoods call therefore serves both. Lookups hand out pointers into the
// maps and not copies, so a change made to a record after an item was created is seen by the next
// lookup.
class GoodsConfig : public IConfigManager
{
  public:
    // A goods record of that class and subclass; returned for the equipment
    // levels too (with places, profession and level).
    SEQUIPMENT_CONFIG& AddGoods(int goodsId, const char* name, int goodsClass, int subclass)
    {
        // Takes the entry of that id or makes one. The returned reference stays valid while other
        // ids are added, because std::map does not move its elements; the equip rule test holds
        // one record while it adds a second.
        SEQUIPMENT_CONFIG& record = equipment[goodsId];
        // Clears what an earlier call left under the same id, so a test can register one id again
        // and again with another class.
        record = {};
        record.Goods.nGoodsID = goodsId;
        // Copies at most the size of the field. A shorter name is terminated by the zeroing above;
        // a name that fills the whole field would have no terminator.
        memcpy(record.Goods.szName, name, strnlen(name, sizeof record.Goods.szName));
        record.Goods.nGoodsClass = goodsClass;
        record.Goods.nGoodsSubClass = subclass;
        return record;
    }

    SGOODS_CONFIG* GetGoodsConfig(int goodsId) override
    {
        auto it = equipment.find(goodsId);
        // An unknown id gets the zeroed record and not null: its class is 0 and its goods id is 0,
        // and callers must tell it by those. It is one shared object, so writing through the
        // pointer would change the answer for every later unknown id.
        return it == equipment.end() ? &m_default.Goods : &it->second.Goods;
    }
    SEQUIPMENT_CONFIG* GetEquipmentConfig(int goodsId, int level) override
    {
        auto it = equipment.find(goodsId);
        // Levels 0 to 9 all give the same record; the level only decides whether there is one.
        // Level 9 of a known id finds it, level 10 or -1 gets the zeroed default, whose goods id
        // is 0.
        return it == equipment.end() || level < 0 || level > 9 ? &m_default : &it->second;
    }
    SWEAPON_SOUL_LEVEL* GetWeaponSoulLevel(int goodsId, int level) override
    {
        auto it = soulLevels.find({goodsId, level});
        // Records are kept for each pair of goods id and level, and a missing pair gives null,
        // unlike the goods and equipment lookups above, which answer a default record.
        return it == soulLevels.end() ? nullptr : &it->second;
    }
    SWEAPON_SOUL_EFFECT_INDEX* GetWeaponSoulEffect(int effectId) override
    {
        auto it = soulEffects.find(effectId);
        return it == soulEffects.end() ? nullptr : &it->second;
    }
    int GetEquipmentZLLevel(int grade, int goodsId) override
    {
        // The key here starts with the grade and then takes the goods id, the other way round from
        // soulLevels; an entry stored as {goodsId, grade} would not be found and would read as 0.
        auto it = zlLevels.find({grade, goodsId});
        return it == zlLevels.end() ? 0 : it->second;
    }

    // From here on each lookup answers the empty value of its return type: a null pointer, 0,
    // FALSE or an empty list. A test whose code path needs one of these tables has to derive from
    // this class and override the lookup.
    ICreaturePropConfig* GetCreaturePropConfig() override { return {}; }
    SMAP_INFO* GetMapInfo(int) override { return {}; }
    BOOL GetMapInfoList(SMAP_INFO*, unsigned*) override { return {}; }
    int GetMapInfoCount() override { return {}; }
    int GetNudePartResID(int, int, int) override { return {}; }
    int GetNudePartShowResID(int, int, int) override { return {}; }
    SMONSTER_CONFIG* GetMonsterConfig(int) override { return {}; }
    SMEDICAMENT_CONFIG* GetMedicamentConfig(int) override { return {}; }
    SGOODS_CONFIG* GetWarrantConfig(int) override { return {}; }
    SGOODS_CONFIG* GetValuablesConfig(int) override { return {}; }
    int GetActorExp(int) override { return {}; }
    // Neither output is written, so the caller keeps whatever its two variables held before the
    // call.
    void GetFreeWeaponSound(int, int*, int*) override {}
    int GetActorHeadRes(int, int) override { return {}; }
    std::list<int> GetActorHeadIDList(int, int) override { return {}; }
    int GetGoodsSound(int, int) override { return {}; }
    SSECRET_RECIPE* GetSecretConfig(int) override { return {}; }
    float GetExpDegression(unsigned, int) override { return {}; }
    SHORSE_CONFIG* GetHorseConfig(int) override { return {}; }
    SSUIT_EQUIP* GetSuitEquipConfig(int) override { return {}; }
    SCASTELLAN_GOWN* GetCastellanGown(int, int) override { return {}; }
    STRAIN_ADD_PROP* GetTrainAddProp(int, int) override { return {}; }
    SPET_BASE_PROP* GetPetBaseProp(int, int) override { return {}; }
    SPET_ADD_PROP* GetPetAddProp(int, int) override { return {}; }
    SPET_BASE_PROP_EX* GetPetBasePropEx() override { return {}; }
    int GetPetPotentialAdd(int) override { return {}; }
    int GetPetGrowRate(int) override { return {}; }
    int GetPetCarryRate(int) override { return {}; }
    int* CalcPetProp(const SPET_DATA*, const int*, const int*) override { return {}; }
    BOOL CalcPetEquipProp(const SPET_DATA*, int*, int) override { return {}; }
    SPET_TITLE* GetPetTitle(int) override { return {}; }
    SAI_PET_SKILL* GetAIPetSkill(int) override { return {}; }
    int GetAvatarTransfer(int, int, int*) override { return {}; }
    int GetHorseAvatar(int, int) override { return {}; }
    SMS_UPGRADE_PROP* GetMSUpgradeProp(int, int, int) override { return {}; }
    const char* GetMSEffectLevelName(int) override { return {}; }
    SSALE_RECORD* GetWQTradeSale(int) override { return {}; }
    std::vector<int>* GetWQTradeSaleList(int) override { return {}; }
    SALE_MAP* GetWQTradeSaleMap(int) override { return {}; }
    int GetWQTradeListCount() override { return {}; }
    SQICHENG_CONFIG* GetQichengConfig(int) override { return {}; }
    int GetUpdateActorExp(int) override { return {}; }
    float GetExpDegressionEx(unsigned, int) override { return {}; }
    int GetSamsaraLightEffect(int, int) override { return {}; }
    SWEAPON_SOUL_EFFECT_TYPE* GetWeaponSoulEffectType(int) override { return {}; }
    SSALE_RECORD* GetMallSale(int, int) override { return {}; }
    SALE_MAP* GetMallGroup(int, int) override { return {}; }
    SFRAGMENT_EXCHANGE* GetFragmentExchange(int) override { return {}; }
    BOOL IsInSkillArea(IThing*, int) override { return {}; }
    const char* GetOccupationName(unsigned) override { return {}; }
    SCLAN_POS* GetClanPosConfig(int, int) override { return {}; }
    // Null, and not a NullDemonConfig: a subclass can override this to hand one out when the code
    // under test needs guardian tables.
    INewDemonConfig* GetNewDemonConfig() override { return {}; }
    SEQUIP_DIAMOND* FindEquipDiamond(int) override { return {}; }
    SEQUIP_DIAMOND* GetEquipDiamond(int) override { return {}; }
    SEQUIP_DIAMOND* GetEquipDiamondNextLevel(int) override { return {}; }
    int GetEquipDiamondMaxLevel(int) override { return {}; }
    const char* GetServerArea(const char*) override { return {}; }
    const char* GetMSQuadrantName(int) override { return {}; }
    int GetMSQuadrantValue(int, int) override { return {}; }
    int CalcMSRevertGoodsNum(const WORD*, int) override { return {}; }
    BOOL GetMSEffectLevel(int, WORD*, WORD*) override { return {}; }
    int GetMSBaseProp(int, int, int, int) override { return {}; }
    int GetMSSpecialSkillProp(int, int, WORD) override { return {}; }
    SPET_DIRECTION* GetPetDirectionConfig(int) override { return {}; }
    int GetPetOccpExp(int) override { return {}; }
    SBASE_INFO* GetBaseInfo(int) override { return {}; }
    SNEIDAN_BASE* FindNeiDanBase(int, unsigned, SNEIDAN_BASE*) override { return {}; }
    SNEIDAN_BASE* GetNeiDanBase(int, int, SNEIDAN_BASE*, int) override { return {}; }
    SEQUIPMENT_ZL* GetEquipmentZL(int, int, int) override { return {}; }
    SEQUIPMENT_ZL_SUITE* GetEquipmentZLSuite(int, int) override { return {}; }
    SOCCP_PET_BOOK_INTERVAL* GetOccpPetBookInterval(int) override { return {}; }

    // Open to the tests, which fill and alter the maps directly. A lookup goes by the map key and
    // never compares it with nGoodsID inside the record, so the two can be made to differ on
    // purpose, as the missing-record test does by setting nGoodsID to 0.
    std::map<int, SEQUIPMENT_CONFIG> equipment;
    std::map<std::pair<int, int>, SWEAPON_SOUL_LEVEL> soulLevels;
    std::map<int, SWEAPON_SOUL_EFFECT_INDEX> soulEffects;
    std::map<std::pair<int, int>, int> zlLevels;

  private:
    SEQUIPMENT_CONFIG m_default = {};
};
} // namespace things_test
