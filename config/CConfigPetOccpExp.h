// Pet experience by occupation, PetOccpExp.cse (no header row): the value of
// column 2 under the key of column 1; column 0 is not read.
#pragma once

#include "config/CScriptSink.h"

#include <map>

class CConfigPetOccpExp : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigPetOccpExp();

    BOOL Load();
    // 0 for an unknown key.
    int GetPetOccpExp(int key) const;

    static const char* const FILE_NAME;

  private:
    std::map<int, int> m_Exp;
};
