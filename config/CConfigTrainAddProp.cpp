/*
 * Loads the training rows into a map by id and answers lookups by id and block number. Load hands
 * the file to the script loader with this object as its sink; OnScriptLoaded rebuilds m_Ids from
 * the rows, and GetTrainAddProp returns pointers into that map. A reload clears the map, so no
 * such pointer may be kept across one.
 */
#include "config/CConfigTrainAddProp.h"

#include <cstring>

const char* const CConfigTrainAddProp::FILE_NAME = "data\\scp\\TrainAddProp.cse";

CConfigTrainAddProp::~CConfigTrainAddProp() = default;

BOOL CConfigTrainAddProp::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Ids.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 1; row < rows; ++row)
    {
        SBLOCKS record;
        // CellText writes nothing behind a name's terminator, so this is what sets the rest of
        // each name field to zero.
        std::memset(&record, 0, sizeof record);
        const int column1 = CellInt(file, row, 1);
        const int column2 = CellInt(file, row, 2);
        for (int b = 0; b < BLOCKS; ++b)
        {
            STRAIN_ADD_PROP& block = record.Block[b];
            // For b = 2 this is 3 + 15 * 2 = 33: the values come from columns 33 to 46 and the
            // name from column 47.
            const int first = FIRST_BLOCK_COLUMN + BLOCK_COLUMNS * b;
            for (int i = 0; i < 14; ++i)
                block.lValue[i] = CellInt(file, row, first + i);
            block.nColumn1 = column1;
            block.nColumn2 = column2;
            CellText(file, row, first + 14, block.szName, sizeof block.szName);
        }
        // A later row with the same id replaces the earlier one.
        m_Ids[CellInt(file, row, 0)] = record;
    }
    return TRUE;
}

BOOL CConfigTrainAddProp::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                           const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigTrainAddProp::Load()
{
    return LoadFile(FILE_NAME);
}

STRAIN_ADD_PROP* CConfigTrainAddProp::GetTrainAddProp(int id, int block)
{
    if (block < 1 || block > BLOCKS)
        return nullptr;
    // Callers count blocks from 1 and the array from 0, so block 10 is Block[9].
    auto found = m_Ids.find(id);
    return found != m_Ids.end() ? &found->second.Block[block - 1] : nullptr;
}
