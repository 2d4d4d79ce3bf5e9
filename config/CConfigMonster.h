// The monster kinds of monster.cse, one record per monster id.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SMONSTER_CONFIG.h"

#include <map>

class CConfigMonster : public CScriptSink
{
  public:
    CConfigMonster();

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // Monsters take no reload.
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // Never null: an unknown id gives the zeroed default record (monster id 0).
    SMONSTER_CONFIG* GetMonster(int monsterID);

    static const char* const FILE_NAME;

  private:
    std::map<int, SMONSTER_CONFIG> m_Monsters;
    SMONSTER_CONFIG m_Default;
};
