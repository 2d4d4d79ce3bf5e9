/*
 * Keeps seven sound numbers per goods id and returns one by id and kind. OnScriptLoaded rebuilds
 * the map, for a first load and a reload alike, and GetGoodsSound only reads it.
 */
#include "config/CConfigGoodsSound.h"

const char* const CConfigGoodsSound::FILE_NAME = "Data\\Scp\\GoodsSound.cse";

BOOL CConfigGoodsSound::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Sounds.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        SGOODS_SOUND record;
        // Columns 0 and 2 are not read. Kind 4, for example, comes from column 7.
        record.nGoodsID = CellInt(file, row, 1);
        for (int kind = 0; kind < KIND_COUNT; ++kind)
            record.lSound[kind] = CellInt(file, row, 3 + kind);
        // A later row with the same id replaces the earlier one.
        m_Sounds[record.nGoodsID] = record;
    }
    return TRUE;
}

BOOL CConfigGoodsSound::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigGoodsSound::Load()
{
    return LoadFile(FILE_NAME);
}

int CConfigGoodsSound::GetGoodsSound(int goodsID, unsigned kind) const
{
    // A negative kind converted to unsigned becomes very large, so this one test covers both ends
    // of the array.
    if (kind >= KIND_COUNT)
        return 0;
    auto found = m_Sounds.find(goodsID);
    return found != m_Sounds.end() ? found->second.lSound[kind] : 0;
}
