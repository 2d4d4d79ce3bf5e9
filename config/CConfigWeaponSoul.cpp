/*
 * Fills the weapon soul tables from three files and answers lookups in them. Load requests the
 * files one after the other, and OnScriptLoaded passes each to the parser for its name. The growth
 * parser builds m_Devs, the experience parser writes into the records it finds there, and the
 * effect parser fills two indexes, by type and by effect id. The getters return pointers into
 * these maps, which end when the map concerned is rebuilt.
 */
#include "config/CConfigWeaponSoul.h"

#include "config/ConfigHub.h"
#include "config/DecimalText.h"
#include "common/TraceFormat.h"

#include <array>
#include <strings.h>
#include <utility>
#include <vector>

const char* const CConfigWeaponSoul::DEV_FILE = "Data\\Scp\\WeaponSoulDev.cse";
const char* const CConfigWeaponSoul::EXP_FILE = "Data\\Scp\\WeaponSoulExp.cse";
const char* const CConfigWeaponSoul::EFFECT_FILE = "Data\\Scp\\SaintWeaponSoulETable.cse";

namespace {
const int EXP_LIMIT = 30000;
}

CConfigWeaponSoul::~CConfigWeaponSoul() = default;

BOOL CConfigWeaponSoul::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char* fileName)
{
    if (!fileName)
        return FALSE;
    // Letter case is ignored, but the path must otherwise match the constant, separators included;
    // a name that matches none of the three is refused.
    if (strcasecmp(fileName, DEV_FILE) == 0)
        return ParseDevFile(table);
    if (strcasecmp(fileName, EXP_FILE) == 0)
        return ParseExpFile(table);
    if (strcasecmp(fileName, EFFECT_FILE) == 0)
        return ParseEffectFile(table);
    return FALSE;
}

BOOL CConfigWeaponSoul::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigWeaponSoul::Load()
{
    // When the Exp file is refused, the Dev records just built stay in place with their experience
    // at -1.
    return LoadFileQuiet(DEV_FILE) && LoadFileQuiet(EXP_FILE) && LoadFileQuiet(EFFECT_FILE);
}

// Built aside and put in place only when the whole file is good. Every
// experience starts at -1 again: only a later Exp load brings it back.
BOOL CConfigWeaponSoul::ParseDevFile(IScriptTable* table)
{
    if (!table)
        return FALSE;
    std::map<int, SWEAPON_SOUL_DEV> devs;
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int equipID = CellInt(file, row, 1);
        const int column2 = CellInt(file, row, 2);
        const int column3 = CellInt(file, row, 3);
        if (devs.count(equipID))
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 装备ID= %d重复", DEV_FILE, equipID);
            return FALSE;
        }
        SWEAPON_SOUL_DEV dev;
        dev.nEquipID = equipID;
        for (int level = 0; level < SWEAPON_SOUL_DEV::LEVELS; ++level)
        {
            // Columns 2 and 3 belong to the whole row; they are copied into each level so that a
            // caller of GetWeaponSoulLevel gets them with the level. The level's own cell is
            // column level + 4, so level 0 reads column 4 and level 59 column 63.
            SWEAPON_SOUL_LEVEL& entry = dev.Levels[level];
            entry.nExp = -1;
            entry.nColumn2 = column2;
            entry.nColumn3 = column3;
            // A cell that holds no text reads as "" and so fails the file.
            const char* cell = CellString(file, row, level + 4);
            int* v = entry.nValues;
            // The cell has to give four numbers: "5|10|15|20" fills v[0] to v[3], while "5|10|15"
            // gives only three and refuses the file.
            if (ScanDecimals(cell, '|', v, 4) < 4)
            {
                TraceFormat(ConfigTrace(), "配置文件 %s 装备ID= %d 数据有误", DEV_FILE, equipID);
                return FALSE;
            }
        }
        devs[equipID] = dev;
    }
    // The old records now sit in devs and are destroyed on return, and pointers from earlier
    // GetWeaponSoulLevel calls end with them.
    m_Devs.swap(devs);
    return TRUE;
}

