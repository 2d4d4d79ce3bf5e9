/*
 * Loads property rows into a map by id and serves them as whole records or as a single value.
 * GetPropValue builds on GetCreatureProp, so both see the same table, and pointers handed out last
 * until the map is next cleared.
 */
#include "config/CConfigCreatureProp.h"

#include <cstring>

const char* const CConfigCreatureProp::FILE_NAME = "Data\\Scp\\CreaturePropConfig.cse";

int CConfigCreatureProp::GetPropValue(int id)
{
    SCREATURE_PROP* prop = GetCreatureProp(id);
    // Element 1 comes from column 4, as lValue starts at column 3. A result of 0 can mean an
    // unknown id or a stored 0.
    return prop ? prop->lValue[1] : 0;
}

SCREATURE_PROP* CConfigCreatureProp::GetCreatureProp(int id)
{
    auto found = m_Props.find(id);
    return found != m_Props.end() ? &found->second : nullptr;
}

BOOL CConfigCreatureProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Props.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        SCREATURE_PROP record;
        std::memset(&record, 0, sizeof record);
        record.nID = CellInt(file, row, 1);
        CellText(file, row, 2, record.szName, sizeof record.szName);
        for (int i = 0; i < 7; ++i)
            record.lValue[i] = CellInt(file, row, 3 + i);
        m_Props[record.nID] = record;
    }
    return TRUE;
}

BOOL CConfigCreatureProp::OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*)
{
    return FALSE;
}

BOOL CConfigCreatureProp::Load()
{
    // Emptied up front, so a load that brings no table leaves no old records.
    m_Props.clear();
    return LoadFile(FILE_NAME);
}
