/*
 * Reads five goods tables into one store keyed by goods id and answers typed lookups from it. Load
 * asks for the files in a fixed order; OnScriptLoaded works out the kind from the file name and
 * passes the table to ReadFile, which has ReadRow build one heap block per new id. Equipment gets
 * ten records, of which level 0 is read and the others are computed. The typed lookups go through
 * Find, which checks the kind, and fall back to zeroed default records.
 */
#include "config/CConfigGoods.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <climits>
#include <cstring>
#include <strings.h>

namespace {
struct SGOODS_FILE
{
    int nKind;
    const char* pszPath;
};

// The order decides which file wins a repeated id, since the first row read keeps it. The paths
// serve twice: Load opens them and OnScriptLoaded compares the incoming name with them.
const SGOODS_FILE s_Files[] = {
    {CConfigGoods::KIND_EQUIPMENT, "Data\\Scp\\Equipment.cse"},
    {CConfigGoods::KIND_MEDICAMENT, "Data\\Scp\\Medicament.cse"},
    {CConfigGoods::KIND_WARRANT, "Data\\Scp\\Warrant.cse"},
    {CConfigGoods::KIND_VALUABLES, "Data\\Scp\\Valuables.cse"},
    {CConfigGoods::KIND_XIUYAN_DUTIES, "Data\\Scp\\XiuyanDuties.cse"},
};

// Growth of the attack and defence pairs from one level to the next.
const double s_LevelMultiplier[CConfigGoods::EQUIPMENT_LEVELS] = {0,    0.05, 0.06, 0.07, 0.08,
                                                                  0.09, 0.10, 0.12, 0.14, 0.17};
// Flat points added on top of the percentage at the same index. Index 0 is not used, as growth
// starts at level 1.
const double s_LevelAddition[CConfigGoods::EQUIPMENT_LEVELS] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5};

