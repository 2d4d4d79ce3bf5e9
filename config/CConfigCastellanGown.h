// The gown grid of CastellanGown.cse: one entry per title and occupation.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SCASTELLAN_GOWN.h"

class CConfigCastellanGown : public CScriptSink
{
  public:
    enum
    {
        TITLE_COUNT = 6,
        OCCUPATION_COUNT = 6,
        ROW_COUNT = 15, // one row per word of an entry
    };

    CConfigCastellanGown();

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    BOOL Load();
    // Null unless both are 0-5; title 0 or occupation 0 gives a zero entry.
    SCASTELLAN_GOWN* GetGown(int title, int occupation);

    static const char* const FILE_NAME;

  private:
    SCASTELLAN_GOWN m_Grid[TITLE_COUNT][OCCUPATION_COUNT];
};
