/*
 * Stores thirty values per id and translates between a value and its index. OnScriptLoaded fills
 * the records and the file-wide index map in the same pass, and both are cleared together so that
 * they describe the same table.
 */
#include "config/CConfigMSEffectLevel.h"

#include <cstring>

const char* const CConfigMSEffectLevel::FILE_NAME = "Data\\scp\\MSEffectLevel.cse";

CConfigMSEffectLevel::~CConfigMSEffectLevel() = default;

BOOL CConfigMSEffectLevel::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Levels.clear();
    m_ValueIndex.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        SMS_EFFECT_LEVEL record;
        std::memset(&record, 0, sizeof record);
        // Keeps the low 16 bits, so 65537 is stored as id 1; the lookups cut their id in the same
        // way.
        const WORD id = static_cast<WORD>(CellInt(file, row, 0));
        record.nID = id;
        CellText(file, row, 1, record.szName, sizeof record.szName);
        for (int k = 1; k <= SMS_EFFECT_LEVEL::VALUES; ++k)
        {
            // Value k is in column 3k and its index in the column before: columns 3 and 2 for k =
            // 1, 90 and 89 for k = 30.
            record.nValues[k - 1] = CellInt(file, row, 3 * k);
            m_ValueIndex[record.nValues[k - 1]] = CellInt(file, row, 3 * k - 1);
        }
        m_Levels[id] = record;
    }
    return TRUE;
}

BOOL CConfigMSEffectLevel::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                            const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigMSEffectLevel::Load()
{
    return LoadFile(FILE_NAME);
}

BOOL CConfigMSEffectLevel::GetEffectLevel(int id, WORD* value, WORD* index) const
{
    if (!value || !index)
        return FALSE;
    if ((*value == 0 && *index == 0) || *index > SMS_EFFECT_LEVEL::VALUES)
        return FALSE;
    // The id must have a record even when a value is given, although the index then comes from the
    // shared map.
    auto record = m_Levels.find(static_cast<WORD>(id));
    if (record == m_Levels.end())
        return FALSE;
    // Past this branch *value is 0 and *index is 1-30, so *index - 1 stays inside nValues.
    if (*value != 0)
    {
        if (*index != 0)
            return FALSE;
        auto found = m_ValueIndex.find(*value);
        *index = static_cast<WORD>(found != m_ValueIndex.end() ? found->second : 0);
        return TRUE;
    }
    *value = static_cast<WORD>(record->second.nValues[*index - 1]);
    return TRUE;
}

// The returned name lies in the stored record, so the next load ends it.
const char* CConfigMSEffectLevel::GetEffectLevelName(int id) const
{
    auto record = m_Levels.find(static_cast<WORD>(id));
    return record != m_Levels.end() ? record->second.szName : "";
}