// Drops the fraction. Values outside the int range are clamped first, because casting them to int
// is undefined in C++.
int Truncate(double value)
{
    if (value >= 2147483647.0)
        return INT_MAX;
    if (value <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(value);
}

// For fields that do not lie side by side: the position in the pointer array selects the column,
// so the order of that array is the file's column order.
void ReadInts(const CScriptValue& file, int row, int firstColumn, int* const* fields, int count)
{
    for (int i = 0; i < count; ++i)
        *fields[i] = CScriptSink::CellInt(file, row, firstColumn + i);
}

void ReadInts(const CScriptValue& file, int row, int firstColumn, int* values, int count)
{
    for (int i = 0; i < count; ++i)
        values[i] = CScriptSink::CellInt(file, row, firstColumn + i);
}

// Fills the head shared by all five kinds from columns 0-26. It leaves nExtra alone; ReadRow sets
// that for medicaments.
void ReadHead(const CScriptValue& file, int row, SGOODS_CONFIG& head)
{
    head.nGoodsID = CScriptSink::CellInt(file, row, 0);
    CScriptSink::CellText(file, row, 1, head.szName, sizeof head.szName);
    int* const columns2To8[] = {&head.nGoodsClass, &head.nGoodsSubClass, &head.nColumn4,   &head.nOccupation,
                                &head.nLevel,      &head.nColumn7,       &head.nStackLimit};
    ReadInts(file, row, 2, columns2To8, 7);
    ReadInts(file, row, 9, head.nColumns9To16, 8);
    CScriptSink::CellText(file, row, 17, head.szDesc, sizeof head.szDesc);
    ReadInts(file, row, 18, head.nColumns18To26, 9);
}

void ReadEquipmentLevel0(const CScriptValue& file, int row, SEQUIPMENT_CONFIG& record)
{
    // Entry i receives column 27 + i, so inserting or moving an entry shifts the columns of those
    // after it.
    int* const columns27To43[] = {
        &record.nColumn27,           &record.nWeaponKind,         &record.nPlace[0],
        &record.nPlace[1],           &record.nPlace[2],           &record.nColumn32,
        &record.nColumn33,           &record.nPhysicalAttack[0],  &record.nPhysicalAttack[1],
        &record.nPhysicalDefence[0], &record.nPhysicalDefence[1], &record.nMagicAttack[0],
        &record.nMagicAttack[1],     &record.nMagicDefence[0],    &record.nMagicDefence[1],
        &record.nColumn42,           &record.nColumn43,
    };
    ReadInts(file, row, 27, columns27To43, 17);
    // Look i takes three columns from 46 + 3i: 46-48 for the first, 55-57 for the last.
    for (int i = 0; i < 4; ++i)
    {
        int* const look[] = {&record.Look[i].nPart, &record.Look[i].nManResID, &record.Look[i].nWomanResID};
        ReadInts(file, row, 46 + 3 * i, look, 3);
    }
    ReadInts(file, row, 58, record.nColumns58To69, 12);
    record.nManShowResID[0] = CScriptSink::CellInt(file, row, 44);
    record.nWomanShowResID[0] = CScriptSink::CellInt(file, row, 45);
    // Level 0 has its show ids in columns 44 and 45, away from the rest. Level 1 reads columns 70
    // and 71, level 9 reads 86 and 87, just before the block at 88.
    for (int level = 1; level < CConfigGoods::EQUIPMENT_LEVELS; ++level)
    {
        record.nManShowResID[level] = CScriptSink::CellInt(file, row, 68 + 2 * level);
        record.nWomanShowResID[level] = CScriptSink::CellInt(file, row, 69 + 2 * level);
    }
    int* const columns88To92[] = {&record.nHandKind, &record.nColumn89, &record.nColumn90, &record.nZLBase,
                                  &record.nColumn92};
    ReadInts(file, row, 88, columns88To92, 5);
}

// The eight fields of the four minimum-maximum pairs.
void PairFields(SEQUIPMENT_CONFIG& record, int* fields[8])
{
    int* const all[8] = {&record.nPhysicalAttack[0],  &record.nPhysicalAttack[1], &record.nPhysicalDefence[0],
                         &record.nPhysicalDefence[1], &record.nMagicAttack[0],    &record.nMagicAttack[1],
                         &record.nMagicDefence[0],    &record.nMagicDefence[1]};
    for (int i = 0; i < 8; ++i)
        fields[i] = all[i];
}

// Levels 1-9 start as copies of the level below; only the four pairs grow.
void GrowEquipmentLevels(SEQUIPMENT_CONFIG* levels)
{
    // These pointers stay on level 0, which the loop does not write, so the percentage is taken
    // from the base value and does not compound.
    int* base[8];
    PairFields(levels[0], base);
    for (int level = 1; level < CConfigGoods::EQUIPMENT_LEVELS; ++level)
    {
        // Must come before the growth: *pairs[i] then holds the value of the level below, to which
        // the increase is added.
        levels[level] = levels[level - 1];
        int* pairs[8];
        PairFields(levels[level], pairs);
        for (int i = 0; i < 8; ++i)
        {
            // A value of 0 or less becomes 0 and stays 0 on the higher levels, without the flat
            // points. Otherwise a base of 100 gives 100 * 0.05 + 1 + 0.5 + 100 = 106.5, so 106 at
            // level 1, then 6 + 1 + 0.5 + 106 = 113.5, so 113 at level 2.
            int value = *pairs[i];
            if (value <= 0)
                *pairs[i] = 0;
            else
                *pairs[i] =
                    Truncate(((*base[i] * s_LevelMultiplier[level] + s_LevelAddition[level]) + 0.5) + value);
        }
    }
}
} // namespace

// Zeroes the records that the lookups return on a miss. All misses of one lookup share the same
// record, so callers must not write to it.
CConfigGoods::CConfigGoods()
{
    std::memset(&m_DefaultGoods, 0, sizeof m_DefaultGoods);
    std::memset(&m_DefaultEquipment, 0, sizeof m_DefaultEquipment);
    std::memset(&m_DefaultMedicament, 0, sizeof m_DefaultMedicament);
    std::memset(&m_DefaultWarrant, 0, sizeof m_DefaultWarrant);
    std::memset(&m_DefaultValuables, 0, sizeof m_DefaultValuables);
}

BOOL CConfigGoods::Load()
{
    for (const SGOODS_FILE& file : s_Files)
        if (!LoadFile(file.pszPath))
            return FALSE;
    return TRUE;
}

// The callback carries no kind, so the file name decides it, ignoring case. A name that is not in
// the list is refused.
BOOL CConfigGoods::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char* fileName)
{
    if (!fileName)
        return FALSE;
    for (const SGOODS_FILE& file : s_Files)
        if (strcasecmp(fileName, file.pszPath) == 0)
            return ReadFile(file.nKind, table);
    return FALSE;
}

// Refusing leaves the stored blocks untouched, so pointers given out by the lookups stay valid.
BOOL CConfigGoods::OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*)
{
    return FALSE;
}

