// Creature properties of CreaturePropConfig.cse. The manager hands the table
// out but never loads it, so it stays empty unless Load is called.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/ICreaturePropConfig.h"

#include <map>

class CConfigCreatureProp : public ICreaturePropConfig, public CScriptSink
{
  public:
    int GetPropValue(int id) override;
    SCREATURE_PROP* GetCreatureProp(int id) override;

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // The table takes no reload.
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();

    static const char* const FILE_NAME;

  private:
    std::map<int, SCREATURE_PROP> m_Props;
};
