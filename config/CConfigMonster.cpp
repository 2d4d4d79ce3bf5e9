/*
 * Fills a map from monster id to record out of a script table and answers lookups from it. Load
 * empties the map before asking for the file, and OnScriptLoaded empties it again before adding
 * rows. Pointers to found records last only until such a clear.
 */
#include "config/CConfigMonster.h"

#include <cstring>

const char* const CConfigMonster::FILE_NAME = "Data\\Scp\\monster.cse";

CConfigMonster::CConfigMonster()
{
    std::memset(&m_Default, 0, sizeof m_Default);
}

BOOL CConfigMonster::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Monsters.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    // Starts at 1, so row 0 is not read; a table with only that row loads as empty and still
    // returns TRUE.
    for (int row = 1; row < rows; ++row)
    {
        SMONSTER_CONFIG record;
        std::memset(&record, 0, sizeof record);
        CellText(file, row, 0, record.szName, sizeof record.szName);
        // Column 0 is the name, so column n lands in lColumn[n - 1].
        for (int column = 1; column <= MONSTER_COLUMN_LAST; ++column)
            record.lColumn[column - 1] = CellInt(file, row, column);
        // A later row with the same id replaces the earlier one.
        m_Monsters[record.GetMonsterID()] = record;
    }
    return TRUE;
}

BOOL CConfigMonster::OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*)
{
    return FALSE;
}

BOOL CConfigMonster::Load()
{
    m_Monsters.clear();
    return LoadFile(FILE_NAME);
}

SMONSTER_CONFIG* CConfigMonster::GetMonster(int monsterID)
{
    auto found = m_Monsters.find(monsterID);
    // All unknown ids share this one default, so callers should not write through the result.
    return found != m_Monsters.end() ? &found->second : &m_Default;
}
