// Training blocks of TrainAddProp.cse (one header row): per id (column 0) ten
// blocks 1-10. Block b takes the 15 columns from 3 + 15 (b - 1): 14 values
// and its name; columns 1 and 2 of the row go into every block.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct STRAIN_ADD_PROP
{
    int lValue[14];  // the block's first 14 columns
    int nColumn1;    // column 1 of the row
    int nColumn2;    // column 2 of the row
    char szName[32]; // the block's fifteenth column
};
static_assert(sizeof(STRAIN_ADD_PROP) == 96, "training block layout");

class CConfigTrainAddProp : public CScriptSink
{
  public:
    enum
    {
        BLOCKS = 10,
        BLOCK_COLUMNS = 15,
        FIRST_BLOCK_COLUMN = 3,
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigTrainAddProp();

    BOOL Load();
    // Null for an unknown id or a block outside 1-10.
    STRAIN_ADD_PROP* GetTrainAddProp(int id, int block);

    static const char* const FILE_NAME;

  private:
    struct SBLOCKS
    {
        STRAIN_ADD_PROP Block[BLOCKS];
    };
    std::map<int, SBLOCKS> m_Ids;
};
