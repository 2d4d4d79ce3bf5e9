// Additions of occupation pets per level, OccpPetAddProp.cse (one header
// row): per id (column 1) 30 entries, one per level 1-30 (column 0). The
// manager holds no such table; nothing loads or asks it.
#pragma once

#include "config/CScriptSink.h"
#include "config/LevelsById.h"

struct SOCCP_PET_ADD_PROP
{
    int nLevel;    // column 0
    int nID;       // column 1
    int lValue[7]; // columns 2-8
};
static_assert(sizeof(SOCCP_PET_ADD_PROP) == 36, "occupation pet addition layout");

class CConfigOccpPetAddProp : public CScriptSink
{
  public:
    enum
    {
        LEVELS = 30
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigOccpPetAddProp();

    // A refused file is traced and gives 0, like every other table.
    BOOL Load();
    // Null for an unknown id or a level outside 1-30.
    SOCCP_PET_ADD_PROP* GetOccpPetAddProp(int level, int id);

    static const char* const FILE_NAME;

  private:
    CLevelsById<SOCCP_PET_ADD_PROP, LEVELS> m_Levels;
};
