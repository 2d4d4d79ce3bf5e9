// Pet additions per level of PetAddProp.cse (one header row): per id
// (column 1) 130 entries, one per level 1-130 (column 0). Rows of one id
// accumulate; a level no row gave stays an all-zero entry.
#pragma once

#include "config/CScriptSink.h"
#include "config/LevelsById.h"

struct SPET_ADD_PROP
{
    int nLevel;    // column 0
    int nID;       // column 1
    int lValue[8]; // columns 2-9; column 8 (entry 6) is the hit-point addition
};
static_assert(sizeof(SPET_ADD_PROP) == 40, "pet addition layout");

class CConfigPetAddProp : public CScriptSink
{
  public:
    enum
    {
        LEVELS = 130
    };

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigPetAddProp();

    BOOL Load();
    // Level first, then the id; null for an unknown id or a level outside 1-130.
    SPET_ADD_PROP* GetPetAddProp(int level, int id);

    static const char* const FILE_NAME;

  private:
    CLevelsById<SPET_ADD_PROP, LEVELS> m_Levels;
};
