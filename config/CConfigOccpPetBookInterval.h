// Pet-book intervals of WorkSkillScp\OccpPetBookInterval.cse (one header
// row), by the key of column 0.
#pragma once

#include "config/CScriptSink.h"

#include <map>

struct SOCCP_PET_BOOK_INTERVAL
{
    int nKey;         // column 0
    int lValue[4][6]; // columns 1-24: group g holds columns 1 + 6g .. 6 + 6g
};
static_assert(sizeof(SOCCP_PET_BOOK_INTERVAL) == 100, "pet-book interval layout");

class CConfigOccpPetBookInterval : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigOccpPetBookInterval();
    virtual const char* GetFileName();

    // The loader's result, without a message.
    BOOL Load();
    // Null for an unknown key.
    SOCCP_PET_BOOK_INTERVAL* GetOccpPetBookInterval(int key);

  private:
    std::map<int, SOCCP_PET_BOOK_INTERVAL> m_Intervals;
};
