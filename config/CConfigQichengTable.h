// The riding table QichengTable.cse (no header row), one record per id.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SQICHENG_CONFIG
{
    int nID;         // column 0
    char szName[32]; // column 1, at most 31 bytes
    int lValue[6];   // columns 2-7
};
static_assert(sizeof(SQICHENG_CONFIG) == 60, "riding layout");

class CConfigQichengTable : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // Null for an unknown id.
    SQICHENG_CONFIG* GetQicheng(int id);

    static const char* const FILE_NAME;

  private:
    std::map<int, SQICHENG_CONFIG> m_Records;
};
