/*
 * Fills a 33 by 33 table of truncated distances once, so that GetDistance is a bounds check and a
 * lookup: (3, 4) gives 5 and (1, 1) gives 1.
 */
#include "things/CDistanceTable.h"

#include <cmath>

// m_pTable is declared before m_nWidth and m_nHeight and so is initialised first; the size can't
// be taken from them and has to match their 32.
CDistanceTable::CDistanceTable() : m_pTable(new int[(32 + 1) * (32 + 1)]())
{
    for (int y = 0; y <= m_nHeight; ++y)
        for (int x = 0; x <= m_nWidth; ++x)
        {
            double dx = static_cast<double>(x) * m_nXStep;
            double dy = static_cast<double>(y) * m_nYStep;
            m_pTable[x + (m_nWidth + 1) * y] = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        }
}

CDistanceTable::~CDistanceTable()
{
    delete[] m_pTable;
}

int CDistanceTable::GetDistance(int x, int y) const
{
    if (x < 0 || y < 0 || x > m_nWidth || y > m_nHeight)
        return -1;
    return m_pTable[x + (m_nWidth + 1) * y];
}
