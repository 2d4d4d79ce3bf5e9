/*
 * Loads a table of pet records into a map keyed by the id in column 0. OnScriptLoaded rebuilds the
 * whole map from the rows, a reload does the same, and GetPetDirection looks up the result.
 */
#include "config/CConfigPetDirection.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

const char* const CConfigPetDirection::FILE_NAME = "data\\scp\\PetDirectionConfig.cse";

CConfigPetDirection::~CConfigPetDirection() = default;

BOOL CConfigPetDirection::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    // A null table returns before this point, so it does not cost the records already loaded.
    m_Directions.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        SPET_DIRECTION record;
        std::memset(&record, 0, sizeof record);
        record.nID = CellInt(file, row, 0);
        CellText(file, row, 1, record.szName, sizeof record.szName);
        // Columns 2-11 go to lValue and 12-17 to wValue, so i = 9 reads column 11 and the next
        // loop starts at 12.
        for (int i = 0; i < 10; ++i)
            record.lValue[i] = CellInt(file, row, 2 + i);
        // The cast keeps the low 16 bits: a cell of 65537 is stored as 1.
        for (int i = 0; i < 6; ++i)
            record.wValue[i] = static_cast<WORD>(CellInt(file, row, 12 + i));
        CellText(file, row, 18, record.szText, sizeof record.szText);
        record.nColumn19 = CellInt(file, row, 19);
        // The test must precede the assignment below, because operator[] creates the entry and
        // every id would then look repeated.
        if (m_Directions.count(record.nID))
            TraceFormat(ConfigTrace(), "加载%s脚本,发现数据异常%u", FILE_NAME,
                        static_cast<unsigned>(record.nID));
        m_Directions[record.nID] = record;
    }
    return TRUE;
}

BOOL CConfigPetDirection::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                           const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigPetDirection::Load()
{
    return LoadFile(FILE_NAME);
}

// The pointer leads into the map, so a later load, which clears the map, makes it invalid.
SPET_DIRECTION* CConfigPetDirection::GetPetDirection(int id)
{
    auto found = m_Directions.find(id);
    return found != m_Directions.end() ? &found->second : nullptr;
}
