// Pet kinds of PetDirectionConfig.cse (no header row), by id. A repeated id
// is traced; the later row wins.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SPET_DIRECTION.h"

#include <map>

class CConfigPetDirection : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigPetDirection();

    BOOL Load();
    // Null for an unknown id.
    SPET_DIRECTION* GetPetDirection(int id);

    static const char* const FILE_NAME;

  private:
    std::map<int, SPET_DIRECTION> m_Directions;
};
