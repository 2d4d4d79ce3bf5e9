// The id of the map last loaded; nothing in the program reads it back.
#pragma once

#include "platform/include/windows.h"

class CurrentMapId
{
  public:
    // Stores the id only with a configuration manager, a sound system and a map record.
    static BOOL Set(int mapId);
    static int Get() { return s_nMapId; }

  private:
    static int s_nMapId;
};
