/*
 * Stores two values per row in a map whose key packs two columns into one number, and finds them
 * again by the same packing. A null table is refused before the map is cleared, so the former
 * entries survive it.
 */
#include "config/CConfigEquipmentZLSuite.h"

const char* const CConfigEquipmentZLSuite::FILE_NAME = "data\\scp\\EquipmentZLSuite.cse";

unsigned CConfigEquipmentZLSuite::MakeKey(int key0, int key1)
{
    // Keys 1 and 2 give 1 + 2 * 256 = 513. The order counts: 2 and 1 give 258.
    return (static_cast<unsigned>(key0) & 0xFF) | (static_cast<unsigned>(key1) & 0xFF) << 8;
}

BOOL CConfigEquipmentZLSuite::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Suites.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        const unsigned key = MakeKey(CellInt(file, row, 0), CellInt(file, row, 1));
        SEQUIPMENT_ZL_SUITE record;
        record.nColumn3 = CellInt(file, row, 3);
        record.nColumn2 = CellInt(file, row, 2);
        // The last row wins when two rows pack to the same key.
        m_Suites[key] = record;
    }
    return TRUE;
}

BOOL CConfigEquipmentZLSuite::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                               const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigEquipmentZLSuite::Load()
{
    return LoadFile(FILE_NAME);
}

SEQUIPMENT_ZL_SUITE* CConfigEquipmentZLSuite::GetEquipmentZLSuite(int key0, int key1)
{
    auto found = m_Suites.find(MakeKey(key0, key1));
    // The pointer leads into the map and is good until the next reading clears it.
    return found != m_Suites.end() ? &found->second : nullptr;
}
