/*
 * Turns a script table into a vector of records and answers lookups by walking it from the front.
 * OnScriptLoaded rebuilds m_Rows from the table it is given, and a reload takes the same path.
 * Before any table has been read, a lookup gives 0 or an empty list.
 */
#include "config/CConfigActorHeadRes.h"

const char* const CConfigActorHeadRes::FILE_NAME = "Data\\Scp\\actorheadres.cse";

BOOL CConfigActorHeadRes::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Rows.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    // Row 0 is skipped, so a table of one row or none empties the vector and still succeeds.
    for (int row = 1; row < rows; ++row)
    {
        SACTOR_HEAD_RES record;
        record.nKey0 = CellInt(file, row, 0);
        record.nKey1 = CellInt(file, row, 1);
        record.nHeadID = CellInt(file, row, 2);
        for (int type = 0; type < TYPE_COUNT; ++type)
            record.lResID[type] = CellInt(file, row, 3 + type);
        m_Rows.push_back(record);
    }
    return TRUE;
}

BOOL CConfigActorHeadRes::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                           const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigActorHeadRes::Load()
{
    return LoadFile(FILE_NAME);
}

int CConfigActorHeadRes::GetHeadRes(int headID, unsigned type) const
{
    // The first matching row decides, even when type is out of range. A negative argument turns
    // into a large unsigned value and so gives 0.
    for (const SACTOR_HEAD_RES& record : m_Rows)
        if (record.nHeadID == headID)
            return type < TYPE_COUNT ? record.lResID[type] : 0;
    return 0;
}

std::list<int> CConfigActorHeadRes::GetHeadIDList(int key0, int key1) const
{
    std::list<int> list;
    for (const SACTOR_HEAD_RES& record : m_Rows)
        if (record.nKey0 == key0 && record.nKey1 == key1)
            list.push_back(record.nHeadID);
    return list;
}
