/*
 * Reads fixed-size records from a script table into a map by id and hands out pointers to them.
 * The client type, asked of the config hub at each reading, decides which two columns fill
 * lLayout; the other columns are the same for all clients.
 */
#include "config/CConfigBaseInfo.h"

#include "config/ConfigHub.h"

#include <cstring>

const char* const CConfigBaseInfo::FILE_NAME = "Data\\Scp\\baseinfo.cse";

BOOL CConfigBaseInfo::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Records.clear();
    // Asked once per reading, so a changed client type shows in the records after the next one.
    const int layoutColumn = ConfigClientType() == 1 ? 5 : 11;
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        SBASE_INFO record;
        // Zeroed first, so bytes of the text arrays that CellText does not write are 0 in the
        // stored copy.
        std::memset(&record, 0, sizeof record);
        record.nID = CellInt(file, row, 0);
        CellText(file, row, 1, record.szName, sizeof record.szName);
        record.nColumn2 = CellInt(file, row, 2);
        CellText(file, row, 3, record.szText3, sizeof record.szText3);
        CellText(file, row, 4, record.szText4, sizeof record.szText4);
        record.lLayout[0] = CellInt(file, row, layoutColumn);
        record.lLayout[1] = CellInt(file, row, layoutColumn + 1);
        CellText(file, row, 7, record.szText7, sizeof record.szText7);
        CellText(file, row, 8, record.szText8, sizeof record.szText8);
        record.nColumn9 = CellInt(file, row, 9);
        record.nColumn10 = CellInt(file, row, 10);
        m_Records[record.nID] = record;
    }
    return TRUE;
}

BOOL CConfigBaseInfo::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigBaseInfo::Load()
{
    m_Records.clear();
    return LoadFile(FILE_NAME);
}

SBASE_INFO* CConfigBaseInfo::GetBaseInfo(int id)
{
    auto found = m_Records.find(id);
    // Points at the map's own record: writes change the table, and the pointer ends when a load or
    // reload clears the map.
    return found != m_Records.end() ? &found->second : nullptr;
}
