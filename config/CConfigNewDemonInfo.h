// Guardian levels 0-14 of NewDemonInfo.cse (one header row). The first row of
// a level 1-14 wins; a second row for level 0 replaces the first silently.
#pragma once

#include "config/ConfigureBase.h"
#include "include/config/INewDemonConfig.h"

#include <map>

class CConfigNewDemonInfo : public ConfigureBase
{
  public:
    enum
    {
        MAX_LEVEL = 14
    };

    BOOL ParseScript(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // Null for a level the file did not give.
    SNEWDEMON_INFO* GetInfo(int level);

  private:
    std::map<int, SNEWDEMON_INFO> m_Levels;
};
