// The mounts of horse.cse (no header row), one record per horse id.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SHORSE_CONFIG.h"

#include <map>

class CConfigHorse : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // Null for an unknown id.
    SHORSE_CONFIG* GetHorse(int id);

    static const char* const FILE_NAME;

  private:
    std::map<int, SHORSE_CONFIG> m_Horses;
};
