/*
 * Parses quadrant rows into fixed arrays and answers lookups on them. Callers count quadrants from
 * 1, while the arrays are indexed by quadrant - 1. Load starts the reading by file name;
 * OnScriptLoaded empties the arrays before it fills them, and a reload takes the same path. A row
 * that repeats a quadrant overwrites the earlier one.
 */
#include "config/CConfigMSQuadrant.h"

#include <cstring>

const char* const CConfigMSQuadrant::FILE_NAME = "Data\\scp\\MSQuadrant.cse";

CConfigMSQuadrant::CConfigMSQuadrant()
{
    Clear();
}

void CConfigMSQuadrant::Clear()
{
    for (std::string& name : m_Names)
        name.clear();
    // The int arrays have no initialisers, so without this a lookup made before the first load
    // would read indeterminate values.
    std::memset(m_Table, 0, sizeof m_Table);
    std::memset(m_Weights, 0, sizeof m_Weights);
}

// A bad quadrant stops the reading at once: the rows before it stay filled.
BOOL CConfigMSQuadrant::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    Clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        const int quadrant = CellInt(file, row, 0);
        if (quadrant < 1 || quadrant > QUADRANTS)
            return FALSE;
        const int q = quadrant - 1;
        m_Names[q] = CellString(file, row, 1);
        // Quadrant 5 puts its column 4 in m_Table[3][4]: r = 3, q = 4.
        for (int r = 1; r < ROWS; ++r)
            m_Table[r][q] = CellInt(file, row, 1 + r);
        for (int w = 0; w < WEIGHTS; ++w)
            m_Weights[q][w] = CellInt(file, row, 5 + w);
    }
    return TRUE;
}

BOOL CConfigMSQuadrant::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigMSQuadrant::Load()
{
    return LoadFile(FILE_NAME);
}

const char* CConfigMSQuadrant::GetQuadrantName(int quadrant) const
{
    if (quadrant < 1 || quadrant > QUADRANTS)
        return "";
    return m_Names[quadrant - 1].c_str();
}

int CConfigMSQuadrant::GetQuadrantValue(int row, int quadrant) const
{
    if (row < 0 || row >= ROWS || quadrant < 1 || quadrant > QUADRANTS)
        return 0;
    return m_Table[row][quadrant - 1];
}