// Adds to m_Goods without clearing it, because the five files share the store. Row 0 is skipped as
// the header.
BOOL CConfigGoods::ReadFile(int kind, IScriptTable* table)
{
    if (!table)
        return FALSE;
    CScriptValue file(table);
    int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        int goodsId = CellInt(file, row, 0);
        // Has to be tested before m_Goods[goodsId] below, which would create the entry.
        if (m_Goods.count(goodsId))
        {
            TraceFormat(ConfigTrace(), "警告：物品ID出现重复！[%d]", goodsId);
            continue;
        }
        ReadRow(kind, file, row, m_Goods[goodsId]);
    }
    return TRUE;
}

// Allocates the one block that fits the kind and points pGoods at the head inside it. The block is
// on the heap, so pGoods remains right when the map moves its buckets.
void CConfigGoods::ReadRow(int kind, const CScriptValue& file, int row, SENTRY& entry)
{
    entry.nKind = kind;
    switch (kind)
    {
    case KIND_EQUIPMENT:
        // Value-initialised: zero-filled.
        entry.pEquipment.reset(new SEQUIPMENT_CONFIG[EQUIPMENT_LEVELS]());
        ReadHead(file, row, entry.pEquipment[0].Goods);
        ReadEquipmentLevel0(file, row, entry.pEquipment[0]);
        // Runs last, since levels 1-9 copy the head, looks and show ids from level 0 as well as
        // the pairs.
        GrowEquipmentLevels(entry.pEquipment.get());
        entry.pGoods = &entry.pEquipment[0].Goods;
        break;
    case KIND_MEDICAMENT:
        entry.pMedicament.reset(new SMEDICAMENT_CONFIG());
        ReadHead(file, row, entry.pMedicament->Goods);
        // Column 32 follows directly on the five values in columns 27-31.
        entry.pMedicament->Goods.nExtra = CellInt(file, row, 32);
        for (int i = 0; i < 5; ++i)
            entry.pMedicament->nValues[i] = CellInt(file, row, 27 + i);
        entry.pGoods = &entry.pMedicament->Goods;
        break;
    case KIND_XIUYAN_DUTIES:
        entry.pXiuyanDuties.reset(new SXIUYAN_DUTIES_CONFIG());
        ReadHead(file, row, entry.pXiuyanDuties->Goods);
        for (int i = 0; i < 3; ++i)
            entry.pXiuyanDuties->nValues[i] = CellInt(file, row, 27 + i);
        entry.pGoods = &entry.pXiuyanDuties->Goods;
        break;
    default: // warrants and valuables are the head alone
        entry.pHead.reset(new SGOODS_CONFIG());
        ReadHead(file, row, *entry.pHead);
        entry.pGoods = entry.pHead.get();
        break;
    }
}

// An id passes when it came from the file of that kind and its own class column agrees. A row of
// Medicament.cse with class 3 is thus found neither as medicament nor as warrant, though GetGoods
// still returns it.
const CConfigGoods::SENTRY* CConfigGoods::Find(int goodsId, int kind) const
{
    // The goods classes 1-4 carry the numbers of their files.
    auto found = m_Goods.find(goodsId);
    if (found == m_Goods.end() || found->second.nKind != kind || found->second.pGoods->nGoodsClass != kind)
        return nullptr;
    return &found->second;
}

// Makes no check of kind or class, so this is the lookup that also reaches the rows of
// XiuyanDuties.cse.
SGOODS_CONFIG* CConfigGoods::GetGoods(int goodsId)
{
    auto found = m_Goods.find(goodsId);
    return found == m_Goods.end() ? &m_DefaultGoods : found->second.pGoods;
}

SEQUIPMENT_CONFIG* CConfigGoods::GetEquipment(int goodsId, int level)
{
    const SENTRY* entry = Find(goodsId, KIND_EQUIPMENT);
    // The level indexes the ten-record array directly, so anything outside 0-9 gets the default
    // record.
    if (!entry || level < 0 || level >= EQUIPMENT_LEVELS)
        return &m_DefaultEquipment;
    return &entry->pEquipment[level];
}

SMEDICAMENT_CONFIG* CConfigGoods::GetMedicament(int goodsId)
{
    const SENTRY* entry = Find(goodsId, KIND_MEDICAMENT);
    return entry ? entry->pMedicament.get() : &m_DefaultMedicament;
}

SGOODS_CONFIG* CConfigGoods::GetWarrant(int goodsId)
{
    const SENTRY* entry = Find(goodsId, KIND_WARRANT);
    return entry ? entry->pGoods : &m_DefaultWarrant;
}

SGOODS_CONFIG* CConfigGoods::GetValuables(int goodsId)
{
    const SENTRY* entry = Find(goodsId, KIND_VALUABLES);
    return entry ? entry->pGoods : &m_DefaultValuables;
}
