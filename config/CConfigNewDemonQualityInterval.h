// Quality intervals of NewDemonQuanlityInterval.cse (one header row): a 5 x 5
// table of weights, row q and column c both counted 1-5.
#pragma once

#include "config/ConfigureBase.h"

class CConfigNewDemonQualityInterval : public ConfigureBase
{
  public:
    enum
    {
        SIZE = 5
    };

    CConfigNewDemonQualityInterval();

    BOOL ParseScript(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // Indexes outside 1-5 are taken as 1.
    int GetQualityInterval(int row, int column) const;
    // Sums the listed rows column by column (a row listed twice counts twice)
    // and draws a column 1-5 by those sums; 1 when a row lies outside 1-5 or
    // when no column is drawn. A null list counts as a bad row.
    int RandomQualityByRows(const int* rows, int count);

  private:
    int m_Table[SIZE][SIZE]; // [q - 1][c - 1]
};
