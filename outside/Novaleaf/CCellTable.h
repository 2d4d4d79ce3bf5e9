// A table over a run of cells: the whole .cse file (its cells are the rows) or one row.
#pragma once

#include "outside/Novaleaf/IScriptTable.h"

class CCellTable final : public IScriptTable
{
  public:
    CCellTable(SCRIPT_VALUE* cells, int count) : m_pCells(cells), m_nCount(count), m_Spare() {}

    int GetCount() override { return m_nCount; }
    SCRIPT_VALUE* GetAt(int index) override;

  private:
    SCRIPT_VALUE* m_pCells;
    int m_nCount;
    SCRIPT_VALUE m_Spare; // handed out, zeroed again, for every index past the end
};
