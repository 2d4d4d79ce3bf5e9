// Whole-tile distances for offsets 0..32 in x and y, computed once.
#pragma once

class CDistanceTable
{
  public:
    CDistanceTable();
    virtual ~CDistanceTable();
    CDistanceTable(const CDistanceTable&) = delete;
    CDistanceTable& operator=(const CDistanceTable&) = delete;

    // Entry [x + 33 * y]: sqrt((x*xstep)^2 + (y*ystep)^2) truncated; -1 outside the table.
    int GetDistance(int x, int y) const;

  private:
    int* m_pTable;
    int m_nWidth = 32;
    int m_nHeight = 32;
    int m_nXStep = 1;
    int m_nYStep = 1;
};
