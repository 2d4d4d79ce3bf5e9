/*
 * Fills a fixed grid of entries from a script table in which each column is one title and
 * occupation pair and each row one word of the entry. Lookups index the grid directly, and the
 * constructor zeroes it so that they work before a load.
 */
#include "config/CConfigCastellanGown.h"

#include <cstring>

const char* const CConfigCastellanGown::FILE_NAME = "Data\\Scp\\CastellanGown.cse";

CConfigCastellanGown::CConfigCastellanGown()
{
    std::memset(m_Grid, 0, sizeof m_Grid);
}

// Entry [i][j] (i, j 1-5) is column (i - 1) x 5 + j, read down rows 0-14.
// Missing rows and cells read as the loader gives them (zero).
BOOL CConfigCastellanGown::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    std::memset(m_Grid, 0, sizeof m_Grid);
    CScriptValue file(table);
    // Title 2 with occupation 3 reads column (2 - 1) * 5 + 3 = 8. The columns used run from 1 to
    // 25.
    for (int row = 0; row < ROW_COUNT; ++row)
        for (int title = 1; title < TITLE_COUNT; ++title)
            for (int occupation = 1; occupation < OCCUPATION_COUNT; ++occupation)
                m_Grid[title][occupation].lWord[row] = CellInt(file, row, (title - 1) * 5 + occupation);
    return TRUE;
}

BOOL CConfigCastellanGown::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                            const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigCastellanGown::Load()
{
    return LoadFile(FILE_NAME);
}

SCASTELLAN_GOWN* CConfigCastellanGown::GetGown(int title, int occupation)
{
    if (title < 0 || title >= TITLE_COUNT || occupation < 0 || occupation >= OCCUPATION_COUNT)
        return nullptr;
    // The grid is a member array, so the pointer outlives a reload, which rewrites the entry in
    // place.
    return &m_Grid[title][occupation];
}
