/*
 * Loads a table of fixed-size records into a map keyed by id; OnScriptLoaded serves both the first
 * load and a reload, and GetQicheng reads the map.
 */
#include "config/CConfigQichengTable.h"

#include <cstring>

const char* const CConfigQichengTable::FILE_NAME = "Data\\Scp\\QichengTable.cse";

BOOL CConfigQichengTable::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Records.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        SQICHENG_CONFIG record;
        std::memset(&record, 0, sizeof record);
        record.nID = CellInt(file, row, 0);
        // A bounded copy: a shorter text is never read past its end.
        CellText(file, row, 1, record.szName, sizeof record.szName);
        for (int i = 0; i < 6; ++i)
            record.lValue[i] = CellInt(file, row, 2 + i);
        // For a repeated id the later row replaces the whole earlier record, without a trace.
        m_Records[record.nID] = record;
    }
    return TRUE;
}

BOOL CConfigQichengTable::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                           const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigQichengTable::Load()
{
    // Emptied before the file is tried, so a failed Load leaves no old records. A reload with a
    // null table, by contrast, keeps them.
    m_Records.clear();
    return LoadFile(FILE_NAME);
}

SQICHENG_CONFIG* CConfigQichengTable::GetQicheng(int id)
{
    auto found = m_Records.find(id);
    return found != m_Records.end() ? &found->second : nullptr;
}
