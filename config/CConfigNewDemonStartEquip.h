// Star-ring items of NewDemonStartEquipment.cse (one header row). An id not
// above 0 skips its row; a quality outside 1-5 is stored as 1.
#pragma once

#include "config/ConfigureBase.h"
#include "include/config/INewDemonConfig.h"

#include <map>

class CConfigNewDemonStartEquip : public ConfigureBase
{
  public:
    BOOL ParseScript(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    SNEWDEMON_START_EQUIP* GetStartEquip(int itemID);
    int GetStartEquipValue(int itemID) const;

  private:
    std::map<int, SNEWDEMON_START_EQUIP> m_Items;
};
