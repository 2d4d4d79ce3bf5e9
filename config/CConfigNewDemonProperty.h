// Guardian properties of NewDemonPropertys.cse (one header row). Doubtful rows
// (an id not above 0, bounds that do not rise) are traced and still stored; a
// repeated id replaces the earlier row.
#pragma once

#include "config/ConfigureBase.h"
#include "include/config/INewDemonConfig.h"

#include <map>

class CConfigNewDemonProperty : public ConfigureBase
{
  public:
    BOOL ParseScript(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    SNEWDEMON_PROPERTY* GetProperty(int propertyID);

  private:
    std::map<int, SNEWDEMON_PROPERTY> m_Properties;
};
