#include "outside/Novaleaf/CCellTable.h"

SCRIPT_VALUE* CCellTable::GetAt(int index)
{
    if (index < 0 || index >= m_nCount)
    {
        // A reader may have written into it since the last time.
        m_Spare = SCRIPT_VALUE();
        return &m_Spare;
    }
    return &m_pCells[index];
}
