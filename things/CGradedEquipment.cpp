/*
 * Builds the name shown with its grade word and decides who may wear graded goods. CreateGraded
 * must run before the name is used, because the display name is put together there and GetName
 * returns nothing else. The equip check shares the record lookup, player test and refusal of the
 * base class but sets its own conditions.
 */
#include "things/CGradedEquipment.h"
#include "include/config/IConfigManager.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "things/CThingFacade.h"
#include "include/things/ICreature.h"
#include "things/ThingGlobals.h"

#include <cstdio>

const char* CGradedEquipment::GradeWord(int subclass)
{
    static const char* const kWords[] = {"凡品", "中品", "上品", "极品", "至尊"};
    // Subclass 20 gives index 2 and so 上品. Subclass 23 gives index 5 and an empty word, which
    // would leave empty brackets after the name.
    int grade = subclass - 18;
    return grade >= 0 && grade < 5 ? kWords[grade] : "";
}

BOOL CGradedEquipment::CreateGraded()
{
    if (!CreateFromRecord())
        return FALSE;
    snprintf(m_szDisplayName, sizeof m_szDisplayName, "%s[%s]", m_szName, GradeWord(m_nSubClass));
    return TRUE;
}

BOOL CGradedEquipment::SetEquipParamHigh(int value)
{
    // With a param of 0x35 and a value of 0xA, the low 5 is kept and the result is 0xA5. Bits of
    // the param above the low byte are cleared.
    m_Context.dwEquipParam = (m_Context.dwEquipParam & 0xF) | (static_cast<DWORD>(value) & 0xF) << 4;
    return TRUE;
}

BOOL CGradedEquipment::SetEquipParamLow(int value)
{
    // The mirror case: 0x35 with a value of 9 becomes 0x39.
    m_Context.dwEquipParam = (m_Context.dwEquipParam & 0xF0) | (static_cast<DWORD>(value) & 0xF);
    return TRUE;
}

BOOL CGradedEquipment::CanEquip(IThing* target, int place)
{
    if (!target)
        return FALSE;
    IConfigManager* config = g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
    SEQUIPMENT_CONFIG* record = EquipmentRecord();
    if (!config || !record)
        return FALSE;
    ICreature* player = PlayerOf(target);
    if (!player)
        return TRUE;
    char name[33] = {};
    memcpy(name, record->Goods.szName, sizeof record->Goods.szName);
    const char* grade = GradeWord(m_nSubClass);
    if (!player->IsAdvanced())
        return Refuse(target, "非进阶角色无法装备！", name);
    if (!TestFlags(GOODS_FLAG_EQUIPPABLE))
        return Refuse(target, "%s[%s]无法装备！", name, grade);
    int required = record->Goods.nLevel;
    int zl = GetPropNum(9);
    // A positive property 9 replaces the record's level with the one configured for that value and
    // goods id.
    if (zl > 0)
        required = config->GetEquipmentZLLevel(zl, static_cast<int>(GetGoodsID()));
    // An equal value is refused as well: a requirement of 10 needs at least 11, whereas the base
    // class accepts an equal level.
    if (player->GetPropNum(THINGPROP_ADVANCED) <= required)
        return Refuse(target, "您等级不够，%s[%s]装备失败！", name, grade);
    if (record->Goods.nOccupation != 0 &&
        record->Goods.nOccupation != player->GetPropNum(THINGPROP_OCCUPATION))
        return Refuse(target, "无法匹配职业，%s[%s]装备失败！", name, grade);
    if (place != record->nPlace[0] && place != record->nPlace[1] && place != record->nPlace[2])
        return Refuse(target, "装备位置错误，%s[%s]装备失败！", name, grade);
    return TRUE;
}
