// Costume transfers of avatartransfer.cse. The file has no header row: every
// row, the first included, is a record.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SAVATAR_TRANSFER
{
    int nKey;      // column 1
    int lValue[5]; // columns 2-6, for the indices 1-5
    int nColumn7;  // column 7
    int nLast;     // column 8
};

class CConfigAvatarTransfer : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigAvatarTransfer();

    BOOL Load();
    // The value of index 1-5 (0 for another index); a known key also writes
    // its last value to *last whatever the index. An unknown key gives 0 and
    // leaves *last alone.
    int GetTransfer(int key, int index, int* last) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, SAVATAR_TRANSFER> m_Transfers;
};