// The whole file is checked before any experience is written, so a bad value
// leaves every level as it was. Records stay where they are.
BOOL CConfigWeaponSoul::ParseExpFile(IScriptTable* table)
{
    if (!table)
        return FALSE;
    typedef std::array<int, SWEAPON_SOUL_DEV::LEVELS> LEVEL_EXP;
    // The record pointers stay valid until the final loop, because nothing here adds to or removes
    // from m_Devs.
    std::vector<std::pair<SWEAPON_SOUL_DEV*, LEVEL_EXP>> pending;
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int equipID = CellInt(file, row, 1);
        auto found = m_Devs.find(equipID);
        if (found == m_Devs.end())
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 装备ID= %d  无法找到，与%s文件不匹配", EXP_FILE, equipID,
                        DEV_FILE);
            // An equipment without a Dev record is traced and passed over; it does not fail the
            // file.
            continue;
        }
        LEVEL_EXP exp;
        for (int level = 0; level < SWEAPON_SOUL_DEV::LEVELS; ++level)
        {
            exp[level] = CellInt(file, row, level + 2);
            // The limit itself is allowed: 30000 passes and 30001 refuses the whole file.
            if (exp[level] > EXP_LIMIT)
            {
                TraceFormat(ConfigTrace(), "配置文件 %s 装备ID= %d  经验大于30000", EXP_FILE, equipID);
                return FALSE;
            }
        }
        pending.emplace_back(&found->second, exp);
    }
    // Entries are applied in file order, so an equipment listed in two rows ends with the values
    // of the later one.
    for (const auto& entry : pending)
        for (int level = 0; level < SWEAPON_SOUL_DEV::LEVELS; ++level)
            entry.first->Levels[level].nExp = entry.second[level];
    return TRUE;
}

// A repeated type keeps its first row; an id listed under several types keeps
// the last.
BOOL CConfigWeaponSoul::ParseEffectFile(IScriptTable* table)
{
    if (!table)
        return FALSE;
    // Cleared only after the null check, so a call without a table keeps the effects loaded
    // before.
    m_EffectTypes.clear();
    m_Effects.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        const int type = CellInt(file, row, 0);
        if (m_EffectTypes.count(type))
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 效果类型重复,效果类型ID:%d", EFFECT_FILE, type);
            continue;
        }
        SWEAPON_SOUL_EFFECT_TYPE record;
        record.nType = type;
        record.nCount = CellInt(file, row, 2);
        // The row's real length also bounds the ids: with a count of 5 in a row of 6 cells, only
        // columns 3 to 5 are read. That gives three ids, while nCount stays 5.
        const int cells = file.GetChild(row).GetChildCount();
        for (int i = 0; i < record.nCount && 3 + i < cells; ++i)
            record.EffectIDs.push_back(CellInt(file, row, 3 + i));
        // Places count from 1: ids 71 and 72 under type 4 with a count of 2 become {4, 1, 2} and
        // {4, 2, 2}.
        for (size_t i = 0; i < record.EffectIDs.size(); ++i)
            m_Effects[record.EffectIDs[i]] = {type, static_cast<int>(i) + 1, record.nCount};
        // The move takes the id list out of record, so the loop over EffectIDs has to come before
        // it.
        m_EffectTypes[type] = std::move(record);
    }
    return TRUE;
}

SWEAPON_SOUL_LEVEL* CConfigWeaponSoul::GetWeaponSoulLevel(int equipID, int level)
{
    if (level < 0 || level >= SWEAPON_SOUL_DEV::LEVELS)
        return nullptr;
    auto found = m_Devs.find(equipID);
    return found != m_Devs.end() ? &found->second.Levels[level] : nullptr;
}

SWEAPON_SOUL_EFFECT_TYPE* CConfigWeaponSoul::GetEffectType(int effectType)
{
    auto found = m_EffectTypes.find(effectType);
    return found != m_EffectTypes.end() ? &found->second : nullptr;
}

SWEAPON_SOUL_EFFECT_INDEX* CConfigWeaponSoul::GetEffect(int effectID)
{
    auto found = m_Effects.find(effectID);
    return found != m_Effects.end() ? &found->second : nullptr;
}
