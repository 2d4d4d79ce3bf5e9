// The eight war-soul quadrants of MSQuadrant.cse. The file has no header row:
// every row must name a quadrant 1-8, or the file is refused.
#pragma once

#include "config/CScriptSink.h"

#include <string>

class CConfigMSQuadrant : public CScriptSink
{
  public:
    enum
    {
        QUADRANTS = 8,
        ROWS = 4,
        WEIGHTS = 8
    };

    CConfigMSQuadrant();
    ~CConfigMSQuadrant() = default;

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // "" outside 1-8.
    const char* GetQuadrantName(int quadrant) const;
    // Rows 1-3 hold columns 2-4 of the quadrant's row; row 0 is never filled.
    // 0 outside rows 0-3 and quadrants 1-8.
    int GetQuadrantValue(int row, int quadrant) const;

    static const char* const FILE_NAME;

  private:
    void Clear();

    std::string m_Names[QUADRANTS];
    int m_Table[ROWS][QUADRANTS];
    // Columns 5-12, two blocks of four per quadrant: kept, asked by nobody.
    int m_Weights[QUADRANTS][WEIGHTS];
};
