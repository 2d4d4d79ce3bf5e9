// Base information records of baseinfo.cse (no header row), by id. Two ints
// depend on the client's layout: columns 5 and 6 for client type 1, columns
// 11 and 12 for any other.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SBASE_INFO
{
    int nID;         // column 0
    char szName[32]; // column 1
    int nColumn2;
    char szText3[128]; // column 3
    char szText4[128]; // column 4
    int lLayout[2];    // columns 5, 6 or 11, 12
    char szText7[32];  // column 7
    char szText8[32];  // column 8
    int nColumn9;
    int nColumn10;
};
static_assert(sizeof(SBASE_INFO) == 376, "base information layout");

class CConfigBaseInfo : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // Null for an unknown id.
    SBASE_INFO* GetBaseInfo(int id);

    static const char* const FILE_NAME;

  private:
    std::map<int, SBASE_INFO> m_Records;
};
