/*
 * Collects war soul attributes in one map per type, where each id has a record of five levels. A
 * table row describes one level, so OnScriptLoaded adds it to whatever earlier rows gave that id.
 * ReadList fills the three attribute lists of a level, and GetBaseProp searches them through Find.
 */
#include "config/CConfigMSBaseProp.h"

#include <cstring>

const char* const CConfigMSBaseProp::FILE_NAME = "data\\scp\\MSBaseProp.cse";

namespace {
// Reads entries until the first whose attribute-id column is 0; that entry and
// the ones after it are left as they were.
void ReadList(const CScriptValue& file, int row, int firstColumn, SMS_ATTRIBUTE_ENTRY* list, int count)
{
    for (int j = 0; j < count; ++j)
    {
        // An entry spans five columns, of which the second is not read. With 17 entries from
        // column 8 the first list ends at column 92, and the second starts at 93.
        const int column = firstColumn + 5 * j;
        const int attributeID = CScriptSink::CellInt(file, row, column);
        if (attributeID == 0)
            return;
        list[j].nAttributeID = attributeID;
        list[j].nColumn3 = CScriptSink::CellInt(file, row, column + 3);
        list[j].nValue = CScriptSink::CellInt(file, row, column + 4);
        list[j].nColumn2 = CScriptSink::CellInt(file, row, column + 2);
    }
}

// Unused entries are all zero, so asking for attribute id 0 meets one of them or nothing, and
// GetBaseProp gives 0 either way.
const SMS_ATTRIBUTE_ENTRY* Find(const SMS_ATTRIBUTE_ENTRY* list, int count, int attributeID)
{
    for (int j = 0; j < count; ++j)
        if (list[j].nAttributeID == attributeID)
            return &list[j];
    return nullptr;
}
} // namespace

CConfigMSBaseProp::~CConfigMSBaseProp() = default;

BOOL CConfigMSBaseProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    for (auto& type : m_Types)
        type.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 2; row < rows; ++row)
    {
        const int type = CellInt(file, row, 0);
        // Has to precede any use of m_Types[type], as the type is an array index.
        if (type < 0 || type >= TYPES)
            continue;
        const int id = CellInt(file, row, 1);
        SMS_BASE_PROP levels;
        // Works on a copy of the id's record, zeroed for a new id, and stores it back at the end
        // of the row. A row with a bad level is dropped before that, so it creates no record.
        auto found = m_Types[type].find(id);
        if (found != m_Types[type].end())
            levels = found->second;
        else
            std::memset(&levels, 0, sizeof levels);
        const int level = CellInt(file, row, 2);
        if (level < 0 || level >= SMS_BASE_PROP::LEVELS)
            continue;
        SMS_BASE_PROP_LEVEL& entry = levels.Levels[level];
        entry.nID = id;
        entry.nLevel = level;
        for (int i = 0; i < 4; ++i)
            entry.nValues[i] = CellInt(file, row, 4 + i);
        // Overwrites from the front without clearing. If one row listed attributes 7 and 9 and a
        // second row for the same level lists just 5, the list holds 5 and 9.
        ReadList(file, row, 8, entry.First, SMS_BASE_PROP_LEVEL::FIRST_COUNT);
        ReadList(file, row, 93, entry.Second, SMS_BASE_PROP_LEVEL::SECOND_COUNT);
        ReadList(file, row, 118, entry.Third, SMS_BASE_PROP_LEVEL::THIRD_COUNT);
        m_Types[type][id] = levels;
    }
    return TRUE;
}

BOOL CConfigMSBaseProp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigMSBaseProp::Load()
{
    return LoadFile(FILE_NAME);
}

int CConfigMSBaseProp::GetBaseProp(int type, int id, int level, int attributeID) const
{
    // Both type and level index arrays, so they are checked first. A level that no row filled is
    // all zero and gives 0.
    if (type < 0 || type >= TYPES || level < 0 || level >= SMS_BASE_PROP::LEVELS)
        return 0;
    auto found = m_Types[type].find(id);
    if (found == m_Types[type].end())
        return 0;
    const SMS_BASE_PROP_LEVEL& entry = found->second.Levels[level];
    const SMS_ATTRIBUTE_ENTRY* match = Find(entry.First, SMS_BASE_PROP_LEVEL::FIRST_COUNT, attributeID);
    if (!match)
        match = Find(entry.Third, SMS_BASE_PROP_LEVEL::THIRD_COUNT, attributeID);
    if (!match)
        match = Find(entry.Second, SMS_BASE_PROP_LEVEL::SECOND_COUNT, attributeID);
    return match ? match->nValue : 0;
}
