/*
 * Holds the mount records by horse id, rebuilt in full from the table on load and on reload.
 * GetHorse returns a pointer into the map, which is good until the map is next cleared.
 */
#include "config/CConfigHorse.h"

#include <cstring>

const char* const CConfigHorse::FILE_NAME = "data\\scp\\horse.cse";

BOOL CConfigHorse::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Horses.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    // Starts at row 0, because the file has no header row to skip.
    for (int row = 0; row < rows; ++row)
    {
        SHORSE_CONFIG record;
        std::memset(&record, 0, sizeof record);
        record.nHorseID = CellInt(file, row, 0);
        CellText(file, row, 1, record.szName, sizeof record.szName);
        record.nColumn2 = CellInt(file, row, 2);
        record.nColumn3 = CellInt(file, row, 3);
        for (int look = 0; look < 2; ++look)
        {
            // Look 0 takes columns 4-6 and look 1 columns 7-9, which leaves column 10 for the
            // text.
            const int column = 4 + 3 * look;
            record.Look[look].nPart = CellInt(file, row, column);
            record.Look[look].nResID = CellInt(file, row, column + 1);
            record.Look[look].nShowResID = CellInt(file, row, column + 2);
        }
        CellText(file, row, 10, record.szText, sizeof record.szText);
        // A later row with the same id replaces the earlier one.
        m_Horses[record.nHorseID] = record;
    }
    return TRUE;
}

BOOL CConfigHorse::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigHorse::Load()
{
    // OnScriptLoaded keeps the old horses when its table is null; clearing here first means a
    // failed Load does not leave them behind.
    m_Horses.clear();
    return LoadFile(FILE_NAME);
}

SHORSE_CONFIG* CConfigHorse::GetHorse(int id)
{
    auto found = m_Horses.find(id);
    return found != m_Horses.end() ? &found->second : nullptr;
}
