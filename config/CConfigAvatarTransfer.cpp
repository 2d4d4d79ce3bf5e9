/*
 * Keeps script rows in a map by their column 1 and hands out one of five values per key, with the
 * row's last value on the side. Load empties the map before it asks for the file, while a reload
 * empties it once a table is there.
 */
#include "config/CConfigAvatarTransfer.h"

const char* const CConfigAvatarTransfer::FILE_NAME = "Data\\Scp\\avatartransfer.cse";

CConfigAvatarTransfer::~CConfigAvatarTransfer() = default;

BOOL CConfigAvatarTransfer::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Transfers.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        SAVATAR_TRANSFER record;
        record.nKey = CellInt(file, row, 1);
        for (int i = 0; i < 5; ++i)
            record.lValue[i] = CellInt(file, row, 2 + i);
        record.nColumn7 = CellInt(file, row, 7);
        record.nLast = CellInt(file, row, 8);
        // A later row with the same key replaces the earlier one.
        m_Transfers[record.nKey] = record;
    }
    return TRUE;
}

BOOL CConfigAvatarTransfer::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                             const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigAvatarTransfer::Load()
{
    m_Transfers.clear();
    return LoadFile(FILE_NAME);
}

int CConfigAvatarTransfer::GetTransfer(int key, int index, int* last) const
{
    auto found = m_Transfers.find(key);
    if (found == m_Transfers.end())
        return 0;
    const SAVATAR_TRANSFER& record = found->second;
    if (last)
        *last = record.nLast;
    // Indices count from 1: index 1 is lValue[0] from column 2, index 5 is lValue[4] from column
    // 6.
    return index >= 1 && index <= 5 ? record.lValue[index - 1] : 0;
}
